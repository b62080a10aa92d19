// The discrete Fourier transform of any length N >= 1.
//
//     forward   X[k] = sum over n of x[n] exp(-2 pi i k n / N)
//     inverse   x[n] = sum over k of X[k] exp(+2 pi i k n / N)
//
// `flag` says which direction is divided by N or by its root: kplTransformScaleFwd, kplTransformScaleInv,
// kplTransformScaleSqrt or kplTransformScaleNone, from <kpl/core/types.h>. Any other value, 0 among them, gives
// kplStatusFftFlag. `hint` has no effect.
//
// 1. GetSize reports the bytes of the spec, of a buffer for Init and of the work buffer of a transform. The three
//    blocks may lie at any address; one of 0 bytes may be null.
// 2. Init builds the spec. Its buffer is free again afterwards. The spec cannot be copied or moved.
// 3. Fwd and Inv take the pointer that Init was given. They only read the spec, so threads that have their own work
//    buffers can share it. The destination may be the source, but must not overlap it otherwise.
//
// Every length takes O(N log N) operations. Those whose prime factors are 2, 3 and 5 are the fastest, then those with
// 7, 11 and 13; one with a large prime factor costs as much as two transforms of two to four times its length.
//
// The checks of GetSize and Init, in this order:
//
//     kplStatusNullPointer   a size pointer or the spec is null
//     kplStatusSize          len < 1
//     kplStatusFftFlag       a flag other than the four above
//     kplStatusFftOrder      len is a power of two that is too long for the FFT of the same type; half precision
//                            is transformed in single precision, so for it that is above 2^28
//     kplStatusSize          any other len above 2^26 - 1 (single and half precision: 2^27 - 1)
//     kplStatusNullPointer   Init needs its buffer and has none
//     kplStatusSize          a size would exceed 2^31 - 1, as it can from about 20 million points on
//
// After an error the sizes mean nothing, and the block needs a new Init. The checks of Fwd and Inv, in this order:
//
//     kplStatusNullPointer       the spec is null
//     kplStatusContextMismatch   the spec is of another type, or its Init failed
//     kplStatusNullPointer       an array is null, or the work buffer although its size is not 0
#pragma once

#include <kpl/core/types.h>

typedef struct DFTSpec_C_16fc DFTSpec_C_16fc;
typedef struct DFTSpec_C_32fc DFTSpec_C_32fc;
typedef struct DFTSpec_C_64fc DFTSpec_C_64fc;
typedef struct DFTSpec_C_32f DFTSpec_C_32f;
typedef struct DFTSpec_C_64f DFTSpec_C_64f;
typedef struct DFTSpec_R_32f DFTSpec_R_32f;
typedef struct DFTSpec_R_64f DFTSpec_R_64f;

/// Interleaved complex data. Half precision is transformed in single precision and rounded to nearest at the end.
KPL_API KplStatus kplsDFTGetSize_C_16fc(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                        int* pWorkBufSize);
KPL_API KplStatus kplsDFTGetSize_C_32fc(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                        int* pWorkBufSize);
KPL_API KplStatus kplsDFTGetSize_C_64fc(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                        int* pWorkBufSize);
KPL_API KplStatus kplsDFTInit_C_16fc(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_16fc* pSpec,
                                     Kpl8u* pInitBuf);
KPL_API KplStatus kplsDFTInit_C_32fc(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_32fc* pSpec,
                                     Kpl8u* pInitBuf);
KPL_API KplStatus kplsDFTInit_C_64fc(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_64fc* pSpec,
                                     Kpl8u* pInitBuf);
KPL_API KplStatus kplsDFTFwd_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, const DFTSpec_C_16fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTFwd_CToC_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, const DFTSpec_C_32fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTFwd_CToC_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, const DFTSpec_C_64fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, const DFTSpec_C_16fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_CToC_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, const DFTSpec_C_32fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_CToC_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, const DFTSpec_C_64fc* pSpec, Kpl8u* pBuffer);

/// Complex data in separate arrays of real and imaginary parts.
KPL_API KplStatus kplsDFTGetSize_C_32f(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                       int* pWorkBufSize);
KPL_API KplStatus kplsDFTGetSize_C_64f(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                       int* pWorkBufSize);
KPL_API KplStatus kplsDFTInit_C_32f(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_32f* pSpec,
                                    Kpl8u* pInitBuf);
KPL_API KplStatus kplsDFTInit_C_64f(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_64f* pSpec,
                                    Kpl8u* pInitBuf);
KPL_API KplStatus kplsDFTFwd_CToC_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDstRe, Kpl32f* pDstIm,
                                      const DFTSpec_C_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTFwd_CToC_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDstRe, Kpl64f* pDstIm,
                                      const DFTSpec_C_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_CToC_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDstRe, Kpl32f* pDstIm,
                                      const DFTSpec_C_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_CToC_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDstRe, Kpl64f* pDstIm,
                                      const DFTSpec_C_64f* pSpec, Kpl8u* pBuffer);

/// Real data. Only X[0] to X[N / 2] are stored, since X[N - k] is the conjugate of X[k]. With Rk and Ik for the parts
/// of X[k], and h = N / 2 rounded down:
///
///            even N                             odd N
///     Perm   R0 Rh R1 I1 ... R(h-1) I(h-1)      R0 R1 I1 ... Rh Ih       N values
///     Pack   R0 R1 I1 ... R(h-1) I(h-1) Rh      R0 R1 I1 ... Rh Ih       N values
///     CCS    R0 0 R1 I1 ... Rh 0                R0 0 R1 I1 ... Rh Ih     2 h + 2 values
///
/// The inverse ignores what stands in the places of the zeros. In place with CCS, the array must hold 2 h + 2 values.
KPL_API KplStatus kplsDFTGetSize_R_32f(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                       int* pWorkBufSize);
KPL_API KplStatus kplsDFTGetSize_R_64f(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                       int* pWorkBufSize);
KPL_API KplStatus kplsDFTInit_R_32f(int len, KplTransformFlag flag, KplHint hint, DFTSpec_R_32f* pSpec,
                                    Kpl8u* pInitBuf);
KPL_API KplStatus kplsDFTInit_R_64f(int len, KplTransformFlag flag, KplHint hint, DFTSpec_R_64f* pSpec,
                                    Kpl8u* pInitBuf);
KPL_API KplStatus kplsDFTFwd_RToPerm_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTFwd_RToPerm_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTFwd_RToPack_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTFwd_RToPack_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTFwd_RToCCS_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTFwd_RToCCS_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_PermToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_PermToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_PackToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_PackToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_CCSToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDFTInv_CCSToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer);

/// A slow reference that needs no spec: the unscaled sums of the definition in single precision, with sines and cosines
/// of 11 correct bits. The destination may be the source. A length other than these gives kplStatusSize:
///
///     4 8 12 16 24 32 36 48 60 64 72 96 108 120 128 144 180 192 216 240 256 288 300 324 360 384 432 480 512 540 576
///     600 648 720 768 864 900 960 972 1024 1080 1152 1200 1296 1440 1500 1536 1620 1728 1800 1920 1944 2048 2160 2304
///     2400 2592 2700 2880 2916 3000 3072 3240 4096
KPL_API KplStatus kplsDFTFwd_Direct_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, int len);
KPL_API KplStatus kplsDFTInv_Direct_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, int len);
