// Exact integer results in lanes of twice the operands' width, and the way back.
#pragma once

#include "core/scale.h"

namespace kpl::arith {

/// The products of lanes of 8, 16 or 32 bits.
inline Pair<Vec<Kpl16u>> wideProduct(Vec<Kpl8u> a, Vec<Kpl8u> b) { return widen(a) * widen(b); }

/// The low and the high halves of 32-bit values, joined.
template <class Wide>
Pair<Vec<Wide>> joinHalves(Vec<Kpl16u> low, Vec<Kpl16u> high) {
  return {as<Wide>(interleaveLow(low, high)), as<Wide>(interleaveHigh(low, high))};
}

inline Pair<Vec<Kpl32u>> wideProduct(Vec<Kpl16u> a, Vec<Kpl16u> b) {
  return joinHalves<Kpl32u>(a * b, productHigh(a, b));
}
inline Pair<Vec<Kpl32s>> wideProduct(Vec<Kpl16s> a, Vec<Kpl16s> b) {
  return joinHalves<Kpl32s>(as<Kpl16u>(a) * as<Kpl16u>(b), productHigh(a, b));
}

/// Read as signed, an a with its top bit set is 2^16 too small, so the high half lacks b.
inline Pair<Vec<Kpl32s>> wideProduct(Vec<Kpl16u> a, Vec<Kpl16s> b) {
  const Vec<Kpl16s> signedA = as<Kpl16s>(a);
  return joinHalves<Kpl32s>(a * as<Kpl16u>(b), productHigh(signedA, b) + as<Kpl16u>(b & (signedA >> 15)));
}

/// The products of the even lanes, and of the odd ones. Read as unsigned, a negative factor is 2^32 too large, which
/// adds the other one to the high half.
inline Pair<Vec<Kpl64s>> alternateProducts(Vec<Kpl32s> a, Vec<Kpl32s> b) {
  const Vec<Kpl64u> excess = as<Kpl64u>(addWrapping(a & (b >> 31), b & (a >> 31)));
  const Vec<Kpl64u> even = as<Kpl64u>(_mm_mul_epu32(raw(a), raw(b)));
  const Vec<Kpl64u> odd = as<Kpl64u>(_mm_mul_epu32(raw(swapPairs(a)), raw(swapPairs(b))));
  return {as<Kpl64s>(even - (excess << 32)), as<Kpl64s>(odd - (excess & 0xFFFFFFFF00000000))};
}

inline Pair<Vec<Kpl64s>> wideProduct(Vec<Kpl32s> a, Vec<Kpl32s> b) {
  const auto [even, odd] = alternateProducts(a, b);
  return interleave(even, odd);
}

/// a0 x + b0 y, a1 x + b1 y, ... for weights whose sums stay below 2^31.
inline Pair<Vec<Kpl32s>> weightedSum(Vec<Kpl16s> a, Kpl16s x, Vec<Kpl16s> b, Kpl16s y) {
  return each([=](auto pairs) { return multiplyAddPairs(pairs, splat(Kpl16sc{x, y})); }, interleave(a, b));
}

/// Whether the wide lanes can hold a value together with its rounding addend.
enum class Headroom { kNone, kEnough };

/// `scaleTo` for a Pair, by the shortest way.
template <class T, Headroom headroom, class Scale, class V>
Vec<T> scaleWide(Scale scale, Pair<V> exact) {
  if constexpr (std::same_as<Scale, ShiftRight> && sizeof(Lane<V>) == 8) {
    // Signed 64-bit lanes have no shift instruction, and this form needs only one such shift.
    return scaleTo<T>(ShiftRightIn<kplRoundNearestEven>{scale.bits}, exact);
  } else if constexpr (Scale::kRounds) {
    // Rounding clears the top bit of an unsigned lane, and signed lanes are the cheaper ones to pack.
    const auto round = [scale](V v) {
      return as<Signed<sizeof(Lane<V>)>>(headroom == Headroom::kEnough ? scale.withHeadroom(v) : scale(v));
    };
    return narrow<T>(each(round, exact));
  } else {
    return scaleTo<T>(scale, exact);
  }
}

}  // namespace kpl::arith
