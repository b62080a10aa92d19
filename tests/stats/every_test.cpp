/*
 * Checks the element-wise maximum and minimum, both in place and, where a type has that form, into
 * a separate array. Ordinary values are compared with std::max and std::min over many placements.
 * The remaining tests fix which operand wins when a comparison is false, and what happens when
 * source and destination overlap.
 */
#include "fixture.h"

namespace kpl::test {
namespace {

template <class T, class Len>
void expectEvery(KplStatus (*maxEvery)(const T*, T*, Len), KplStatus (*minEvery)(const T*, T*, Len),
                 KplStatus (*maxInto)(const T*, const T*, T*, Kpl32u) = nullptr,
                 KplStatus (*minInto)(const T*, const T*, T*, Kpl32u) = nullptr) {
  forEachPair<T, T>([&](const Signal<T>& a, const Signal<T>& b) {
    const auto larger = tabulate(a.len(), [&](int i) { return std::max(a[i], b[i]); });
    const auto smaller = tabulate(a.len(), [&](int i) { return std::min(a[i], b[i]); });
    for (auto [inPlace, into, expected] : {std::tuple{maxEvery, maxInto, larger}, {minEvery, minInto, smaller}}) {
      // Built anew for each function, since the in-place form overwrites its second source; it
      // keeps the offset of b so that every pairing of alignments is still tried.
      Signal<T> srcDst(b.values(), b.offset()), dst(b.values());
      ASSERT_EQ(inPlace(a.data(), srcDst.data(), a.len()), kplStatusOk);
      ASSERT_EQ(srcDst.values(), expected);
      if (!into) continue;
      ASSERT_EQ(into(b.data(), a.data(), dst.data(), a.len()), kplStatusOk);
      ASSERT_EQ(dst.values(), expected);
    }
  });
}

TEST(Every, KeepsTheLargerOrSmallerElement) {
  expectEvery(kplsMaxEvery_8u_I, kplsMinEvery_8u_I, kplsMaxEvery_8u, kplsMinEvery_8u);
  expectEvery(kplsMaxEvery_16u_I, kplsMinEvery_16u_I, kplsMaxEvery_16u, kplsMinEvery_16u);
  expectEvery(kplsMaxEvery_16s_I, kplsMinEvery_16s_I);
  expectEvery(kplsMaxEvery_32s_I, kplsMinEvery_32s_I);
  expectEvery(kplsMaxEvery_32f_I, kplsMinEvery_32f_I, kplsMaxEvery_32f, kplsMinEvery_32f);
  expectEvery(kplsMaxEvery_64f_I, kplsMinEvery_64f_I, kplsMaxEvery_64f, kplsMinEvery_64f);
}

TEST(Every, TiesAndNaNsGiveTheSecondElement) {
  const std::vector<float> a{NAN, 1, -0.f}, b{2, NAN, 0.f};
  auto result = b;
  // The first element is taken only if it compares strictly larger or smaller. A NaN or a pair of
  // zeros makes that false, so the second source comes back bit for bit.
  kplsMaxEvery_32f_I(a.data(), result.data(), 3);
  EXPECT_TRUE(identical(result, b));
  kplsMinEvery_32f(b.data(), a.data(), result.data(), 3);
  EXPECT_TRUE(identical(result, a));
}

TEST(Every, OverlappingArraysAreTakenInAscendingOrder) {
  std::vector<double> x(40, 1);
  x[0] = 7;
  // Each step must see the element stored by the step before. Loading several elements ahead of
  // the stores would carry the 7 only part of the way.
  kplsMaxEvery_64f_I(x.data(), x.data() + 1, 39);  // a running maximum
  EXPECT_EQ(x, std::vector<double>(40, 7));
}

}  // namespace
}  // namespace kpl::test
