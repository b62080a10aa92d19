/*
 * Checks left and right shifts by a constant, into a destination and in place, against
 * floating-point arithmetic, and then the order of the argument checks.
 */
#include <kpl/core/shift.h>

#include "support/sweep.h"

namespace kpl::test {
namespace {

/// A shift multiplies by 2^(sign * count), rounds down and keeps the low bits.
template <class T>
void expectShifts(int sign, KplStatus shift(const T*, int, T*, int), KplStatus inPlace(int, T*, int)) {
  // Counts of the full width and far beyond are valid and must push every bit out.
  for (const int count : {0, 1, 3, kBits<T> - 1, kBits<T>, kMax<int>}) {
    const auto reference = [&](T x) {
      // floor makes right shifts of negative values round down: -5 by 1 gives -3. The cap at 64
      // keeps ldexp from reaching infinity, which has no integer value.
      return static_cast<T>(static_cast<Wide>(std::floor(std::ldexp(x, sign * std::min(count, 64)))));
    };
    sweep<T(T)>([&](T* pSrc, T* pDst, int len) { return shift(pSrc, count, pDst, len); }, reference);
    sweepInPlace<T(T)>(std::bind_front(inPlace, count), reference);
  }
  const Guarded<T> array(1);
  EXPECT_EQ(shift(array, -1, array, 1), kplStatusShift);
  EXPECT_EQ(inPlace(-1, array, 1), kplStatusShift);
  // A bad length is reported before a bad shift.
  EXPECT_EQ(inPlace(-1, array, 0), kplStatusSize);
}

TEST(Shift, EveryType) {
  expectShifts(1, kplsLShiftC_8u, kplsLShiftC_8u_I);
  expectShifts(-1, kplsRShiftC_8u, kplsRShiftC_8u_I);
  expectShifts(1, kplsLShiftC_16u, kplsLShiftC_16u_I);
  expectShifts(-1, kplsRShiftC_16u, kplsRShiftC_16u_I);
  expectShifts(1, kplsLShiftC_16s, kplsLShiftC_16s_I);
  expectShifts(-1, kplsRShiftC_16s, kplsRShiftC_16s_I);
  expectShifts(1, kplsLShiftC_32s, kplsLShiftC_32s_I);
  expectShifts(-1, kplsRShiftC_32s, kplsRShiftC_32s_I);
}

}  // namespace
}  // namespace kpl::test
