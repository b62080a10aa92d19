// Norms of a vector (Norm) and of the difference pSrc1 - pSrc2 (NormDiff).
//
// Floating-point norms are accumulated in the precision of the source and without rescaling, so a square may overflow
// or underflow; their last bits may depend on the address of the first source. Norms of 16-bit data are exact; a scaled
// one is multiplied by 2^-scaleFactor, rounded down and saturated.
#pragma once

#include <kpl/core/types.h>

/// The largest magnitude. Whether a NaN is returned depends on where it stands, except in kplsNorm_Inf_64fc64f, which
/// ignores NaNs.
KPL_API KplStatus kplsNorm_Inf_32f(const Kpl32f* pSrc, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNorm_Inf_64f(const Kpl64f* pSrc, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNorm_Inf_32fc32f(const Kpl32fc* pSrc, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNorm_Inf_64fc64f(const Kpl64fc* pSrc, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNorm_Inf_16s32f(const Kpl16s* pSrc, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNorm_Inf_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pNorm, int scaleFactor);
KPL_API KplStatus kplsNormDiff_Inf_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNormDiff_Inf_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNormDiff_Inf_32fc32f(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNormDiff_Inf_64fc64f(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNormDiff_Inf_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNormDiff_Inf_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32s* pNorm,
                                              int scaleFactor);

/// The sum of the magnitudes.
KPL_API KplStatus kplsNorm_L1_32f(const Kpl32f* pSrc, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNorm_L1_64f(const Kpl64f* pSrc, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNorm_L1_32fc64f(const Kpl32fc* pSrc, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNorm_L1_64fc64f(const Kpl64fc* pSrc, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNorm_L1_16s32f(const Kpl16s* pSrc, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNorm_L1_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pNorm, int scaleFactor);
KPL_API KplStatus kplsNorm_L1_16s64s_Sfs(const Kpl16s* pSrc, int len, Kpl64s* pNorm, int scaleFactor);
KPL_API KplStatus kplsNormDiff_L1_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNormDiff_L1_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNormDiff_L1_32fc64f(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNormDiff_L1_64fc64f(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNormDiff_L1_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNormDiff_L1_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32s* pNorm,
                                             int scaleFactor);
KPL_API KplStatus kplsNormDiff_L1_16s64s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl64s* pNorm,
                                             int scaleFactor);

/// The square root of the sum of the squared magnitudes.
KPL_API KplStatus kplsNorm_L2_32f(const Kpl32f* pSrc, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNorm_L2_64f(const Kpl64f* pSrc, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNorm_L2_32fc64f(const Kpl32fc* pSrc, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNorm_L2_64fc64f(const Kpl64fc* pSrc, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNorm_L2_16s32f(const Kpl16s* pSrc, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNorm_L2_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pNorm, int scaleFactor);
KPL_API KplStatus kplsNormDiff_L2_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNormDiff_L2_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNormDiff_L2_32fc64f(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNormDiff_L2_64fc64f(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, int len, Kpl64f* pNorm);
KPL_API KplStatus kplsNormDiff_L2_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32f* pNorm);
KPL_API KplStatus kplsNormDiff_L2_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32s* pNorm,
                                             int scaleFactor);

/// The sum of the squares.
KPL_API KplStatus kplsNorm_L2Sqr_16s64s_Sfs(const Kpl16s* pSrc, int len, Kpl64s* pNorm, int scaleFactor);
KPL_API KplStatus kplsNormDiff_L2Sqr_16s64s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl64s* pNorm,
                                                int scaleFactor);
