// What the thresholds share.
#pragma once

#include <kpl/stats/threshold.h>

#include "core/check.h"
#include "math/lanes.h"

namespace kpl::stats {

constexpr KplStatus checkOperator(KplCmpOp relOp) {
  return relOp == kplCmpLess || relOp == kplCmpGreater ? kplStatusOk : kplStatusBadArgument;
}

/// For a level that is a magnitude. -0 and NaN pass.
constexpr KplStatus checkLevel(auto level) { return level < 0 ? kplStatusThreshNegLevel : kplStatusOk; }

/// max(|x|, level) with the sign bit of x, for floating-point lanes. A NaN gives the level.
template <Vector V>
V withMagnitudeAtLeast(V x, V level) {
  return math::orSign(abs(max(abs(x), level)), math::signBit(x));
}

}  // namespace kpl::stats
