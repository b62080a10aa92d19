// Scaled quotients of real integers, x 2^-scaleFactor / d, as operations on blocks of divisors other than 0.
#pragma once

#include "core/convert/rounding.h"
#include "core/scale.h"

namespace kpl::div {

/// The scale factors that need arithmetic. Above them every quotient rounds to 0; below them all but 0 saturate.
struct FactorRange {
  int lowest, highest;
};
inline constexpr FactorRange kFactors8u{-15, 8}, kFactors16u{-31, 16}, kFactors16s{-30, 15};

/// Above the range.
struct Vanishing {
  template <Vector V>
  V operator()(V, V) const {
    return V{};
  }
};

/// Below the range.
struct Saturating {
  template <Vector V>
  V operator()(V d, V x) const {
    return bitClear(Bound::onSideOf(x ^ d), x == 0);
  }
};

enum class Rounding { kModeInForce, kHalfAway };

/// Within the range: a true division in the precision of Real.
template <std::floating_point Real, Rounding rounding>
struct Quotient {
  Real factor;

  template <Vector V>
  V operator()(V d, auto x) const {
    using T = Lane<V>;
    const auto q = each([this](auto d, auto x) { return x * factor / d; }, toReal(d), toReal(x));
    if constexpr (rounding == Rounding::kHalfAway) {
      return roundTo<T, kplRoundHalfAway>(q);
    } else if constexpr (std::same_as<Real, Kpl32f>) {
      return roundInRange<T>(q);  // where single precision serves, |q| < 2^23
    } else {
      return roundLimited<T>(q);
    }
  }

 private:
  static auto toReal(auto integers) {
    if constexpr (std::same_as<Real, Kpl32f>) {
      return toFloat(integers);
    } else {
      return toDouble(integers);
    }
  }
};

/// Calls f with the Quotient of the least precision that rounds like the exact quotient of two T.
///
/// A quotient q = X / D of integers that is no multiple of 1/2 lies at least 1 / 2D = q / 2X from the nearest one.
/// While X < 2^20 that is more than the error of single precision, in any rounding mode and with 1/2 added. Bytes are
/// safe at every factor, because D < 2^8 keeps the distance far above the error of any q that does not saturate.
template <class T, Rounding rounding = Rounding::kModeInForce>
auto withQuotient(int scaleFactor, auto f) {
  const auto in = [&]<class Real>(Real) { return f(Quotient<Real, rounding>{powerOfTwo<Real>(-scaleFactor)}); };
  if constexpr (sizeof(T) == 1) {
    return in(Kpl32f{});
  } else if constexpr (sizeof(T) == 2) {
    return scaleFactor >= -4 ? in(Kpl32f{}) : in(Kpl64f{});
  } else {
    return in(Kpl64f{});
  }
}

}  // namespace kpl::div
