// Values that span several vectors, and the conversions between lane types that make and unmake them.
#pragma once

#include "core/simd/vec.h"

namespace kpl {

/// Twice the lanes of V, which is a vector or a Pair itself.
template <class V>
struct Pair {
  V low, high;
};
template <class V>
Pair(V, V) -> Pair<V>;

template <class P>
concept Paired = std::same_as<P, Pair<decltype(P::low)>>;

namespace detail {
template <class V>
struct LaneOf<Pair<V>> : LaneOf<V> {};
}  // namespace detail

/// Applies f to the vectors of one or more values of the same shape.
[[gnu::always_inline]] inline auto each(auto f, auto first, auto... rest) {
  if constexpr (Paired<decltype(first)>) {
    return Pair{each(f, first.low, rest.low...), each(f, first.high, rest.high...)};
  } else {
    return f(first, rest...);
  }
}

/// Combines the vectors of a block into one.
auto fold(auto op, auto block) {
  if constexpr (Paired<decltype(block)>) {
    return op(fold(op, block.low), fold(op, block.high));
  } else {
    return block;
  }
}

/// Whether `test` marks a lane of the block.
bool anyLane(auto test, auto block) {
  return any(fold([](auto a, auto b) { return a | b; }, each(test, block)));
}

template <Paired P>
P operator+(P a, P b) {
  return {a.low + b.low, a.high + b.high};
}
template <Paired P>
P operator-(P a, P b) {
  return {a.low - b.low, a.high - b.high};
}
template <Paired P>
P operator*(P a, P b) {
  return {a.low * b.low, a.high * b.high};
}

/// The same values in lanes of twice the width and the same signedness; single precision becomes double.
template <Vector V>
auto widen(V v) {
  using T = Lane<V>;
  if constexpr (std::same_as<T, Kpl32f>) {
    return Pair<Vec<Kpl64f>>{_mm_cvtps_pd(v), _mm_cvtps_pd(_mm_movehl_ps(v, v))};
  } else {
    using Wide = std::conditional_t<std::is_signed_v<T>, Signed<2 * sizeof(T)>, Unsigned<2 * sizeof(T)>>;
    const V extension = std::is_signed_v<T> ? (V)(v < V{}) : V{};
    return Pair{as<Wide>(interleaveLow(v, extension)), as<Wide>(interleaveHigh(v, extension))};
  }
}
auto widen(Paired auto p) { return Pair{widen(p.low), widen(p.high)}; }

namespace detail {
/// Two vectors of integers into one with lanes of half the width, saturating.
template <class T, class V>
Vec<T> pack(V low, V high) {
  if constexpr (std::is_unsigned_v<Lane<V>>) {
    // The instructions read signed lanes, so values with the top bit set must come down first.
    const auto limit = [](V v) {
      if constexpr (sizeof(T) == 1) {
        return as<Kpl16s>(v - subSaturated(v, splat<Kpl16u>(kMax<T>)));
      } else {
        return as<Kpl32s>(select(as<Kpl32s>(v) < 0, splat<Kpl32u>(kMax<T>), v));
      }
    };
    return pack<T>(limit(low), limit(high));
  } else if constexpr (std::same_as<T, Kpl8u>) {
    return as<T>(_mm_packus_epi16(raw(low), raw(high)));
  } else if constexpr (std::same_as<T, Kpl8s>) {
    return as<T>(_mm_packs_epi16(raw(low), raw(high)));
  } else if constexpr (std::same_as<T, Kpl16s>) {
    return as<T>(_mm_packs_epi32(raw(low), raw(high)));
  } else if constexpr (std::same_as<T, Kpl32s>) {
    const auto bottom = as<T>(shuffle<0, 2, 4, 6>(as<Kpl32f>(low), as<Kpl32f>(high)));
    const auto top = as<T>(shuffle<1, 3, 5, 7>(as<Kpl32f>(low), as<Kpl32f>(high)));
    return select(top == bottom >> 31, bottom, (top >> 31) ^ kMax<T>);
  } else {
    // There is no unsigned pack of 32-bit lanes: move the range down to the signed one and back.
    static_assert(std::same_as<T, Kpl16u>);
    const auto lower = [](V v) { return bitClear(v, v >> 31) - 0x8000; };
    return as<T>(pack<Kpl16s>(lower(low), lower(high))) ^ 0x8000;
  }
}
}  // namespace detail

/// The lanes of a Pair as one vector of T. Integers saturate; doubles round to single precision.
template <class T, class V>
Vec<T> narrow(Pair<V> p) {
  if constexpr (Paired<V>) {
    using Middle = Signed<2 * sizeof(T)>;
    return narrow<T>(Pair{narrow<Middle>(p.low), narrow<Middle>(p.high)});
  } else if constexpr (std::same_as<T, Kpl32f>) {
    return _mm_movelh_ps(_mm_cvtpd_ps(p.low), _mm_cvtpd_ps(p.high));
  } else {
    return detail::pack<T>(p.low, p.high);
  }
}

/// Integers of up to 32 bits as floating-point numbers, lane for lane.
template <class V>
auto toFloat(V v) {
  if constexpr (Paired<V>) {
    return Pair{toFloat(v.low), toFloat(v.high)};
  } else if constexpr (sizeof(Lane<V>) < 4) {
    return toFloat(widen(v));
  } else {
    return as<Kpl32f>(_mm_cvtepi32_ps(raw(v)));  // reads its lanes as signed
  }
}
template <class V>
auto toDouble(V v) {
  if constexpr (Paired<V>) {
    return Pair{toDouble(v.low), toDouble(v.high)};
  } else if constexpr (sizeof(Lane<V>) < 4) {
    return toDouble(widen(v));
  } else {
    return Pair<Vec<Kpl64f>>{_mm_cvtepi32_pd(raw(v)), _mm_cvtepi32_pd(raw(shuffle<2, 3, 2, 3>(v)))};
  }
}

/// Floating-point numbers as 32-bit integers, in the current rounding mode or toward zero. NaN and values out of range
/// give -2^31.
inline Vec<Kpl32s> roundToInt(Vec<Kpl32f> v) { return as<Kpl32s>(_mm_cvtps_epi32(v)); }
inline Vec<Kpl32s> roundToInt(Pair<Vec<Kpl64f>> p) {
  return as<Kpl32s>(interleaveLow(_mm_cvtpd_epi32(p.low), _mm_cvtpd_epi32(p.high)));
}
auto roundToInt(Paired auto p) { return Pair{roundToInt(p.low), roundToInt(p.high)}; }

inline Vec<Kpl32s> truncateToInt(Vec<Kpl32f> v) { return as<Kpl32s>(_mm_cvttps_epi32(v)); }
inline Vec<Kpl32s> truncateToInt(Pair<Vec<Kpl64f>> p) {
  return as<Kpl32s>(interleaveLow(_mm_cvttpd_epi32(p.low), _mm_cvttpd_epi32(p.high)));
}
auto truncateToInt(Paired auto p) { return Pair{truncateToInt(p.low), truncateToInt(p.high)}; }

/// Real parts and imaginary parts as interleaved complex values.
template <Vector V>
Pair<V> interleave(V re, V im) {
  return {interleaveLow(re, im), interleaveHigh(re, im)};
}

/// The even lanes of a Pair, which are the real parts of complex values, and the odd ones.
template <Vector V>
V evenLanes(Pair<V> p) {
  if constexpr (sizeof(Lane<V>) == 8) {
    return interleaveLow(p.low, p.high);
  } else if constexpr (sizeof(Lane<V>) == 4) {
    return (V)shuffle<0, 2, 4, 6>(as<Kpl32f>(p.low), as<Kpl32f>(p.high));
  } else {
    return (V)narrow<Kpl16s>(each([](V v) { return as<Kpl32s>(as<Kpl32u>(v) << 16) >> 16; }, p));
  }
}
template <Vector V>
V oddLanes(Pair<V> p) {
  if constexpr (sizeof(Lane<V>) == 8) {
    return interleaveHigh(p.low, p.high);
  } else if constexpr (sizeof(Lane<V>) == 4) {
    return (V)shuffle<1, 3, 5, 7>(as<Kpl32f>(p.low), as<Kpl32f>(p.high));
  } else {
    return (V)narrow<Kpl16s>(each([](V v) { return as<Kpl32s>(v) >> 16; }, p));
  }
}

}  // namespace kpl
