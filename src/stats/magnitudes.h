// What the complex norms and thresholds do with magnitudes and their squares.
#pragma once

#include "core/simd/complex.h"
#include "math/estimates.h"

namespace kpl::stats {

/// Which magnitudes are too small to be normal numbers. Zero is one of them.
template <Vector V>
auto isTiny(V magnitude) {
  return magnitude < std::numeric_limits<Lane<V>>::min();
}

/// Which magnitudes are neither zero, subnormal, infinite nor NaN.
template <Vector V>
auto isNormal(V magnitude) {
  return bitClear(magnitude <= kMax<Lane<V>>, isTiny(magnitude));
}

/// The processor's estimate of 1 / sqrt(s). That takes a subnormal s for zero, so such a lane gets the true value.
inline Vec<Kpl32f> reciprocalRootEstimate(Vec<Kpl32f> s) {
  const Vec<Kpl32f> estimate = math::inverseRootEstimate(s);
  if (any(isTiny(s))) [[unlikely]] {
    return select(isTiny(s), 1 / sqrt(s), estimate);
  }
  return estimate;
}

/// One Newton step from the estimate r of 1 / sqrt(s), towards 2 `half` / sqrt(s).
inline Vec<Kpl32f> refineReciprocalRoot(Vec<Kpl32f> s, Vec<Kpl32f> r, Kpl32f half = 0.5f) {
  return (r * half) * (3 - (s * r) * r);
}

}  // namespace kpl::stats
