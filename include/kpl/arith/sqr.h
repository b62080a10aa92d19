// Squares, element by element. The destination may be the source.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = pSrc[i]^2. The square of a + bi is (a a - b b) + (a b + a b)i, with every operation rounded by itself.
KPL_API KplStatus kplsSqr_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsSqr_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsSqr_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsSqr_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsSqr_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsSqr_64f_I(Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsSqr_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsSqr_64fc_I(Kpl64fc* pSrcDst, int len);

/// The exact square times 2^-scaleFactor, rounded half to even and saturated.
KPL_API KplStatus kplsSqr_8u_Sfs(const Kpl8u* pSrc, Kpl8u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqr_16u_Sfs(const Kpl16u* pSrc, Kpl16u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqr_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqr_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqr_8u_ISfs(Kpl8u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqr_16u_ISfs(Kpl16u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqr_16s_ISfs(Kpl16s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqr_16sc_ISfs(Kpl16sc* pSrcDst, int len, int scaleFactor);
