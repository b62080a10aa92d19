// Dot products: the sum of pSrc1[i] * pSrc2[i]. Complex operands are not conjugated.
#pragma once

#include <kpl/core/types.h>

/// Accumulated in the precision of the result. The last bits may depend on the arrays' addresses.
KPL_API KplStatus kplsDotProd_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, int len, Kpl32f* pDp);
KPL_API KplStatus kplsDotProd_32f64f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, int len, Kpl64f* pDp);
KPL_API KplStatus kplsDotProd_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, int len, Kpl32fc* pDp);
KPL_API KplStatus kplsDotProd_32fc64fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, int len, Kpl64fc* pDp);
KPL_API KplStatus kplsDotProd_32f32fc(const Kpl32f* pSrc1, const Kpl32fc* pSrc2, int len, Kpl32fc* pDp);
KPL_API KplStatus kplsDotProd_32f32fc64fc(const Kpl32f* pSrc1, const Kpl32fc* pSrc2, int len, Kpl64fc* pDp);
KPL_API KplStatus kplsDotProd_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, int len, Kpl64f* pDp);
KPL_API KplStatus kplsDotProd_64f64fc(const Kpl64f* pSrc1, const Kpl64fc* pSrc2, int len, Kpl64fc* pDp);
KPL_API KplStatus kplsDotProd_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, int len, Kpl64fc* pDp);

/// The exact sum, which the 16s32f form rounds once.
KPL_API KplStatus kplsDotProd_16s64s(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl64s* pDp);
KPL_API KplStatus kplsDotProd_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32f* pDp);
KPL_API KplStatus kplsDotProd_16sc64sc(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, int len, Kpl64sc* pDp);
KPL_API KplStatus kplsDotProd_16s16sc64sc(const Kpl16s* pSrc1, const Kpl16sc* pSrc2, int len, Kpl64sc* pDp);

/// The exact sum times 2^-scaleFactor, rounded half to even and saturated.
KPL_API KplStatus kplsDotProd_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32s* pDp,
                                         int scaleFactor);

/// The sum in double precision times 2^-scaleFactor, rounded half to even and saturated.
KPL_API KplStatus kplsDotProd_16s32s32s_Sfs(const Kpl16s* pSrc1, const Kpl32s* pSrc2, int len, Kpl32s* pDp,
                                            int scaleFactor);
KPL_API KplStatus kplsDotProd_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, int len, Kpl32s* pDp, int scaleFactor);
