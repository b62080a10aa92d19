// Elementary functions of whole vectors, for the use of the other families.
//
// The suffix counts the correct bits: A24 and A53 are the high-accuracy tier, A21 and A50 the low-accuracy one, A11 and
// A26 the enhanced-performance one. Every function tests the length (kplStatusSize) before the pointers
// (kplStatusNullPointer), works in place, computes in the default floating-point mode whatever the caller's, writes all
// its results, and returns the warning of the last element that had one.
#pragma once

#include <kpl/core/types.h>

extern "C" {

// Trigonometric functions. An infinite argument gives a NaN and kplStatusDomain.
KplStatus j5_kplsSin_32f_A21(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KplStatus j5_kplsSin_32f_A24(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KplStatus j5_kplsSin_64f_A50(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KplStatus j5_kplsSin_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KplStatus j5_kplsCos_32f_A24(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KplStatus j5_kplsCos_64f_A26(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KplStatus j5_kplsCos_64f_A50(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KplStatus j5_kplsCos_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KplStatus j5_kplsSinCos_32f_A11(const Kpl32f* pSrc, Kpl32f* pSin, Kpl32f* pCos, int len);
KplStatus j5_kplsSinCos_32f_A21(const Kpl32f* pSrc, Kpl32f* pSin, Kpl32f* pCos, int len);
KplStatus j5_kplsSinCos_64f_A26(const Kpl64f* pSrc, Kpl64f* pSin, Kpl64f* pCos, int len);
KplStatus j5_kplsSinCos_64f_A50(const Kpl64f* pSrc, Kpl64f* pSin, Kpl64f* pCos, int len);
KplStatus j5_kplsSinCos_64f_A53(const Kpl64f* pSrc, Kpl64f* pSin, Kpl64f* pCos, int len);

// Arctangents, in [-pi/2, pi/2], and the angle of the point (x, y), in [-pi, pi]. No warnings.
KplStatus j5_kplsAtan_32f_A21(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KplStatus j5_kplsAtan_64f_A50(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KplStatus j5_kplsAtan2_32f_A21(const Kpl32f* pY, const Kpl32f* pX, Kpl32f* pDst, int len);

// e^x. A result that is too large gives kplStatusOverflow, one below the normal range kplStatusUnderflow.
KplStatus j5_kplsExp_32f_A21(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KplStatus j5_kplsExp_64f_A50(const Kpl64f* pSrc, Kpl64f* pDst, int len);

// Natural logarithm. Zero gives -Inf and kplStatusSingularity, a negative argument a NaN and kplStatusDomain.
KplStatus j5_kplsLn_32f_A21(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KplStatus j5_kplsLn_64f_A50(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KplStatus j5_kplsLn_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len);

// Hyperbolic functions. A result that is too large gives kplStatusOverflow.
KplStatus j5_kplsSinh_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KplStatus j5_kplsCosh_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len);

// Roots and powers. An argument outside the domain gives kplStatusDomain; overflow and underflow are silent.
KplStatus j5_kplsSqrt_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KplStatus j5_kplsCbrt_32f_A21(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KplStatus j5_kplsPowx_64f_A53(const Kpl64f* pSrc, Kpl64f exponent, Kpl64f* pDst, int len);

// Magnitude of complex numbers, without intermediate overflow. No warnings.
KplStatus j5_kplsAbs_64fc_A50(const Kpl64fc* pSrc, Kpl64f* pDst, int len);

}  // extern "C"
