// Newton steps on the processor's estimates. Each doubles the correct bits, and the order of its operations is fixed.
#pragma once

#include "core/simd/pair.h"
#include "math/lanes.h"

namespace kpl::function {

using math::Doubles;
using math::Floats;
using math::Ints;
using math::inverseRootEstimate;
using math::kInfinity;
using math::reciprocalEstimate;
using math::refinedReciprocal;
using math::Words;

/// 1 / sqrt(x) from its estimate r.
template <Vector V>
V refinedInverseRoot(V x, V r) {
  return (x * (r * r) - 3) * (r * Lane<V>{-0.5});
}
inline Floats refinedInverseRoot(Floats x) { return refinedInverseRoot(x, inverseRootEstimate(x)); }

/// sqrt(x) from the estimate r of 1 / sqrt(x), for positive normal x.
template <Vector V>
V refinedRoot(V x, V r) {
  const V s = x * r;
  return (s * r - 3) * (s * Lane<V>{-0.5});
}
inline Floats refinedRoot(Floats x) { return refinedRoot(x, inverseRootEstimate(x)); }

/// factor * sqrt(x) for whole numbers x, 0 included.
inline Floats refinedRootOfWhole(Floats x, float factor = 1) {
  const Floats r = inverseRootEstimate(max(x, splat(0.5f))), s = x * r;
  return ((3 - s * r) * (0.5f * factor)) * s;
}

}  // namespace kpl::function
