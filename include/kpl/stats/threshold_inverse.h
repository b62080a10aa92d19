// Reciprocals whose magnitude is limited to 1 / level. The destination may be the source.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = 1 / y, where y is pSrc[i] with its magnitude raised to at least the level and its sign or phase kept; a
/// complex zero is raised to (level, 0). At level 0 this is the plain reciprocal: a zero element gives an infinity and
/// the warning kplStatusInvZero. A negative level gives kplStatusThreshNegLevel.
///
/// The results are accurate to a few units in the last place, and their last bits may depend on the neighbouring
/// elements and on the address of pDst. Single precision gives 0 from about 2^126 on. The complex forms square the
/// parts without rescaling.
KPL_API KplStatus kplsThreshold_LTInv_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_LTInv_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_LTInv_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level);
KPL_API KplStatus kplsThreshold_LTInv_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level);
KPL_API KplStatus kplsThreshold_LTInv_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_LTInv_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_LTInv_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level);
KPL_API KplStatus kplsThreshold_LTInv_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level);
