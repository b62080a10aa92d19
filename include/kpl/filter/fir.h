// The single-rate FIR filter:
//
//     y[n] = sum of h[k] x[n - k] over k < tapsLen
//
//     int specSize, bufSize;
//     kplsFIRSRGetSize(tapsLen, kpl32f, &specSize, &bufSize);
//     ... allocate pSpec and pBuf, at any alignment, and a delay line of tapsLen - 1 zeros ...
//     kplsFIRSRInit_32f(pTaps, tapsLen, kplAlgorithmAuto, pSpec);
//     kplsFIRSR_32f(pSrc, pDst, numIters, pSpec, pDly, pDly, pBuf);     // for each block of the stream
//
// A spec cannot be copied or moved, and nothing checks its kind. Filtering only reads it, so threads may share one if
// each has its own delay lines and work buffer. The names with 32f_32fc apply real taps to complex data.
#pragma once

#include <kpl/core/types.h>

typedef struct FIRSRSpec_32f FIRSRSpec_32f;
typedef struct FIRSRSpec_64f FIRSRSpec_64f;
typedef struct FIRSRSpec_32fc FIRSRSpec_32fc;
typedef struct FIRSRSpec_64fc FIRSRSpec_64fc;
typedef struct FIRSRSpec32f_32fc FIRSRSpec32f_32fc;

/// The bytes of the spec and of the work buffer, for any method. tapsType is kpl32f, kpl64f, kpl32fc or kpl64fc.
///
/// Checks tapsLen (kplStatusSize), the type (kplStatusDataType), the pointers, and that the sizes fit
/// (kplStatusSizeOverflow).
KPL_API KplStatus kplsFIRSRGetSize(int tapsLen, KplDataType tapsType, int* pSpecSize, int* pBufferSize);
KPL_API KplStatus kplsFIRSRGetSize32f_32fc(int tapsLen, int* pSpecSize, int* pBufferSize);

/// Builds the spec in the block pSpec. kplAlgorithmAuto lets each call take the FFT method if tapsLen and numIters
/// reach 208 and 1024 (32f), 92 and 640 (64f), 64 and 512 (32fc), 32 and 256 (64fc), or 208 and 512 (32f_32fc).
///
/// Checks tapsLen (kplStatusSize), the pointers, the code (kplStatusAlgType), and the sizes (kplStatusSizeOverflow).
KPL_API KplStatus kplsFIRSRInit_32f(const Kpl32f* pTaps, int tapsLen, KplAlgorithmCode algType, FIRSRSpec_32f* pSpec);
KPL_API KplStatus kplsFIRSRInit_64f(const Kpl64f* pTaps, int tapsLen, KplAlgorithmCode algType, FIRSRSpec_64f* pSpec);
KPL_API KplStatus kplsFIRSRInit_32fc(const Kpl32fc* pTaps, int tapsLen, KplAlgorithmCode algType,
                                     FIRSRSpec_32fc* pSpec);
KPL_API KplStatus kplsFIRSRInit_64fc(const Kpl64fc* pTaps, int tapsLen, KplAlgorithmCode algType,
                                     FIRSRSpec_64fc* pSpec);
KPL_API KplStatus kplsFIRSRInit32f_32fc(const Kpl32f* pTaps, int tapsLen, KplAlgorithmCode algType,
                                        FIRSRSpec32f_32fc* pSpec);

/// Filters numIters samples. The delay lines hold tapsLen - 1 samples, oldest first: pDlySrc those before the call
/// (null for zeros), pDlyDst those before the next one (null if not wanted). They may be one array, and pDst may be
/// pSrc or pDlySrc. The direct method gives the same bits however a stream is cut into calls.
KPL_API KplStatus kplsFIRSR_32f(const Kpl32f* pSrc, Kpl32f* pDst, int numIters, const FIRSRSpec_32f* pSpec,
                                const Kpl32f* pDlySrc, Kpl32f* pDlyDst, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRSR_64f(const Kpl64f* pSrc, Kpl64f* pDst, int numIters, const FIRSRSpec_64f* pSpec,
                                const Kpl64f* pDlySrc, Kpl64f* pDlyDst, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRSR_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int numIters, const FIRSRSpec_32fc* pSpec,
                                 const Kpl32fc* pDlySrc, Kpl32fc* pDlyDst, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRSR_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int numIters, const FIRSRSpec_64fc* pSpec,
                                 const Kpl64fc* pDlySrc, Kpl64fc* pDlyDst, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRSR32f_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int numIters, const FIRSRSpec32f_32fc* pSpec,
                                    const Kpl32fc* pDlySrc, Kpl32fc* pDlyDst, Kpl8u* pBuf);

/// The same for 16-bit data, with the spec and the work buffer of the single-precision taps. The method is always the
/// direct one, in single precision; the results are rounded half to even and saturated.
KPL_API KplStatus kplsFIRSR_16s(const Kpl16s* pSrc, Kpl16s* pDst, int numIters, const FIRSRSpec_32f* pSpec,
                                const Kpl16s* pDlySrc, Kpl16s* pDlyDst, Kpl8u* pBuf);
KPL_API KplStatus kplsFIRSR_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int numIters, const FIRSRSpec_32fc* pSpec,
                                 const Kpl16sc* pDlySrc, Kpl16sc* pDlyDst, Kpl8u* pBuf);
