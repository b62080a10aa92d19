// Absolute values, element by element. The destination may be the source.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = |pSrc[i]|. The most negative integer gives the most positive one.
KPL_API KplStatus kplsAbs_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len);
KPL_API KplStatus kplsAbs_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len);
KPL_API KplStatus kplsAbs_16s_I(Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsAbs_32s_I(Kpl32s* pSrcDst, int len);

/// Clears the sign bit and changes nothing else, not even in a NaN.
KPL_API KplStatus kplsAbs_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsAbs_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsAbs_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsAbs_64f_I(Kpl64f* pSrcDst, int len);
