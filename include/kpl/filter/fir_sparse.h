// FIR filters of which few taps are not zero. Their cost follows those taps, not the order.
//
//     y[n] = sum of pNZTaps[k] x[n - pNZTapPos[k]]
//
// The terms are added from the largest delay down, so a stream gives the same bits however it is cut into calls. The
// order of the filter is its last position. A delay line holds `order` samples, NEWEST first.
//
// The state holds the history, so it serves one stream. It cannot be copied or moved.
#pragma once

#include <kpl/core/types.h>

typedef struct FIRSparseState_32f FIRSparseState_32f;
typedef struct FIRSparseState_32fc FIRSparseState_32fc;

/// The bytes of a state. Checks the pointer, that both numbers are at least 1 (kplStatusFIRLen), and that the size fits
/// (kplStatusSizeOverflow). For a lone tap at position 0, ask with order 1.
KPL_API KplStatus kplsFIRSparseGetStateSize_32f(int nzTapsLen, int order, int* pStateSize);
KPL_API KplStatus kplsFIRSparseGetStateSize_32fc(int nzTapsLen, int order, int* pStateSize);

/// Builds the state in pBuffer and stores its address in *ppState. A null pDlyLine stands for zeros. Checks the other
/// pointers, nzTapsLen (kplStatusFIRLen), that the positions rise strictly from 0 or above (kplStatusSparsePosition),
/// and the size (kplStatusSizeOverflow).
KPL_API KplStatus kplsFIRSparseInit_32f(FIRSparseState_32f** ppState, const Kpl32f* pNZTaps, const Kpl32s* pNZTapPos,
                                        int nzTapsLen, const Kpl32f* pDlyLine, Kpl8u* pBuffer);
KPL_API KplStatus kplsFIRSparseInit_32fc(FIRSparseState_32fc** ppState, const Kpl32fc* pNZTaps, const Kpl32s* pNZTapPos,
                                         int nzTapsLen, const Kpl32fc* pDlyLine, Kpl8u* pBuffer);

/// Copies the delay line out.
KPL_API KplStatus kplsFIRSparseGetDlyLine_32f(const FIRSparseState_32f* pState, Kpl32f* pDlyLine);
KPL_API KplStatus kplsFIRSparseGetDlyLine_32fc(const FIRSparseState_32fc* pState, Kpl32fc* pDlyLine);

/// Replaces the delay line; by zeros if pDlyLine is null.
KPL_API KplStatus kplsFIRSparseSetDlyLine_32f(FIRSparseState_32f* pState, const Kpl32f* pDlyLine);
KPL_API KplStatus kplsFIRSparseSetDlyLine_32fc(FIRSparseState_32fc* pState, const Kpl32fc* pDlyLine);

/// Filters the next len samples. The destination must not be the source.
KPL_API KplStatus kplsFIRSparse_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, FIRSparseState_32f* pState);
KPL_API KplStatus kplsFIRSparse_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, FIRSparseState_32fc* pState);
