
/*
 * Tests powers of an array of bases with one common exponent. Some exponents, such as small
 * integers, halves and thirds, have short cuts with error bounds and special cases of their own,
 * so they are tested apart from the general path. withExponent binds the exponent so that the
 * fixture's helpers for unary kernels apply, and exactPower supplies the matching reference. The
 * last tests cover argument checks and a caller that flushes subnormal numbers.
 */
#include "core/fp_mode.h"
#include "fixture.h"

namespace kpl::math {
namespace {

constexpr double kInf = kInfinity<double>;
constexpr double kBoundPowerHA = 1.5;
// Wider than kBoundLA, for short cuts that multiply repeatedly and round at each step.
constexpr double kBoundProducts = 8;

auto withExponent(Tier tier, double y) {
  return [=](const double* pSrc, double* pDst, int len) { return own_kpls_dPowx_R5_ttab[tier](pSrc, y, pDst, len); };
}

/// The exact power, but +0 in the band where a negative result loses its sign as it underflows.
auto exactPower(double y) {
  return [y](Quad x) {
    const Quad power = powq(x, y);
    // The band runs from -2^-1075 to -2^-1084. So (-2)^-1077 counts as +0, while (-2)^-1085 lies
    // beyond it and stays -0. Without this the accuracy tests would fail, since ulpError takes a
    // zero of the wrong sign for an infinite error.
    return power >= -Quad(0x1p-1074) / 2 && power <= -Quad(0x1p-1074) / 1024 ? 0 : power;
  };
}

/// Bases whose powers spread over the whole range and somewhat beyond it, and others from everywhere.
Arguments<double> basesFor(double y) {
  // Powers should reach 2^1090 and 2^-1090, past both ends of the double range. For y = 2.5 that
  // takes bases from 2^-436 to 2^436. A tiny exponent such as 1e-20 would need impossible bases,
  // so the reach stops at 1023.
  const double reach = std::min(1090 / std::abs(y), 1023.0);
  return Arguments<double>()
      .binades(std::exp2(-reach), std::exp2(reach), 2'500)
      .uniform(0.99, 1.01, 300)
      .everywhere(200)
      .around({1})
      .specials()
      .bothSigns()
      .shuffled();
}

TEST(Power, GeneralExponentsAreAccurate) {
  // The bases have both signs, so the kind of exponent matters: odd integers such as -11 keep the
  // sign of the base, even ones such as 10 drop it, and fractions make negative bases a domain
  // error.
  for (const double y : {0.3, -0.75, 1.0000001, 2.5, 10.0, -11.0, 77.7, -3001.0, 123456.789, 1e9 + 1, -3e15, 1e-20}) {
    const std::vector<double> x = basesFor(y);
    SCOPED_TRACE(y);
    expectAccurate(withExponent(kHA, y), exactPower(y), x, kBoundPowerHA);
    expectAccurate(withExponent(kLA, y), exactPower(y), x, kBoundLA);
    expectAccurate(withExponent(kEP, y), exactPower(y), x, kBoundEP<double>);
  }
}

TEST(Power, ShortCutsAreAccurate) {
  // Bases within 2^-100 and 2^100 keep even the ninth power within 2^900, so overflow plays no
  // part here.
  const std::vector<double> x = Arguments<double>().binades(0x1p-100, 0x1p100, 2'000);
  for (const double y :
       {0., 1., 2., 3., 4., 5., 6., 7., 8., 9., -1., -2., -3., -4., 0.5, -0.5, 1.5, 1. / 3, -1. / 3, 2. / 3}) {
    SCOPED_TRACE(y);
    expectAccurate(withExponent(kHA, y), exactPower(y), x, kBoundPowerHA);
    expectAccurate(withExponent(kLA, y), exactPower(y), x, y >= 3 || y <= -2 ? kBoundProducts : kBoundLA);
    expectAccurate(withExponent(kEP, y), exactPower(y), x, kBoundEP<double>);
  }
}

struct PowerCase {
  double x;
  double y;
  double expected;
  KplStatus status = kplStatusOk;
};

// Runs each case in each tier given. The trace names the slot and the exponent, because
// expectCases reports only the base.
void expectPowers(std::initializer_list<Tier> tiers, std::initializer_list<PowerCase> cases) {
  for (const Tier tier : tiers) {
    for (const auto& [x, y, expected, status] : cases) {
      SCOPED_TRACE("slot " + std::to_string(tier) + ", exponent " + describe(y));
      expectCases<double>(withExponent(tier, y), {{x, expected, status}});
    }
  }
}

TEST(Power, VectorPathsGiveKnownBits) {
  expectPowers({kHA}, {
                          {10, 0.3, 0x1.fec982d5bb8afp0},
                          {3, 2.5, 0x1.f2d4a4563564p3},
                          {1.5, 100, 0x1.69194f299cddap58},
                          {0.1, 7.7, 0x1.56c8908ba5ed6p-26},
                          {7, -0.25, 0x1.3ac58345c9b0bp-1},
                          {2, 1021.999, 0x1.ffa52de61c1b3p1021},
                          {0x1p-1022, 0.75, 0x1.6a09e667f3bcdp-767},
                      });
  // These inputs also appear in the HA list; the last two differ there in their final digits,
  // which tells the tiers apart.
  expectPowers({kLA},
               {{10, 0.3, 0x1.fec982d5bb8afp0}, {3, 2.5, 0x1.f2d4a4563563fp3}, {1.5, 100, 0x1.69194f299cddbp58}});
  expectPowers({kEP}, {{2, 0.1, 0x1.125fbeeb8886p0}, {4, 0.25, 0x1.6a09e63c75876p0}, {2, -7, 0x1.0000000000003p-7}});
  expectPowers({kLA, kHA, kEP}, {{2, 10, 1024}, {1, 1e300, 1}});
}

TEST(Power, SpecialOperands) {
  constexpr double kNotANumber = kNan<double>;
  // An overflow such as 2^1024 returns infinity with kplStatusOk. Zero to a negative power is a
  // domain error on this path, whereas the short cuts for -1 and -0.5 report a singularity. 2^53 -
  // 1 is the largest odd double, so -1 keeps its sign there; 1e300 is an even integer and gives 1.
  expectPowers({kLA, kHA, kEP}, {
                                    {1, kNotANumber, 1},
                                    {2, kNotANumber, kNotANumber},
                                    {kNotANumber, 2.5, kNotANumber},
                                    {0, -2.5, kInf, kplStatusDomain},
                                    {-0.0, -11, -kInf, kplStatusDomain},
                                    {0, -kInf, kInf, kplStatusDomain},
                                    {-0.0, 11, -0.0},
                                    {-0.0, kInf, 0},
                                    {-2, 2.5, kNotANumber, kplStatusDomain},
                                    {-1, 2.5, kNotANumber, kplStatusDomain},
                                    {-1, -kInf, 1},
                                    {-1, 0x1p53 - 1, -1},
                                    {-1, 1e300, 1},
                                    {-8, 3, -512},
                                    {0.5, kInf, 0},
                                    {-0.5, -kInf, kInf},
                                    {-2, kInf, kInf},
                                    {2, -kInf, 0},
                                    {-kInf, 11, -kInf},
                                    {-kInf, -11, -0.0},
                                    {-kInf, 2.5, kInf},
                                    {2, 1022, 0x1p1022},
                                    {2, 1024, kInf},
                                    {0.5, 1074, 0x1p-1074},
                                    {-2, -1077, 0},
                                    {-2, -1085, -0.0},
                                    {0.999, 1e308, 0},
                                    {0.999, -1e308, kInf},
                                    {1e-310, 1e-300, 1},
                                });
}

TEST(Power, ShortCutsKeepTheirOwnSpecialCases) {
  // A signalling NaN. Where it is also the expected result, isExactly demands the same bits, so
  // the kernel must return it without quieting it.
  constexpr double kSignalling = fromBits(uint64_t{0x7FF0000000000001});
  expectPowers({kLA, kHA, kEP}, {
                                    {kSignalling, -0.0, 1},
                                    {kSignalling, 1, kSignalling},
                                    {1e200, 2, kInf},
                                    {-0.0, 0.5, -0.0},
                                    {-kInf, 0.5, kNan<double>, kplStatusDomain},
                                    {0, -1, kInf, kplStatusSingularity},
                                    {0, -0.5, kInf, kplStatusSingularity},
                                    {kSignalling, 1.5, kSignalling},
                                });
  expectPowers({kLA, kEP},
               {{1.1, 4, 1.1 * 1.1 * 1.1 * 1.1}, {1e200, -2, 0}, {-1e-200, -3, -kInf, kplStatusSingularity}});
  // A negative base has a cube root only if the exponent is exactly the double nearest to a third.
  // The next double up, in the last row, is an ordinary fraction and a domain error.
  expectPowers({kEP}, {{-8, 1.0 / 3, -2},
                       {-8, -1.0 / 3, -0.49999999999999983},
                       {-8, 2.0 / 3, 4.000000006589743},
                       {-8, 0x1.5555555555556p-2, kNan<double>, kplStatusDomain}});
}

TEST(Power, EveryPathChecksTheLengthAndThenThePointers) {
  double x = 2;
  for (const auto kernel : own_kpls_dPowx_R5_ttab) {
    // The first four exponents take short cuts and 2.5 the general path; each must make the checks
    // itself.
    for (const double y : {0.0, 1.0, -2.0, 0.5, 2.5}) {
      EXPECT_EQ(kernel(nullptr, y, nullptr, 0), kplStatusSize);
      EXPECT_EQ(kernel(nullptr, y, &x, 1), kplStatusNullPointer);
      EXPECT_EQ(kernel(&x, y, nullptr, 1), kplStatusNullPointer);
    }
  }
  EXPECT_EQ(x, 2);
}

TEST(Power, SubnormalExponentIsNotZeroForACallerThatFlushes) {
  double x = 0;
  // In this mode a floating-point comparison takes -0x1p-1074 for zero. A kernel that tested its
  // exponent that way would return 1, as for x^0, instead of infinity.
  const MxcsrGuard flushing(mxcsr::kDefault | mxcsr::kFlushToZero | mxcsr::kDenormalsAreZero, mxcsr::kControls);
  const KplStatus status = j5_kplsPowx_64f_A53(&x, -0x1p-1074, &x, 1);
  EXPECT_EQ(status, kplStatusDomain);
  EXPECT_EQ(x, kInf);
}

}  // namespace
}  // namespace kpl::math
