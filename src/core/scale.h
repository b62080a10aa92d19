// The scale factor of the `_Sfs` functions: multiply by 2^-scaleFactor, round half to even, saturate.
//
// Each range of factors has a policy, and `withScale` chooses it once per call. The policies serve scalars and vectors
// alike. One that rounds (`kRounds`) needs the exact value and cannot overflow. The others saturate within the lane
// type, and give the same result for a value that was saturated before.
#pragma once

#include <algorithm>

#include "core/simd/pair.h"

namespace kpl {

/// Factor 0.
struct Unscaled {
  static constexpr bool kRounds = false;
  auto operator()(auto x) const { return x; }
};

/// Factor 1: a half rounds up if the quotient is odd.
struct Halve {
  static constexpr bool kRounds = true;
  static constexpr int bits = 1;

  template <class X>
  X operator()(X x) const {
    return (x >> 1) + (x & (x >> 1) & 1);
  }
  auto withHeadroom(auto x) const { return (*this)(x); }
};

/// Factors from 1 to one less than the lane width; for unsigned lanes, to the width.
struct ShiftRight {
  static constexpr bool kRounds = true;
  int bits;

  /// Adds just under a half, and one more if the quotient is odd. Halving every term first keeps the sum in the lane.
  template <class X>
  X operator()(X x) const {
    const X half = x >> 1;
    const X odd = (half >> (bits - 1)) & 1;
    return (half + (((x & 1) + odd + underHalf<Lane<X>>()) >> 1)) >> (bits - 1);
  }

  /// The same in fewer steps, where the lane can hold x + 2^(bits - 1) and is wider than `bits`.
  template <class X>
  X withHeadroom(X x) const {
    return (x + underHalf<Lane<X>>() + ((x >> bits) & 1)) >> bits;
  }

 private:
  template <class T>
  T underHalf() const {
    return (T{1} << (bits - 1)) - 1;
  }
};

/// A right shift of 1 to one less than the lane width in any rounding mode.
template <KplRoundMode mode>
struct ShiftRightIn {
  static constexpr bool kRounds = true;
  int bits;

  template <class X>
  X operator()(X x) const {
    if constexpr (mode == kplRoundTowardZero && Vector<X> && std::is_signed_v<Lane<X>>) {
      // A negative value takes all the bits that the shift drops as its bias, which cannot make it wrap.
      const Lane<X> all = lost<std::make_unsigned_t<Lane<X>>>();
      return (x + (x < 0 ? X{} + all : X{})) >> bits;
    } else {
      return rounded(x >> bits, rest(x));
    }
  }

  /// The bits that the shift drops, in unsigned lanes.
  template <class X>
  auto rest(X x) const {
    using U = std::make_unsigned_t<Lane<X>>;
    return (std::conditional_t<Vector<X>, Vec<U>, U>)x & lost<U>();
  }

  /// The floor of a quotient, and a carry out of its rest. Only the rest takes the bias, so nothing wraps.
  template <class X, class Bits>
  X rounded(X floor, Bits rest) const {
    using U = Lane<Bits>;
    if constexpr (Vector<X> && sizeof(U) < 8) {
      return floor - as<Lane<X>>(carries(floor, rest));
    } else {
      const U underHalf = lost<U>() / 2;
      const Bits negative = std::is_signed_v<Lane<X>> ? (Bits)floor >> (kBits<U> - 1) : Bits{};
      const Bits bias = mode == kplRoundNearestEven  ? underHalf + ((Bits)floor & 1)
                        : mode == kplRoundTowardZero ? -negative & lost<U>()
                                                     : underHalf + (1 - negative);
      return floor + (X)((rest + bias) >> bits);
    }
  }

 private:
  template <class U>
  U lost() const {
    return (U{1} << bits) - 1;
  }

