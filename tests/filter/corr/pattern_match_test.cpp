#include <kpl/filter/pattern_match.h>

#include <bit>

#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {
namespace {

TEST(PatternMatch, CountsTheDifferingBitsOfEveryPair) {
  for (const int size : {1, 7, 8, 15, 16, 31, 33, 64, 100, 255}) {
    const int srcStep = size + 3, patternStep = 1;
    const auto src = edgyValues<Kpl8u>(2 * srcStep + size), patterns = edgyValues<Kpl8u>(patternStep + size, 2);
    std::vector<Kpl16u> expected(6);
    for (int k = 0; k < 6; ++k) {
      for (int i = 0; i < size; ++i)
        expected[k] += std::popcount<Kpl8u>(patterns[k / 3 * patternStep + i] ^ src[k % 3 * srcStep + i]);
    }
    const Guarded<Kpl16u> dst(6, size % 3 - 1);
    ASSERT_EQ(kplsPatternMatch_8u16u(Guarded(src), srcStep, 3, Guarded(patterns), patternStep, 2, size, dst, size % 3,
                                     Guarded(4)),
              kplStatusOk);
    EXPECT_EQ(dst.values(), expected) << size;
  }
}

TEST(PatternMatch, LongRowsSaturate) {
  const std::vector<Kpl8u> zeros(65535), ones(65535, 0xFF);
  for (const int size : {15, 8191, 8192, 65535}) {
    Kpl16u distance = 0;
    EXPECT_EQ(kplsPatternMatch_8u16u(zeros.data(), 1, 1, ones.data(), 1, 1, size, &distance, 0, Guarded(4)),
              kplStatusOk);
    EXPECT_EQ(distance, std::min(8 * size, 65535));
  }
}

TEST(PatternMatch, BadArguments) {
  const Guarded row(4);
  const Guarded<Kpl16u> dst(1);
  EXPECT_EQ(kplsPatternMatch_8u16u(row, 0, 1, row, 1, 1, 4, dst, 0, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsPatternMatch_8u16u(row, 0, 0, row, 1, 1, 4, dst, 0, row), kplStatusStep);
  EXPECT_EQ(kplsPatternMatch_8u16u(row, 1, 1, row, 1, 1, 65536, dst, 7, row), kplStatusSize);
  EXPECT_EQ(kplsPatternMatch_8u16u(row, 1, 1, row, 1, 1, 4, dst, -1, row), kplStatusBadArgument);
  EXPECT_TRUE(dst.untouched());

  int size = 0;
  EXPECT_EQ(kplsPatternMatchGetBufferSize(0, 1, 1, 3, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsPatternMatchGetBufferSize(0, 1, 1, 3, &size), kplStatusSize);
  EXPECT_EQ(kplsPatternMatchGetBufferSize(1, 1, 1, 3, &size), kplStatusBadArgument);
  EXPECT_EQ(kplsPatternMatchGetBufferSize(1, 1, 1, 2, &size), kplStatusOk);
  EXPECT_EQ(size, 4);
}

}  // namespace
}  // namespace kpl::test
