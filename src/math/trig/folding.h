// Sine and cosine without a table. A multiple n of pi folds the angle into [-pi/2, pi/2], where one odd polynomial
// serves: sin a = (-1)^n sin(a - n pi). A cosine is the same with an n halfway between two integers.
#pragma once

#include "math/polynomial.h"
#include "math/trig/policy.h"

namespace kpl::math {

/// The base of a kernel's constants, for arguments of type T. The kernel adds
///   kLimit     the largest magnitude that it folds;
///   kPi[]      pi in parts, all but the last so short that their products with n are exact (Cody and Waite);
///   kSeries[]  the coefficients of r^3, r^5, ... in the sine.
/// Where those arrays hold doubles, floats are folded and evaluated in double precision.
template <class T>
struct Folding {
  using Real = T;
  static constexpr T kLinear = 1;            ///< The coefficient of r.
  static constexpr bool kCubeFirst = false;  ///< Whether the series is multiplied by r^3, or by r^2 and then by r.
};

/// The integer nearest to a / pi.
template <Vector V>
struct HalfTurns {
  explicit HalfTurns(V a) {
    using T = Lane<V>;
    const V shifted = a * std::numbers::inv_pi_v<T> + kShifter<T>;
    count = shifted - kShifter<T>;
    parity = bits(shifted) << (kBits<T> - 1);
  }

  V count;
  decltype(bits(count)) parity;  ///< The sign bit of (-1)^count.
};

/// a - n pi, with the first so many parts of pi.
template <class Fold, int Parts = std::size(Fold::kPi), Vector V>
V folded(V a, V n) {
  unrolled<Parts>([&](int part) { a -= n * Fold::kPi[part]; });
  return a;
}

template <class Fold, Vector V>
V sinePolynomial(V r) {
  const V square = r * r;
  const V series = horner(square, Fold::kSeries);
  return r * Fold::kLinear + (Fold::kCubeFirst ? series * (square * r) : (series * square) * r);
}

/// sin(a - n pi).
template <class Fold, Vector V>
V foldedSine(V a, V n) {
  if constexpr (sizeof(Fold::kPi[0]) > sizeof(Lane<V>)) {
    return narrow<float>(each([](auto... wide) { return foldedSine<Fold>(wide...); }, widen(a), widen(n)));
  } else {
    return sinePolynomial<Fold>(folded<Fold>(a, n));
  }
}

template <class Fold, class T = typename Fold::Real>
Lanes<T> sinByFolding(Vec<T> x) {
  const Vec<T> a = abs(x);
  const HalfTurns n(a);
  return {flipSign(foldedSine<Fold>(a, n.count), n.parity ^ signBit(x)), beyond(a, Fold::kLimit)};
}

/// cos a = s sin(a + s pi/2), where s = Fold::kSide is 1 or -1. An a that is lost in that sum gives exactly 1.
template <class Fold, class T = typename Fold::Real>
Lanes<T> cosByFolding(Vec<T> x) {
  constexpr T kQuarterTurn = Fold::kSide * std::numbers::pi_v<T> / 2;
  const Vec<T> a = abs(x);
  const Vec<T> turned = a + kQuarterTurn;
  const HalfTurns n(turned);
  const Vec<T> cosine = flipSign(foldedSine<Fold>(a, n.count - Fold::kSide / 2), n.parity ^ signBit(Fold::kSide));
  return {select(turned == kQuarterTurn, splat<T>(1), cosine), beyond(a, Fold::kLimit)};
}

/// With r = a - n pi and s its sign, cos r = -s sin(r - s pi/2). Two parts of pi are enough to tell s.
template <class Fold, class T = typename Fold::Real>
Lanes<T, 2> sinCosByFolding(Vec<T> x) {
  const Vec<T> a = abs(x);
  const HalfTurns n(a);
  const auto side = signBit(folded<Fold, 2>(a, n.count));
  const Vec<T> sine = flipSign(foldedSine<Fold>(a, n.count), n.parity ^ signBit(x));
  const Vec<T> cosine = flipSign(-foldedSine<Fold>(a, n.count + orSign(splat<T>(0.5), side)), n.parity ^ side);
  return {sine, select(a == 0, splat<T>(1), cosine), beyond(a, Fold::kLimit)};
}

}  // namespace kpl::math
