// Thresholds of real data. The destination may be the source.
#pragma once

#include <kpl/core/types.h>

/// The side of the level on which elements are replaced.
typedef Kpl32s KplCmpOp;
enum { kplCmpLess = 0, kplCmpGreater = 4 };

/// Raises the elements below the level to it (kplCmpLess) or lowers those above it (kplCmpGreater). A NaN element, or a
/// NaN level, gives the level. Any other relOp gives kplStatusBadArgument.
KPL_API KplStatus kplsThreshold_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level, KplCmpOp relOp);
KPL_API KplStatus kplsThreshold_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level, KplCmpOp relOp);
KPL_API KplStatus kplsThreshold_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level, KplCmpOp relOp);
KPL_API KplStatus kplsThreshold_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level, KplCmpOp relOp);
KPL_API KplStatus kplsThreshold_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level, KplCmpOp relOp);
KPL_API KplStatus kplsThreshold_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level, KplCmpOp relOp);

/// kplsThreshold with kplCmpLess.
KPL_API KplStatus kplsThreshold_LT_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_LT_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_LT_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s level);
KPL_API KplStatus kplsThreshold_LT_32s_I(Kpl32s* pSrcDst, int len, Kpl32s level);
KPL_API KplStatus kplsThreshold_LT_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_LT_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_LT_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level);
KPL_API KplStatus kplsThreshold_LT_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level);

/// kplsThreshold with kplCmpGreater.
KPL_API KplStatus kplsThreshold_GT_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_GT_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_GT_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s level);
KPL_API KplStatus kplsThreshold_GT_32s_I(Kpl32s* pSrcDst, int len, Kpl32s level);
KPL_API KplStatus kplsThreshold_GT_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_GT_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_GT_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level);
KPL_API KplStatus kplsThreshold_GT_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level);

/// Replaces the elements below the level, and NaNs, by value.
KPL_API KplStatus kplsThreshold_LTVal_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level, Kpl16s value);
KPL_API KplStatus kplsThreshold_LTVal_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level, Kpl16s value);
KPL_API KplStatus kplsThreshold_LTVal_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level, Kpl32f value);
KPL_API KplStatus kplsThreshold_LTVal_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level, Kpl32f value);
KPL_API KplStatus kplsThreshold_LTVal_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level, Kpl64f value);
KPL_API KplStatus kplsThreshold_LTVal_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level, Kpl64f value);

/// Replaces the elements above the level by value. NaNs stay.
KPL_API KplStatus kplsThreshold_GTVal_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level, Kpl16s value);
KPL_API KplStatus kplsThreshold_GTVal_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level, Kpl16s value);
KPL_API KplStatus kplsThreshold_GTVal_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level, Kpl32f value);
KPL_API KplStatus kplsThreshold_GTVal_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level, Kpl32f value);
KPL_API KplStatus kplsThreshold_GTVal_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level, Kpl64f value);
KPL_API KplStatus kplsThreshold_GTVal_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level, Kpl64f value);

/// Replaces the elements below levelLT, and NaNs, by valueLT and those above levelGT by valueGT. A levelLT above
/// levelGT gives kplStatusThreshLevels.
KPL_API KplStatus kplsThreshold_LTValGTVal_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s levelLT,
                                               Kpl16s valueLT, Kpl16s levelGT, Kpl16s valueGT);
KPL_API KplStatus kplsThreshold_LTValGTVal_16s_I(Kpl16s* pSrcDst, int len, Kpl16s levelLT, Kpl16s valueLT,
                                                 Kpl16s levelGT, Kpl16s valueGT);
KPL_API KplStatus kplsThreshold_LTValGTVal_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s levelLT,
                                               Kpl32s valueLT, Kpl32s levelGT, Kpl32s valueGT);
KPL_API KplStatus kplsThreshold_LTValGTVal_32s_I(Kpl32s* pSrcDst, int len, Kpl32s levelLT, Kpl32s valueLT,
                                                 Kpl32s levelGT, Kpl32s valueGT);
KPL_API KplStatus kplsThreshold_LTValGTVal_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f levelLT,
                                               Kpl32f valueLT, Kpl32f levelGT, Kpl32f valueGT);
KPL_API KplStatus kplsThreshold_LTValGTVal_32f_I(Kpl32f* pSrcDst, int len, Kpl32f levelLT, Kpl32f valueLT,
                                                 Kpl32f levelGT, Kpl32f valueGT);
KPL_API KplStatus kplsThreshold_LTValGTVal_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f levelLT,
                                               Kpl64f valueLT, Kpl64f levelGT, Kpl64f valueGT);
KPL_API KplStatus kplsThreshold_LTValGTVal_64f_I(Kpl64f* pSrcDst, int len, Kpl64f levelLT, Kpl64f valueLT,
                                                 Kpl64f levelGT, Kpl64f valueGT);

/// Raises the magnitudes below the level, and NaNs, to the level and keeps their sign. A negative level gives
/// kplStatusThreshNegLevel.
KPL_API KplStatus kplsThreshold_LTAbs_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_LTAbs_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_LTAbs_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s level);
KPL_API KplStatus kplsThreshold_LTAbs_32s_I(Kpl32s* pSrcDst, int len, Kpl32s level);
KPL_API KplStatus kplsThreshold_LTAbs_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_LTAbs_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_LTAbs_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level);
KPL_API KplStatus kplsThreshold_LTAbs_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level);

/// Clamps to [-level, level]; a NaN becomes +level. A negative level gives kplStatusThreshNegLevel.
KPL_API KplStatus kplsThreshold_GTAbs_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_GTAbs_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_GTAbs_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s level);
KPL_API KplStatus kplsThreshold_GTAbs_32s_I(Kpl32s* pSrcDst, int len, Kpl32s level);
KPL_API KplStatus kplsThreshold_GTAbs_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_GTAbs_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_GTAbs_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level);
KPL_API KplStatus kplsThreshold_GTAbs_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level);

/// Replaces the elements whose magnitude is below the level by value. NaNs stay, and the magnitude of the most negative
/// integer counts as the largest positive one.
KPL_API KplStatus kplsThreshold_LTAbsVal_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level, Kpl16s value);
KPL_API KplStatus kplsThreshold_LTAbsVal_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level, Kpl16s value);
KPL_API KplStatus kplsThreshold_LTAbsVal_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s level, Kpl32s value);
KPL_API KplStatus kplsThreshold_LTAbsVal_32s_I(Kpl32s* pSrcDst, int len, Kpl32s level, Kpl32s value);
KPL_API KplStatus kplsThreshold_LTAbsVal_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level, Kpl32f value);
KPL_API KplStatus kplsThreshold_LTAbsVal_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level, Kpl32f value);
KPL_API KplStatus kplsThreshold_LTAbsVal_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level, Kpl64f value);
KPL_API KplStatus kplsThreshold_LTAbsVal_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level, Kpl64f value);
