// Ridding a vector of NaNs.
#pragma once

#include <kpl/core/types.h>

/// Gives every NaN, quiet or signalling, the bits of `value`. No floating-point exception is raised.
KPL_API KplStatus kplsReplaceNAN_32f_I(Kpl32f* pSrcDst, int len, Kpl32f value);
KPL_API KplStatus kplsReplaceNAN_64f_I(Kpl64f* pSrcDst, int len, Kpl64f value);
