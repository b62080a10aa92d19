/*
 * Checks the magnitude of double-precision complex numbers against hypotq over a wide field of
 * sizes, ratios and special values, then pins a few results to the bit.
 */
#include "fixture.h"

namespace kpl::math {
namespace {

TEST(ComplexMagnitude, IsAccurateAtEverySizeAndRatio) {
  // Parts of like size within and beyond the vector path's band, at ratios down to 2^-60, and every pair of specials.
  const std::vector<double> sizes =
      Arguments<double>().binades(0x1p-36, 0x1p36, 20'000).everywhere(20'000).bothSigns().shuffled();
  const std::vector<double> ratios =
      Arguments<double>(2).binades(0x1p-9, 0x1p9, 900).binades(0x1p-60, 1, 99).bothSigns();
  const std::vector<double> specials = Arguments<double>().specials().bothSigns();
  std::vector<Kpl64fc> z;
  // There are far more sizes than ratios, so the index wraps and each ratio meets many different
  // sizes. Products that overflow are welcome, since hypotq sees the same infinite part.
  for (size_t i = 0; i < sizes.size(); ++i) z.push_back({sizes[i], sizes[i] * ratios[i % ratios.size()]});
  for (const double re : specials) {
    for (const double im : specials) z.push_back({re, im});
  }

  std::vector<double> y(z.size());
  EXPECT_EQ(j5_kplsAbs_64fc_A50(z.data(), y.data(), int(z.size())), kplStatusOk);
  expectWithin(
      kBoundHA, y, [&](size_t i) { return hypotq(z[i].re, z[i].im); },
      [&](size_t i) { return describe(z[i].re) + ", " + describe(z[i].im); });
}

TEST(ComplexMagnitude, GivesKnownBits) {
  // Squaring 1e300 would overflow and squaring 1e-200 would give 0, so these rows fail if the
  // parts are not scaled first.
  const std::pair<Kpl64fc, double> cases[] = {
      {{3, -4}, 5},
      {{1e9, 1}, 1e9},
      {{1, 1e20}, 1e20},
      {{1e300, 1e300}, 1.4142135623730952e300},
      {{1e-200, 1e-200}, 1.414213562373095e-200},
      {{5e-324, 0}, 5e-324},
  };
  for (const auto& [z, expected] : cases) {
    double y = 0;
    EXPECT_EQ(j5_kplsAbs_64fc_A50(&z, &y, 1), kplStatusOk);
    EXPECT_TRUE(isExactly(y, expected));
  }
}

}  // namespace
}  // namespace kpl::math
