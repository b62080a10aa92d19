// Numbers carried as the unevaluated sum of a head and a tail, and the error-free operations that produce them.
#pragma once

#include "math/lanes.h"

namespace kpl::math {

template <class V>
struct HeadTail {
  V head;
  V tail;
};

template <class V>
HeadTail(V, V) -> HeadTail<V>;

using DoubleDouble = HeadTail<double>;

/// a + b and its rounding error, provided |a| >= |b| or a = 0.
template <class V>
constexpr HeadTail<V> fastTwoSum(V a, V b) {
  const V sum = a + b;
  return {sum, (a - sum) + b};
}

/// a + b and its rounding error, whichever is the larger.
template <class V>
constexpr HeadTail<V> twoSum(V a, V b) {
  const V sum = a + b;
  const V fromB = sum - a;
  return {sum, (a - (sum - fromB)) + (b - fromB)};
}

/// A running sum with one more term; the tail collects the rounding errors.
template <class V>
constexpr HeadTail<V> accumulate(HeadTail<V> sum, V term) {
  const auto [head, error] = twoSum(sum.head, term);
  return {head, sum.tail + error};
}

/// x cut in two: the head has the bits of the mask.
template <class V>
constexpr HeadTail<V> splitByMask(V x, auto mask) {
  const V head = keep(x, mask);
  return {head, x - head};
}

/// A double cut after its first 26 bits.
template <class V>
constexpr HeadTail<V> cutInHalves(V x) {
  return splitByMask(x, ~uint64_t{0} << 27);
}

/// x in two parts, of which the head is rounded to s bits fewer, for a factor of about 2^s (Veltkamp).
template <class V>
constexpr HeadTail<V> splitWith(V x, double factor) {
  const V scaled = x * factor;
  const V head = scaled - (scaled - x);
  return {head, x - head};
}

/// A double split into halves of at most 26 bits each, whose products are exact.
template <class V>
constexpr HeadTail<V> splitInHalves(V x) {
  return splitWith(x, 0x1p27 + 1);
}

/// The product of two doubles and its rounding error (Dekker).
template <class V>
constexpr HeadTail<V> twoProduct(V a, V b) {
  const auto [aHead, aTail] = splitInHalves(a);
  const auto [bHead, bTail] = splitInHalves(b);
  const V product = a * b;
  return {product, (((aHead * bHead - product) + aHead * bTail) + aTail * bHead) + aTail * bTail};
}

/// Each lane's row of a table of pairs.
inline HeadTail<Doubles> lookUp(const DoubleDouble* table, Longs j) {
  const Doubles first = load(&table[j[0]].head);
  const Doubles second = load(&table[j[1]].head);
  return {interleaveLow(first, second), interleaveHigh(first, second)};
}

inline HeadTail<Floats> lookUp(const HeadTail<float>* table, Words j) {
  const auto row = [&](int lane) { return loadLow(&table[j[lane]].head); };
  const Floats first = interleaveLow(row(0), row(1));
  const Floats second = interleaveLow(row(2), row(3));
  return {shuffle<0, 1, 4, 5>(first, second), shuffle<2, 3, 6, 7>(first, second)};
}

}  // namespace kpl::math
