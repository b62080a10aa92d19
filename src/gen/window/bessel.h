// I0, the modified Bessel function of order 0, for x >= 0.
//
// Below a split point it is a polynomial in (x / split)^2. From there on it is e^x / sqrt(x) times a polynomial in
// split / x.
#pragma once

#include "math/estimates.h"
#include "math/polynomial.h"
#include "math/scalar.h"

namespace kpl::gen {

/// The approximation behind single-precision weights: Abramowitz and Stegun, 9.8.1 and 9.8.2.
template <class Real>
struct ShortBessel {
  static constexpr Real kSplit = 3.75;
  static constexpr Real kNear[] = {1, 3.5156229, 3.0899424, 1.2067492, 0.2659732, 0.0360768, 0.0045813};
  static constexpr Real kFar[] = {0.39894228,  0.01328592, 0.00225319,  -0.00157565, 0.00916281,
                                  -0.02057706, 0.02635537, -0.01647633, 0.00392377};
};

/// The one behind double-precision weights. Its relative error reaches 6e-6 just above the split.
struct LongBessel {
  static constexpr double kSplit = 4;
  static constexpr double kNear[] = {0.9999999985, 4.0000001935, 3.9999959541, 1.777809969,
                                     0.4443189384, 0.0713758187, 0.0075942968, 0.0008267816};
  static constexpr double kFar[] = {0.3989422809,  0.0124667783,  0.0017623668,  0.00026,      0.0022585672,
                                    -0.0128314822, 0.0495811118,  -0.1209940805, 0.1895476618, -0.1867783276,
                                    0.1113315511,  -0.0366694767, 0.0051246015};
};

template <class Fit, class V>
V besselNear(V x) {
  const V t = x * (1 / Fit::kSplit);
  return math::horner(t * t, Fit::kNear);
}

template <class Fit>
double bessel(double x) {
  if (x < Fit::kSplit) return besselNear<Fit>(x);
  return math::horner(Fit::kSplit / x, Fit::kFar) * j5_kplsExpOne(x) / j5_kplsSqrtOne(x);
}

/// 2^k, from a sum whose last place is 1 and which therefore holds k in its low bits.
template <Vector V>
V powerOfShifted(V shifted) {
  using Bits = Unsigned<sizeof(Lane<V>)>;
  return (V)((as<Bits>(shifted) << (std::numeric_limits<Lane<V>>::digits - 1)) + as<Bits>(splat(Lane<V>{1})));
}

/// Divisions and the root are estimates, refined by one Newton step. e^x overflows from x = 88.38 on.
inline Vec<Kpl32f> besselFar(Vec<Kpl32f> x) {
  using Fit = ShortBessel<Kpl32f>;
  using math::refinedReciprocal;
  const auto estimate = math::inverseRootEstimate(x);
  const auto inverseRoot = (3 - estimate * estimate * x) * estimate * 0.5f;

  // e^x = 2^k e^r, and e^r is close to its Pade approximant of degree 3.
  const auto shifted = x * 1.4426950216293335f + 0x1.8p23f, k = shifted - 0x1.8p23f;
  const auto r = (k * -0.693359375f + x) + k * 0.00021219444170128554f;
  const auto even = 12 * (r * r + 10), odd = r * (r * r + 60);
  const auto exp = (even + odd) * refinedReciprocal(even - odd) * powerOfShifted(shifted);
  return inverseRoot * exp * math::horner(refinedReciprocal(x) * Fit::kSplit, Fit::kFar);
}

inline Vec<Kpl64f> besselFar(Vec<Kpl64f> x) {
  // e^x = 2^k e^r, and e^r = 1 + r + r c / (2 - c) with c = 2 + r - r coth(r / 2).
  constexpr double kCoth[] = {0.16666666666666602, -0.0027777777777015593, 6.613756321437934e-05,
                              -1.6533902205465252e-06, 4.1381367970572385e-08};
  const auto shifted = x * 1.4426950408889634 + 0x1p52, k = shifted - 0x1p52;
  const auto high = x - k * 0.6931471803691238, low = k * 1.9082149292705877e-10, r = high - low;
  const auto c = r - r * r * math::horner(r * r, kCoth);
  const auto exp = powerOfShifted(shifted) * (1 - ((low - r * c / (2 - c)) - high));
  return exp / sqrt(x) * math::horner(LongBessel::kSplit / x, LongBessel::kFar);
}

/// I0 in every lane, by the approximation of the lanes' precision.
template <Vector V>
V besselLanes(V x) {
  using Fit = std::conditional_t<VectorOf<V, Kpl32f>, ShortBessel<Kpl32f>, LongBessel>;
  const auto isNear = x < Fit::kSplit;
  if (all(isNear)) return besselNear<Fit>(x);
  const V far = besselFar(max(splat(Fit::kSplit), x));
  return any(isNear) ? select(isNear, besselNear<Fit>(x), far) : far;
}

}  // namespace kpl::gen