  /// The carry of `rounded` as a mask, for vectors that have fewer shifts than comparisons: the rest exceeds `lost`
  /// less the bias. Both sides lie below 2^(width - 1), where a signed comparison serves.
  template <class X, class Bits>
  auto carries(X floor, Bits rest) const {
    using S = std::make_signed_t<Lane<Bits>>;
    using V = Vec<S>;
    V negative{};  // all ones where the quotient is negative
    if constexpr (std::is_signed_v<Lane<X>>) negative = (V)(floor < 0);
    const S all = lost<Lane<Bits>>();
    const V underHalf = splat<S>(all / 2);
    const V threshold = mode == kplRoundNearestEven  ? underHalf + 1 - ((V)floor & 1)
                        : mode == kplRoundTowardZero ? bitClear(splat(all), negative)
                                                     : underHalf - negative;
    return (V)rest > threshold;
  }
};

/// Calls f with the rounding mode as a constant. Unknown modes round half away from zero.
auto withRoundMode(KplRoundMode mode, auto f) {
  if (mode == kplRoundNearestEven) return f(std::integral_constant<KplRoundMode, kplRoundNearestEven>{});
  if (mode == kplRoundTowardZero) return f(std::integral_constant<KplRoundMode, kplRoundTowardZero>{});
  return f(std::integral_constant<KplRoundMode, kplRoundHalfAway>{});
}

/// Factors so far below 0 that every value but 0 saturates.
struct Bound {
  static constexpr bool kRounds = false;

  template <class X>
  X operator()(X x) const {
    return x == 0 ? X{} : onSideOf(x);
  }

  /// The end of the lane's range that has the sign of x.
  template <class X>
  static X onSideOf(X x) {
    using T = Lane<X>;
    if constexpr (std::is_signed_v<T>) {
      return (x >> (kBits<T> - 1)) ^ kMax<T>;
    } else {
      return X{} | kMax<T>;
    }
  }
};

/// Factors from -1 down to 1 minus the lane width; `bits` is the negated factor.
struct ShiftLeft {
  static constexpr bool kRounds = false;
  int bits;

  template <class X>
  X operator()(X x) const {
    if constexpr (VectorOf<X, Kpl16s>) {
      const auto [low, high] = interleave(X{}, x);  // x * 2^16, so that packing does the saturating
      return narrow<Kpl16s>(Pair{as<Kpl32s>(low) >> (16 - bits), as<Kpl32s>(high) >> (16 - bits)});
    } else if constexpr (Vector<X> && sizeof(Lane<X>) == 1) {
      const auto [low, high] = widen(x);  // bytes have no shifts
      return narrow<Lane<X>>(Pair{as<Kpl16s>(low) << bits, as<Kpl16s>(high) << bits});
    } else {
      const X shifted = x << bits;
      return (shifted >> bits) == x ? shifted : Bound::onSideOf(x);
    }
  }
};

/// Factors so large that every value rounds to 0. A function fills its destination and reads no source.
struct Vanish {};

/// An exact value, a scalar or a Pair of wide lanes, scaled and saturated to T.
template <class T, class Scale>
auto scaleTo(Scale scale, auto exact) {
  if constexpr (Paired<decltype(exact)>) {
    if constexpr (Scale::kRounds) {
      return narrow<T>(each(scale, exact));
    } else {
      return scale(narrow<T>(exact));
    }
  } else {
    if constexpr (Scale::kRounds) {
      return saturate<T>(scale(exact));
    } else {
      return scale(saturate<T>(exact));
    }
  }
}

/// Calls f with the policy for `scaleFactor`. Shifts serve the factors from -`maxLeft` to `maxRight`.
template <int maxRight, int maxLeft>
auto withScale(int scaleFactor, auto f) {
  if (scaleFactor == 0) return f(Unscaled{});
  if (scaleFactor == 1) return f(Halve{});
  if (scaleFactor > maxRight) return f(Vanish{});
  if (scaleFactor > 0) return f(ShiftRight{scaleFactor});
  if (scaleFactor < -maxLeft) return f(Bound{});
  return f(ShiftLeft{-scaleFactor});
}

/// 2^exponent, for exponents at which that is a normal number.
template <std::floating_point T = double>
constexpr T powerOfTwo(int exponent) {
  using Limits = std::numeric_limits<T>;
  return std::bit_cast<T>(static_cast<Unsigned<sizeof(T)>>(exponent + Limits::max_exponent - 1)
                          << (Limits::digits - 1));
}

/// 2^-scaleFactor, with the factor limited to a range. In single precision the factor 127 gives 0.
template <std::floating_point T>
constexpr T multiplierOf(int scaleFactor, int lowest, int highest) {
  return powerOfTwo<T>(-std::clamp(scaleFactor, lowest, highest));
}

/// The policy of floating-point lanes, whatever the factor.
template <class T>
struct Times {
  T factor;
  Vec<T> operator()(Vec<T> x) const { return x * factor; }
};

}  // namespace kpl
