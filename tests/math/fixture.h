// Measuring elementary functions against quadruple precision.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "math/kernel/kernels.h"
#include "math/lanes.h"

// Declared here because libquadmath's header lies in a directory that only g++ searches.
using Quad = __float128;
extern "C" {
Quad sinq(Quad), cosq(Quad), tanq(Quad), atanq(Quad), expq(Quad), logq(Quad), sinhq(Quad), coshq(Quad), sqrtq(Quad),
    cbrtq(Quad);
Quad atan2q(Quad, Quad), powq(Quad, Quad), hypotq(Quad, Quad);
}

namespace kpl::math {

template <class T>
using Limits = std::numeric_limits<T>;

template <class T>
inline constexpr T kNan = Limits<T>::quiet_NaN();

/// The error bounds of the tiers, in ulp.
inline constexpr double kBoundHA = 1;
inline constexpr double kBoundTightHA = 0.65;
inline constexpr double kBoundLA = 4.5;
template <class T>
inline constexpr double kBoundEP = sizeof(T) == sizeof(float) ? 0x1p12 : 0x1p27;

/// The error in units of the spacing of T at the exact result. A wrong sign, even of a zero, and a NaN or an infinity
/// on one side only count as infinite errors.
template <class T>
double ulpError(T result, Quad exact) {
  const T rounded = T(exact);
  if (std::isnan(rounded) || std::isnan(result)) return std::isnan(rounded) && std::isnan(result) ? 0 : INFINITY;
  if (std::signbit(rounded) != std::signbit(result)) return INFINITY;
  if (std::isinf(rounded) || std::isinf(result)) return rounded == result ? 0 : INFINITY;
  const int exponent = std::max(std::ilogb(static_cast<long double>(exact)), Limits<T>::min_exponent - 1);
  return std::abs(double((result - exact) / Quad(std::ldexp(1.0L, exponent - kFractionBits<T>))));
}

/// A reproducible set of arguments, built up by chained calls.
template <class T>
class Arguments : public std::vector<T> {
 public:
  explicit Arguments(unsigned seed = 1) : random_(seed) {}

  /// Evenly spread over an interval.
  Arguments& uniform(T low, T high, int count) {
    std::uniform_real_distribution<T> draw(low, high);
    while (count--) this->push_back(draw(random_));
    return *this;
  }

  /// Evenly spread over the bit patterns between two non-negative numbers: every binade gets its share.
  Arguments& binades(T low, T high, int count) {
    std::uniform_int_distribution draw(bits(low), bits(high));
    while (count--) this->push_back(fromBits(draw(random_)));
    return *this;
  }

  /// Over all positive finite numbers, subnormal ones included.
  Arguments& everywhere(int count) {
    return binades(Limits<T>::denorm_min(), Limits<T>::max(), count).binades(0, Limits<T>::min(), count / 20);
  }

  /// Each point, which must not be zero, with its neighbours on either side.
  Arguments& around(std::initializer_list<T> points, int reach = 3) {
    for (const T point : points) {
      for (int step = -reach; step <= reach; ++step) this->push_back(fromBits(bits(point) + step));
    }
    return *this;
  }

  /// Zero, one, the ends of the ranges, infinity and a NaN.
  Arguments& specials() {
    this->insert(this->end(),
                 {0, Limits<T>::denorm_min(), Limits<T>::min(), 1, Limits<T>::max(), kInfinity<T>, kNan<T>});
    return *this;
  }

  /// Adds the negative of everything so far.
  Arguments& bothSigns() {
    for (size_t i = 0, count = this->size(); i < count; ++i) this->push_back(-(*this)[i]);
    return *this;
  }

  /// Mixes ordinary and special arguments within the vectors.
  Arguments& shuffled() {
    std::shuffle(this->begin(), this->end(), random_);
    return *this;
  }

 private:
  std::mt19937_64 random_;
};

/// A number with its exact value, for messages.
inline std::string describe(double x) {
  std::ostringstream text;
  text << x << " (" << std::hexfloat << x << ")";
  return text.str();
}

/// Expects every result within `bound` ulp of exact(i); argument(i) describes element i. The largest error becomes a
/// property of the test, which --gtest_output=xml shows.
template <class T>
void expectWithin(double bound, const std::vector<T>& results, auto exact, auto argument) {
  ASSERT_FALSE(results.empty());
  double worst = 0;
  size_t where = 0;
  for (size_t i = 0; i < results.size(); ++i) {
    if (const double error = ulpError(results[i], exact(i)); error > worst) {
      worst = error;
      where = i;
    }
  }
  const int earlier = testing::UnitTest::GetInstance()->current_test_info()->result()->test_property_count();
  testing::Test::RecordProperty("ulp" + std::to_string(earlier), std::to_string(worst));
  EXPECT_LE(worst, bound) << "at " << argument(where) << ": " << describe(results[where]) << " for "
                          << describe(double(exact(where)));
}

/// The same bits, or any NaN where kNan is expected.
template <class T>
testing::AssertionResult isExactly(T result, T expected) {
  if (bits(result) == bits(expected) || (bits(expected) == bits(kNan<T>) && std::isnan(result)))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << describe(result) << " instead of " << describe(expected);
}

/// Holds kernel(pSrc, pDst, len) to the bound, and expects the same bits from short calls in place.
template <class T>
void expectAccurate(auto kernel, auto reference, const std::vector<T>& x, double bound) {
  const int len = int(x.size());
  std::vector<T> y(len);
  ASSERT_GE(kernel(x.data(), y.data(), len), kplStatusOk);
  expectWithin(
      bound, y, [&](size_t i) { return reference(Quad(x[i])); }, [&](size_t i) { return describe(x[i]); });

  std::vector<T> pieces = x;
  for (int i = 0, count = 1; i < len; i += count, count = count % 37 + 1)
    kernel(&pieces[i], &pieces[i], std::min(count, len - i));
  for (int i = 0; i < len; ++i) ASSERT_TRUE(isExactly(pieces[i], y[i])) << "in a short call, at " << describe(x[i]);
}

/// The same for the three slots of a table, with a bound for each.
template <class T>
void expectTiersAccurate(const KernelTable<UnaryKernel<T>>& table, auto reference, const std::vector<T>& x,
                         std::array<double, 3> bounds) {
  for (const Tier tier : {kLA, kHA, kEP}) {
    SCOPED_TRACE("slot " + std::to_string(tier));
    expectAccurate(table[tier], reference, x, bounds[tier]);
  }
}

template <class T>
struct Case {
  T x;
  T expected;
  KplStatus status = kplStatusOk;
};

/// Expects kernel(pSrc, pDst, len) to give these results to the bit, with these statuses.
template <class T>
void expectCases(auto kernel, std::initializer_list<Case<T>> cases) {
  for (const auto& [x, expected, status] : cases) {
    T y{};
    EXPECT_EQ(kernel(&x, &y, 1), status) << "at " << describe(x);
    EXPECT_TRUE(isExactly(y, expected)) << "at " << describe(x);
  }
}

}  // namespace kpl::math
