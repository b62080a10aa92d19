#include <kpl/filter/median.h>

#include "support/compare.h"
#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {
namespace {

/// Filters a stream in blocks, in place and out of place by turns, and compares every window with a sorted copy.
template <class T>
void expectMedian(KplStatus filter(const T*, T*, int, int, const T*, T*, Kpl8u*), auto inPlace, KplDataType type) {
  const auto nanLast = [](T a, T b) { return a < b || (a == a && b != b); };
  for (const int maskSize : {1, 2, 3, 4, 5, 7, 9, 12, 31}) {
    const int m = maskSize - (maskSize % 2 == 0);
    const KplStatus status = m == maskSize ? kplStatusOk : kplStatusEvenMaskSize;
    int size = 0;
    ASSERT_EQ(kplsFilterMedianGetBufferSize(maskSize, type, &size), status);
    ASSERT_EQ(size, 16 * m);

    std::vector<T> stream;
    for (const int len : {2, 1, 3, 4, 5, 6, 40, 1, 900}) {
      const auto x = edgyValues<T>(len, len + m);
      const Guarded<T> src(x, len % 3 - 1), dst(len), dlyDst(m - 1), dlySrc(stream, len % 2 - 1);
      const T* const pDlySrc = len == 2 ? nullptr : dlySrc.data();
      const Guarded buffer(size, len % 3 - 1);
      ASSERT_EQ(len % 2 ? inPlace(src, len, maskSize, pDlySrc, dlyDst, buffer)
                        : filter(src, dst, len, maskSize, pDlySrc, dlyDst, buffer),
                status);

      if (!pDlySrc) stream.assign(m - 1, x[0]);
      stream.insert(stream.end(), x.begin(), x.end());
      const auto y = len % 2 ? src.values() : dst.values();
      for (int i = 0; i < len; ++i) {
        std::vector window(stream.begin() + i, stream.begin() + i + m);
        std::sort(window.begin(), window.end(), nanLast);
        if (m < 7 && window.back() != window.back()) continue;
        ASSERT_TRUE(y[i] == window[m / 2] || sameValue(y[i], window[m / 2]))
            << "mask " << m << ", " << i << " of " << len;
      }
      stream.erase(stream.begin(), stream.end() - (m - 1));
      ASSERT_TRUE(identical(dlyDst.values(), stream));
    }
  }
}

TEST(Median, StreamsOfEveryType) {
  expectMedian(kplsFilterMedian_8u, kplsFilterMedian_8u_I, kpl8u);
  expectMedian(kplsFilterMedian_16s, kplsFilterMedian_16s_I, kpl16s);
  expectMedian(kplsFilterMedian_32s, kplsFilterMedian_32s_I, kpl32s);
  expectMedian(kplsFilterMedian_32f, kplsFilterMedian_32f_I, kpl32f);
  expectMedian(kplsFilterMedian_64f, kplsFilterMedian_64f_I, kpl64f);
}

/// One array serves as both delay lines where the mask allows it.
std::vector<float> filtered(std::vector<float> history, std::vector<float> x) {
  const int m = history.size() + 1;
  kplsFilterMedian_32f_I(x.data(), x.size(), m, history.data(), m < 7 ? history.data() : nullptr, Guarded(16 * m));
  return x;
}

TEST(Median, NansAndZerosFollowTheComparisons) {
  EXPECT_TRUE(identical(filtered({1, 2}, {NAN, 3, 4, 5, NAN}), {2, 3, 4, 4, NAN}));
  EXPECT_TRUE(identical(filtered({1, 2, 3, 4}, {NAN, 5, 6}), {3, 4, 5}));
  EXPECT_TRUE(
      identical(filtered({-1, -1, -1, 0.0f, -0.0f, 1}, {1, 1, -1, -0.0f, 0.0f}), {0.0f, -0.0f, -0.0f, -0.0f, -0.0f}));
}

TEST(Median, LongBlocksKeepTheOrderOfTheSlots) {
  std::vector<float> x(135);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = i % 4 == 0 ? NAN : i * i % 17;
  for (const int m : {3, 5}) {
    std::vector<float> history(m - 1), inPieces = x;
    for (float* p = inPieces.data(); p < inPieces.data() + x.size(); p += m) {
      kplsFilterMedian_32f_I(p, m, m, history.data(), history.data(), Guarded(16 * m));
    }
    EXPECT_TRUE(identical(filtered(std::vector<float>(m - 1), x), inPieces));
  }
}

TEST(Median, BadArguments) {
  const Guarded<Kpl8u> data(4), buffer(16);
  int size = -1;
  EXPECT_EQ(kplsFilterMedian_8u(nullptr, data, 0, 0, nullptr, nullptr, buffer), kplStatusNullPointer);
  EXPECT_EQ(kplsFilterMedian_8u_I(data, 0, 0, nullptr, nullptr, nullptr), kplStatusSize);
  EXPECT_EQ(kplsFilterMedian_8u_I(data, 4, 1, nullptr, nullptr, nullptr), kplStatusNullPointer);
  for (const int maskSize : {kMin<int>, 0, 134217729}) {
    EXPECT_EQ(kplsFilterMedian_8u_I(data, 4, maskSize, nullptr, nullptr, nullptr), kplStatusMaskSize);
    EXPECT_EQ(kplsFilterMedianGetBufferSize(maskSize, kpl16u, &size), kplStatusMaskSize);
  }
  EXPECT_EQ(kplsFilterMedianGetBufferSize(0, kpl16u, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsFilterMedianGetBufferSize(134217728, kpl16u, &size), kplStatusDataType);
  EXPECT_TRUE(size == -1 && data.untouched());
}

}  // namespace
}  // namespace kpl::test
