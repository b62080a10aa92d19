// Products of vectors and constants, element by element. A destination may be one of the sources.
//
// A complex product is (ar br - ai bi, ai br + ar bi) with every step rounded; it recovers no infinities.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = pSrc1[i] * pSrc2[i]. In place (_I), pSrcDst is the second source and the destination.
KPL_API KplStatus kplsMul_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len);
KPL_API KplStatus kplsMul_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsMul_32f32fc(const Kpl32f* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsMul_32f32fc_I(const Kpl32f* pSrc, Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsMul_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsMul_32fc_I(const Kpl32fc* pSrc, Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsMul_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len);
KPL_API KplStatus kplsMul_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsMul_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsMul_64fc_I(const Kpl64fc* pSrc, Kpl64fc* pSrcDst, int len);

/// The same into a wider type. The product is exact before it is converted.
KPL_API KplStatus kplsMul_8u16u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl16u* pDst, int len);
KPL_API KplStatus kplsMul_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32f* pDst, int len);

/// The same for integers, saturated and, where there is a factor, scaled.
KPL_API KplStatus kplsMul_8u_Sfs(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_8u_ISfs(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_16u_Sfs(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_16u_ISfs(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_16u16s_Sfs(const Kpl16u* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_16s(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len);
KPL_API KplStatus kplsMul_16s_I(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsMul_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_16s_ISfs(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_16sc_Sfs(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, Kpl16sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_16sc_ISfs(const Kpl16sc* pSrc, Kpl16sc* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_32sc_Sfs(const Kpl32sc* pSrc1, const Kpl32sc* pSrc2, Kpl32sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_32sc_ISfs(const Kpl32sc* pSrc, Kpl32sc* pSrcDst, int len, int scaleFactor);

/// The same through double precision: the product is rounded to 53 bits before it is rounded to an integer, both times
/// to nearest whatever the caller's rounding mode.
KPL_API KplStatus kplsMul_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, Kpl32s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMul_32s_ISfs(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len, int scaleFactor);

/// pDst[i] = pSrc[i] * val. A real constant of 1 copies the bits; either zero writes +0 everywhere, even over
/// infinities and NaNs. The _L forms take a 64-bit length.
KPL_API KplStatus kplsMulC_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len);
KPL_API KplStatus kplsMulC_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsMulC_32f_L(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, Kpl64s len);
KPL_API KplStatus kplsMulC_32fc(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsMulC_32fc_I(Kpl32fc val, Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsMulC_32fc_L(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, Kpl64s len);
KPL_API KplStatus kplsMulC_32fc_I_L(Kpl32fc val, Kpl32fc* pSrcDst, Kpl64s len);
KPL_API KplStatus kplsMulC_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, int len);
KPL_API KplStatus kplsMulC_64f_I(Kpl64f val, Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsMulC_64f_L(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, Kpl64s len);
KPL_API KplStatus kplsMulC_64f_I_L(Kpl64f val, Kpl64f* pSrcDst, Kpl64s len);
KPL_API KplStatus kplsMulC_64fc(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsMulC_64fc_I(Kpl64fc val, Kpl64fc* pSrcDst, int len);
KPL_API KplStatus kplsMulC_64fc_L(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, Kpl64s len);
KPL_API KplStatus kplsMulC_64fc_I_L(Kpl64fc val, Kpl64fc* pSrcDst, Kpl64s len);

/// The same for integers, saturated and, where there is a factor, scaled.
KPL_API KplStatus kplsMulC_8u_Sfs(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_8u_ISfs(Kpl8u val, Kpl8u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_16u_Sfs(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_16u_ISfs(Kpl16u val, Kpl16u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_16s_I(Kpl16s val, Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsMulC_16s_Sfs(const Kpl16s* pSrc, Kpl16s val, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_16s_ISfs(Kpl16s val, Kpl16s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc val, Kpl16sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_16sc_ISfs(Kpl16sc val, Kpl16sc* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_32s_Sfs(const Kpl32s* pSrc, Kpl32s val, Kpl32s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_32s_ISfs(Kpl32s val, Kpl32s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_32s_Sfs_L(const Kpl32s* pSrc, Kpl32s val, Kpl32s* pDst, Kpl64s len, int scaleFactor);
KPL_API KplStatus kplsMulC_32s_ISfs_L(Kpl32s val, Kpl32s* pSrcDst, Kpl64s len, int scaleFactor);
KPL_API KplStatus kplsMulC_32sc_Sfs(const Kpl32sc* pSrc, Kpl32sc val, Kpl32sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMulC_32sc_ISfs(Kpl32sc val, Kpl32sc* pSrcDst, int len, int scaleFactor);

/// The same for 64-bit integers, exactly. Only a len of 0 is refused. In the 64f64s form an infinite val counts as
/// 2^1024 with its sign, a NaN as a huge negative number.
KPL_API KplStatus kplsMulC_64s_ISfs(Kpl64s val, Kpl64s* pSrcDst, Kpl32u len, int scaleFactor);
KPL_API KplStatus kplsMulC_64f64s_ISfs(Kpl64f val, Kpl64s* pSrcDst, Kpl32u len, int scaleFactor);

/// pDst[i] = pSrc[i] * (val * 2^-scaleFactor) in single precision, rounded to nearest and saturated. The factor is
/// limited to [-127, 126]. A NaN product gives 32767.
KPL_API KplStatus kplsMulC_32f16s_Sfs(const Kpl32f* pSrc, Kpl32f val, Kpl16s* pDst, int len, int scaleFactor);

/// A faster form that rounds by the caller's rounding mode. It saturates only products below 2^31: larger ones and NaNs
/// give -32768.
KPL_API KplStatus kplsMulC_Low_32f16s(const Kpl32f* pSrc, Kpl32f val, Kpl16s* pDst, int len);
