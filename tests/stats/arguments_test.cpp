/*
 * Calls library functions with bad arguments and checks the status they return and that they write
 * nothing. A generic caller builds the argument list from a function's signature, so one table of
 * functions covers many shapes of parameters. With a null pointer and a zero length given
 * together, the status shows which check comes first. Values that only some families refuse, such
 * as negative levels, are passed by hand.
 */
#include "fixture.h"

namespace kpl::test {
namespace {

/// Calls a function with one array for all its pointers but the one at `nullAt`, `len` for its first 32-bit integer and
/// zeros for the rest. Returns the status of a call that must fail, and sees that nothing is written.
template <class... Args>
KplStatus failure(KplStatus (*function)(Args...), int len, int nullAt = -1) {
  const Guarded<Kpl8u> memory(64);
  int pointers = 0;
  const auto argument = [&]<class T>(T zero) {
    // Pointers are counted in parameter order, so nullAt is an index among the pointers alone and
    // -1 leaves none null. std::exchange hands out len once and zero from then on.
    if constexpr (std::is_pointer_v<T>)
      return pointers++ == nullAt ? zero : reinterpret_cast<T>(memory.data());
    else if constexpr (std::same_as<T, int> || std::same_as<T, Kpl32u>)
      return static_cast<T>(std::exchange(len, 0));
    else
      return zero;
  };
  // The braces matter: they evaluate the arguments from left to right, which the counter and the
  // exchange rely on.
  const KplStatus status = std::apply(function, std::tuple<Args...>{argument(Args{})...});
  EXPECT_TRUE(memory.untouched());
  return status;
}

template <class... Args>
void expectRefusals(KplStatus (*function)(Args...), int optionalPointers = 0) {
  // The length is zero as well, so a null pointer status proves that pointers are checked first.
  // Optional pointers must be the last ones.
  for (int nullAt = 0; nullAt < (std::is_pointer_v<Args> + ...) - optionalPointers; ++nullAt) {
    EXPECT_EQ(failure(function, 0, nullAt), kplStatusNullPointer);
  }
  EXPECT_EQ(failure(function, 0), kplStatusSize);
  // An unsigned length has no negative values, so functions with a Kpl32u parameter skip this.
  if (!(std::same_as<Args, Kpl32u> || ...)) {
    EXPECT_EQ(failure(function, kMin<int>), kplStatusSize);
  }
}

TEST(StatisticsArguments, PointersAreCheckedBeforeTheLength) {
  // One function for each kind of front end.
  const auto expectAll = [](auto... functions) { (expectRefusals(functions), ...); };
  expectAll(kplsMax_32f, kplsMinMax_8u, kplsMinMaxIndx_64f, kplsMaxEvery_32f, kplsMinEvery_64f_I, kplsMaxEvery_16s_I,
            kplsSum_16sc_Sfs, kplsMean_64fc, kplsStdDev_32f, kplsMeanStdDev_16s_Sfs, kplsSumLn_32f, kplsSumWindow_8u32f,
            kplsZeroCrossing_32f, kplsCountInRange_32s, kplsFindNearest_16u, kplsFindNearestOne_16u,
            kplsNormDiff_L2_32f, kplsNormDiff_L1_16s32s_Sfs, kplsNormalize_32fc, kplsNormalize_16s_ISfs,
            kplsDotProd_32s_Sfs, kplsThreshold_32f, kplsThreshold_GT_32s_I, kplsThreshold_LTAbs_16s,
            kplsThreshold_LTAbs_16s_I, kplsThreshold_LTValGTVal_64f, kplsThreshold_LT_16sc, kplsThreshold_LTInv_64fc);
  expectRefusals(kplsMinAbsIndx_16s, 1);
  // Pointer 2 may be null, so the zero length is what gets reported.
  EXPECT_EQ(failure(kplsMinAbsIndx_16s, 0, 2), kplStatusSize);

  // These functions check the length before the pointers, the reverse of the rest.
  EXPECT_EQ(failure(kplsMaxOrder_32f, 0, 0), kplStatusSize);
  EXPECT_EQ(failure(kplsMaxOrder_32f, 1, 0), kplStatusNullPointer);
  EXPECT_EQ(failure(kplsMaxOrder_16s, 1, 1), kplStatusNullPointer);
}

TEST(StatisticsArguments, EachFamilyRefusesItsOwnBadValues) {
  // Only the first integer is 1. A later length, window or divisor is therefore zero, and that is
  // what the last three calls are refused for.
  EXPECT_EQ(failure(kplsStdDev_64f, 1), kplStatusSize);
  EXPECT_EQ(failure(kplsMeanStdDev_32f, 1), kplStatusSize);
  EXPECT_EQ(failure(kplsFindNearest_16u, 1), kplStatusSize);
  EXPECT_EQ(failure(kplsSumWindow_16s32f, 1), kplStatusMaskSize);
  EXPECT_EQ(failure(kplsNormalize_16sc_Sfs, 1), kplStatusDivideByZero);

  const Guarded<Kpl32f> x(2);
  const Guarded<Kpl32fc> z(2);
  const Guarded<Kpl16s> n(2);
  EXPECT_EQ(kplsZeroCrossing_32f(x, 2, x, 3), kplStatusZCType);
  // -1e-39 is subnormal as a float, and such a divisor is refused like a zero.
  EXPECT_EQ(kplsNormalize_32f_I(x, 2, 0, -1e-39f), kplStatusDivideByZero);
  for (KplCmpOp relOp : {-1, 1, 3, 5}) {
    EXPECT_EQ(kplsThreshold_32f_I(x, 2, 0, relOp), kplStatusBadArgument);
    EXPECT_EQ(kplsThreshold_32fc_I(z, 2, -1, relOp), kplStatusBadArgument);
  }
  EXPECT_EQ(kplsThreshold_GT_32fc(z, z, 2, -1), kplStatusThreshNegLevel);
  EXPECT_EQ(kplsThreshold_LTVal_32fc_I(z, 2, -1, {}), kplStatusThreshNegLevel);
  EXPECT_EQ(kplsThreshold_LTAbs_16s_I(n, 2, -1), kplStatusThreshNegLevel);
  EXPECT_EQ(kplsThreshold_GTAbs_32f_I(x, 2, -1), kplStatusThreshNegLevel);
  EXPECT_EQ(kplsThreshold_LTInv_32f_I(x, 2, -1), kplStatusThreshNegLevel);
  // The lower level, 2, is above the upper one, 1.
  EXPECT_EQ(kplsThreshold_LTValGTVal_32f_I(x, 2, 2, 0, 1, 0), kplStatusThreshLevels);
  // The comparison 1 is invalid too, so the length is checked before it.
  EXPECT_EQ(kplsThreshold_32f_I(x, 0, 0, 1), kplStatusSize);
  EXPECT_TRUE(x.untouched() && z.untouched() && n.untouched());
}

}  // namespace
}  // namespace kpl::test
