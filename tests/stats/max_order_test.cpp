/*
 * Checks the function that returns the binary order of the largest magnitude, ilogb + 1, or 0 for
 * a vector of zeros. Ordinary data is compared with std::ilogb; fixed cases cover subnormals,
 * non-finite elements and the floating-point exception flags.
 */
#include <cfenv>

#include "fixture.h"

namespace kpl::test {
namespace {

template <class T>
void expectOrder(KplStatus (*maxOrder)(const T*, int, int*)) {
  forEachSignal<T>([&](const Signal<T>& x) {
    Real largest = 0;
    for (T value : x) largest = std::max(largest, std::abs(Real(value)));
    int order = 99;
    ASSERT_EQ(maxOrder(x.data(), x.len(), &order), kplStatusOk);
    // A largest magnitude of 5 gives 2 + 1 = 3. Zero is handled apart because ilogb has no usable
    // exponent for it.
    ASSERT_EQ(order, largest == 0 ? 0 : std::ilogb(largest) + 1);
  });
}

TEST(MaxOrder, IsTheExponentOfTheLargestMagnitude) {
  expectOrder(kplsMaxOrder_16s);
  expectOrder(kplsMaxOrder_32s);
  expectOrder(kplsMaxOrder_32f);
  expectOrder(kplsMaxOrder_64f);
  EXPECT_EQ(resultOf(kplsMaxOrder_16s, {0, 0}), 0);
  EXPECT_EQ(resultOf(kplsMaxOrder_32f, {-0.f, 0.f}), 0);
  // Subnormals that count all share the lowest order, whatever their true exponent: -126 for
  // float, -1022 for double. The double 2^-1060 is treated as zero.
  EXPECT_EQ(resultOf(kplsMaxOrder_32f, {0x1p-149f}), -126);
  EXPECT_EQ(resultOf(kplsMaxOrder_64f, {0x1p-1030}), -1022);
  EXPECT_EQ(resultOf(kplsMaxOrder_64f, {0x1p-1060}), 0);
}

TEST(MaxOrder, WarnsExactlyOfNonFiniteElements) {
  // The infinity changes the status but not the order, which is that of the 1.
  EXPECT_EQ(resultOf(kplsMaxOrder_32f, {1, INFINITY}, kplStatusNonFinite), 1);
  EXPECT_EQ(resultOf(kplsMaxOrder_32f, {NAN}, kplStatusNonFinite), 0);
  EXPECT_EQ(resultOf(kplsMaxOrder_64f, {NAN, 4}, kplStatusNonFinite), 3);
  EXPECT_EQ(resultOf(kplsMaxOrder_64f, {0x1p-1030, INFINITY}, kplStatusNonFinite), 0);
  EXPECT_EQ(resultOf(kplsMaxOrder_64f, {0x1p-1030, NAN}, kplStatusNonFinite), -1022);
  // A stale invalid flag must not cause a warning for finite input. The call clears that flag and
  // leaves the overflow flag alone.
  _MM_SET_EXCEPTION_STATE(_MM_EXCEPT_INVALID | _MM_EXCEPT_OVERFLOW);
  EXPECT_EQ(resultOf(kplsMaxOrder_64f, {1}), 1);
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_OVERFLOW), FE_OVERFLOW);
}

}  // namespace
}  // namespace kpl::test
