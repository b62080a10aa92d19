/*
 * Checks the linear ramp and the quadratic chirp against their formulas for integer and
 * floating-point elements. The broad ramp test uses exactly representable sums, so it covers
 * rounding, saturation and array placement without depending on the order of additions. Smaller
 * tests then pin what it leaves out: ties at slope zero, very steep slopes, the grouping of float
 * additions and the floating-point exception flags.
 */
#include <kpl/gen/jaehne.h>
#include <kpl/gen/ramp.h>

#include <cfenv>

#include "support/calls.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

/// Every sum here is exact, so the order of the additions does not show.
template <class T, class Real>
void expectRamp(KplStatus ramp(T*, int, Real, Real)) {
  // For integer types the offsets start on either side of both limits, so ramps enter and leave
  // the saturated range.
  const Real low = std::integral<T> ? kMin<T> : -100.0, high = std::integral<T> ? kMax<T> : 100.0;
  for (const Real offset : {Real{2.5}, low - 10.25f, low + 20, high - 30.5f, high + 7}) {
    for (const Real slope : {1.0, -1.0, 0.25, -2.75, 100.0, -1000.0}) {
      for (const int len : {1, 7, 16, 35, 150}) {
        for (const Placement placement : kPlacements) {
          const auto formula = [=](int i) { return nearest<T>(offset + 1.0L * slope * i); };
          ASSERT_TRUE(follows(generated(ramp, len, placement, offset, slope), formula, 0)) << offset << ", " << slope;
        }
      }
    }
  }
  EXPECT_EQ(ramp(nullptr, 0, 0, 1), kplStatusNullPointer);
  EXPECT_EQ(ramp(Guarded<T>(1), 0, 0, 1), kplStatusSize);
  // This is a plain if, so the block must also compile for floating-point T.
  if (std::integral<T>) {
    // A NaN offset gives zeros with or without a slope, while infinite or huge offsets saturate.
    for (const Real slope : {0, 1}) EXPECT_TRUE(identical(generated(ramp, 40, 0, NAN, slope), std::vector<T>(40)));
    EXPECT_TRUE(identical(generated(ramp, 40, 0, INFINITY, -1), std::vector<T>(40, kMax<T>)));
    EXPECT_TRUE(identical(generated(ramp, 40, 0, -1e30, 1e-40), std::vector<T>(40, kMin<T>)));
  }
}

TEST(Ramp, RoundsAndSaturates) {
  expectRamp(kplsVectorSlope_8u);
  expectRamp(kplsVectorSlope_16u);
  expectRamp(kplsVectorSlope_16s);
  expectRamp(kplsVectorSlope_32u);
  expectRamp(kplsVectorSlope_32s);
  expectRamp(kplsVectorSlope_32f);
  expectRamp(kplsVectorSlope_64f);
}

TEST(Ramp, SlopeZeroRoundsHalfAway) {
  EXPECT_TRUE(identical(generated(kplsVectorSlope_8u, 2, kAtEnd, 2.5, 0), {3, 3}));
  EXPECT_TRUE(identical(generated(kplsVectorSlope_32s, 2, kAtEnd, -2.5, 0), {-3, -3}));
}

TEST(Ramp, SteepSlopesKeepTheElementsInRange) {
  EXPECT_TRUE(identical(generated(kplsVectorSlope_32u, 2, kAtEnd, 5, 1e9), {5, 1000000005}));
  // Only the stored element is clamped: the ramp itself goes on from -999999990, so the second
  // element is 10 and not 1000000000.
  EXPECT_TRUE(identical(generated(kplsVectorSlope_32u, 3, kAtEnd, -999999990, 1e9), {0, 10, 1000000010}));
  EXPECT_TRUE(identical(generated(kplsVectorSlope_8u, 2, kAtEnd, 100, 1e10), {100, 255}));
}

TEST(Ramp, AddsInLanesFromTheFirstBoundary) {
  const float offset = 0.3f, s = 0.1f;
  const auto y = generated(kplsVectorSlope_32f, 36, 8, offset, s);
  EXPECT_EQ(y[1], s + offset);
  // Placement 8 leaves two floats before the next 16-byte boundary, and blocks of 16 follow.
  // Element 25 is thus lane 7 of the second block: 2 + 7 steps, the offset, then 16 steps more.
  // The sums are grouped like the additions in the ramp, since another grouping may round
  // differently.
  EXPECT_EQ(y[2 + 16 + 7], 3 * s + s + s + 4 * s + offset + 16 * s);
  EXPECT_EQ(y[35], s + s + offset + 16 * s + 16 * s + s);
}

TEST(Ramp, UnsignedWordsHideTheInvalidFlag) {
  Kpl32u dst[20];
  // Converting NaN or an out-of-range value normally raises the invalid flag, so the flags are
  // cleared first and only the flag is checked, not the output.
  std::feclearexcept(FE_ALL_EXCEPT);
  kplsVectorSlope_32u(dst, 20, -1e12, -1e12);
  kplsVectorSlope_32u(dst, 20, NAN, 1);
  EXPECT_FALSE(std::fetestexcept(FE_INVALID));
}

template <class T>
void expectJaehne(KplStatus jaehne(T*, int, T), std::type_identity_t<T> magn, double tolerance) {
  for (const int len : {1, 2, 7, 256, 601}) {
    const auto formula = [=](int n) {
      // Unsigned types are lifted by the magnitude, so the wave spans 0 to 2 * magn and may
      // saturate. With magn 200 and len 2, element 1 is 200 * 1.707 = 341, stored as 255 in a
      // byte.
      return nearest<T>(magn * (std::is_unsigned_v<T> + std::sin(kPi * n * n / 2 / len)));
    };
    EXPECT_TRUE(follows(generated(jaehne, len, len % 3 - 1, magn), formula, tolerance));
  }
  Guarded<T> dst(2);
  EXPECT_EQ(jaehne(nullptr, 0, -1), kplStatusNullPointer);
  EXPECT_EQ(jaehne(dst, 0, -1), kplStatusSize);
  // For unsigned types -1 converts to the largest value, which is a valid magnitude.
  EXPECT_EQ(jaehne(dst, 2, -1), std::is_unsigned_v<T> ? kplStatusOk : kplStatusJaehneMagn);
}

TEST(Jaehne, FollowsTheChirp) {
  expectJaehne(kplsVectorJaehne_8u, 200, 1);
  expectJaehne(kplsVectorJaehne_16u, 40000, 8);
  expectJaehne(kplsVectorJaehne_16s, 3000, 1);
  expectJaehne(kplsVectorJaehne_32s, 1000000, 0);
  expectJaehne(kplsVectorJaehne_32f, 3, 6e-4);
  expectJaehne(kplsVectorJaehne_64f, 3, 1e-12);
}

}  // namespace
}  // namespace kpl::test
