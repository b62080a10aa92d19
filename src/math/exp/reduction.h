// The reduction by ln 2 / 64 that the scalar exponentials and hyperbolic functions share.
#pragma once

#include "math/polynomial.h"
#include "math/tables/exp2.h"

namespace kpl::math {

/// The head is short enough for its product with any step count to be exact.
inline constexpr DoubleDouble kLn2Over64{0x1.62e42fefap-7, 0x1.cf79abc9e3b3ap-46};

/// x = (64 exponent + index) ln 2 / 64 + r with |r| <= ln 2 / 128, so e^x = 2^exponent 2^(index/64) e^r.
struct ExpReduction {
  explicit ExpReduction(double x) {
    const double shifted = x * (64 * std::numbers::log2e) + kShifter<double>;
    index = shiftedInteger(shifted) & 63;
    exponent = shiftedInteger(shifted) >> 6;
    steps = shifted - kShifter<double>;
    r = (x - steps * kLn2Over64.head) - steps * kLn2Over64.tail;
  }

  int index;
  int exponent;
  double steps;  ///< 64 exponent + index
  double r;
};

/// (e^r - 1 - r) / r^2 for a reduced argument.
inline constexpr double kExpRemainder[] = {0.5, 0x1.55555555548f8p-3, 0x1.5555555558fccp-5, 0x1.111123aaf20d3p-7,
                                           0x1.6c16a1c2a3ffdp-10};

/// e^r - 1 for a reduced argument.
inline double expMinusOne(double r) { return (horner(r, kExpRemainder) * r) * r + r; }

}  // namespace kpl::math
