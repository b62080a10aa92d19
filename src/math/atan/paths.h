// The reductions and polynomials that the vector paths of the arctangents share.
#pragma once

#include "math/atan/angle.h"
#include "math/estimates.h"
#include "math/polynomial.h"

namespace kpl::math {

/// atan t / t in powers of t^2 for |t| <= 1, for the low-accuracy and the enhanced-performance tier of floats.
inline constexpr float kAtanLA[] = {1,
                                    -0x1.555492p-2f,
                                    0x1.996f3ep-3f,
                                    -0x1.22c3fp-3f,
                                    0x1.b2c8e8p-4f,
                                    -0x1.30ec52p-4f,
                                    0x1.578708p-5f,
                                    -0x1.fe4c62p-7f,
                                    0x1.64598p-9f};
inline constexpr float kAtanEP[] = {0x1.ffe28ap-1f, -0x1.4d5146p-2f, 0x1.3c9036p-3f, -0x1.64904p-5f};

/// atan x = atan t with t = x up to |x| = 1, and +-pi/2 + atan t with t = -1/x beyond. quotient(t^2) is atan t / t.
template <class V>
V foldedArctangent(V x, V negatedReciprocal, auto quotient) {
  const auto inner = magnitude(x) <= 1;
  const V t = select(inner, x, negatedReciprocal);
  const V offset = bitClear(splat(Lane<V>(kRightAngle.head)), inner);
  return flipSign(offset, signBit(x)) + t * quotient(t * t);
}

/// The high-accuracy reduction of floats: atan(y/x) = atan c + atan t for positive x and y, with t = (y - c x) /
/// (x + c y) and the c among 0, 1/2, 1, 2 and infinity that keeps |t| below about 0.375.
class FiveIntervals {
 public:
  FiveIntervals(Floats y, Floats x) : beyond_{y >= 0.375f * x, y >= 0.72f * x, y >= 1.75f * x, y > 2.6875f * x} {
    const Floats c = byInterval({0, 0.5f, 1, 2, 2});
    numerator_ = select(beyond_[3], -x, y - c * x);
    denominator_ = select(beyond_[3], y, c * y + x);
  }

  /// atan c.
  HeadTail<Floats> base() const {
    return {byInterval({0, 0x1.dac67p-2f, 0x1.921fbp-1f, 0x1.1b6e2p0f, 0x1.921fbp0f}),
            byInterval({0, 0x1.586edp-28f, 0x1.5110bp-23f, -0x1.b451p-22f, 0x1.5110bp-22f})};
  }

  /// t, computed in double precision without a division. Its head is the float nearest to what `headMask` leaves of it.
  HeadTail<Floats> quotient(uint64_t headMask) const {
    const auto divide = [](Doubles n, Doubles d, Doubles estimate) {
      const Doubles e = 1.0 - d * estimate;
      return n * ((estimate + e * estimate) * (e * e + 1.0));
    };
    const auto t = each(divide, widen(numerator_), widen(denominator_), widen(reciprocalEstimate(denominator_)));
    const Floats head = narrow<float>(Pair{keep(t.low, headMask), keep(t.high, headMask)});
    return {head, narrow<float>(t - widen(head))};
  }

  /// atan t - t.
  static Floats correction(Floats t) {
    static constexpr float kSeries[] = {-0x1.5554d8p-2f, 0x1.995476p-3f, -0x1.1e9c9cp-3f, 0x1.5c2652p-4f};
    return ((t * t) * evenOdd(t * t, kSeries)) * t;
  }

 private:
  /// Each lane's value. Every bound that a lane has passed toggles the bits in which the next value differs.
  Floats byInterval(const float (&values)[5]) const {
    Words result = splat(bits(values[0]));
    for (int k = 0; k < 4; ++k) result ^= Words(beyond_[k]) & (bits(values[k]) ^ bits(values[k + 1]));
    return fromBits(result);
  }

  Ints beyond_[4];
  Floats numerator_, denominator_;
};

}  // namespace kpl::math
