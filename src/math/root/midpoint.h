// The midpoint method for fractional powers of doubles.
//
// The five leading fraction bits of m in [1, 2) select the midpoint c of one of 32 intervals. Then m^a = c^a (1 + t)^a
// with t = (m - c) / c, at most 1/65 in magnitude: a table entry times a short series 1 + t P(t).
#pragma once

#include "math/polynomial.h"
#include "math/root/reduction.h"
#include "math/tables/midpoint_powers.h"

namespace kpl::math {

inline constexpr int kMidpointBits = 5;

/// t for the significand of x.
template <class V>
V midpointOffset(V x) {
  constexpr uint64_t kHalfInterval = uint64_t{1} << (kFractionBits<double> - kMidpointBits - 1);
  const V m = significandOf(x);
  const V midpoint = fromBits((bits(m) & -kHalfInterval) | kHalfInterval);
  return (m - midpoint) * lookUp(kMidpointReciprocal, leadingFraction<kMidpointBits>(x));
}

/// The row of x in a table of midpoint powers, for the remainder that its exponent leaves.
inline Longs midpointRow(Doubles x, Longs remainder) {
  return (remainder << kMidpointBits) + leadingFraction<kMidpointBits>(x);
}

/// The power of x.reduced() to about half an ulp, from the powers of the midpoints in two parts and the series P.
template <int Degree, size_t N>
double reducedPower(const RootReduction<Degree>& x, const DoubleDouble* powers, const double (&series)[N]) {
  const auto [head, tail] = powers[x.template rowBelow<kMidpointBits>()];
  const double t = midpointOffset(x.m);
  return head + (tail + (t * horner(t, series)) * head);
}

}  // namespace kpl::math
