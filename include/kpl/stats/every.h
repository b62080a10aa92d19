// The larger or smaller of two vectors, element by element.
//
// With a from the first vector and b from the second, the maximum is a > b ? a : b and the minimum a < b ? a : b, so a
// tie or a NaN on either side gives b. The forms with an unsigned length allow the arrays to overlap in any way and
// then work in ascending order.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = the maximum of pSrc1[i] and pSrc2[i].
KPL_API KplStatus kplsMaxEvery_8u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, Kpl32u len);
KPL_API KplStatus kplsMaxEvery_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, Kpl32u len);
KPL_API KplStatus kplsMaxEvery_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, Kpl32u len);
KPL_API KplStatus kplsMaxEvery_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, Kpl32u len);

/// pSrcDst[i] = the maximum of pSrc[i] and pSrcDst[i].
KPL_API KplStatus kplsMaxEvery_8u_I(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len);
KPL_API KplStatus kplsMaxEvery_16u_I(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsMaxEvery_16s_I(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsMaxEvery_32s_I(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len);
KPL_API KplStatus kplsMaxEvery_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsMaxEvery_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, Kpl32u len);

/// pDst[i] = the minimum of pSrc1[i] and pSrc2[i].
KPL_API KplStatus kplsMinEvery_8u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, Kpl32u len);
KPL_API KplStatus kplsMinEvery_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, Kpl32u len);
KPL_API KplStatus kplsMinEvery_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, Kpl32u len);
KPL_API KplStatus kplsMinEvery_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, Kpl32u len);

/// pSrcDst[i] = the minimum of pSrc[i] and pSrcDst[i].
KPL_API KplStatus kplsMinEvery_8u_I(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len);
KPL_API KplStatus kplsMinEvery_16u_I(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsMinEvery_16s_I(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsMinEvery_32s_I(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len);
KPL_API KplStatus kplsMinEvery_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsMinEvery_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, Kpl32u len);
