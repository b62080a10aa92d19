#include <kpl/arith/exp_ln.h>

#include "near.h"

namespace kpl::test {
namespace {

template <class T>
void checkFloats(auto function, auto inPlace, auto reference, double tolerance, const std::vector<T>& values) {
  sweepNear<T>(function, reference, {tolerance}, {}, values);
  sweepNear<T>(viaCopy(inPlace), reference, {tolerance}, {}, values);
}

TEST(Exp, FloatingPoint) {
  const auto exp = [](long double x) { return std::exp(x); };
  checkFloats(kplsExp_32f, kplsExp_32f_I, exp, 5e-7, uniformValues<Kpl32f>(200, -80, 80));
  checkFloats(kplsExp_64f, kplsExp_64f_I, exp, 9e-16, uniformValues<Kpl64f>(200, -700, 700));
  EXPECT_EQ((resultsOf<Kpl32f, Kpl32f>(kplsExp_32f, {89}, kplStatusOverflow)[0]), INFINITY);
}

template <class T>
void checkScaledExp(auto function, auto inPlace) {
  std::vector<T> values{kMin<T>, kMax<T>};
  for (int x = -750; x <= 750; ++x) values.push_back(x);
  for (const int sf : factors(-130, 130)) {
    SCOPED_TRACE(sf);
    const auto reference = [sf](T x) -> T {
      const long double power =
          std::abs(1.0 * sf) < 2000 ? std::ldexp(std::exp(1.0L * x), -sf) : std::exp(x - sf * std::log(2.0L));
      return std::min<long double>(std::floor(power + 0.5), kMax<T>);
    };
    const int slack = sf < -127 || sf > 127;
    EXPECT_TRUE(allAccepted(values, resultsOf<T>(atFactor(function, sf), values),
                            [&](T x, T y) { return std::abs(y - reference(x)) <= slack; }));
    if (sf == -3) sweep<T(T)>(atFactor(function, sf), reference);
    if (sf == 40) sweepInPlace<T(T)>(atFactor(inPlace, sf), reference);
  }
}

TEST(Exp, IntegersRoundHalfUpAtEveryFactor) {
  checkScaledExp<Kpl16s>(kplsExp_16s_Sfs, kplsExp_16s_ISfs);
  checkScaledExp<Kpl32s>(kplsExp_32s_Sfs, kplsExp_32s_ISfs);
}

TEST(Ln, FloatingPoint) {
  const auto log = [](long double x) { return std::log(x); };
  checkFloats(kplsLn_32f, kplsLn_32f_I, log, 5e-7, uniformValues<Kpl32f>(200, 1e-3, 80));
  checkFloats(kplsLn_64f, kplsLn_64f_I, log, 9e-16, uniformValues<Kpl64f>(200, 1e-3, 80));
}

/// The status of a vector of ones with two other elements, far apart.
template <class T>
KplStatus statusOf(auto inPlace, T first, T second) {
  std::vector<T> values(301, 1);
  values[21] = first;
  values[300] = second;
  return inPlace(values.data(), 301);
}

TEST(Ln, TheLastSpecialFloatDecidesTheWarningButTheFirstInteger) {
  EXPECT_EQ(statusOf<Kpl32f>(kplsLn_32f_I, 0, -1), kplStatusLnNegArg);
  EXPECT_EQ(statusOf<Kpl64f>(kplsLn_64f_I, -1, -0.0), kplStatusLnZeroArg);
  EXPECT_EQ(statusOf<Kpl64f>(kplsLn_64f_I, -1, 1), kplStatusLnNegArg);
  EXPECT_EQ(statusOf<Kpl32f>(kplsLn_32f_I, NAN, 1), kplStatusOk);
  for (const int sf : {-3, 0}) {
    EXPECT_EQ(statusOf<Kpl16s>(atFactor(kplsLn_16s_ISfs, sf), 0, -1), kplStatusLnZeroArg);
    EXPECT_EQ(statusOf<Kpl32s>(atFactor(kplsLn_32s_ISfs, sf), -1, 0), kplStatusLnNegArg);
    EXPECT_EQ(statusOf<Kpl32s>(atFactor(kplsLn_32s_ISfs, sf), 1, 0), kplStatusLnZeroArg);
    EXPECT_EQ(statusOf<Kpl16s>(atFactor(kplsLn_16s_ISfs, sf), 1, 2), kplStatusOk);
  }
}

template <class T>
void checkScaledLn(auto function, const std::vector<T>& values) {
  for (const int sf : factors(-33, 6)) {
    SCOPED_TRACE(sf);
    const bool inFloats = sf < 0 && (sizeof(T) == 4 || sf > -14);
    const auto reference = [=](T x) -> long double {
      if (x < 1) return kMin<T>;
      if (inFloats)
        return std::min<double>(std::ldexp(std::log(x), -std::max(sf, -99)), sizeof(T) == 4 ? 2147483520 : 32767);
      return sizeof(T) == 4 ? nearest<T>(std::log(x)) >> std::min(sf, 31) : nearest<T>(std::log(x), sf);
    };
    const Tolerance tolerance = inFloats ? Tolerance{2e-7, 0.5} : Tolerance{0};
    EXPECT_TRUE(allAccepted(values, resultsOf<T>(atFactor(function, sf), values, kplStatusLnNegArg),
                            [&](T x, T y) { return x < 1 ? y == kMin<T> : isNear(y, reference(x), tolerance); }));
    if (sf == -8 || sf == 1)
      sweepNear<T>(atFactor(function, sf), reference, tolerance, {.mayWarn = true}, edgyValues<T>(700));
  }
}

TEST(Ln, IntegersAtEveryFactor) {
  checkScaledLn(kplsLn_16s_Sfs, everyValue<Kpl16s>());

  std::vector<Kpl32s> values = edgyValues<Kpl32s>(5000);
  values[0] = -1;
  for (int k = 0; k <= 20; ++k) values.insert(values.end(), {int(std::exp(k + 0.5)), int(std::exp(k + 0.5)) + 1});
  checkScaledLn(kplsLn_32s_Sfs, values);

  const auto largestAt = [](int sf) {
    return resultsOf<Kpl32s>(atFactor(kplsLn_32s_Sfs, sf), std::vector{kMax<int>})[0];
  };
  EXPECT_EQ(largestAt(-26), nearest<int>(std::log(kMax<int>), -26) - 28);
  EXPECT_EQ(largestAt(-27), 2147483520);
}

}  // namespace
}  // namespace kpl::test
