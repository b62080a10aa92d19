// Extreme values of a vector and their positions.
//
// The value forms keep several running extremes, each of which gives way to the next element unless it is strictly
// beyond it. With NaNs in the data, or with both zeros extreme, their result therefore depends on where those stand.
// The magnitude of the most negative integer saturates to the largest.
#pragma once

#include <kpl/core/types.h>

/// The largest element.
KPL_API KplStatus kplsMax_16s(const Kpl16s* pSrc, int len, Kpl16s* pMax);
KPL_API KplStatus kplsMax_32s(const Kpl32s* pSrc, int len, Kpl32s* pMax);
KPL_API KplStatus kplsMax_32f(const Kpl32f* pSrc, int len, Kpl32f* pMax);
KPL_API KplStatus kplsMax_64f(const Kpl64f* pSrc, int len, Kpl64f* pMax);

/// The smallest element.
KPL_API KplStatus kplsMin_16s(const Kpl16s* pSrc, int len, Kpl16s* pMin);
KPL_API KplStatus kplsMin_32s(const Kpl32s* pSrc, int len, Kpl32s* pMin);
KPL_API KplStatus kplsMin_32f(const Kpl32f* pSrc, int len, Kpl32f* pMin);
KPL_API KplStatus kplsMin_64f(const Kpl64f* pSrc, int len, Kpl64f* pMin);

/// The largest magnitude.
KPL_API KplStatus kplsMaxAbs_16s(const Kpl16s* pSrc, int len, Kpl16s* pMaxAbs);
KPL_API KplStatus kplsMaxAbs_32s(const Kpl32s* pSrc, int len, Kpl32s* pMaxAbs);
KPL_API KplStatus kplsMaxAbs_32f(const Kpl32f* pSrc, int len, Kpl32f* pMaxAbs);
KPL_API KplStatus kplsMaxAbs_64f(const Kpl64f* pSrc, int len, Kpl64f* pMaxAbs);

/// The smallest magnitude.
KPL_API KplStatus kplsMinAbs_16s(const Kpl16s* pSrc, int len, Kpl16s* pMinAbs);
KPL_API KplStatus kplsMinAbs_32s(const Kpl32s* pSrc, int len, Kpl32s* pMinAbs);
KPL_API KplStatus kplsMinAbs_32f(const Kpl32f* pSrc, int len, Kpl32f* pMinAbs);
KPL_API KplStatus kplsMinAbs_64f(const Kpl64f* pSrc, int len, Kpl64f* pMinAbs);

/// The smallest and the largest element, in one pass.
KPL_API KplStatus kplsMinMax_8u(const Kpl8u* pSrc, int len, Kpl8u* pMin, Kpl8u* pMax);
KPL_API KplStatus kplsMinMax_16u(const Kpl16u* pSrc, int len, Kpl16u* pMin, Kpl16u* pMax);
KPL_API KplStatus kplsMinMax_16s(const Kpl16s* pSrc, int len, Kpl16s* pMin, Kpl16s* pMax);
KPL_API KplStatus kplsMinMax_32u(const Kpl32u* pSrc, int len, Kpl32u* pMin, Kpl32u* pMax);
KPL_API KplStatus kplsMinMax_32s(const Kpl32s* pSrc, int len, Kpl32s* pMin, Kpl32s* pMax);
KPL_API KplStatus kplsMinMax_32f(const Kpl32f* pSrc, int len, Kpl32f* pMin, Kpl32f* pMax);
KPL_API KplStatus kplsMinMax_64f(const Kpl64f* pSrc, int len, Kpl64f* pMin, Kpl64f* pMax);

