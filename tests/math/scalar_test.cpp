/*
 * Checks scalar functions, which take and return plain numbers, against quad-precision references.
 * Functions of one argument go through the free expectClose and those of two through Pairs; both
 * first fill a vector of results and then hand it to expectWithin with a bound in units in the
 * last place. Other tests compare single values, to fix the octant of the reduction for huge
 * angles and to show that the caller's x87 precision and SSE rounding mode do not leak into the
 * results.
 */
#include "math/scalar.h"

#include "core/fp_mode.h"
#include "fixture.h"
#include "math/scalar/trig_huge.h"

namespace kpl::math {
namespace {

// atan(1) is pi/4. The product with an integer is formed in Quad and rounded to double once, so it
// lands on the double nearest to the multiple.
const Quad kHalfPi = 2 * atanq(1);

// T is deduced from a plain function, while the reference may be a lambda and is called with the
// unrounded argument of type T.
template <class T>
void expectClose(T function(T), auto reference, const std::vector<T>& x, double bound) {
  std::vector<T> y(x.size());
  std::transform(x.begin(), x.end(), y.begin(), function);
  expectWithin(
      bound, y, [&](size_t i) { return reference(x[i]); }, [&](size_t i) { return describe(x[i]); });
}

/// Pairs of arguments for a function of two.
struct Pairs {
  void add(double a, double b) {
    first.push_back(a);
    second.push_back(b);
  }

  // n values give n * n pairs, with both orders of two values and each value paired with itself.
  void addAllCombinations(const std::vector<double>& values) {
    for (const double a : values) {
      for (const double b : values) add(a, b);
    }
  }

  void expectClose(double function(double, double), Quad reference(Quad, Quad), double bound) const {
    std::vector<double> y(first.size());
    std::transform(first.begin(), first.end(), second.begin(), y.begin(), function);
    expectWithin(
        bound, y, [&](size_t i) { return reference(first[i], second[i]); },
        [&](size_t i) { return describe(first[i]) + ", " + describe(second[i]); });
  }

