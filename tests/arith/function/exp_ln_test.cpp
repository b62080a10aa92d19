/*
 * Checks exponentials and logarithms against long double or double references, floating-point
 * results within a relative tolerance and scaled integers by their own rounding rules. The
 * floating-point tests send the out-of-place and in-place forms through the same sweep. The
 * integer tests compare a whole list of values at each scale factor and run full sweeps at a few
 * chosen factors. Statuses matter as much as values: the order of zero and negative arguments
 * decides which warning a logarithm returns, and the value lists are arranged to suit.
 */
#include <kpl/arith/exp_ln.h>

#include "support/sweep.h"

namespace kpl::test {
namespace {

template <class T>
void expectFloats(auto function, auto inPlace, auto reference, double tolerance, const std::vector<T>& values) {
  sweepNear<T>(function, reference, {tolerance}, {}, values);
  sweepNear<T>(viaCopy(inPlace), reference, {tolerance}, {}, values);
}

TEST(Exp, FloatingPoint) {
  const auto exp = [](Real x) { return std::exp(x); };
  expectFloats(kplsExp_32f, kplsExp_32f_I, exp, 5e-7, uniformValues<Kpl32f>(200, -80, 80));
  // The ranges keep the results finite, as e^700 is about 1e304. The next check goes past the
  // limit: e^89 is about 4.5e38, more than a float holds, and gives infinity with an overflow
  // status.
  expectFloats(kplsExp_64f, kplsExp_64f_I, exp, 9e-16, uniformValues<Kpl64f>(200, -700, 700));
  EXPECT_EQ((resultsOf<Kpl32f, Kpl32f>(kplsExp_32f, {89}, kplStatusOverflow)[0]), INFINITY);
}

template <class T>
void expectScaledExp(auto function, auto inPlace) {
  std::vector<T> values{kMin<T>, kMax<T>};
  for (int x = -750; x <= 750; ++x) values.push_back(x);
  for (const int factor : scaleFactors(-130, 130)) {
    SCOPED_TRACE(factor);
    const auto reference = [factor](T x) -> T {
      // With a huge factor the scaling moves into the exponent. Otherwise e^32767 would already be
      // infinite in long double and no later scaling could bring it down, and negating the least
      // int would overflow.
      const Real power = std::abs(1.0 * factor) < 2000 ? std::ldexp(std::exp(1.0L * x), -factor)
                                                       : std::exp(x - factor * std::log(2.0L));
      // Adding a half before the floor rounds ties up: e^0 at factor 1 is 0.5 and gives 1, not the
      // 0 of half to even.
      return std::min<Real>(std::floor(power + 0.5), kMax<T>);
    };
    // Beyond 127 in either direction a result may be off by one; within that range it has to be
    // exact.
    const int slack = factor < -127 || factor > 127;
    EXPECT_TRUE(allAccepted(values, resultsOf<T>(with(function, factor), values),
                            [&](T x, T y) { return std::abs(y - reference(x)) <= slack; }));
    if (factor == -3) sweep<T(T)>(with(function, factor), reference);
    if (factor == 40) sweepInPlace<T(T)>(with(inPlace, factor), reference);
  }
}

TEST(Exp, IntegersRoundHalfUpAtEveryFactor) {
  expectScaledExp<Kpl16s>(kplsExp_16s_Sfs, kplsExp_16s_ISfs);
  expectScaledExp<Kpl32s>(kplsExp_32s_Sfs, kplsExp_32s_ISfs);
}

TEST(Ln, FloatingPoint) {
  const auto log = [](Real x) { return std::log(x); };
  expectFloats(kplsLn_32f, kplsLn_32f_I, log, 5e-7, uniformValues<Kpl32f>(200, 1e-3, 80));
  expectFloats(kplsLn_64f, kplsLn_64f_I, log, 9e-16, uniformValues<Kpl64f>(200, 1e-3, 80));
}

/// The status of a vector of ones with two other elements, far apart.
template <class T>
KplStatus statusOf(auto inPlace, T first, T second) {
  std::vector<T> values(301, 1);
  values[21] = first;
  // This is the last element of 301, so both ends of a long vector contribute to the status.
  values[300] = second;
  return inPlace(values.data(), 301);
}

// An ordinary element after a special one leaves the warning in place, -0.0 counts as zero, and a
// NaN brings no warning.
TEST(Ln, TheLastSpecialFloatDecidesTheWarningButTheFirstInteger) {
  EXPECT_EQ(statusOf<Kpl32f>(kplsLn_32f_I, 0, -1), kplStatusLnNegArg);
  EXPECT_EQ(statusOf<Kpl64f>(kplsLn_64f_I, -1, -0.0), kplStatusLnZeroArg);
  EXPECT_EQ(statusOf<Kpl64f>(kplsLn_64f_I, -1, 1), kplStatusLnNegArg);
  EXPECT_EQ(statusOf<Kpl32f>(kplsLn_32f_I, NAN, 1), kplStatusOk);
  for (const int factor : {-3, 0}) {
    EXPECT_EQ(statusOf<Kpl16s>(with(kplsLn_16s_ISfs, factor), 0, -1), kplStatusLnZeroArg);
    EXPECT_EQ(statusOf<Kpl32s>(with(kplsLn_32s_ISfs, factor), -1, 0), kplStatusLnNegArg);
    EXPECT_EQ(statusOf<Kpl32s>(with(kplsLn_32s_ISfs, factor), 1, 0), kplStatusLnZeroArg);
    EXPECT_EQ(statusOf<Kpl16s>(with(kplsLn_16s_ISfs, factor), 1, 2), kplStatusOk);
  }
}

template <class T>
void expectScaledLn(auto function, const std::vector<T>& values) {
  for (const int factor : scaleFactors(-33, 6)) {
    SCOPED_TRACE(factor);
    // Negative factors are expected to go through single precision, except for 16-bit values from
    // factor -14 down.
    const bool inFloats = factor < 0 && (sizeof(T) == 4 || factor > -14);
    const auto reference = [=](T x) -> Real {
      if (x < 1) return kMin<T>;
      if (inFloats)
        return std::min<double>(std::ldexp(std::log(x), -std::max(factor, -99)), sizeof(T) == 4 ? 2147483520 : 32767);
      // The 32-bit form rounds the logarithm first and then shifts it, the 16-bit form rounds
      // once. For 30 at factor 1, ln 30 = 3.4 gives 3 >> 1 = 1 against 1.7 rounded to 2. The shift
      // stops at 31, as a longer one is undefined.
      return sizeof(T) == 4 ? nearest<T>(std::log(x)) >> std::min(factor, 31) : nearest<T>(std::log(x), factor);
    };
    const Tolerance tolerance = inFloats ? Tolerance{2e-7, 0.5} : Tolerance{0};
    // The expected status requires the first value below 1 to be negative, not zero. Keep that in
    // mind when changing a list of values.
    EXPECT_TRUE(allAccepted(values, resultsOf<T>(with(function, factor), values, kplStatusLnNegArg),
                            [&](T x, T y) { return x < 1 ? y == kMin<T> : isNear(y, reference(x), tolerance); }));
    if (factor == -8 || factor == 1)
      sweepNear<T>(with(function, factor), reference, tolerance, {.mayWarn = true}, edgyValues<T>(700));
  }
}

TEST(Ln, IntegersAtEveryFactor) {
  expectScaledLn(kplsLn_16s_Sfs, everyValue<Kpl16s>());

  std::vector<Kpl32s> values = edgyValues<Kpl32s>(5000);
  // A negative value in front settles the warning that expectScaledLn expects.
  values[0] = -1;
  // These neighbours lie on both sides of e^(k+0.5), where the rounded logarithm steps up: ln 1
  // gives 0 and ln 2 gives 1. At k = 21 the value would no longer fit an int.
  for (int k = 0; k <= 20; ++k) values.insert(values.end(), {int(std::exp(k + 0.5)), int(std::exp(k + 0.5)) + 1});
  expectScaledLn(kplsLn_32s_Sfs, values);

  const auto largestAt = [](int factor) {
    return resultsOf<Kpl32s>(with(kplsLn_32s_Sfs, factor), std::vector{kMax<int>})[0];
  };
  // Floats of this size are 128 apart, so 1442005916 comes out as the nearest float, 1442005888.
  // One factor further the result is capped at 2^31 - 128, the largest float below 2^31.
  EXPECT_EQ(largestAt(-26), nearest<int>(std::log(kMax<int>), -26) - 28);
  EXPECT_EQ(largestAt(-27), 2147483520);
}

}  // namespace
}  // namespace kpl::test
