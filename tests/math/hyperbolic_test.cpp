/*
 * Tests the double-precision hyperbolic cosine and sine for accuracy, for exact results at the
 * ends of their range and for the overflow warning. Both accuracy tests draw on arguments(), which
 * starts from the same seed at each call and so gives both functions the same set.
 */
#include "fixture.h"

namespace kpl::math {
namespace {

constexpr double kInf = kInfinity<double>;
// The exponential overflows past 709.78, but the halving in cosh and sinh extends the range by ln
// 2, about 0.69. At this size the other exponential no longer counts, so both functions share the
// limit.
constexpr double kLastFinite = 710.4758600739439;
constexpr double kFirstInfinite = 710.475860073944;

Arguments<double> arguments() {
  return Arguments<double>()
      .uniform(0, 0.1, 10'000)
      .uniform(0, 3, 10'000)
      .uniform(3, 711, 10'000)
      .uniform(660, 711, 2'000)
      .everywhere(2'000)
      .around({669.775390625, 707.7001953125, kLastFinite})
      .specials()
      .bothSigns()
      .shuffled();
}

TEST(Cosh, IsAccurate) {
  expectTiersAccurate(own_kpls_dCosh_R5_ttab, coshq, arguments(), {kBoundHA, kBoundHA, kBoundHA});
}

TEST(Sinh, IsAccurate) {
  // The last slot is held to 4.5 ulp here, far tighter than kBoundEP.
  expectTiersAccurate(own_kpls_dSinh_R5_ttab, sinhq, arguments(), {kBoundLA, kBoundHA, kBoundLA});
}

TEST(Cosh, WarnsOnlyWhenAFiniteArgumentOverflows) {
  // Cosh is even, so both signs of an argument overflow to plus infinity.
  expectCases<double>(j5_kplsCosh_64f_A53, {
                                               {-0.0, 1},
                                               {1, 1.5430806348152437},
                                               {707.7001953125, 1.1201074103064553e307},
                                               {kLastFinite, 1.7976931348621744e308},
                                               {kFirstInfinite, kInf, kplStatusOverflow},
                                               {-kFirstInfinite, kInf, kplStatusOverflow},
                                               {-kInf, kInf},
                                               {kNan<double>, kNan<double>},
                                           });
}

TEST(Sinh, WarnsOnlyWhenAFiniteArgumentOverflows) {
  for (const auto kernel : {j5_kplsSinh_64f_A53, own_kpls_dSinh_R5LAynn}) {
    // Sinh is odd: the sign survives in zeros, in the smallest subnormal and in overflowed
    // results.
    expectCases<double>(kernel, {
                                    {-0.0, -0.0},
                                    {0x1p-1074, 0x1p-1074},
                                    {-kLastFinite, -1.7976931348621744e308},
                                    {kFirstInfinite, kInf, kplStatusOverflow},
                                    {-800, -kInf, kplStatusOverflow},
                                    {-kInf, -kInf},
                                    {kNan<double>, kNan<double>},
                                });
  }
}

}  // namespace
}  // namespace kpl::math
