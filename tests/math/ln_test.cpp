/*
 * Tests the natural logarithm for accuracy, for the bits of single tiers and for its answers
 * outside the domain. Arguments near 1 get extra weight, because the logarithm goes through zero
 * there and a small absolute error becomes a large one in ulp.
 */
#include "fixture.h"

namespace kpl::math {
namespace {

TEST(Ln, FloatKernelsKeepTheirBounds) {
  const auto x = Arguments<float>()
                     .specials()
                     .bothSigns()
                     .everywhere(20000)
                     .uniform(0.3f, 3, 30000)
                     .around({2.0f / 3, 1, 4.0f / 3}, 50)
                     .shuffled();
  expectTiersAccurate(own_kpls_sLn_R5_ttab, logq, x, {kBoundLA, kBoundHA, kBoundEP<float>});
}

TEST(Ln, DoubleKernelKeepsItsBounds) {
  expectAccurate(j5_kplsLn_64f_A53, logq,
                 Arguments<double>()
                     .specials()
                     .bothSigns()
                     .everywhere(20000)
                     .uniform(0.4, 0.99, 10000)
                     .uniform(1.01, 2.5, 10000)
                     .shuffled(),
                 kBoundHA);
  // Close to 1 the bound is 2.5 ulp instead of 1, which is why the uniform ranges above leave out
  // 0.99 to 1.01.
  expectAccurate(j5_kplsLn_64f_A50, logq, Arguments<double>().uniform(0.99, 1.01, 20000).around({1}, 50), 2.5);
}

TEST(Ln, TiersGiveTheirOwnBits) {
  expectCases<float>(
      j5_kplsLn_32f_A21,
      {{10, 0x1.26bb1cp1f}, {3, 0x1.193ea8p0f}, {2.0f / 3, -0x1.9f3238p-2f}, {0x1p-149f, -0x1.9d1dap6f}});
  expectCases<float>(own_kpls_sLn_R5HAynn,
                     {{10, 0x1.26bb1cp1f}, {2.0f / 3, -0x1.9f323cp-2f}, {0x1p-126f, -0x1.5d58ap6f}});
  expectCases<float>(own_kpls_sLn_R5EPnnn, {{10, 0x1.26ba64p1f}, {3, 0x1.193cc6p0f}, {2.0f / 3, -0x1.9f2798p-2f}});
  expectCases<double>(j5_kplsLn_64f_A50, {{10, 0x1.26bb1bbb55516p1},
                                          {1.75, 0x1.1e85f5e7040dp-1},
                                          {0x1p-1074, -0x1.74385446d71c3p9},
                                          {0x1p-1023, -0x1.628b76e3a7b61p9}});
}

// Expects a warning for zeros and negative numbers, but none for a NaN, whatever its sign.
template <class T>
void expectWarningsOutsideTheDomain(UnaryKernel<T>* kernel) {
  // The sign matters: isExactly accepts any NaN where kNan is expected, but compares the negated
  // one bit by bit.
  const T defaultNan = -kNan<T>;
  // The pattern after infinity is a NaN with its quiet bit clear. In float, 0xFF800001 goes in and
  // 0xFFC00001 must come out: quieted, with sign and payload kept.
  const T signalling = fromBits(bits(kInfinity<T>) + 1);
  expectCases<T>(kernel, {{0, -INFINITY, kplStatusSingularity},
                          {-0.0, -INFINITY, kplStatusSingularity},
                          {-1, defaultNan, kplStatusDomain},
                          {-INFINITY, defaultNan, kplStatusDomain},
                          {-Limits<T>::denorm_min(), defaultNan, kplStatusDomain},
                          {INFINITY, INFINITY},
                          {-signalling, fromBits(bits(defaultNan) + 1)}});
}

TEST(Ln, ZeroAndNegativeArgumentsWarn) {
  expectWarningsOutsideTheDomain(j5_kplsLn_32f_A21);
  expectWarningsOutsideTheDomain(j5_kplsLn_64f_A50);
}

}  // namespace
}  // namespace kpl::math
