// The reduction of a significand that the scalar logarithm and power share.
#pragma once

#include "math/double_double.h"
#include "math/estimates.h"

namespace kpl::math {

/// For m in [1, 2), picks a number B near scale/m that has only so many fraction bits.
struct Breakpoint {
  Breakpoint(double m, float scale, int fractionBits) {
    const int dropped = kFractionBits<float> - fractionBits;
    const float estimate = reciprocalEstimate(float(keep(m, ~uint64_t{0} << 29))) * scale;
    const uint32_t rounded = (bits(estimate) + (1u << (dropped - 1))) >> dropped;
    row = rounded - (bits(scale / 2) >> dropped);

    const double b = fromBits(rounded << dropped);
    const auto [head, tail] = splitByMask(m, ~uint64_t{0} << (kFractionBits<double> - fractionBits));
    r = (b * head - scale) + b * tail;
  }

  uint32_t row;  ///< The place of B among such numbers from scale/2 to scale.
  double r;      ///< B m - scale, exactly.
};

}  // namespace kpl::math
