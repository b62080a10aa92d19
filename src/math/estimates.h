// The processor's estimates of reciprocals and roots, and Newton steps on them. Each step doubles the correct bits,
// and the order of its operations is fixed.
#pragma once

#include "math/lanes.h"

namespace kpl::math {

/// The processor's estimates of 1/x and 1/sqrt(x), good to a relative 1.5 * 2^-12. Doubles pass through float.
inline Floats reciprocalEstimate(Floats x) { return _mm_rcp_ps(x); }
inline float reciprocalEstimate(float x) { return _mm_rcp_ss(_mm_set_ss(x))[0]; }
inline Doubles reciprocalEstimate(Doubles x) { return _mm_cvtps_pd(_mm_rcp_ps(_mm_cvtpd_ps(x))); }
inline Floats inverseRootEstimate(Floats x) { return _mm_rsqrt_ps(x); }
inline Doubles inverseRootEstimate(Doubles x) { return _mm_cvtps_pd(_mm_rsqrt_ps(_mm_cvtpd_ps(x))); }

/// 1/x by one Newton step on its estimate r.
template <Vector V>
V refinedReciprocal(V x, V r) {
  return r * (2 - x * r);
}
inline Floats refinedReciprocal(Floats x) { return refinedReciprocal(x, reciprocalEstimate(x)); }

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

}  // namespace kpl::math
