// Thresholds of complex data. The destination may be the source.
//
// The level is a magnitude: a negative one gives kplStatusThreshNegLevel. Elements are selected by comparing
// re^2 + im^2 with level^2 in the precision of the data, where either may overflow or underflow. An element on the
// circle is never selected.
#pragma once

#include <kpl/stats/threshold.h>

/// Moves the elements inside (kplCmpLess) or outside (kplCmpGreater) the circle of radius level onto it, keeping their
/// phase; zero moves to (level, 0). Any other relOp gives kplStatusBadArgument, which is checked before the level.
/// kplCmpLess turns an element with a NaN part into (NaN, NaN).
///
/// 16sc rounds the magnitude of each part up for kplCmpLess and down for kplCmpGreater. 32fc is accurate to a few parts
/// in 10^7, and may change the neighbours of a selected element by as much.
KPL_API KplStatus kplsThreshold_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16s level, KplCmpOp relOp);
KPL_API KplStatus kplsThreshold_16sc_I(Kpl16sc* pSrcDst, int len, Kpl16s level, KplCmpOp relOp);
KPL_API KplStatus kplsThreshold_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level, KplCmpOp relOp);
KPL_API KplStatus kplsThreshold_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level, KplCmpOp relOp);
KPL_API KplStatus kplsThreshold_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level, KplCmpOp relOp);
KPL_API KplStatus kplsThreshold_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level, KplCmpOp relOp);

/// kplsThreshold with kplCmpLess.
KPL_API KplStatus kplsThreshold_LT_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_LT_16sc_I(Kpl16sc* pSrcDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_LT_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_LT_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_LT_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level);
KPL_API KplStatus kplsThreshold_LT_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level);

/// kplsThreshold with kplCmpGreater.
KPL_API KplStatus kplsThreshold_GT_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_GT_16sc_I(Kpl16sc* pSrcDst, int len, Kpl16s level);
KPL_API KplStatus kplsThreshold_GT_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_GT_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level);
KPL_API KplStatus kplsThreshold_GT_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level);
KPL_API KplStatus kplsThreshold_GT_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level);

/// Replaces the elements inside the circle by value. Elements with a NaN part stay.
KPL_API KplStatus kplsThreshold_LTVal_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16s level, Kpl16sc value);
KPL_API KplStatus kplsThreshold_LTVal_16sc_I(Kpl16sc* pSrcDst, int len, Kpl16s level, Kpl16sc value);
KPL_API KplStatus kplsThreshold_LTVal_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level, Kpl32fc value);
KPL_API KplStatus kplsThreshold_LTVal_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level, Kpl32fc value);
KPL_API KplStatus kplsThreshold_LTVal_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level, Kpl64fc value);
KPL_API KplStatus kplsThreshold_LTVal_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level, Kpl64fc value);

/// Replaces the elements outside the circle, and those with a NaN part, by value.
KPL_API KplStatus kplsThreshold_GTVal_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16s level, Kpl16sc value);
KPL_API KplStatus kplsThreshold_GTVal_16sc_I(Kpl16sc* pSrcDst, int len, Kpl16s level, Kpl16sc value);
KPL_API KplStatus kplsThreshold_GTVal_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level, Kpl32fc value);
KPL_API KplStatus kplsThreshold_GTVal_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level, Kpl32fc value);
KPL_API KplStatus kplsThreshold_GTVal_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level, Kpl64fc value);
KPL_API KplStatus kplsThreshold_GTVal_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level, Kpl64fc value);
