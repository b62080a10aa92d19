// The multi-rate FIR filter: up-sampling, filtering and down-sampling in one pass.
//
//     u[k upFactor + upPhase] = x[k], and 0 between        y[n] = sum of h[k] u[n downFactor + downPhase - k]
//
// An iteration reads downFactor samples and writes upFactor. GetSize, Init and the filter are used as in
// <kpl/filter/fir.h>. A spec cannot be copied or moved, and nothing checks its kind. Threads may share one if each has
// its own delay lines and work buffer and none works in place. The names with 32f_32fc apply real taps to complex data.
#pragma once

#include <kpl/core/types.h>

typedef struct FIRMRSpec_32f FIRMRSpec_32f;
typedef struct FIRMRSpec_64f FIRMRSpec_64f;
typedef struct FIRMRSpec_32fc FIRMRSpec_32fc;
typedef struct FIRMRSpec_64fc FIRMRSpec_64fc;
typedef struct FIRMRSpec32f_32fc FIRMRSpec32f_32fc;

/// The bytes of the spec and of the work buffer. tapsType is kpl32f, kpl64f, kpl32fc or kpl64fc.
///
/// Checks tapsLen (kplStatusFIRLen), negative factors (kplStatusFIRMRFactor), the pointers, the type
/// (kplStatusDataType), factors of 0 (kplStatusFIRMRFactor), and that the sizes fit (kplStatusFIRMRSize, or
/// kplStatusSizeOverflow if both factors are 1).
KPL_API KplStatus kplsFIRMRGetSize(int tapsLen, int upFactor, int downFactor, KplDataType tapsType, int* pSpecSize,
                                   int* pBufferSize);
KPL_API KplStatus kplsFIRMRGetSize32f_32fc(int tapsLen, int upFactor, int downFactor, int* pSpecSize, int* pBufferSize);

/// Builds the spec in the block pSpec.
///
/// Checks tapsLen (kplStatusFIRLen), negative factors (kplStatusFIRMRFactor), that each phase lies from 0 to below its
/// factor (kplStatusFIRMRPhase), the pointers, that downPhase + 4 upFactor downFactor is below 2^31 - 1
/// (kplStatusIndexOverflow), and the sizes as above.
KPL_API KplStatus kplsFIRMRInit_32f(const Kpl32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                                    int downPhase, FIRMRSpec_32f* pSpec);
KPL_API KplStatus kplsFIRMRInit_64f(const Kpl64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                                    int downPhase, FIRMRSpec_64f* pSpec);
KPL_API KplStatus kplsFIRMRInit_32fc(const Kpl32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                                     int downPhase, FIRMRSpec_32fc* pSpec);
KPL_API KplStatus kplsFIRMRInit_64fc(const Kpl64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                                     int downPhase, FIRMRSpec_64fc* pSpec);
KPL_API KplStatus kplsFIRMRInit32f_32fc(const Kpl32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                                        int downPhase, FIRMRSpec32f_32fc* pSpec);

/// Runs numIters iterations. The delay lines hold ceil(tapsLen / upFactor) input samples, oldest first: pDlySrc those
/// before the call (null for zeros), pDlyDst those before the next one (null if not wanted). They may be one array.
/// pDst may be pSrc if that has room for the input and for the output.
///
/// The last bits depend on how a stream is cut into calls, and an infinite or NaN sample may reach the outputs next to
/// its own. With both factors 1, element 0 of the delay line is not needed: it is written as a copy of element 1, or
/// not at all if there is one tap.
KPL_API KplStatus kplsFIRMR_32f(const Kpl32f* pSrc, Kpl32f* pDst, int numIters, FIRMRSpec_32f* pSpec,
                                const Kpl32f* pDlySrc, Kpl32f* pDlyDst, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRMR_64f(const Kpl64f* pSrc, Kpl64f* pDst, int numIters, FIRMRSpec_64f* pSpec,
                                const Kpl64f* pDlySrc, Kpl64f* pDlyDst, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRMR_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int numIters, FIRMRSpec_32fc* pSpec,
                                 const Kpl32fc* pDlySrc, Kpl32fc* pDlyDst, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRMR_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int numIters, FIRMRSpec_64fc* pSpec,
                                 const Kpl64fc* pDlySrc, Kpl64fc* pDlyDst, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRMR32f_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int numIters, FIRMRSpec32f_32fc* pSpec,
                                    const Kpl32fc* pDlySrc, Kpl32fc* pDlyDst, Kpl8u* pBuf);

/// The same for 16-bit data, with the spec and the work buffer of the single-precision taps. The results are rounded
/// half to even and saturated. A factor above 4096 (16s) or 2048 (16sc) gives kplStatusFIRMRFactor.
KPL_API KplStatus kplsFIRMR_16s(const Kpl16s* pSrc, Kpl16s* pDst, int numIters, FIRMRSpec_32f* pSpec,
                                const Kpl16s* pDlySrc, Kpl16s* pDlyDst, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRMR_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int numIters, FIRMRSpec_32fc* pSpec,
                                 const Kpl16sc* pDlySrc, Kpl16sc* pDlyDst, Kpl8u* pBuf);
