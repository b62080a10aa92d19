// Floating-point numbers seen as bit patterns. Unless its signature says otherwise, each helper serves a float, a
// double and a vector of either alike, so that a vector path and its scalar rare case can share their formulas.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

#include "core/scale.h"

namespace kpl::math {

/// The number of stored fraction bits, and the exponent field of 1.
template <class T>
inline constexpr int kFractionBits = std::numeric_limits<T>::digits - 1;
template <class T>
inline constexpr int kBias = std::numeric_limits<T>::max_exponent - 1;

/// Adding this rounds a number of moderate size to an integer, which then stands in the low bits of the sum's pattern.
template <class T>
inline constexpr T kShifter = T(uint64_t{3} << (kFractionBits<T> - 1));

constexpr uint32_t bits(float x) { return std::bit_cast<uint32_t>(x); }
constexpr uint64_t bits(double x) { return std::bit_cast<uint64_t>(x); }
inline Words bits(Floats x) { return Words(x); }
inline Longs bits(Doubles x) { return Longs(x); }

constexpr float fromBits(uint32_t pattern) { return std::bit_cast<float>(pattern); }
constexpr double fromBits(uint64_t pattern) { return std::bit_cast<double>(pattern); }
inline Floats fromBits(Words pattern) { return Floats(pattern); }
inline Doubles fromBits(Longs pattern) { return Doubles(pattern); }

template <class T>
inline constexpr auto kFractionMask = bits(std::numeric_limits<T>::min()) - 1;

/// The constant in every lane of V, which may also be a scalar type.
template <class V>
constexpr V constant(auto value) {
  return value - V{};
}

/// x with only the bits of the mask: a constant, or the result of a vector comparison.
template <class V, class Mask>
constexpr V keep(V x, Mask mask) {
  if constexpr (std::is_integral_v<Mask>) {
    return fromBits(bits(x) & mask);
  } else {
    return fromBits(bits(x) & decltype(bits(x))(mask));
  }
}

/// The sign bit of x, in place.
template <class V>
constexpr auto signBit(V x) {
  return bits(x) & bits(-V{});
}

template <class V>
constexpr V magnitude(V x) {
  return fromBits(bits(x) & ~bits(-V{}));
}

/// x, negated where `sign` (from signBit) is set.
template <class V>
constexpr V flipSign(V x, decltype(bits(x)) sign) {
  return fromBits(bits(x) ^ sign);
}

/// x, made negative where `sign` (from signBit) is set.
template <class V>
constexpr V orSign(V x, decltype(bits(x)) sign) {
  return fromBits(bits(x) | sign);
}

/// The fraction of x with the exponent of 1: a number in [1, 2).
template <class V>
constexpr V significandOf(V x) {
  return fromBits((bits(x) & kFractionMask<Lane<V>>) | bits(Lane<V>{1}));
}

/// The first Bits fraction bits of x, as an integer.
template <int Bits, class V>
constexpr auto leadingFraction(V x) {
  return (bits(x) & kFractionMask<Lane<V>>) >> (kFractionBits<Lane<V>> - Bits);
}

template <std::floating_point T>
constexpr int exponentField(T x) {
  return int(bits(magnitude(x)) >> kFractionBits<T>);
}

template <std::floating_point T>
constexpr bool isFinite(T x) {
  return bits(magnitude(x)) < bits(kInfinity<T>);
}

template <std::floating_point T>
constexpr bool isNan(T x) {
  return bits(magnitude(x)) > bits(kInfinity<T>);
}

/// y 2^n for a y near 1, rounded once, also where 2^n itself is out of range.
template <class T>
T timesPowerOfTwo(T y, int n) {
  return (y * powerOfTwo<T>(n / 2)) * powerOfTwo<T>(n - n / 2);
}

/// A positive finite double, subnormal or not, as significand 2^exponent with the significand in [1, 2).
struct Decomposed {
  explicit Decomposed(double x) {
    const int lift = exponentField(x) == 0 ? 128 : 0;
    if (lift) x *= 0x1p128;
    significand = significandOf(x);
    exponent = exponentField(x) - kBias<double> - lift;
  }

  double significand;
  int exponent;
};

/// The integer that adding kShifter has left in `sum`.
constexpr int shiftedInteger(double sum) { return int(uint32_t(bits(sum))); }

/// The processor's default NaN, from an invalid operation.
template <std::floating_point T>
T invalidResult() {
  return opaque(T{0}) * kInfinity<T>;
}

/// What an overflow and an underflow give in the current rounding mode, with their flags.
template <std::floating_point T>
T overflowResult() {
  return opaque(std::numeric_limits<T>::max()) * std::numeric_limits<T>::max();
}
template <std::floating_point T>
T underflowResult() {
  return opaque(std::numeric_limits<T>::min()) * std::numeric_limits<T>::min();
}

/// The lanes above a bound. If it sees the bound, g++ turns the one comparison into its opposite and a negation.
inline Ints above(Ints x, int32_t bound) { return x > opaque(splat(bound)); }

/// Marks the lanes whose leading 32 bits, as an unsigned number, lie outside [low, high). Of a double's lane only the
/// upper half is meaningful, which is all that the frame looks at.
template <class V>
Ints outside(V x, uint32_t low, uint32_t high) {
  constexpr uint32_t kHalfRange = 0x80000000;  // turns the unsigned comparison into the signed one that SSE2 has
  return above(Ints(Words(x) - (low + kHalfRange)), int32_t(high - low - 1 - kHalfRange));
}

/// Marks the lanes whose leading 32 bits, without the sign, exceed the threshold.
template <class V>
Ints magnitudeAbove(V x, int32_t threshold) {
  return above(Ints(magnitude(x)), threshold);
}

/// Each lane's entry of a table, or one member of each lane's row.
inline double lookUp(const double* table, uint64_t j) { return table[j]; }
inline Floats lookUp(const float* table, Words j) { return Floats{table[j[0]], table[j[1]], table[j[2]], table[j[3]]}; }
inline Doubles lookUp(const double* table, Longs j) { return Doubles{table[j[0]], table[j[1]]}; }
template <class Row>
Floats lookUp(const Row* table, Words j, float Row::*member) {
  return Floats{table[j[0]].*member, table[j[1]].*member, table[j[2]].*member, table[j[3]].*member};
}
template <class Row>
Doubles lookUp(const Row* table, Longs j, double Row::*member) {
  return Doubles{table[j[0]].*member, table[j[1]].*member};
}

}  // namespace kpl::math
