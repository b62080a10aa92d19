// Recursive filters of which few taps are not zero, with feed-forward taps b at the delays p and feedback taps a at q:
//
//     y[n] = sum of b[i] x[n - p[i]] + sum of a[j] y[n - q[j]]
//
// Note that the feedback is ADDED. The terms of each sum are taken from the largest delay down, so a stream gives the
// same bits however it is cut into calls. The state holds the history; it cannot be copied or moved.
#pragma once

#include <kpl/core/types.h>

typedef struct IIRSparseState_32f IIRSparseState_32f;

/// The bytes of a state for nzTapsLen feed-forward taps up to the delay `order` and nzTapsLen2 feedback taps up to
/// `order2`. Checks the pointer, nzTapsLen >= 1 and nzTapsLen2 >= 0 (kplStatusIIROrder), that no order is negative
/// (kplStatusSparsePosition), and that the size fits (kplStatusSizeOverflow).
KPL_API KplStatus kplsIIRSparseGetStateSize_32f(int nzTapsLen, int nzTapsLen2, int order, int order2, int* pSize);

/// Builds a state in pBuf and stores its address in *ppState. pNZTaps holds b and then a, pNZTapPos p and then q.
/// pDlyLine holds x[-1] ... x[-order] and then y[-1] ... y[-order2], or is null for zeros. Checks the other pointers,
/// that both counts are at least 1 (kplStatusIIROrder), that p rises strictly from 0 or above and q from 1 or above
/// (kplStatusSparsePosition), and that the size fits (kplStatusSizeOverflow).
KPL_API KplStatus kplsIIRSparseInit_32f(IIRSparseState_32f** ppState, const Kpl32f* pNZTaps, const Kpl32s* pNZTapPos,
                                        int nzTapsLen, int nzTapsLen2, const Kpl32f* pDlyLine, Kpl8u* pBuf);

/// Filters the next len samples. The destination must not be the source.
KPL_API KplStatus kplsIIRSparse_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRSparseState_32f* pState);
