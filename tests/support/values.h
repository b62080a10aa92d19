// Test data.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "core/types.h"

namespace kpl::test {

/// Random numbers that are the same in every run.
using Random = std::mt19937_64;

/// Values spread evenly from `low` to `high`, in both parts if they are complex.
template <class T>
std::vector<T> uniformValues(Count len, double low = -1, double high = 1, int seed = 1) {
  Random random(seed);
  std::vector<T> values(len);
  for (Count i = 0; i < len * (Complex<T> ? 2 : 1); ++i) {
    parts(values.data())[i] = static_cast<PartOf<T>>(low + (high - low) * ((random() >> 11) * 0x1p-53));
  }
  return values;
}

/// A value of any magnitude, and often one on which arithmetic goes wrong: an end of the range, a neighbour of a power
/// of two, a tie, a zero, a subnormal number, an infinity or a NaN.
template <class T>
T edgyValue(Random& random) {
  const Kpl64u bits = random();
  const int kind = random() % 8;
  if constexpr (Complex<T>) {
    return {edgyValue<PartOf<T>>(random), edgyValue<PartOf<T>>(random)};
  } else if constexpr (std::floating_point<T>) {
    using Limits = std::numeric_limits<T>;
    const T special[] = {
        0, 1, Limits::denorm_min(), Limits::min(), Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
    const T sign = random() % 2 ? 1 : -1;
    if (kind == 0) return sign * special[bits % std::size(special)];
    if (kind == 1) return sign * (bits % 600) / 2;
    return sign * std::ldexp(static_cast<T>(bits), static_cast<int>(random() % 48) - 76);
  } else if constexpr (std::integral<T>) {
    const int shift = random() % kBits<T>;
    const Kpl64u sign = std::is_signed_v<T> && random() % 2 ? -1 : 1;
    if (kind == 0) return bits % 2 ? kMin<T> : kMax<T>;
    if (kind == 1) return sign * (bits % 4);
    if (kind == 2) return sign * ((Kpl64u{1} << shift) + bits % 3 - 1);
    if (kind == 3) return bits << shift;
    return static_cast<T>(bits) >> (kind == 4 ? shift : 0);
  } else {
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
  }
}

template <class T>
std::vector<T> edgyValues(Count len, int seed = 1) {
  Random random(seed);
  std::vector<T> values(len);
  for (T& value : values) value = edgyValue<T>(random);
  return values;
}

/// Every value of an integer type of 8 or 16 bits, ascending.
template <class T>
std::vector<T> everyValue() {
  std::vector<T> values;
  for (int x = kMin<T>; x <= kMax<T>; ++x) values.push_back(x);
  return values;
}

/// The scale factors from `low` to `high`, and extreme ones.
inline std::vector<int> scaleFactors(int low, int high) {
  std::vector<int> all{kMin<int>, -1000, 1000, kMax<int>};
  for (int scaleFactor = low; scaleFactor <= high; ++scaleFactor) all.push_back(scaleFactor);
  return all;
}

template <class T>
std::vector<T> slice(const std::vector<T>& values, Count start, Count len) {
  return {values.begin() + start, values.begin() + start + len};
}

template <class T>
void append(std::vector<T>& values, const std::vector<T>& more) {
  values.insert(values.end(), more.begin(), more.end());
}

template <class T>
std::vector<T> reversed(const std::vector<T>& values) {
  return {values.rbegin(), values.rend()};
}

/// The code by which a size query knows the element type T.
template <class T>
inline constexpr KplDataType kDataType = std::same_as<T, Kpl8u>     ? kpl8u
                                         : std::same_as<T, Kpl16u>  ? kpl16u
                                         : std::same_as<T, Kpl16s>  ? kpl16s
                                         : std::same_as<T, Kpl32s>  ? kpl32s
                                         : std::same_as<T, Kpl32f>  ? kpl32f
                                         : std::same_as<T, Kpl64f>  ? kpl64f
                                         : std::same_as<T, Kpl32fc> ? kpl32fc
                                         : std::same_as<T, Kpl64fc> ? kpl64fc
                                                                    : 0;

}  // namespace kpl::test
