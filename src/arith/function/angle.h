// From the slope |im| / |re| of a point to its phase.
#pragma once

#include <numbers>

#include "math/estimates.h"
#include "math/polynomial.h"

namespace kpl::function {

using std::numbers::pi_v;

/// atan u on [0, 1], as a rational function that is within 2e-9 of it.
inline Floats arctangent(Floats u) {
  static constexpr float kNumerator[] = {1, 0x1.1ec7a8p0f, 0x1.1f3c96p-2f, 0x1.188876p-7f};
  static constexpr float kDenominator[] = {1, 1.4535671472549438f, 0x1.214bbep-1f, 0x1.918d56p-5f};
  const Floats z = u * u;
  return (u * math::horner(z, kNumerator)) * math::refinedReciprocal(math::horner(z, kDenominator));
}

/// An angle of the first octant, mirrored at the diagonal in the `steep` lanes.
template <Vector V>
V inFirstQuadrant(V angle, Vector auto steep) {
  return select(steep, pi_v<Lane<V>> / 2 - angle, angle);
}

/// An angle of the first quadrant, mirrored into that of (re, im). A real part of -0 is not to the left.
template <Vector V>
V inQuadrantOf(V re, V im, V angle) {
  return math::orSign(select(re < 0, pi_v<Lane<V>> - angle, angle), math::signBit(im));
}

/// atan t for a finite t >= 0. Lanes that need no reciprocal take that of 1, which raises no flag.
inline Floats angleOfSlope(Floats t) {
  const Ints steep = t > 1;
  return inFirstQuadrant(arctangent(select(steep, math::refinedReciprocal(max(t, splat(1.0f))), t)), steep);
}

}  // namespace kpl::function
