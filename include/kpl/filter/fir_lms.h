// The FIR filter that adapts its taps by the least-mean-squares rule. For every sample, in single precision:
//
//     y[n] = sum of h[k] x[n - k]        h[k] += 2 mu (ref[n] - y[n]) x[n - k]
//
// A delay line is a ring of tapsLen samples whose oldest lies at dlyIndex. That index must be from 0 to tapsLen - 1; it
// is not checked, and it is 0 after filtering.
//
// A state serves one stream and cannot be copied or moved. After their other checks, the functions that take one give
// kplStatusContextMismatch unless the init of their own form built it.
#pragma once

#include <kpl/core/types.h>

typedef struct FIRLMSState_32f FIRLMSState_32f;
typedef struct FIRLMSState32f_16s FIRLMSState32f_16s;

/// The bytes of a state; dlyIndex has no effect. Checks the pointer, tapsLen (kplStatusFIRLen), and that the size fits
/// (kplStatusSizeOverflow).
KPL_API KplStatus kplsFIRLMSGetStateSize_32f(int tapsLen, int dlyIndex, int* pSize);
KPL_API KplStatus kplsFIRLMSGetStateSize32f_16s(int tapsLen, int dlyIndex, int* pSize);

/// Builds the state in pBuf and stores its address in *ppState. A null pTaps or pDlyLine stands for zeros. The checks
/// are those of the size query.
KPL_API KplStatus kplsFIRLMSInit_32f(FIRLMSState_32f** ppState, const Kpl32f* pTaps, int tapsLen,
                                     const Kpl32f* pDlyLine, int dlyIndex, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRLMSInit32f_16s(FIRLMSState32f_16s** ppState, const Kpl32f* pTaps, int tapsLen,
                                        const Kpl16s* pDlyLine, int dlyIndex, Kpl8u* pBuf);

/// Filters the next len samples; pRef holds the len outputs that are wanted, and mu is the step size. The destination
/// must not be the source. The last bits depend on the address of the source and on how a stream is cut into calls.
/// 16-bit outputs are rounded in the caller's rounding mode and saturated, and a NaN gives -32768; the taps adapt to
/// the exact output.
KPL_API KplStatus kplsFIRLMS_32f(const Kpl32f* pSrc, const Kpl32f* pRef, Kpl32f* pDst, int len, FIRLMSState_32f* pState,
                                 Kpl32f mu);
KPL_API KplStatus kplsFIRLMS32f_16s(const Kpl16s* pSrc, const Kpl16s* pRef, Kpl16s* pDst, int len,
                                    FIRLMSState32f_16s* pState, Kpl32f mu);

/// Copies out h[0] to h[tapsLen - 1].
KPL_API KplStatus kplsFIRLMSGetTaps_32f(const FIRLMSState_32f* pState, Kpl32f* pOutTaps);
KPL_API KplStatus kplsFIRLMSGetTaps32f_16s(const FIRLMSState32f_16s* pState, Kpl32f* pOutTaps);

/// Copies out the delay line and its index.
KPL_API KplStatus kplsFIRLMSGetDlyLine_32f(const FIRLMSState_32f* pState, Kpl32f* pDlyLine, int* pDlyIndex);
KPL_API KplStatus kplsFIRLMSGetDlyLine32f_16s(const FIRLMSState32f_16s* pState, Kpl16s* pDlyLine, int* pDlyIndex);

/// Replaces the delay line, by zeros if pDlyLine is null, and its index.
KPL_API KplStatus kplsFIRLMSSetDlyLine_32f(FIRLMSState_32f* pState, const Kpl32f* pDlyLine, int dlyIndex);
KPL_API KplStatus kplsFIRLMSSetDlyLine32f_16s(FIRLMSState32f_16s* pState, const Kpl16s* pDlyLine, int dlyIndex);
