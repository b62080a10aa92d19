/*
 * Feeds streams to the top-k functions block by block and compares the resulting list with a full
 * stable sort of the stream. Init must come first; after that the values and indices arrays carry
 * the state from call to call, while the work buffer is new for each block. The hint chooses
 * between two orders, one that ranks NaNs and the sign of zero and one that skips NaNs and treats
 * both zeros as equal.
 */
#include <kpl/stats/top_k.h>

#include <cfenv>

#include "fixture.h"
#include "support/calls.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

// Parallel arrays: place k holds a sample and its position in the whole stream, or -1 where no
// sample has filled the place.
template <class T>
struct List {
  std::vector<T> values;
  std::vector<Kpl64s> indices;
};

/// Passes a stream in blocks of the given lengths, each with a buffer of just the size it asks for.
template <class T>
List<T> topOf(const std::vector<T>& stream, const std::vector<int>& blocks, int dstLen, KplHint hint, int stride = 4) {
  // The concept is a bool used as a tuple index: false picks the 32s function and true the 32f
  // one.
  constexpr auto init = std::get<std::floating_point<T>>(std::pair{&kplsTopKInit_32s, &kplsTopKInit_32f});
  constexpr auto topK = std::get<std::floating_point<T>>(std::pair{&kplsTopK_32s, &kplsTopK_32f});
  Guarded<T> values(dstLen, stride == 4 ? kAtEnd : 1);
  Guarded<Kpl64s> indices(dstLen, stride == 4 ? kAtEnd : 3);
  EXPECT_EQ(init(values, indices, dstLen), kplStatusOk);
  int position = 0;
  for (const int len : blocks) {
    const auto size = sizeFrom<Kpl64s>(kplsTopKGetBufferSize, len, dstLen, kDataType<T>, hint);
    // No gap follows the last sample, so three samples at stride 9 take 22 bytes. Such samples are
    // misaligned, hence storeAs.
    Guarded<> samples((len - 1) * stride + 4), buffer(size, stride == 4 ? kAtEnd : 1);
    for (int i = 0; i < len; ++i) storeAs(samples.data() + i * stride, stream[position + i]);
    EXPECT_EQ(topK(reinterpret_cast<T*>(samples.data()), position, stride, len, values, indices, dstLen, hint, buffer),
              kplStatusOk);
    // The running position makes the reported indices count from the start of the stream, not of
    // the block.
    position += len;
  }
  return {values.values(), indices.values()};
}

template <class T>
void expectTopOfWholeStream(KplHint hint) {
  const auto above = [hint](auto a, auto b) {
    return hint == kplHintAccurate ? ranksBelow(b.first, a.first) : a.first > b.first;
  };
  for (const std::vector<T>& stream : sortInputs<T>(700, true)) {
    for (const int dstLen : {1, 5, 64, 300, 800}) {
      // The list starts with dstLen empty places. They come before the samples and the sort is
      // stable, so a sample that merely equals kMin<T> does not displace one. With 800 places for
      // 700 samples, at least 100 stay empty.
      std::vector<std::pair<T, Kpl64s>> ranking(dstLen, {kMin<T>, -1});
      for (int i = 0; i < 700; ++i) {
        if (hint == kplHintAccurate || !std::isnan(stream[i])) ranking.emplace_back(stream[i], i);
      }
      std::ranges::stable_sort(ranking, above);
      for (const int stride : {4, 9}) {
        // The block lengths add up to 700, and several are shorter than the longer lists.
        const List<T> list = topOf(stream, {3, 500, 64, 1, 130, 2}, dstLen, hint, stride);
        for (int k = 0; k < dstLen; ++k) {
          ASSERT_EQ(list.indices[k], ranking[k].second) << "place " << k << " of " << dstLen;
          // Equality accepts zeros of either sign; sameBits is needed for NaNs, which equal
          // nothing.
          ASSERT_TRUE(list.values[k] == ranking[k].first || sameBits(list.values[k], ranking[k].first));
        }
      }
    }
  }
}

TEST(TopK, BlocksOfAnyLengthGiveTheTopOfTheWholeStream) {
  for (const KplHint hint : {0, 1, 2}) {
    expectTopOfWholeStream<Kpl32s>(hint);
    expectTopOfWholeStream<Kpl32f>(hint);
  }
}

