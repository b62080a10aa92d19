// Comparing results, bit for bit or within a tolerance, and printing them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "support/exact.h"

namespace kpl::test {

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

/// The error that is allowed: `relative` times the magnitude of the exact value, plus `absolute`.
struct Tolerance {
  double relative, absolute = 0;
};

/// Zeros, infinities and NaNs among real values must come out as such, unless there is an absolute tolerance.
template <class T>
bool isNear(T actual, Exact expected, Tolerance tolerance) {
  if constexpr (!Complex<T>) {
    const bool special = !std::isfinite(expected.real()) || (expected.real() == 0 && tolerance.absolute == 0);
    if (special) return sameValue<T>(actual, expected.real());
  }
  return std::abs(exact(actual) - expected) <= tolerance.relative * std::abs(expected) + tolerance.absolute;
}

/// For EXPECT_TRUE: whether accept(source[i], results[i]) holds everywhere.
template <class Src, class Dst>
testing::AssertionResult allAccepted(const std::vector<Src>& source, const std::vector<Dst>& results, auto accept) {
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (!accept(source[i], results[i]))
      return testing::AssertionFailure() << show(source[i]) << " gives " << show(results[i]);
  }
  return testing::AssertionSuccess();
}

/// For EXPECT_TRUE: every part of element n lies within `tolerance` of formula(n), which is real or an Exact. Real data
/// are compared with the real part.
template <class T>
testing::AssertionResult follows(const std::vector<T>& signal, auto formula, double tolerance) {
  for (std::size_t n = 0; n < signal.size(); ++n) {
    const Exact expected = formula(n), error = exact(signal[n]) - expected;
    if (!(std::abs(error.real()) <= tolerance && (!Complex<T> || std::abs(error.imag()) <= tolerance))) {
      return testing::AssertionFailure() << "element " << n << " of " << signal.size() << " is " << show(signal[n])
                                         << ", not " << expected;
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace kpl::test
