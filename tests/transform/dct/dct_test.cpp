/*
 * Compares forward and inverse cosine transforms, in single and double precision, with the sum
 * that defines them. As callers must, the tests ask for the sizes, build a record in memory of
 * that size, and pass it with a work buffer to the transform. The remaining tests pin the exact
 * sizes, the longest lengths and which status wins when several arguments are bad.
 */
#include <kpl/fft/fft.h>
#include <kpl/transform/dct.h>

#include "support/calls.h"
#include "support/compare.h"
#include "support/values.h"

namespace kpl::test {
namespace {

// The scale makes the transform orthonormal, so the inverse is the transpose: the same products
// are summed, with only the roles of `n` and `k` swapped.
template <class T>
std::vector<Real> byDefinition(const std::vector<T>& src, bool inverse) {
  const int len = src.size();
  std::vector<Real> cosines(4 * len), dst(len);
  // One full period of the cosine, so that any angle is found by its remainder. With len = 4 and n
  // = k = 3, the index 7 * 3 = 21 becomes 21 % 16 = 5, and cos(21 pi / 8) is cos(5 pi / 8).
  for (int j = 0; j < 4 * len; ++j) cosines[j] = std::cos(kPi * j / (2 * len));
  for (int k = 0; k < len; ++k) {
    const Real scale = std::sqrt((k == 0 ? 1.0L : 2.0L) / len);
    for (int n = 0; n < len; ++n)
      dst[inverse ? n : k] += scale * cosines[(2 * n + 1) * k % (4 * len)] * src[inverse ? k : n];
  }
  return dst;
}

template <class T, class Spec>
void expectDct(auto getSize, auto init, KplStatus transform(const T*, T*, const Spec*, Kpl8u*), auto inPlace,
               bool inverse) {
  std::vector<int> lengths{127, 128, 129, 130, 1000, 1024, 1025, 2048};
  // Includes 45 and 46, between which the sizes expected below change from no init buffer to one.
  for (int len = 1; len <= 70; ++len) lengths.push_back(len);
  for (const int len : lengths) {
    const auto [specBytes, initBytes, workBytes] = sizesFrom(getSize, len);
    Guarded<> memory(specBytes, 1), initBuffer(initBytes, 1), work(workBytes, 1);
    Kpl8u* const pWork = work.orNull();
    Spec* pSpec;
    ASSERT_EQ(init(&pSpec, len, kplHintFast, memory, initBuffer.orNull()), kplStatusOk);

    const auto x = uniformValues<T>(len, -1, 1, len);
    Guarded<T> dst(len), both(x, 3);
    ASSERT_EQ(transform(Guarded(x), dst, pSpec, pWork), kplStatusOk);
    EXPECT_LT(relativeError(dst.values(), byDefinition(x, inverse)), 4 * std::numeric_limits<T>::epsilon()) << len;
    ASSERT_EQ(inPlace(both, pSpec, pWork), kplStatusOk);
    // In place must give the same bits, so one comparison with the definition covers both.
    EXPECT_TRUE(identical(both.values(), dst.values())) << len;
  }
}

TEST(Dct, EveryMethodMatchesTheDefinition) {
  expectDct(kplsDCTFwdGetSize_32f, kplsDCTFwdInit_32f, kplsDCTFwd_32f, kplsDCTFwd_32f_I, false);
  expectDct(kplsDCTInvGetSize_32f, kplsDCTInvInit_32f, kplsDCTInv_32f, kplsDCTInv_32f_I, true);
  expectDct(kplsDCTFwdGetSize_64f, kplsDCTFwdInit_64f, kplsDCTFwd_64f, kplsDCTFwd_64f_I, false);
  expectDct(kplsDCTInvGetSize_64f, kplsDCTInvInit_64f, kplsDCTInv_64f, kplsDCTInv_64f_I, true);
}

TEST(Dct, MiddleSampleKeepsANegativeZero) {
  Guarded<> memory(240), work(76);
  DCTInvSpec_32f* pSpec;
  ASSERT_EQ(kplsDCTInvInit_32f(&pSpec, 3, 0, memory, nullptr), kplStatusOk);
  // The middle sample's factor for data[1] is cos(pi / 2) = 0. Adding that term as +0 would turn
  // the sum into +0, so it has to be left out for the sign of data[0] to survive.
  Kpl32f data[] = {-0.0f, 1, 0};
  kplsDCTInv_32f_I(data, pSpec, work);
  EXPECT_TRUE(sameBits(data[1], -0.0f));
}

TEST(Dct, SizesShowTheMethod) {
  EXPECT_EQ(sizesFrom(kplsDCTFwdGetSize_32f, 8), (Sizes{160, 0, 0}));
  EXPECT_EQ(sizesFrom(kplsDCTInvGetSize_64f, 1), (Sizes{168, 0, 0}));
  EXPECT_EQ(sizesFrom(kplsDCTFwdGetSize_64f, 3), (Sizes{288, 0, 88}));
  EXPECT_EQ(sizesFrom(kplsDCTInvGetSize_32f, 45), (Sizes{912, 0, 244}));
  for (const int order : {4, 11, 27}) {
    const auto [spec, init, work] = sizesFrom(kplsFFTGetSize_R_32f, order, kplTransformScaleNone);
    const int bytes = 4 << order;
    EXPECT_EQ(sizesFrom(kplsDCTFwdGetSize_32f, 1 << order),
              (Sizes{spec + bytes + 192, init ? init + 64 : 0, work + bytes + 64}));
  }
  // An even length counts half its points, an odd one all. In each row `order` is the smallest
  // with 2^order >= 2 * points - 1: 23 points need 45, which fits 64, but 33 need 65 and so 128.
  for (const auto& [len, points, order] : {std::array{46, 23, 6}, {47, 47, 7}, {66, 33, 7}, {16777215, 16777215, 25}}) {
    const auto [spec, init, work] = sizesFrom(kplsFFTGetSize_C_64fc, order, kplTransformScaleNone);
    const int bytes = 16 << order;
    EXPECT_EQ(sizesFrom(kplsDCTFwdGetSize_64f, len),
              (Sizes{spec + 48 * points + bytes + 192, std::max(init, work) + 64, work + bytes + 64}));
  }
}

TEST(Dct, Limits) {
  int size;
  const auto refuses = [&](auto getSize, int len) { return getSize(len, 0, &size, &size, &size) == kplStatusSize; };
  // Powers of two have a higher limit than other lengths: in single precision 1 << 27 is sized
  // above and 1 << 28 refused, while (1 << 25) - 1 passes and (1 << 25) + 1 doesn't.
  for (const int len : {1 << 28, (1 << 25) + 1, kMax<int>, kMin<int>})
    EXPECT_TRUE(refuses(kplsDCTFwdGetSize_32f, len)) << len;
  for (const int len : {1 << 27, (1 << 24) + 1}) EXPECT_TRUE(refuses(kplsDCTFwdGetSize_64f, len)) << len;
  for (const Sizes& largest :
       {sizesFrom(kplsDCTFwdGetSize_32f, (1 << 25) - 1), sizesFrom(kplsDCTFwdGetSize_64f, 1 << 26)}) {
    EXPECT_GT(std::ranges::min(largest), 0);
  }
  // A length below 1 is reported before a null pointer, and a null pointer before a length that is
  // too great.
  EXPECT_EQ(kplsDCTFwdGetSize_32f(0, 0, nullptr, &size, &size), kplStatusSize);
  EXPECT_EQ(kplsDCTFwdGetSize_32f(kMax<int>, 0, &size, &size, nullptr), kplStatusNullPointer);
}

TEST(Dct, BadArguments) {
  Guarded<> memory(sizesFrom(kplsDCTFwdGetSize_64f, 46)[0]), work(88);
  Guarded<Kpl64f> data(3);
  DCTFwdSpec_64f* pSpec = nullptr;
  EXPECT_EQ(kplsDCTFwdInit_64f(nullptr, 0, 0, nullptr, nullptr), kplStatusSize);
  EXPECT_EQ(kplsDCTFwdInit_64f(&pSpec, kMax<int>, 0, nullptr, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsDCTFwdInit_64f(&pSpec, 46, 0, memory, nullptr), kplStatusNullPointer);
  // `data` and `work` are valid, so this status shows that the failed inits left `pSpec` null.
  EXPECT_EQ(kplsDCTFwd_64f_I(data, pSpec, work), kplStatusNullPointer);

  ASSERT_EQ(kplsDCTFwdInit_64f(&pSpec, 3, 0, memory, nullptr), kplStatusOk);
  EXPECT_EQ(loadAs<Kpl32u>(pSpec), 25u);
  EXPECT_EQ(kplsDCTFwd_64f_I(data, pSpec, nullptr), kplStatusNullPointer);
  const auto* const pForeign = reinterpret_cast<DCTInvSpec_64f*>(pSpec);
  EXPECT_EQ(kplsDCTInv_64f(data, nullptr, pForeign, work), kplStatusNullPointer);
  // The foreign record is reported before the missing work buffer, but after the null destination
  // above.
  EXPECT_EQ(kplsDCTInv_64f(data, data, pForeign, nullptr), kplStatusContextMismatch);

  for (const int len : {1 << 27, (1 << 25) + 1})
    EXPECT_EQ(kplsDCTFwdInit_64f(&pSpec, len, 0, memory, work), kplStatusSize);
  // The failed init over the same memory leaves no record that the transform accepts, though the
  // one there before was good.
  EXPECT_EQ(kplsDCTFwd_64f_I(data, pSpec, work), kplStatusContextMismatch);
  EXPECT_TRUE(data.untouched());
}

}  // namespace
}  // namespace kpl::test
