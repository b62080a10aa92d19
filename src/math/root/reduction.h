// The exact reduction with which the scalar rare cases of the roots and fractional powers begin.
#pragma once

#include "math/lanes.h"

namespace kpl::math {

/// |x| = 2^(Degree quotient + remainder) m with m in [1, 2), for a finite x other than zero.
template <int Degree>
struct RootReduction {
  explicit RootReduction(double x) {
    const auto [significand, exponent] = Decomposed(magnitude(x));
    remainder = (exponent % Degree + Degree) % Degree;
    quotient = (exponent - remainder) / Degree;
    m = significand;
  }

  /// 2^remainder m.
  double reduced() const { return m * powerOfTwo(remainder); }

  /// The row for reduced() in a table with 2^Bits rows per binade: the one that starts at or below it, or the nearest.
  template <int Bits>
  int rowBelow() const {
    return (remainder << Bits) + int(leadingFraction<Bits>(m));
  }
  template <int Bits>
  int nearestRow() const {
    return (remainder << Bits) + shiftedInteger((m - 1) * (1 << Bits) + kShifter<double>);
  }

  int quotient;
  int remainder;
  double m;
};

}  // namespace kpl::math
