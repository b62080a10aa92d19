// The vector paths of the power function for general exponents.
#include "math/power/general.h"

#include "math/estimates.h"
#include "math/kernel/frame.h"
#include "math/polynomial.h"
#include "math/tables/power_fast.h"
#include "math/tables/power_precise.h"

namespace kpl::math {
namespace {

/// The upper word of each lane, a signed integer, as a double.
Doubles upperWordValue(Ints words) { return toDouble(shuffle<1, 3, 1, 3>(words)).low; }

/// What the tiers share: the exponent, the test for special lanes and the way to the scalar routine.
class GeneralPower {
 public:
  /// A lane is special once the upper word of |y log x|, in the tier's base, reaches the limit.
  GeneralPower(double y, int32_t limit) : y_(y), lastOrdinary_(bits(magnitude(y)) < bits(0x1p1017) ? limit - 1 : -1) {}

  int rare(const double* x, double* result) const { return vdpowx_cout_rare(x, &y_, result); }

 protected:
  Doubles y() const { return splat(y_); }

  /// Marks bases that are not positive and normal, results that may not be normal, and all lanes for a huge exponent.
  Ints special(Doubles x, Doubles yLogX) const {
    return outside(x, 0x00100000, 0x7FF00000) | magnitudeAbove(yLogX, lastOrdinary_);
  }

 private:
  double y_;
  int32_t lastOrdinary_;
};

/// log2(x) in double-double precision. With x = 2^k m, a table gives a factor for which v = m factor - kLog2EHead is
/// small, and log2(x) = k + log2(kLog2EHead / factor) + v + v P(v).
HeadTail<Doubles> preciseLog2(Doubles x) {
  static constexpr double kSeries[] = {0x1.9c3a6966457eep-24, -0x1.62e4346694107p-2, 0x1.47fd462b3b816p-3,
                                       -0x1.550472a8bb463p-4, 0x1.7a334ddfc9f86p-5,  -0x1.b4ea0e9419f52p-6};
  const Longs row = (leadingFraction<11>(x) + 1) >> 1;
  const Doubles k = upperWordValue(Ints(Words(x) - 0x3FE7FE00) >> 20);  // one more from the middle row on
  const Doubles factor = lookUp(kLog2By1024, row, &Log2Row::factor);

  const Doubles m = significandOf(x);
  const auto [mHead, mTail] = cutInHalves(m);
  const Doubles product = m * factor;
  const HeadTail v{product - kLog2EHead, (mHead * factor - product) + mTail * factor};

  const auto first = fastTwoSum(lookUp(kLog2By1024, row, &Log2Row::head) + k, v.head);
  const auto second = fastTwoSum(first.head, v.tail);
  const Doubles tails = lookUp(kLog2By1024, row, &Log2Row::tail) + (first.tail + second.tail);
  return fastTwoSum(second.head, tails + (v.head + v.tail) * horner(v.head + v.tail, kSeries));
}

/// 2^(y log2 x), with the logarithm and the product in double-double precision. The high-accuracy tier also takes the
/// tail of the table's power of two. Largest errors seen: 0.54 ulp with it, 1.3 ulp without.
template <Tier Accuracy>
struct PrecisePower : GeneralPower {
  static constexpr int kBlockVectors = 4;

  /// (2^z - 1) / z. Two terms are one unit below those of the scalar routine; the result bits depend on that.
  static constexpr double kExp2[] = {std::numbers::ln2, 0x1.ebfbdff82c58ep-3, 0x1.c6b08d704a0bfp-5,
                                     0x1.3b2ab6fba4e77p-7, 0x1.5d87fe78a6731p-10};

  explicit PrecisePower(double y) : GeneralPower(y, 0x408FEFFF) {}  // just below 1022

  Lanes<double> vector(Doubles x) const {
    const auto [leading, shifted, z] = PowerReduction(preciseLog2(x), y(), cutInHalves<Doubles>);
    const auto [head, tail] = lookUp(kExp2By128, bits(shifted) & 127);
    const Doubles scale = fromBits(((bits(shifted) >> 7) + kBias<double>) << 52);
    if constexpr (Accuracy == kHA) {
      const Doubles z2 = z * z;
      const Doubles quartic = ((z2 * z2) * (kExp2[4] * z + kExp2[3])) * head;
      const Doubles quadratic = (z2 * (kExp2[2] * z + kExp2[1])) * head;
      const Doubles linear = (z * kExp2[0]) * head;
      return {scale * (head + (((tail + quartic) + quadratic) + linear)), special(x, leading)};
    } else {
      const Doubles power = scale * head;
      return {power + (z * power) * horner(z, kExp2), special(x, leading)};
    }
  }
};

/// ln x in double precision. With x = 2^k m, r is the integer next to the estimate of 1024 / m, and
/// ln m = ln(1024 / r) + ln(1 + u) with a small u = m r / 1024 - 1. Above about sqrt(2), m is halved.
Doubles fastLn(Doubles x) {
  static constexpr double kSeries[] = {-0x1.ffffffffff81fp-2, 0x1.55555555543c5p-2, -0x1.0000148058ee1p-2};
  const Doubles scaled = significandOf(x) * 0x1p-10;
  const Doubles shifted = reciprocalEstimate(scaled) + kShifter<double>;
  const Doubles r = shifted - kShifter<double>;
  const Doubles u = scaled * r - 1;
  const Doubles k = upperWordValue(Ints(Words(x) >> 20) - kBias<double>) + keep(splat(1.0), r <= 724);
  const Doubles entry = lookUp(kLnOfReciprocal, bits(shifted) - bits(kShifter<double> + 512));
  return k * std::numbers::ln2 + (entry + (u + horner(u, kSeries) * (u * u)));
}

/// e^(y ln x), interpolated linearly between the powers 2^(n/2048). Largest error seen: 6.5e7 ulp.
struct FastPower : GeneralPower {
  static constexpr double k2048OverLn2 = 2048 * std::numbers::log2e;
  static constexpr double kChordSlope = 0x1.62f3904051fa1p-12;  // 2^(1/2048) - 1

  explicit FastPower(double y) : GeneralPower(y, 0x4086232B) {}  // just below 1022 ln 2

  Lanes<double> vector(Doubles x) const {
    const Doubles yLnX = fastLn(x) * y();
    const Doubles steps = yLnX * k2048OverLn2;
    const Doubles shiftedFloor = (steps - 0.5) + kShifter<double>;
    const Doubles fraction = steps - (shiftedFloor - kShifter<double>);
    const Doubles start = lookUp(kExp2ChordStart, bits(shiftedFloor) & 2047);
    const Doubles power = start + (fraction * kChordSlope) * start;
    return {fromBits(bits(power) + (bits(shiftedFloor) >> 11 << 52)), special(x, yLnX)};
  }
};

}  // namespace

KplStatus generalPowerLA(const Kpl64f* pSrc, Kpl64f exponent, Kpl64f* pDst, int len) {
  return runKernel(PrecisePower<kLA>(exponent), pSrc, pDst, len);
}

KplStatus generalPowerHA(const Kpl64f* pSrc, Kpl64f exponent, Kpl64f* pDst, int len) {
  return runKernel(PrecisePower<kHA>(exponent), pSrc, pDst, len);
}

KplStatus generalPowerEP(const Kpl64f* pSrc, Kpl64f exponent, Kpl64f* pDst, int len) {
  return runKernel(FastPower(exponent), pSrc, pDst, len);
}

}  // namespace kpl::math
