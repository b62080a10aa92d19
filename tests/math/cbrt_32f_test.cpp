/*
 * Holds the single-precision cube roots to their bounds and pins results by which the tiers can be
 * told apart.
 */
#include "fixture.h"

namespace kpl::math {
namespace {

TEST(CbrtOfFloats, KernelsKeepTheirBounds) {
  const auto x = Arguments<float>().everywhere(20000).around({1, 2, 4, 8}).specials().bothSigns().shuffled();
  expectTiersAccurate(own_kpls_sCbrt_R5_ttab, cbrtq, x, {kBoundLA, kBoundTightHA, kBoundEP<float>});
}

TEST(CbrtOfFloats, TiersGiveTheirOwnBits) {
  const float largest = Limits<float>::max();
  expectCases<float>(own_kpls_sCbrt_R5HAynn, {{8, 2}, {-27, -3}, {1, 1}, {largest, 6981463572480.0f}});
  // For -27 this kernel is two units in the last place off, within its bound of 4.5.
  expectCases<float>(j5_kplsCbrt_32f_A21, {{8, 2}, {-27, -2.9999995f}, {1, 1}, {largest, 6981464096768.0f}});
  expectCases<float>(own_kpls_sCbrt_R5EPnnn,
                     {{8, 2.0000534f}, {-27, -3.0000281f}, {largest, 6981511282688.0f}, {0x1p-149f, 1.1190347e-15f}});
}

}  // namespace
}  // namespace kpl::math
