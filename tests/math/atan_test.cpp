/*
 * Holds the arctangent kernels of one and two arguments to their ulp bounds against quadruple
 * precision, and pins chosen results to the bit. One-argument kernels go through the fixture's
 * helpers, which also repeat the work in short calls in place. Those helpers take a single input
 * array, so the two-argument tests use expectAngles instead.
 */
#include "fixture.h"

namespace kpl::math {
namespace {

TEST(Atan, FloatKernelsKeepTheirBounds) {
  const auto x = Arguments<float>()
                     .uniform(0, 4, 20000)
                     .binades(1e-4f, 1e8f, 5000)
                     .everywhere(2000)
                     .around({0.375f, 0.72f, 1, 1.75f, 2.6875f, 0x1p-125f, 0x1p123f})
                     .specials()
                     .bothSigns()
                     .shuffled();
  // The bounds are indexed by tier, so their order must match the slots of the table.
  expectTiersAccurate(own_kpls_sAtan_R5_ttab, atanq, x, {kBoundLA, kBoundHA, kBoundEP<float>});
  expectCases<float>(j5_kplsAtan_32f_A21, {{-INFINITY, -0x1.921fb6p0f}, {0x1p-149f, 0x1p-149f}, {NAN, NAN}});
}

TEST(Atan, DoubleKernelsKeepTheirBounds) {
  const auto x = Arguments<double>()
                     .uniform(0, 4, 20000)
                     .binades(1e-10, 1e40, 5000)
                     .everywhere(2000)
                     .around({0.4375002384185791, 1, 2.437501907348633, 0x1p-1020, 0x1p126, 0x1p993})
                     .specials()
                     .bothSigns()
                     .shuffled();
  expectAccurate(j5_kplsAtan_64f_A50, atanq, x, kBoundHA);
  expectAccurate(own_kpls_dAtan_R5_ttab[kEP], atanq, x, kBoundEP<double>);
  expectCases<double>(own_kpls_dAtan_R5_ttab[kHA],
                      {{1, 0x1.921fb54442d18p-1}, {0.5, 0x1.dac670561bb4fp-2}, {-INFINITY, -0x1.921fb54442d18p0}});
}

TEST(Atan, ANanKeepsItsPayloadInBlocksAndTail) {
  // The payload 1 sets this apart from the default NaN. A kernel that returned a fresh NaN would
  // pass isnan but fail the comparison of bits.
  const double nan = fromBits(bits(kNan<double>) | 1);
  for (auto* kernel : own_kpls_dAtan_R5_ttab) {
    // Eleven is odd, so blocks of 2, 4 or 8 leave a remainder.
    std::vector<double> x(11, nan);
    kernel(x.data(), x.data(), int(x.size()));
    for (const double y : x) EXPECT_EQ(bits(y), bits(nan));
  }
}

void expectAngles(BinaryKernel<float>* kernel, const std::vector<float>& y, const std::vector<float>& x, double bound) {
  // The kernel overwrites its second operand here, which tests work in place; the reference still
  // reads the untouched x.
  std::vector<float> angle = x;
  ASSERT_EQ(kernel(y.data(), angle.data(), angle.data(), int(y.size())), kplStatusOk);
  expectWithin(
      bound, angle, [&](size_t i) { return atan2q(y[i], x[i]); },
      [&](size_t i) { return describe(y[i]) + ", " + describe(x[i]); });
}

TEST(Atan2, KernelsKeepTheirBounds) {
  const auto coordinates = [](unsigned seed) {
    return Arguments<float>(seed).uniform(0, 1, 20000).everywhere(5000).bothSigns().shuffled();
  };
  // With equal seeds y would equal x, and every ratio would be 1.
  const auto y = coordinates(1), x = coordinates(2);
  expectAngles(j5_kplsAtan2_32f_A21, y, x, kBoundLA);
  expectAngles(own_kpls_sAtan2_R5_ttab[kHA], y, x, kBoundHA);
  expectAngles(own_kpls_sAtan2_R5_ttab[kEP], y, x, kBoundEP<float>);
}

TEST(Atan2, AxesAndRareCasesAreCorrectlyRoundedInEveryTier) {
  const auto rare = Arguments<float>().binades(0x1p-149f, 0x1p-126f, 15).binades(0x1p123f, 0x1p127f, 10).bothSigns();
  const auto partners = Arguments<float>(2).everywhere(60).specials().bothSigns();
  std::vector<float> y, x;
  for (const float a : partners) {
    // The explicit vector gives the braced list its element type.
    for (const auto& others : {std::vector<float>(rare), {0, -0.0f, INFINITY, -INFINITY, NAN}}) {
      for (const float b : others) {
        // Each pair enters in both orders, so rare values serve as numerator and as denominator.
        y.insert(y.end(), {a, b});
        x.insert(x.end(), {b, a});
      }
    }
  }
  for (const auto kernel : own_kpls_sAtan2_R5_ttab) expectAngles(kernel, y, x, 0.500001);
}

TEST(Atan2, TiersGiveTheirOwnBits) {
  const float y[] = {1, 1, 3, std::nanf("1")}, x[] = {1, -1, 4, std::nanf("2")};
  std::array<uint32_t, 4> angle;
  own_kpls_sAtan2_R5HAynn(y, x, reinterpret_cast<float*>(angle.data()), 4);
  // Two NaNs meet in the last element, and the payload of y wins: 1, not 2.
  EXPECT_EQ(angle, (std::array<uint32_t, 4>{0x3F490FDB, 0x4016CBE4, 0x3F24BC7D, 0x7FC00001}));
  own_kpls_sAtan2_R5LAynn(y, x, reinterpret_cast<float*>(angle.data()), 4);
  EXPECT_EQ(angle, (std::array<uint32_t, 4>{0x3F490FDA, 0x4016CBE4, 0x3F24BC7D, 0x7FC00001}));
}

}  // namespace
}  // namespace kpl::math
