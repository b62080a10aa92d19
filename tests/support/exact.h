// The arithmetic in which references compute: long double, and integers of 128 bits.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "core/types.h"

namespace kpl::test {

using Real = long double;
using Exact = std::complex<Real>;
using Wide = __int128;

inline constexpr Real kPi = std::numbers::pi_v<Real>;

template <class T>
Exact exact(const T& value) {
  if constexpr (Complex<T>) {
    return Exact(value.re, value.im);
  } else {
    return Exact(value);
  }
}

template <class T>
std::vector<Exact> exact(const std::vector<T>& values) {
  std::vector<Exact> result;
  for (const T& value : values) result.push_back(exact(value));
  return result;
}

/// The way back, to a floating-point type. A real one takes the real part.
template <class T>
T narrowed(Exact z) {
  if constexpr (Complex<T>) {
    return {static_cast<PartOf<T>>(z.real()), static_cast<PartOf<T>>(z.imag())};
  } else {
    return static_cast<T>(z.real());
  }
}

template <class T, class From>
std::vector<T> narrowed(const std::vector<From>& values) {
  std::vector<T> result;
  for (const From& value : values) result.push_back(narrowed<T>(value));
  return result;
}

/// a b, several times faster than the operator, which takes care of infinities.
inline Exact productOf(Exact a, Exact b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

inline Real valueOfHalf(Kpl16f half) {
  const int exponent = half >> 10 & 31, fraction = half & 1023;
  const Real size = exponent == 31 ? (fraction ? NAN : INFINITY)
                                   : std::ldexp(fraction + (exponent ? 1024 : 0), std::max(exponent, 1) - 25);
  return half >> 15 ? -size : size;
}

/// x 2^-scaleFactor. The factor is limited to where every double has long saturated or vanished, but a Real has not.
inline Real scaledBy(Real x, int scaleFactor) { return std::ldexp(x, -std::clamp(scaleFactor, -5000, 5000)); }

/// x, limited to the range of T.
template <class T>
Real limited(Real x) {
  return std::clamp<Real>(x, kMin<T>, kMax<T>);
}

/// The T nearest to x 2^-scaleFactor: a tie goes to the even one, and what lies beyond the range to its end.
template <class T>
T nearest(Real x, int scaleFactor = 0) {
  x = scaledBy(x, scaleFactor);
  return static_cast<T>(limited<T>(std::integral<T> ? std::rint(x) : x));
}

/// x * 2^-scaleFactor, rounded and saturated to T, by the definition. Needs |x| < 2^126.
template <class T>
T scaledExactly(Wide x, int scaleFactor, KplRoundMode mode = kplRoundNearestEven) {
  Wide magnitude = x < 0 ? -x : x;
  if (scaleFactor > 0) {
    const Wide divisor = Wide{1} << std::min(scaleFactor, 126), twiceRest = 2 * (magnitude % divisor);
    magnitude /= divisor;
    const bool tieGoesUp = mode != kplRoundNearestEven || magnitude % 2 == 1;
    if (mode != kplRoundTowardZero && (twiceRest > divisor || (twiceRest == divisor && tieGoesUp))) ++magnitude;
  }
  for (int i = scaleFactor; i < 0 && magnitude != 0 && magnitude >> 65 == 0; ++i) magnitude *= 2;
  return static_cast<T>(std::clamp<Wide>(x < 0 ? -magnitude : magnitude, kMin<T>, kMax<T>));
}

struct Sum {
  Exact value;
  int terms = 0;
};

/// The sum of taps[k] u[n - k], where u is the signal with `up` - 1 zeros after each sample and nothing around it.
template <class Tap, class T>
Sum convolutionAt(const std::vector<Tap>& taps, const std::vector<T>& signal, Count n, int up = 1) {
  Sum sum;
  if (n < 0) return sum;
  for (Count i = std::min(n / up, std::ssize(signal) - 1), k = n - i * up; i >= 0 && k < std::ssize(taps);
       --i, k += up) {
    sum.value += productOf(exact(taps[k]), exact(signal[i]));
    ++sum.terms;
  }
  return sum;
}

}  // namespace kpl::test
