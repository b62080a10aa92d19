// The fast Fourier transform of N = 2^order points.
//
//     forward   X[k] = sum of x[n] exp(-2 pi i n k / N)        inverse   x[n] = sum of X[k] exp(+2 pi i n k / N)
//
// Both are in natural order. The flag of the size query and the init says which is divided by N or by its root:
// kplTransformScaleFwd, kplTransformScaleInv, kplTransformScaleSqrt or kplTransformScaleNone, from <kpl/core/types.h>.
// Any other value, 0 among them, gives kplStatusFftFlag.
//
//     int specSize, initSize, workSize;
//     FFTSpec_C_32fc* pSpec;
//     kplsFFTGetSize_C_32fc(order, kplTransformScaleInv, kplHintAccurate, &specSize, &initSize, &workSize);
//     ... allocate pSpecMem, pInitBuf and pBuffer, at any alignment ...
//     kplsFFTInit_C_32fc(&pSpec, order, kplTransformScaleInv, kplHintAccurate, pSpecMem, pInitBuf);
//     kplsFFTFwd_CToC_32fc(pSrc, pDst, pSpec, pBuffer);
//
// A spec cannot be copied or moved. Transforms only read it, so threads may share one if each has its own work buffer.
// A destination may be its source; the result has the same bits either way, and at every alignment.
//
// A transform checks, in this order: pSpec (kplStatusNullPointer), that an init of its own kind built the spec
// (kplStatusContextMismatch), the arrays, and pBuffer unless the work size is 0 (kplStatusNullPointer).
#pragma once

#include <kpl/core/types.h>

/// Specs for interleaved complex data (C_..fc), split complex data (C_..f) and real data (R_..f), with their orders.
typedef struct FFTSpec_C_16fc FFTSpec_C_16fc;  ///< 0 to 27
typedef struct FFTSpec_C_32fc FFTSpec_C_32fc;  ///< 0 to 28
typedef struct FFTSpec_C_32f FFTSpec_C_32f;    ///< 0 to 28
typedef struct FFTSpec_R_32f FFTSpec_R_32f;    ///< 0 to 29
typedef struct FFTSpec_C_64fc FFTSpec_C_64fc;  ///< 0 to 27
typedef struct FFTSpec_C_64f FFTSpec_C_64f;    ///< 0 to 27
typedef struct FFTSpec_R_64f FFTSpec_R_64f;    ///< 0 to 28

/// The bytes of the spec, of the buffer that only the init needs, and of the work buffer of a transform. A buffer of
/// size 0 may be null. `hint` has no effect.
///
/// Checks an order outside 0 to 30 (kplStatusFftOrder), the pointers, the flag (kplStatusFftFlag), and then the limit
/// of the spec's kind (kplStatusFftOrder). The half-precision query checks its pointers first.
KPL_API KplStatus kplsFFTGetSize_C_16fc(int order, KplTransformFlag flag, KplHint hint, int* pSpecSize,
                                        int* pInitBufSize, int* pWorkBufSize);
KPL_API KplStatus kplsFFTGetSize_C_32fc(int order, KplTransformFlag flag, KplHint hint, int* pSpecSize,
                                        int* pInitBufSize, int* pWorkBufSize);
KPL_API KplStatus kplsFFTGetSize_C_32f(int order, KplTransformFlag flag, KplHint hint, int* pSpecSize,
                                       int* pInitBufSize, int* pWorkBufSize);
KPL_API KplStatus kplsFFTGetSize_R_32f(int order, KplTransformFlag flag, KplHint hint, int* pSpecSize,
                                       int* pInitBufSize, int* pWorkBufSize);
KPL_API KplStatus kplsFFTGetSize_C_64fc(int order, KplTransformFlag flag, KplHint hint, int* pSpecSize,
                                        int* pInitBufSize, int* pWorkBufSize);
KPL_API KplStatus kplsFFTGetSize_C_64f(int order, KplTransformFlag flag, KplHint hint, int* pSpecSize,
                                       int* pInitBufSize, int* pWorkBufSize);
KPL_API KplStatus kplsFFTGetSize_R_64f(int order, KplTransformFlag flag, KplHint hint, int* pSpecSize,
                                       int* pInitBufSize, int* pWorkBufSize);

/// Builds the spec in pSpecMem and stores its address, which the transforms take, in *ppSpec. pInitBuf is free again
/// afterwards.
///
/// Checks ppSpec, the order (kplStatusFftOrder), pSpecMem, the flag (kplStatusFftFlag), and from order 11 on pInitBuf.
/// The last two failures invalidate a spec that was in pSpecMem.
KPL_API KplStatus kplsFFTInit_C_32fc(FFTSpec_C_32fc** ppSpec, int order, KplTransformFlag flag, KplHint hint,
                                     Kpl8u* pSpecMem, Kpl8u* pInitBuf);
KPL_API KplStatus kplsFFTInit_C_32f(FFTSpec_C_32f** ppSpec, int order, KplTransformFlag flag, KplHint hint,
                                    Kpl8u* pSpecMem, Kpl8u* pInitBuf);