/// The extreme element or magnitude and its first position. A NaN in pSrc[0] is returned with index 0; any other NaN is
/// passed over. If the extreme is zero and both zeros occur, the sign and the position may be those of a later one.
/// pIndx may be null, which makes the call that of the value form.
KPL_API KplStatus kplsMaxIndx_16s(const Kpl16s* pSrc, int len, Kpl16s* pMax, int* pIndx);
KPL_API KplStatus kplsMaxIndx_32s(const Kpl32s* pSrc, int len, Kpl32s* pMax, int* pIndx);
KPL_API KplStatus kplsMaxIndx_32f(const Kpl32f* pSrc, int len, Kpl32f* pMax, int* pIndx);
KPL_API KplStatus kplsMaxIndx_64f(const Kpl64f* pSrc, int len, Kpl64f* pMax, int* pIndx);
KPL_API KplStatus kplsMinIndx_16s(const Kpl16s* pSrc, int len, Kpl16s* pMin, int* pIndx);
KPL_API KplStatus kplsMinIndx_32s(const Kpl32s* pSrc, int len, Kpl32s* pMin, int* pIndx);
KPL_API KplStatus kplsMinIndx_32f(const Kpl32f* pSrc, int len, Kpl32f* pMin, int* pIndx);
KPL_API KplStatus kplsMinIndx_64f(const Kpl64f* pSrc, int len, Kpl64f* pMin, int* pIndx);
KPL_API KplStatus kplsMaxAbsIndx_16s(const Kpl16s* pSrc, int len, Kpl16s* pMaxAbs, int* pIndx);
KPL_API KplStatus kplsMaxAbsIndx_32s(const Kpl32s* pSrc, int len, Kpl32s* pMaxAbs, int* pIndx);
KPL_API KplStatus kplsMaxAbsIndx_32f(const Kpl32f* pSrc, int len, Kpl32f* pMaxAbs, int* pIndx);
KPL_API KplStatus kplsMaxAbsIndx_64f(const Kpl64f* pSrc, int len, Kpl64f* pMaxAbs, int* pIndx);
KPL_API KplStatus kplsMinAbsIndx_16s(const Kpl16s* pSrc, int len, Kpl16s* pMinAbs, int* pIndx);
KPL_API KplStatus kplsMinAbsIndx_32s(const Kpl32s* pSrc, int len, Kpl32s* pMinAbs, int* pIndx);
KPL_API KplStatus kplsMinAbsIndx_32f(const Kpl32f* pSrc, int len, Kpl32f* pMinAbs, int* pIndx);
KPL_API KplStatus kplsMinAbsIndx_64f(const Kpl64f* pSrc, int len, Kpl64f* pMinAbs, int* pIndx);

/// The results of kplsMinMax and, for each, the first position that compares equal to it (0 for a NaN). No pointer may
/// be null.
KPL_API KplStatus kplsMinMaxIndx_8u(const Kpl8u* pSrc, int len, Kpl8u* pMin, int* pMinIndx, Kpl8u* pMax, int* pMaxIndx);
KPL_API KplStatus kplsMinMaxIndx_16u(const Kpl16u* pSrc, int len, Kpl16u* pMin, int* pMinIndx, Kpl16u* pMax,
                                     int* pMaxIndx);
KPL_API KplStatus kplsMinMaxIndx_16s(const Kpl16s* pSrc, int len, Kpl16s* pMin, int* pMinIndx, Kpl16s* pMax,
                                     int* pMaxIndx);
KPL_API KplStatus kplsMinMaxIndx_32u(const Kpl32u* pSrc, int len, Kpl32u* pMin, int* pMinIndx, Kpl32u* pMax,
                                     int* pMaxIndx);
KPL_API KplStatus kplsMinMaxIndx_32s(const Kpl32s* pSrc, int len, Kpl32s* pMin, int* pMinIndx, Kpl32s* pMax,
                                     int* pMaxIndx);
KPL_API KplStatus kplsMinMaxIndx_32f(const Kpl32f* pSrc, int len, Kpl32f* pMin, int* pMinIndx, Kpl32f* pMax,
                                     int* pMaxIndx);
KPL_API KplStatus kplsMinMaxIndx_64f(const Kpl64f* pSrc, int len, Kpl64f* pMin, int* pMinIndx, Kpl64f* pMax,
                                     int* pMaxIndx);
