// With x = 2^K M and c a 12-bit approximation of 1 / M from a table, ln x = K ln 2 - ln c + ln(1 + r) for r = M c - 1.
#include "stats/split_logarithm.h"

#include <array>

#include "core/simd/reduce.h"
#include "math/lanes.h"

namespace kpl::stats {
namespace {

/// A constant in two parts. The high one is a multiple of 2^-42, so that sums of such parts are exact.
struct SplitConstant {
  Kpl64f high, low;
};

/// -ln c for c from 1/2 to 1, by the series of 2 atanh((1 - c) / (1 + c)) in quadruple precision.
constexpr SplitConstant negatedLogarithm(Kpl64f c) {
  const __float128 z = __float128{1 - c} / (1 + c);
  __float128 sum = 0, power = z;
  for (int n = 1; n < 80; n += 2, power *= z * z) sum += 2 * power / n;
  const Kpl64f high = static_cast<Kpl64s>(sum * 0x1p42 + 0.5) * 0x1p-42;
  return {high, static_cast<Kpl64f>(sum - high)};
}

constexpr SplitConstant kLn2 = negatedLogarithm(0.5);
static_assert(kLn2.high == 0.6931471805598903 && kLn2.low == 5.497923018708371e-14);

constexpr auto ftabln = [] {
  std::array<Kpl64f, 65> table;
  for (int i = 0; i < 65; ++i) table[i] = static_cast<int>(4096 / (1 + i / 64.0) + 0.5) / 4096.0;
  return table;
}();

constexpr auto dtabln = [] {
  std::array<SplitConstant, 65> table;
  for (int i = 0; i < 65; ++i) table[i] = negatedLogarithm(ftabln[i]);
  return table;
}();

}  // namespace

Kpl64f j5_ownsLnOne(Vec<Kpl64f> product, Vec<Kpl32s> exponents) {
  const Kpl64f p = product[0] * product[1];
  const int k = math::exponentField(p) - math::kBias<Kpl64f> + sumLanes(exponents);
  const Kpl64f m = math::significandOf(p), mHigh = math::fromBits(math::bits(m) >> 21 << 21);

  // The sum's last place is 2^-10, so its low bits are round(1024 (m - 1)) + 10.
  const int i = (math::bits(m + (0x1p42 - 0.990234375)) & 0x7FF) >> 4;
  const Kpl64f rHigh = mHigh * ftabln[i] - 1, rLow = (m - mHigh) * ftabln[i];
  const Kpl64f r = rHigh + rLow, r2 = r * r;
  const Kpl64f poly = r2 * r2 * r * (0.199999999499556 - 0.166680014614922 * r + 0.142870907231137 * r2) +
                      r2 * (-0.5 + 0.333333333333333 * r - 0.25 * r2);

  Kpl64f high = (dtabln[i].high + rHigh) + k * kLn2.high, low = dtabln[i].low + k * kLn2.low;
  // Next to 1 the constants cancel and r is all that is left of the high group.
  (64 * k + i == 0 ? high : low) += rLow;
  return (poly + low) + high;
}

}  // namespace kpl::stats
