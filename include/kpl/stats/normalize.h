// Normalisation by an offset and a divisor: pDst[i] = (pSrc[i] - vSub) * (1 / vDiv). The destination may be the source.
#pragma once

#include <kpl/core/types.h>

/// A vDiv that is zero or subnormal gives kplStatusDivideByZero.
KPL_API KplStatus kplsNormalize_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f vSub, Kpl32f vDiv);
KPL_API KplStatus kplsNormalize_32f_I(Kpl32f* pSrcDst, int len, Kpl32f vSub, Kpl32f vDiv);
KPL_API KplStatus kplsNormalize_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f vSub, Kpl64f vDiv);
KPL_API KplStatus kplsNormalize_64f_I(Kpl64f* pSrcDst, int len, Kpl64f vSub, Kpl64f vDiv);
KPL_API KplStatus kplsNormalize_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32fc vSub, Kpl32f vDiv);
KPL_API KplStatus kplsNormalize_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32fc vSub, Kpl32f vDiv);
KPL_API KplStatus kplsNormalize_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64fc vSub, Kpl64f vDiv);
KPL_API KplStatus kplsNormalize_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64fc vSub, Kpl64f vDiv);

/// Computed in single precision, multiplied by 2^-scaleFactor, rounded in the caller's rounding mode and saturated.
/// Clears the processor's invalid-operation flag. A vDiv of 0 gives kplStatusDivideByZero.
KPL_API KplStatus kplsNormalize_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s vSub, int vDiv,
                                        int scaleFactor);
KPL_API KplStatus kplsNormalize_16s_ISfs(Kpl16s* pSrcDst, int len, Kpl16s vSub, int vDiv, int scaleFactor);
KPL_API KplStatus kplsNormalize_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16sc vSub, int vDiv,
                                         int scaleFactor);
KPL_API KplStatus kplsNormalize_16sc_ISfs(Kpl16sc* pSrcDst, int len, Kpl16sc vSub, int vDiv, int scaleFactor);
