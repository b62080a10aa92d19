// 128-bit vectors. The compiler's vector types give the operators, comparisons (a lane of all ones or all zeros) and
// mixing with scalars; this file adds what they lack, from SSE3 and below.
#pragma once

#include <pmmintrin.h>

#include <bit>
#include <utility>

#include "core/unaligned.h"

namespace kpl {

namespace detail {
template <class T>
struct VecOf {
  typedef T type __attribute__((vector_size(16)));
};
}  // namespace detail

/// 16 bytes of T. Complex values lie in it as in memory: Vec<Kpl32fc> is Vec<Kpl32f>.
template <class T>
using Vec = typename detail::VecOf<PartOf<T>>::type;

using Floats = Vec<Kpl32f>;
using Doubles = Vec<Kpl64f>;
using Ints = Vec<Kpl32s>;
using Words = Vec<Kpl32u>;  ///< also the bit patterns of four floats
using Longs = Vec<Kpl64u>;  ///< also the bit patterns of two doubles

/// How many T a vector holds.
template <class T>
inline constexpr int kLanes = 16 / sizeof(T);

template <class V>
concept Vector = sizeof(V) == 16 && !std::is_class_v<V> && !std::is_array_v<V> && requires(V v) {
  v[0];
};

namespace detail {
template <class V>
struct LaneOf : std::type_identity<V> {};
template <Vector V>
struct LaneOf<V> : std::remove_cvref<decltype(std::declval<V>()[0])> {};
}  // namespace detail

/// The type of the lanes of a vector. A scalar is its own lane.
template <class V>
using Lane = typename detail::LaneOf<std::remove_cvref_t<V>>::type;

template <class V, class T>
concept VectorOf = Vector<V> && std::same_as<Lane<V>, T>;

/// The same bits as lanes of T.
template <class T>
constexpr Vec<T> as(Vector auto v) {
  return (Vec<T>)v;
}

/// The same bits as the type of the integer intrinsics.
constexpr __m128i raw(Vector auto v) { return (__m128i)v; }

/// An argument that a function can use as a constant.
template <int n>
inline constexpr std::integral_constant<int, n> kConstant;

/// Calls f with std::integral_constant<int, i> for i = 0 ... n - 1: a loop that is unrolled whatever it costs.
template <int n>
[[gnu::always_inline]] constexpr void unrolled(auto&& f) {
  [&]<int... i>(std::integer_sequence<int, i...>) __attribute__((always_inline, flatten)) {
    (f(std::integral_constant<int, i>{}), ...);
  }
  (std::make_integer_sequence<int, n>{});
}

/// x, hidden from the optimiser: an operation on it happens at run time, with the processor's own NaN and flags.
template <class V>
V opaque(V x) {
  asm("" : "+x"(x));
  return x;
}

// ---- Memory. Only `stream` and the `Aligned` forms need a 16-byte boundary.

template <class T>
Vec<T> load(const T* p) {
  return loadAs<Vec<T>>(p);
}
void store(void* p, Vector auto v) { storeAs(p, v); }

/// Unlike `load`, this can become the memory operand of an arithmetic instruction.
template <class T>
Vec<T> loadAligned(const T* p) {
  return *reinterpret_cast<const Vec<T>*>(p);
}
void storeAligned(void* p, Vector auto v) { *static_cast<decltype(v)*>(p) = v; }

/// Eight bytes into the low half, with zeros above; and back.
template <class T>
Vec<T> loadLow(const T* p) {
  return as<T>(Vec<Kpl64s>{loadAs<Kpl64s>(p), 0});
}
void storeLow(void* p, Vector auto v) { storeAs(p, as<Kpl64f>(v)[0]); }
void storeHigh(void* p, Vector auto v) { storeAs(p, as<Kpl64f>(v)[1]); }

/// A store that bypasses the cache. A run of them ends with `streamFence`.
void stream(void* p, Vector auto v) { _mm_stream_si128(static_cast<__m128i*>(p), raw(v)); }
inline void streamFence() { _mm_sfence(); }

/// A vector full of one real or complex value, bit for bit.
template <class T>
constexpr Vec<T> splat(T value) {
  if constexpr (sizeof(T) == 16) {
    return Vec<T>{value.re, value.im};
  } else if constexpr (Complex<T>) {
    return as<T>(splat(std::bit_cast<Unsigned<sizeof(T)>>(value)));
  } else {
    return [value]<int... i>(std::integer_sequence<int, i...>) { return Vec<T>{(void(i), value)...}; }
    (std::make_integer_sequence<int, kLanes<T>>{});
  }
}

// ---- Rearranging lanes.

/// The lanes of v, or of a followed by b, with the given indices.
template <int... index, Vector V>
constexpr V shuffle(V a, V b) {
  return __builtin_shufflevector(a, b, index...);
}
template <int... index, Vector V>
constexpr V shuffle(V v) {
  return shuffle<index...>(v, v);
}

namespace detail {
template <int from, class V, int... i>
V interleave(V a, V b, std::integer_sequence<int, i...>) {
  return shuffle<(from + i / 2 + i % 2 * int{sizeof...(i)})...>(a, b);
}
}  // namespace detail

/// a0 b0 a1 b1 ... from the low halves, and the same from the high halves.
template <Vector V>
V interleaveLow(V a, V b) {
  return detail::interleave<0>(a, b, std::make_integer_sequence<int, kLanes<Lane<V>>>{});
}
template <Vector V>
V interleaveHigh(V a, V b) {
  return detail::interleave<kLanes<Lane<V>> / 2>(a, b, std::make_integer_sequence<int, kLanes<Lane<V>>>{});
}

/// Exchanges each even lane with the next: the parts of complex values.
template <Vector V>
V swapPairs(V v) {
  if constexpr (sizeof(Lane<V>) == 8) {
    return shuffle<1, 0>(v);
  } else if constexpr (sizeof(Lane<V>) == 4) {
    return shuffle<1, 0, 3, 2>(v);
  } else if constexpr (sizeof(Lane<V>) == 2) {
    return (V)_mm_shufflehi_epi16(_mm_shufflelo_epi16(raw(v), 0xB1), 0xB1);
  } else {
    return (V)(as<Kpl16u>(v) << 8 | as<Kpl16u>(v) >> 8);
  }
}

/// The elements of type T in the opposite order.
template <class T, Vector V>
V reverse(V v) {
  if constexpr (sizeof(T) == 16) {
    return v;
  } else if constexpr (sizeof(T) == 8) {
    return (V)shuffle<2, 3, 0, 1>(as<Kpl32u>(v));
  } else if constexpr (sizeof(T) == 4) {
    return (V)shuffle<3, 2, 1, 0>(as<Kpl32u>(v));
  } else {
    return (V)swapPairs(as<Unsigned<sizeof(T)>>(reverse<Unsigned<2 * sizeof(T)>>(v)));
  }
}

// ---- Masks and bits.

/// Bitwise operations on any two vectors, floating-point ones included. The result has the type of the first.
template <Vector V>
V bitAnd(V a, Vector auto b) {
  return (V)(raw(a) & raw(b));
}
template <Vector V>
V bitOr(V a, Vector auto b) {
  return (V)(raw(a) | raw(b));
}
template <Vector V>
V bitXor(V a, Vector auto b) {
  return (V)(raw(a) ^ raw(b));
}
template <Vector V>
V bitClear(V a, Vector auto b) {
  return (V)_mm_andnot_si128(raw(b), raw(a));
}

/// The bits of a where the mask has ones, else those of b.
template <Vector V>
V select(Vector auto mask, V a, V b) {
  return bitOr(bitAnd(a, mask), bitClear(b, mask));
}

/// The result of a comparison, hidden from g++, which would combine those of doubles lane by lane in integer registers.
Vec<Kpl32s> maskOf(Vector auto comparison) { return opaque(as<Kpl32s>(comparison)); }

/// The top bit of each lane (of each byte, for lanes under 4 bytes), the first lane in bit 0.
template <Vector V>
int signBits(V v) {
  if constexpr (sizeof(Lane<V>) == 8) {
    return _mm_movemask_pd(as<Kpl64f>(v));
  } else if constexpr (sizeof(Lane<V>) == 4) {
    return _mm_movemask_ps(as<Kpl32f>(v));
  } else {
    return _mm_movemask_epi8(raw(v));
  }
}
bool any(Vector auto mask) { return signBits(mask) != 0; }
bool all(Vector auto mask) { return signBits(mask) == signBits(~decltype(mask){}); }

// ---- Arithmetic.

/// As the instructions have it, the result is b when the lanes are equal or one of them is a NaN.
template <Vector V>
V min(V a, V b) {
  if constexpr (VectorOf<V, Kpl32f>) {
    return _mm_min_ps(a, b);
  } else if constexpr (VectorOf<V, Kpl64f>) {
    return _mm_min_pd(a, b);
  } else {
    return a < b ? a : b;
  }
}
template <Vector V>
V max(V a, V b) {
  if constexpr (VectorOf<V, Kpl32f>) {
    return _mm_max_ps(a, b);
  } else if constexpr (VectorOf<V, Kpl64f>) {
    return _mm_max_pd(a, b);
  } else {
    return a > b ? a : b;
  }
}

/// v, limited to the range from `low` to `high`. A NaN gives `high`.
template <Vector V>
V clamp(V v, V low, V high) {
  return max(min(v, high), low);
}

inline Vec<Kpl32f> abs(Vec<Kpl32f> v) { return bitClear(v, splat(-0.0f)); }
inline Vec<Kpl64f> abs(Vec<Kpl64f> v) { return bitClear(v, splat(-0.0)); }
inline Vec<Kpl32f> sqrt(Vec<Kpl32f> v) { return _mm_sqrt_ps(v); }
inline Vec<Kpl64f> sqrt(Vec<Kpl64f> v) { return _mm_sqrt_pd(v); }

/// Saturating sums and differences of 8-bit and 16-bit lanes.
inline Vec<Kpl8u> addSaturated(Vec<Kpl8u> a, Vec<Kpl8u> b) { return as<Kpl8u>(_mm_adds_epu8(raw(a), raw(b))); }
inline Vec<Kpl16u> addSaturated(Vec<Kpl16u> a, Vec<Kpl16u> b) { return as<Kpl16u>(_mm_adds_epu16(raw(a), raw(b))); }
inline Vec<Kpl16s> addSaturated(Vec<Kpl16s> a, Vec<Kpl16s> b) { return as<Kpl16s>(_mm_adds_epi16(raw(a), raw(b))); }
inline Vec<Kpl8u> subSaturated(Vec<Kpl8u> a, Vec<Kpl8u> b) { return as<Kpl8u>(_mm_subs_epu8(raw(a), raw(b))); }
inline Vec<Kpl16u> subSaturated(Vec<Kpl16u> a, Vec<Kpl16u> b) { return as<Kpl16u>(_mm_subs_epu16(raw(a), raw(b))); }
inline Vec<Kpl16s> subSaturated(Vec<Kpl16s> a, Vec<Kpl16s> b) { return as<Kpl16s>(_mm_subs_epi16(raw(a), raw(b))); }

/// The upper 16 bits of each product.
inline Vec<Kpl16u> productHigh(Vec<Kpl16u> a, Vec<Kpl16u> b) { return as<Kpl16u>(_mm_mulhi_epu16(raw(a), raw(b))); }
inline Vec<Kpl16u> productHigh(Vec<Kpl16s> a, Vec<Kpl16s> b) { return as<Kpl16u>(_mm_mulhi_epi16(raw(a), raw(b))); }

/// a0 b0 + a1 b1, a2 b2 + a3 b3, ... Exact, except that the one sum 2^31 wraps.
inline Vec<Kpl32s> multiplyAddPairs(Vec<Kpl16s> a, Vec<Kpl16s> b) { return as<Kpl32s>(_mm_madd_epi16(raw(a), raw(b))); }

/// Sums and differences modulo the lane width. The operators are undefined on overflow, as they are for scalars.
template <Vector V>
V addWrapping(V a, V b) {
  return (V)(as<Unsigned<sizeof(Lane<V>)>>(a) + as<Unsigned<sizeof(Lane<V>)>>(b));
}
template <Vector V>
V subWrapping(V a, V b) {
  return (V)(as<Unsigned<sizeof(Lane<V>)>>(a) - as<Unsigned<sizeof(Lane<V>)>>(b));
}

/// -v, modulo the lane width, in the lanes where the mask has ones.
template <Vector V>
V negatedWhere(V mask, V v) {
  return subWrapping(v ^ mask, mask);
}

/// |v| modulo 2^32: the most negative integer stays as it is, which is right when read as unsigned.
inline Vec<Kpl32s> absWrapping(Vec<Kpl32s> v) { return negatedWhere(v >> 31, v); }

/// The magnitude of the most negative integer saturates.
inline Vec<Kpl16s> abs(Vec<Kpl16s> v) { return max(v, subSaturated(Vec<Kpl16s>{}, v)); }
inline Vec<Kpl32s> abs(Vec<Kpl32s> v) { return absWrapping(v) ^ (absWrapping(v) >> 31); }

}  // namespace kpl
