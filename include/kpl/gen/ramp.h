// Linear ramps: pDst[i] = offset + slope i.
//
// The values come from repeated addition in the precision of the arguments, so they drift over a long vector and their
// last bits depend on the alignment of pDst. Integers are rounded in the caller's rounding mode (half away from zero if
// slope is 0) and saturated; a NaN becomes 0.
#pragma once

#include <kpl/core/types.h>

KPL_API KplStatus kplsVectorSlope_8u(Kpl8u* pDst, int len, Kpl32f offset, Kpl32f slope);
KPL_API KplStatus kplsVectorSlope_16u(Kpl16u* pDst, int len, Kpl32f offset, Kpl32f slope);
KPL_API KplStatus kplsVectorSlope_16s(Kpl16s* pDst, int len, Kpl32f offset, Kpl32f slope);
KPL_API KplStatus kplsVectorSlope_32u(Kpl32u* pDst, int len, Kpl64f offset, Kpl64f slope);
KPL_API KplStatus kplsVectorSlope_32s(Kpl32s* pDst, int len, Kpl64f offset, Kpl64f slope);
KPL_API KplStatus kplsVectorSlope_32f(Kpl32f* pDst, int len, Kpl32f offset, Kpl32f slope);
KPL_API KplStatus kplsVectorSlope_64f(Kpl64f* pDst, int len, Kpl64f offset, Kpl64f slope);
