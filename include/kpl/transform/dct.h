// The orthonormal discrete cosine transform of any length N >= 1: type II forward, and its inverse, type III.
//
//     forward   X[k] = c(k) sum of x[n] cos(pi (2n + 1) k / 2N)        c(0) = sqrt(1 / N)
//     inverse   x[n] = sum of c(k) X[k] cos(pi (2n + 1) k / 2N)        c(k) = sqrt(2 / N) for k > 0
//
// Each direction has its own spec. Ask GetSize for the bytes of three blocks, which may lie at any address, and let
// Init build the spec. It cannot be copied or moved. Transforms only read it, so threads may share one if each has its
// own work buffer.
//
// Powers of two are the fastest lengths, at one real FFT. The others cost N^2 / 2 products up to 45, and from there on
// two complex FFTs of N to 2N points if N is even, or of 2N to 4N points if it is odd.
#pragma once

#include <kpl/core/types.h>

typedef struct DCTFwdSpec_32f DCTFwdSpec_32f;
typedef struct DCTInvSpec_32f DCTInvSpec_32f;
typedef struct DCTFwdSpec_64f DCTFwdSpec_64f;
typedef struct DCTInvSpec_64f DCTInvSpec_64f;

/// The bytes of the spec, of the buffer that only the init needs, and of the work buffer of a transform. A buffer of
/// size 0 may be null. `hint` has no effect.
///
/// Checks len < 1 (kplStatusSize), then the pointers, then the limit (kplStatusSize): 2^27 for a power of two and
/// 2^25 - 1 for another length, and in double precision 2^26 and 2^24 - 1.
KPL_API KplStatus kplsDCTFwdGetSize_32f(int len, KplHint hint, int* pSpecSize, int* pInitSize, int* pBufferSize);
KPL_API KplStatus kplsDCTInvGetSize_32f(int len, KplHint hint, int* pSpecSize, int* pInitSize, int* pBufferSize);
KPL_API KplStatus kplsDCTFwdGetSize_64f(int len, KplHint hint, int* pSpecSize, int* pInitSize, int* pBufferSize);
KPL_API KplStatus kplsDCTInvGetSize_64f(int len, KplHint hint, int* pSpecSize, int* pInitSize, int* pBufferSize);

/// Builds the spec in pSpecMem and stores its address, which the transforms take, in *ppSpec. pInitBuf is free again
/// afterwards.
///
/// Checks len < 1, ppSpec and pSpecMem, the limit, and pInitBuf if it is needed. The last two failures invalidate a
/// spec that was in pSpecMem. For lengths other than powers of two, the limit is twice as high as that of GetSize.
KPL_API KplStatus kplsDCTFwdInit_32f(DCTFwdSpec_32f** ppSpec, int len, KplHint hint, Kpl8u* pSpecMem, Kpl8u* pInitBuf);
KPL_API KplStatus kplsDCTInvInit_32f(DCTInvSpec_32f** ppSpec, int len, KplHint hint, Kpl8u* pSpecMem, Kpl8u* pInitBuf);
KPL_API KplStatus kplsDCTFwdInit_64f(DCTFwdSpec_64f** ppSpec, int len, KplHint hint, Kpl8u* pSpecMem, Kpl8u* pInitBuf);
KPL_API KplStatus kplsDCTInvInit_64f(DCTInvSpec_64f** ppSpec, int len, KplHint hint, Kpl8u* pSpecMem, Kpl8u* pInitBuf);

/// Transforms N values. The destination may be the source. Checks the arrays and pSpec, that an init of its own
/// direction and precision built the spec (kplStatusContextMismatch), and pBuffer unless the work size is 0.
KPL_API KplStatus kplsDCTFwd_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DCTFwdSpec_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDCTFwd_32f_I(Kpl32f* pSrcDst, const DCTFwdSpec_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDCTInv_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DCTInvSpec_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDCTInv_32f_I(Kpl32f* pSrcDst, const DCTInvSpec_32f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDCTFwd_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DCTFwdSpec_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDCTFwd_64f_I(Kpl64f* pSrcDst, const DCTFwdSpec_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDCTInv_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DCTInvSpec_64f* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsDCTInv_64f_I(Kpl64f* pSrcDst, const DCTInvSpec_64f* pSpec, Kpl8u* pBuffer);