  // Parallel arrays: first[i] and second[i] are the arguments of one call. They must stay equally
  // long, as expectClose takes its count from the first alone.
  std::vector<double> first, second;
};

TEST(Scalar, SineCosineAndTangentAreWithinAnUlpOnEveryRoad) {
  Arguments<double> x;
  x.uniform(0, 7, 10000).binades(1e-3, 0x1p70, 10000).everywhere(10000).specials();
  x.around({0x1p-252, 0x1p-125, 12800, 90112, 0x1p21, 0x1p30, std::ldexp(6381956970095103.0, 797)});
  // k runs to 8199, so the plain multiples reach about 12879, past the 12800 above, and those with
  // the factor 131071 about 1.69e9, past 2^30. The product k * 131071 stays below 2^31 and fits an
  // int.
  for (int k = 1; k < 8200; ++k) x.around({double(k * kHalfPi), double((k * 131071) * kHalfPi)}, 0);
  x.bothSigns();
  expectClose(j5_kplsSinOne, sinq, x, 1);
  expectClose(j5_kplsCosOne, cosq, x, 1);
  expectClose(j5_kplsTanOne, tanq, x, 1);
}

TEST(Scalar, HugeReductionGivesTheOctantAndTheRemainder) {
  double r[2];
  // The largest double lies 0.00496 short of an odd multiple of pi. That is octant 3, with a
  // negative remainder measured from the octant's upper end. A first argument of 2 moves the
  // octant on by two, to 5, as a cosine needs. The remainder comes in two parts, to be added.
  EXPECT_EQ(j5_ownsReducePi(0, r, Limits<double>::max()) & 7, 3);
  EXPECT_NEAR(r[0] + r[1], -4.961975e-3, 1e-9);
  EXPECT_EQ(j5_ownsReducePi(2, r, Limits<double>::max()) & 7, 5);
}

TEST(Scalar, ExtendedPrecisionIsSetOnlyForTheCall) {
  // The caller's x87 precision is lowered on purpose: a function that computed with it would lose
  // most of the digits expected below. The control word is read after this, so the last check
  // wants the lowered setting back.
  const X87Guard single(x87::kSingle, x87::kPrecision);
  const Kpl32u before = qn_get_cw_fpu();
  EXPECT_EQ(j5_kplsSinOne(Limits<double>::max()), 0.004961954789184062);
  EXPECT_EQ(j5_kplsCosOne(Limits<double>::max()), -0.9999876894265599);
  EXPECT_EQ(j5_kplsTanOne(Limits<double>::max()), -0.004962015874444895);
  // The first result is just below the largest double and the second is already subnormal.
  EXPECT_EQ(j5_kplsExpOne(709.78), 1.7928227943945155e308);
  EXPECT_EQ(j5_kplsExpOne(-708.5), 2.006132305331306e-308);
  EXPECT_EQ(qn_get_cw_fpu(), before);
}

TEST(Scalar, ExponentialsAndLogarithmAreWithinAnUlp) {
  expectClose(j5_kplsExpOne, expq,
              Arguments<double>().uniform(0, 750, 20000).binades(1e-18, 2000, 5000).specials().bothSigns(), 1);
  expectClose(j5_ownsExpOneF, expq,
              Arguments<float>().uniform(0, 105, 10000).binades(1e-10f, 200, 5000).specials().bothSigns(), 1);
  // bothSigns() stands before the random sources, so it mirrors only the special values. Arguments
  // near 1 are sampled densely, since the logarithm passes through zero there and a small absolute
  // error becomes a large relative one.
  expectClose(j5_kplsLogOne, logq,
              Arguments<double>()
                  .specials()
                  .bothSigns()
                  .everywhere(10000)
                  .uniform(0.5, 2, 10000)
                  .uniform(0.99, 1.01, 10000)
                  .around({1}),
              1);
}

TEST(Scalar, PowerIsWithinAnUlpUpToOverflowAndThroughUnderflow) {
  Pairs pairs;
  const auto bases = Arguments<double>()
                         .everywhere(5000)
                         .uniform(0.5, 2, 10000)
                         .uniform(0.96, 1.07, 10000)
                         .uniform(1 - 1e-6, 1 + 1e-6, 2000)
                         .around({1}, 20);
  const auto wide = Arguments<double>(2).uniform(-1100, 1100, bases.size());
  const auto narrow = Arguments<double>(3).binades(1e-20, 1e6, bases.size());
  for (size_t i = 0; i < bases.size(); ++i) {
    // Dividing by log2 of the base makes the power 2^wide[i], so results run from below the
    // smallest subnormal to beyond overflow: base 8 with 900 gets the exponent 300, and 8^300 =
    // 2^900. A base of exactly 1 gets an infinite exponent.
    pairs.add(bases[i], wide[i] / std::log2(bases[i]));
    pairs.add(bases[i], narrow[i]);
  }
  Arguments<double> special;
  // The large exponents decide the result for a negative base: 2^51 + 0.5 is no integer, 2^51 + 1
  // and 2^52 + 1 are odd, and 2^53 + 2 is even.
  special.insert(special.end(), {0.5, 2, 2.5, 3, 10, 401, 1074, 0x1p51 + 0.5, 0x1p51 + 1, 0x1p52 + 1, 0x1p53 + 2});
  pairs.addAllCombinations(special.specials().bothSigns());
  pairs.expectClose(j5_kplsPowOne, powq, 1);

  EXPECT_EQ(j5_kplsPowOne(2, 10), 1024);
  EXPECT_EQ(j5_kplsPowOne(-2, 3), -8);
  EXPECT_EQ(j5_kplsPowOne(2, -1074), 0x1p-1074);
}

TEST(Scalar, AngleKeepsItsBoundForEveryRatioAndQuadrant) {
  Pairs pairs;
  const auto x = Arguments<double>().everywhere(10000).uniform(0, 10, 10000).bothSigns();
  // bothSigns() doubles the count, and the + 1 keeps ratios at least as long as x: for 4m + 2
  // arguments it gives 2 * (2m + 1) ratios, where without it there would be 4m. Shuffling mixes
  // their signs with those of x, so that all quadrants occur.
  const auto ratios = Arguments<double>(2)
                          .binades(0x1p-70, 0x1p70, x.size() / 4)
                          .binades(0.01, 100, x.size() / 4 + 1)
                          .bothSigns()
                          .shuffled();
  for (size_t i = 0; i < x.size(); ++i) pairs.add(x[i] * ratios[i], x[i]);
  pairs.addAllCombinations(Arguments<double>().specials().around({1.0 / 32, 32, 0x1p-120, 0x1p121}, 1).bothSigns());
  pairs.expectClose(j5_kplsAtan2One, atan2q, 2.5);
}

TEST(Scalar, RootsFloorsAndAbsoluteValueAreExact) {
  const auto doubles =
      Arguments<double>().everywhere(500).binades(0.1, 0x1p54, 2000).around({1, 0x1p51, 0x1p52}).specials().bothSigns();
  const auto floats =
      Arguments<float>().everywhere(500).binades(0.1f, 0x1p25f, 2000).around({1, 0x1p23f}).specials().bothSigns();
  const auto floor = [](auto x) { return std::floor(x); };
  expectClose(j5_kplsSqrtOne, sqrtq, doubles, 0.5);
  expectClose(j5_kplsSqrtOneF, sqrtq, floats, 0.5);
  expectClose(j5_kplsFloorOne, floor, doubles, 0);
  expectClose(j5_ownsFloorOneF, floor, floats, 0);
  expectClose(
      j5_kplsFabsOne, [](double x) { return std::abs(x); }, doubles, 0);
  // Rounding 2.25 in the current direction would give 3, so the floor must not depend on that
  // mode.
  EXPECT_EQ(withRounding(mxcsr::kUp, [] { return j5_kplsFloorOne(2.25); }), 2);
}

}  // namespace
}  // namespace kpl::math