TEST(TopK, TheMethodsDifferOnZerosAndNans) {
  const std::vector<float> block{INFINITY, NAN, -0.0f, 0.0f, -INFINITY};
  const auto direct = topOf(block, {5}, 5, kplHintFast), radix = topOf(block, {5}, 5, kplHintAccurate);
  // The zeros tie and keep stream order, and -0 is expected for both although sample 3 is +0. The
  // NaN is skipped, and -INFINITY does not displace an empty place.
  EXPECT_TRUE(identical(direct.values, {INFINITY, -0.0f, -0.0f, kMin<float>, kMin<float>}));
  EXPECT_TRUE(identical(direct.indices, {0, 2, 3, -1, -1}));
  EXPECT_TRUE(identical(radix.values, {NAN, INFINITY, 0.0f, -0.0f, kMin<float>}));
  EXPECT_TRUE(identical(radix.indices, {1, 0, 3, 2, -1}));
}

TEST(TopK, OrdinarySamplesRaiseNoInvalidOperation) {
  const std::vector<float> block = uniformValues<float>(64, -1, 1, 1);
  // The flag is sticky, so it is cleared after the data has been made and just before the call.
  std::feclearexcept(FE_INVALID);
  topOf(block, {64}, 3, kplHintFast);
  EXPECT_FALSE(std::fetestexcept(FE_INVALID));
}

TEST(TopK, BufferSizes) {
  const struct {
    Kpl64s srcLen, dstLen;
    KplDataType type;
    KplHint hint;
    Kpl64s sizeOrStatus;
  } cases[] = {
      {10, 3, kpl32f, 0, 840},
      {3, 10, kpl32s, 1, 840},
      {10, 3, kpl32s, 2, 24 * 13 + 20480},
      {3, 10, kpl32f, 2, 24 * 6 + 20480},
      {kMax<Kpl64s>, 1, kpl32f, 1, 792},
      {kMax<Kpl64s>, 1, kpl32f, 2, kplStatusSize},
      {1, 0, kpl64f, 3, kplStatusSize},
      {1, 1, kpl64f, 3, kplStatusDataType},
      {1, 1, kpl32f, -1, kplStatusBadArgument},
  };
  for (const auto& c : cases) {
    Kpl64s size = 0;
    const KplStatus status = kplsTopKGetBufferSize(c.srcLen, c.dstLen, c.type, c.hint, &size);
    EXPECT_EQ(size + status, c.sizeOrStatus);
  }
  // These two calls fix the order of the checks: source length, then pointer, then list length.
  // The table above continues it with type and hint.
  EXPECT_EQ(kplsTopKGetBufferSize(0, 1, kpl32f, 1, nullptr), kplStatusSize);
  EXPECT_EQ(kplsTopKGetBufferSize(1, 0, kpl32f, 1, nullptr), kplStatusNullPointer);
}

TEST(TopK, BadArgumentsTouchNothing) {
  Guarded<Kpl32f> src(1), values(1);
  Guarded<Kpl64s> indices(1);
  Guarded<> buffer(1);
  EXPECT_EQ(kplsTopKInit_32f(nullptr, indices, 1), kplStatusNullPointer);
  EXPECT_EQ(kplsTopKInit_32f(values, nullptr, 0), kplStatusNullPointer);
  EXPECT_EQ(kplsTopKInit_32f(values, indices, 0), kplStatusSize);
  EXPECT_EQ(kplsTopK_32f(nullptr, 0, 4, 1, values, indices, 1, 1, buffer), kplStatusNullPointer);
  EXPECT_EQ(kplsTopK_32f(src, 0, 4, 1, nullptr, indices, 1, 1, buffer), kplStatusNullPointer);
  EXPECT_EQ(kplsTopK_32f(src, 0, 4, 1, values, nullptr, 1, 1, buffer), kplStatusNullPointer);
  EXPECT_EQ(kplsTopK_32f(src, 0, 0, 0, values, indices, 0, 3, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsTopK_32f(src, 0, -4, 1, values, indices, 1, 3, buffer), kplStatusSize);
  EXPECT_EQ(kplsTopK_32f(src, 0, 4, 0, values, indices, 1, 3, buffer), kplStatusSize);
  EXPECT_EQ(kplsTopK_32f(src, 0, 4, 1, values, indices, 0, 3, buffer), kplStatusSize);
  EXPECT_EQ(kplsTopK_32f(src, 0, 4, 1, values, indices, 1, 3, buffer), kplStatusBadArgument);
  // With hint 2 a length this great is refused before anything is written.
  EXPECT_EQ(kplsTopK_32f(src, 0, 4, kMax<int>, values, indices, 1, 2, buffer), kplStatusSize);
  EXPECT_TRUE(values.untouched() && indices.untouched() && buffer.untouched());
}

}  // namespace
}  // namespace kpl::test
