// Test data, and ways to compare and print it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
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

template <class T>
std::string show(const T& value) {
  if constexpr (Complex<T>) {
    return "(" + show(value.re) + ", " + show(value.im) + ")";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return (testing::Message() << +value).GetString();
  } else {
    return testing::PrintToString(value);
  }
}

template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Like sameBits, but one NaN is as good as another.
template <class T>
bool sameValue(const T& a, const T& b) {
  if constexpr (Complex<T>) {
    return sameValue(a.re, b.re) && sameValue(a.im, b.im);
  } else if constexpr (std::floating_point<T>) {
    return sameBits(a, b) || (std::isnan(a) && std::isnan(b));
  } else {
    return sameBits(a, b);
  }
}

/// For EXPECT_TRUE: compares two arrays bit for bit and names the first difference.
template <class T>
testing::AssertionResult identical(const std::vector<T>& actual, const std::vector<T>& expected) {
  if (actual.size() != expected.size()) return testing::AssertionFailure() << "the lengths differ";
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (!sameBits(actual[i], expected[i])) {
      return testing::AssertionFailure() << "element " << i << " is " << show(actual[i]) << ", not "
                                         << show(expected[i]);
    }
  }
  return testing::AssertionSuccess();
}

/// The type in which references compute.
using Exact = std::complex<long double>;

template <class T>
Exact exact(const T& value) {
  if constexpr (Complex<T>) {
    return Exact(value.re, value.im);
  } else {
    return Exact(value);
  }
}

/// The rms difference of two arrays, relative to the rms of the expected one. Infinite if the lengths differ.
template <class A, class B>
double relativeError(const std::vector<A>& actual, const std::vector<B>& expected) {
  if (actual.size() != expected.size()) return INFINITY;
  long double error = 0, signal = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    error += std::norm(exact(actual[i]) - exact(expected[i]));
    signal += std::norm(exact(expected[i]));
  }
  return error == 0 ? 0 : std::sqrt(error / signal);
}

/// x * 2^-scaleFactor, rounded and saturated to T, by the definition. Needs |x| < 2^126.
template <class T>
T scaledExactly(__int128 x, int scaleFactor, KplRoundMode mode = kplRoundNearestEven) {
  __int128 magnitude = x < 0 ? -x : x;
  if (scaleFactor > 0) {
    const __int128 divisor = __int128{1} << std::min(scaleFactor, 126), twiceRest = 2 * (magnitude % divisor);
    magnitude /= divisor;
    const bool tieGoesUp = mode != kplRoundNearestEven || magnitude % 2 == 1;
    if (mode != kplRoundTowardZero && (twiceRest > divisor || (twiceRest == divisor && tieGoesUp))) ++magnitude;
  }
  for (int i = scaleFactor; i < 0 && magnitude != 0 && magnitude >> 65 == 0; ++i) magnitude *= 2;
  return static_cast<T>(std::clamp<__int128>(x < 0 ? -magnitude : magnitude, kMin<T>, kMax<T>));
}

}  // namespace kpl::test
