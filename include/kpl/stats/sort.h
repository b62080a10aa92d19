// Sorting in place by comparisons, without a work buffer.
//
// These sorts are not stable. -0 and +0 count as equal. NaNs come last in both directions, in no particular order.
// The time is O(len log len) as a rule, also for sorted, reversed and constant data, but O(len^2) for data that are
// made to defeat a median of three. The sorts of <kpl/stats/sort_radix.h> take linear time on all data.
#pragma once

#include <kpl/core/types.h>

/// Sorts pSrcDst from the least value up (Ascend) or from the greatest down (Descend).
KPL_API KplStatus kplsSortAscend_8u_I(Kpl8u* pSrcDst, int len);
KPL_API KplStatus kplsSortAscend_16u_I(Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsSortAscend_16s_I(Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsSortAscend_32s_I(Kpl32s* pSrcDst, int len);
KPL_API KplStatus kplsSortAscend_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsSortAscend_64f_I(Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsSortDescend_8u_I(Kpl8u* pSrcDst, int len);
KPL_API KplStatus kplsSortDescend_16u_I(Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsSortDescend_16s_I(Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsSortDescend_32s_I(Kpl32s* pSrcDst, int len);
KPL_API KplStatus kplsSortDescend_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsSortDescend_64f_I(Kpl64f* pSrcDst, int len);

/// Also sets pDstIndx[k] to the position that the value now at k had before the call.
KPL_API KplStatus kplsSortIndexAscend_8u_I(Kpl8u* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexAscend_16u_I(Kpl16u* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexAscend_16s_I(Kpl16s* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexAscend_32s_I(Kpl32s* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexAscend_32f_I(Kpl32f* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexAscend_64f_I(Kpl64f* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexDescend_8u_I(Kpl8u* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexDescend_16u_I(Kpl16u* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexDescend_16s_I(Kpl16s* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexDescend_32s_I(Kpl32s* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexDescend_32f_I(Kpl32f* pSrcDst, Kpl32s* pDstIndx, int len);
KPL_API KplStatus kplsSortIndexDescend_64f_I(Kpl64f* pSrcDst, Kpl32s* pDstIndx, int len);
