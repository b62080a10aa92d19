/*
 * Tests the exponential in both precisions, accuracy first and then the exact arguments at which
 * warnings begin. The two need separate tests because expectAccurate accepts any status not below
 * kplStatusOk, while expectCases demands a particular one.
 */
#include "fixture.h"

namespace kpl::math {
namespace {

TEST(Exp, FloatKernelsKeepTheirBounds) {
  // The three points lie where results turn subnormal, overflow and vanish. They come before
  // bothSigns, so the negative side gets them too.
  const auto x = Arguments<float>()
                     .uniform(0, 105, 20000)
                     .binades(1e-10f, 100, 5000)
                     .everywhere(200)
                     .specials()
                     .around({87.33654f, 88.72283f, 103.972076f})
                     .bothSigns()
                     .shuffled();
  expectTiersAccurate(own_kpls_sExp_R5_ttab, expq, x, {kBoundLA, kBoundTightHA, kBoundEP<float>});
}

TEST(Exp, FloatWarningsBeginAtTheEndsOfTheNormalRange) {
  for (const auto kernel : own_kpls_sExp_R5_ttab) {
    // A result of infinity or zero warns when a finite argument caused it; infinite arguments give
    // the same values with kplStatusOk.
    expectCases<float>(kernel, {{-0.0f, 1},
                                {1e-45f, 1},
                                {88.72283935546875f, INFINITY, kplStatusOverflow},
                                {-103.97207641601562f, 0x1p-149f, kplStatusUnderflow},
                                {-103.97208404541016f, 0, kplStatusUnderflow},
                                {INFINITY, INFINITY},
                                {-INFINITY, 0},
                                {NAN, NAN}});
    // The first two are the outermost arguments with normal results. The third is the float next
    // to the second, and adding it alone turns the status into an underflow.
    float x[] = {88.72283172607422f, -87.33654022216797f, -87.3365478515625f}, y[3];
    EXPECT_EQ(kernel(x, y, 2), kplStatusOk);
    EXPECT_EQ(kernel(x, y, 3), kplStatusUnderflow);
  }
  expectCases<float>(j5_kplsExp_32f_A21,
                     {{87.33654022216797f, 8.507020636445215e37f}, {-87.33654022216797f, 1.175499675756452e-38f}});
}

TEST(Exp, DoubleKernelsKeepTheirBounds) {
  const auto x = Arguments<double>()
                     .uniform(0, 750, 20000)
                     .uniform(708, 717, 2000)
                     .binades(1e-18, 700, 5000)
                     .everywhere(200)
                     .specials()
                     .around({708.39599609375, 708.3964185322641, 709.782712893384, 745.1332191019411})
                     .bothSigns()
                     .shuffled();
  expectTiersAccurate(own_kpls_dExp_R5_ttab, expq, x, {kBoundLA, kBoundTightHA, kBoundEP<double>});
}

TEST(Exp, DoubleWarningsBeginAtTheEndsOfTheNormalRange) {
  // At -708.3964185322641 the result still lies just above the smallest normal number,
  // 2.2250738585072014e-308, so there is no warning; -708.4 falls below it and warns though its
  // result is not zero.
  expectCases<double>(j5_kplsExp_64f_A50, {{-0.0, 1},
                                           {709.782712893384, 1.7976931348622732e308},
                                           {709.7827128933841, INFINITY, kplStatusOverflow},
                                           {-708.3964185322641, 2.2250738585072626e-308},
                                           {-708.4, 2.217119081664265e-308, kplStatusUnderflow},
                                           {-745.1332191019411, 0x1p-1074, kplStatusUnderflow},
                                           {-745.1332191019412, 0, kplStatusUnderflow},
                                           {INFINITY, INFINITY},
                                           {-INFINITY, 0},
                                           {NAN, NAN}});
}

}  // namespace
}  // namespace kpl::math
