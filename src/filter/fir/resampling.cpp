#include "filter/fir/resampling.h"

#include <algorithm>

#include "j5/arith/mul.h"
#include "math/scalar.h"

namespace kpl::fir {
namespace {

/// I0(2y), the sum of (y^m / m!)^2. It ends early on overflow, which gives the largest number if the rounding
/// is downwards.
Kpl64f besselSum(Kpl64f y) {
  Kpl64f sum = 1, term = 1;
  for (Kpl64f m = 1; term >= 1e-21 * sum && sum < kMax<Kpl64f>; ++m) {
    const Kpl64f quotient = y / m;
    term = term * quotient * quotient;
    sum += term;
  }
  return sum;
}

}  // namespace

// Each comparison is put so that NaN fails it.
bool Lowpass::isValid() const {
  return cutoff > 0 && cutoff <= 1 && alpha >= 1 && besselSum(0.5 * alpha) < kMax<Kpl64f>;
}

void Lowpass::design(Count perSample, Kpl64f* pHalf, Count len) const {
  const Kpl64f angle = kPi / perSample, windowScale = 1 / besselSum(0.5 * alpha);
  Kpl64f atSamples = 0;
  storeOne(pHalf, cutoff);
  for (Count i = 1; i < len; ++i) {
    const Kpl64f sinc = j5_kplsSinOne(cutoff * angle * i) / (i * angle);
    const Kpl64f r = i * (1.0 / (len - 1)), root = j5_kplsSqrtOne(std::max(1 - r * r, 0.0));
    const Kpl64f value = besselSum(root * 0.5 * alpha) * windowScale * sinc;
    storeOne(pHalf + i, value);
    if (i % perSample == 0) atSamples += value;
  }
  j5_kplsMulC_64f_I(1 / (cutoff + 2 * atSamples), pHalf, len);
}

}  // namespace kpl::fir
