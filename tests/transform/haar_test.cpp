/*
 * Checks the split of a signal into a low and a high half, and the join that reverses it, against
 * arithmetic done pair by pair. Callers of the shared template supply that arithmetic, since
 * floating-point and scaled 16-bit samples differ in it. A last test lets source and destination
 * overlap, which fixes the order in which pairs are read and written.
 */
#include <kpl/transform/haar.h>

#include "support/compare.h"
#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {
namespace {

/// `split` gives (low, high) of a pair of samples and `join` the reverse. The last of an odd length is paired as said.
template <class T>
void expectHaar(auto forward, auto inverse, auto split, auto join, auto lastLow) {
  for (const int len : {1, 2, 3, 7, 8, 16, 17, 35, 401}) {
    const Placement placement = len % 3 == 1 ? 1 : kAtEnd;
    // The low half takes the odd sample: a length of 7 gives 4 low and 3 high. The inverse gets
    // values of its own, not the forward results, so an error in one can't hide one in the other.
    const auto x = edgyValues<T>(len, len), low = edgyValues<T>(len - len / 2, 2), high = edgyValues<T>(len / 2, 3);
    Guarded<T> dstLow(low.size(), placement), dstHigh(high.size()), dst(len, placement);
    ASSERT_EQ(forward(Guarded(x, placement), len, dstLow, dstHigh), kplStatusOk);
    ASSERT_EQ(inverse(Guarded(low), Guarded(high, placement), dst, len), kplStatusOk);
    for (int i = 0; i < len / 2; ++i) {
      const auto [l, h] = split(x[2 * i], x[2 * i + 1]);
      const auto [even, odd] = join(low[i], high[i]);
      ASSERT_TRUE(sameValue(loadOne(dstLow + i), l) && sameValue(loadOne(dstHigh + i), h)) << len << " " << i;
      ASSERT_TRUE(sameValue(loadOne(dst + 2 * i), even) && sameValue(loadOne(dst + 2 * i + 1), odd)) << len << " " << i;
    }
    // The last sample has no partner, so it passes through `lastLow` alone in both directions.
    if (len % 2 == 1) {
      ASSERT_TRUE(sameValue(dstLow.values().back(), lastLow(x.back()))) << len;
      ASSERT_TRUE(sameValue(dst.values().back(), lastLow(low.back()))) << len;
    }
  }
  Guarded<T> data(1);
  EXPECT_EQ(forward(data, 0, data, nullptr), kplStatusNullPointer);
  EXPECT_EQ(inverse(data, nullptr, data, 1), kplStatusNullPointer);
  EXPECT_EQ(forward(data, 0, data, data), kplStatusSize);
  EXPECT_EQ(inverse(data, data, data, kMin<int>), kplStatusSize);
  EXPECT_TRUE(data.untouched());
}

TEST(Haar, FloatingPoint) {
  // The form matters at the ends of the range: for two samples of the greatest value, a + b would
  // overflow, while b - a is 0 and the low result stays finite.
  const auto split = [](auto a, auto b) { return std::pair{a + (b - a) / 2, (b - a) / 2}; };
  const auto join = [](auto low, auto high) { return std::pair{low - high, low + high}; };
  expectHaar<Kpl32f>(kplsWTHaarFwd_32f, kplsWTHaarInv_32f, split, join, std::identity{});
  expectHaar<Kpl64f>(kplsWTHaarFwd_64f, kplsWTHaarInv_64f, split, join, std::identity{});
}

TEST(Haar, IntegersAtEveryRangeOfTheScaleFactor) {
  for (const int factor : {kMin<int>, -17, -16, -15, -3, -2, -1, 0, 1, 2, 7, 15, 16, 17, kMax<int>}) {
    SCOPED_TRACE(factor);
    // Clamping keeps `factor + more` from overflowing at the greatest int. The split passes 1 for
    // `more` to halve its sums; an unpaired last sample is scaled without that.
    const auto scaled = [=](int x, int more = 0) {
      return scaledExactly<Kpl16s>(x, std::clamp(factor, -99, 99) + more);
    };
    expectHaar<Kpl16s>([=](const Kpl16s* pSrc, int len, Kpl16s* pLow,
                           Kpl16s* pHigh) { return kplsWTHaarFwd_16s_Sfs(pSrc, len, pLow, pHigh, factor); },
                       [=](const Kpl16s* pLow, const Kpl16s* pHigh, Kpl16s* pDst, int len) {
                         return kplsWTHaarInv_16s_Sfs(pLow, pHigh, pDst, len, factor);
                       },
                       [=](int a, int b) {
                         return std::pair{scaled(a + b, 1), scaled(b - a, 1)};
                       },
                       [=](int low, int high) {
                         return std::pair{scaled(low - high), scaled(low + high)};
                       },
                       scaled);
  }
}

TEST(Haar, ScaledIntegersTakeOverlappingPairsInOrder) {
  auto data = uniformValues<Kpl16s>(64, -99, 99), expected = data;
  // Pair 2 reads elements 4 and 5, which pairs 0 and 1 have just overwritten with their sums.
  // Taking pairs in any other grouping, such as several loaded at once, would read the old values.
  for (int i = 0; i < 20; ++i) {
    const int a = expected[2 * i], b = expected[2 * i + 1];
    expected[4 + i] = a + b, expected[40 + i] = b - a;
  }
  kplsWTHaarFwd_16s_Sfs(&data[0], 40, &data[4], &data[40], -1);
  EXPECT_EQ(data, expected);

  // Pair 0 writes elements 0 and 1, so pair 1 takes its low value from what pair 0 wrote. Both
  // inputs of a pair are loaded before either result is stored.
  for (int i = 0; i < 20; ++i) {
    const int low = expected[i], high = expected[40 + i];
    expected[2 * i] = scaledExactly<Kpl16s>(low - high, 1), expected[2 * i + 1] = scaledExactly<Kpl16s>(low + high, 1);
  }
  kplsWTHaarInv_16s_Sfs(&data[0], &data[40], &data[0], 40, 1);
  EXPECT_EQ(data, expected);
}

}  // namespace
}  // namespace kpl::test
