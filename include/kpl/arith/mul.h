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
KPL_API KplStatus kplsMul_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32f* pDst, int len);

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
