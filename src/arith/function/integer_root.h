// Exactly rounded square roots of integers.
#pragma once

#include <algorithm>

#include "math/estimates.h"

namespace kpl::function {

/// Integers from 0 to 2^31 in floating point. The conversion reads 2^31 as its negative.
inline Floats floatsOf(Words x) { return abs(toFloat(x)); }

/// sqrt(x) 2^-scaleFactor, rounded half to even, for x up to 2^31 and factors from -15 to 16. A result beyond the range
/// of the 16-bit type T is only known to be at least its largest value.
///
/// The estimate is off by far less than a half, so the result is its integer part q or q + 1. It is q + 1 if
/// 4^(1 - scaleFactor) x exceeds (2q + 1)^2, or equals it and q is odd. The two sides are close, so their difference is
/// right although they wrap.
template <class T>
class RoundedRoot {
 public:
  explicit RoundedRoot(int scaleFactor)
      : factor_(powerOfTwo<float>(-scaleFactor)),
        radicandShift_(_mm_cvtsi32_si128(std::max(2 - 2 * scaleFactor, 0))),
        midpointShift_(_mm_cvtsi32_si128(std::max(2 * scaleFactor - 2, 0))) {}

  Ints operator()(Words x) const {
    const Ints q = truncateToInt(min(math::refinedRootOfWhole(floatsOf(x), factor_), splat<float>(kMax<T>)));
    const Words midpoint = shifted(4 * (square(q) + Words(q)) + 1, midpointShift_);
    return q - (Ints(shifted(x, radicandShift_) + Words(q & 1) - midpoint) > 0);
  }

 private:
  /// Unlike the operator, the instruction is defined for a count of 32.
  static Words shifted(Words x, __m128i count) { return Words(_mm_sll_epi32(raw(x), count)); }

  static Words square(Ints q) {
    const Vec<T> low = as<T>(q);
    if constexpr (std::is_signed_v<T>) {
      return Words(multiplyAddPairs(low, low));
    } else {
      return Words(low * low) | Words(productHigh(low, low)) << 16;
    }
  }

  float factor_;
  __m128i radicandShift_, midpointShift_;
};

}  // namespace kpl::function
