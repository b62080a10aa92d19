// What the scalar arctangents have in common: the special arguments, and the step from the first quadrant to the
// others.
#pragma once

#include "math/double_double.h"

namespace kpl::math {

inline constexpr DoubleDouble kRightAngle{0x1.921fb54442d18p0, 0x1.1a62633145c07p-54};

/// The angle of the point (x, y), given that of (|x|, |y|).
inline double inQuadrantOf(double y, double x, DoubleDouble angle) {
  if (signBit(x)) {
    const auto [head, error] = fastTwoSum(2 * kRightAngle.head, -angle.head);
    angle = {head, (error + 2 * kRightAngle.tail) - angle.tail};
  }
  return orSign(angle.head + angle.tail, signBit(y));
}

/// Whether a coordinate is zero, infinite or a NaN.
inline bool isSpecialPoint(double y, double x) { return !isFinite(y) || !isFinite(x) || y == 0 || x == 0; }

/// The angle of such a point. Of two NaNs, y prevails.
inline double angleOfSpecialPoint(double y, double x) {
  if (isNan(y)) return y + y;
  if (isNan(x)) return x + x;
  const double rightAngles = !isFinite(x) ? (isFinite(y) ? 0 : 0.5) : (y == 0 ? 0 : 1);
  return inQuadrantOf(y, x, {rightAngles * kRightAngle.head, rightAngles * kRightAngle.tail});
}

/// The rare case of the one-argument kernels: a NaN, or an x whose arctangent rounds to x or to a right angle.
template <class T>
T extremeArctangent(T x) {
  if (isNan(x)) return x + x;
  return magnitude(x) < 1 ? x : orSign(T(kRightAngle.head), signBit(x));
}

}  // namespace kpl::math
