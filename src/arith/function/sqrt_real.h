// The single-precision square root, which the magnitude of split values builds on.
#pragma once

#include "core/types.h"

namespace kpl::function {

/// Returns whether an element was negative. The destination may be the source.
bool j5_ownkplsSqrt_32f(const Kpl32f* pSrc, Kpl32f* pDst, Count len);

}  // namespace kpl::function
