// Comparing a generated signal with its formula.
#pragma once

#include <numbers>

#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {

inline constexpr long double kPi = std::numbers::pi_v<long double>;
inline constexpr Placement kPlacements[] = {kAtEnd, 0, 1, 4, 8};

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

/// What `fill(pDst, len, arguments...)` writes to a guarded array.
template <class T, class... Parameters>
std::vector<T> generated(KplStatus fill(T*, int, Parameters...), int len, Placement placement,
                         std::type_identity_t<Parameters>... arguments) {
  Guarded<T> dst(len, placement);
  EXPECT_EQ(fill(dst, len, arguments...), kplStatusOk);
  return dst.values();
}

}  // namespace kpl::test