KPL_API KplStatus kplsFFTInit_R_32f(FFTSpec_R_32f** ppSpec, int order, KplTransformFlag flag, KplHint hint,
                                    Kpl8u* pSpecMem, Kpl8u* pInitBuf);
KPL_API KplStatus kplsFFTInit_C_64fc(FFTSpec_C_64fc** ppSpec, int order, KplTransformFlag flag, KplHint hint,
                                     Kpl8u* pSpecMem, Kpl8u* pInitBuf);
KPL_API KplStatus kplsFFTInit_C_64f(FFTSpec_C_64f** ppSpec, int order, KplTransformFlag flag, KplHint hint,
                                    Kpl8u* pSpecMem, Kpl8u* pInitBuf);
KPL_API KplStatus kplsFFTInit_R_64f(FFTSpec_R_64f** ppSpec, int order, KplTransformFlag flag, KplHint hint,
                                    Kpl8u* pSpecMem, Kpl8u* pInitBuf);

/// The same for half precision; *ppSpec becomes pSpecMem. Checks ppSpec and pSpecMem, an order outside 0 to 30, the
/// flag, the limit of 27, and pInitBuf.
///
/// WARNING: once the flag has passed, this turns flush-to-zero and denormals-are-zero on for the calling thread and
/// leaves them on, even if it then fails.
KPL_API KplStatus kplsFFTInit_C_16fc(FFTSpec_C_16fc** ppSpec, int order, KplTransformFlag flag, KplHint hint,
                                     Kpl8u* pSpecMem, Kpl8u* pInitBuf);

/// N interleaved complex values.
KPL_API KplStatus kplsFFTFwd_CToC_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, const FFTSpec_C_32fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_CToC_32fc_I(Kpl32fc* pSrcDst, const FFTSpec_C_32fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CToC_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, const FFTSpec_C_32fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CToC_32fc_I(Kpl32fc* pSrcDst, const FFTSpec_C_32fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_CToC_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, const FFTSpec_C_64fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_CToC_64fc_I(Kpl64fc* pSrcDst, const FFTSpec_C_64fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CToC_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, const FFTSpec_C_64fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CToC_64fc_I(Kpl64fc* pSrcDst, const FFTSpec_C_64fc* pSpec, Kpl8u* pBuffer);

/// N half-precision values, transformed in single precision and rounded to nearest even. pBuffer is always required.
KPL_API KplStatus kplsFFTFwd_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, const FFTSpec_C_16fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, const FFTSpec_C_16fc* pSpec, Kpl8u* pBuffer);

/// N complex values as an array of real parts and one of imaginary parts. Each array may be in place on its own.
KPL_API KplStatus kplsFFTFwd_CToC_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDstRe, Kpl32f* pDstIm,
                                      const FFTSpec_C_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_CToC_32f_I(Kpl32f* pSrcDstRe, Kpl32f* pSrcDstIm, const FFTSpec_C_32f* pSpec,
                                        Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CToC_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDstRe, Kpl32f* pDstIm,
                                      const FFTSpec_C_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CToC_32f_I(Kpl32f* pSrcDstRe, Kpl32f* pSrcDstIm, const FFTSpec_C_32f* pSpec,
                                        Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_CToC_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDstRe, Kpl64f* pDstIm,
                                      const FFTSpec_C_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_CToC_64f_I(Kpl64f* pSrcDstRe, Kpl64f* pSrcDstIm, const FFTSpec_C_64f* pSpec,
                                        Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CToC_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDstRe, Kpl64f* pDstIm,
                                      const FFTSpec_C_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CToC_64f_I(Kpl64f* pSrcDstRe, Kpl64f* pSrcDstIm, const FFTSpec_C_64f* pSpec,
                                        Kpl8u* pBuffer);

/// N real samples and their spectrum as N values: X[0], X[N/2], Re X[1], Im X[1], ..., Re X[N/2 - 1], Im X[N/2 - 1].
/// The other bins follow from X[N - k] = conj X[k].
KPL_API KplStatus kplsFFTFwd_RToPerm_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_RToPerm_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_PermToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_PermToR_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_RToPerm_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_RToPerm_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_PermToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_PermToR_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);

/// The same with the spectrum as N values X[0], Re X[1], Im X[1], ..., Re X[N/2 - 1], Im X[N/2 - 1], X[N/2].
KPL_API KplStatus kplsFFTFwd_RToPack_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_RToPack_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_PackToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_PackToR_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_RToPack_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_RToPack_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_PackToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_PackToR_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);

/// The same with the spectrum as the complex values X[0] to X[N/2]: N + 2 values, or 2 if N is 1. An in-place array has
/// that size. The inverse ignores the imaginary parts of X[0] and X[N/2].
KPL_API KplStatus kplsFFTFwd_RToCCS_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_RToCCS_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CCSToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CCSToR_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_RToCCS_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTFwd_RToCCS_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CCSToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsFFTInv_CCSToR_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer);
