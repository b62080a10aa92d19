/*
 * Tests what surrounds the arithmetic in a kernel: argument checks, array limits, the returned
 * status, the error hooks and the floating-point modes. The hooks defined here replace the
 * library's and pass what they receive to two file-level variables, which the hook tests set or
 * read. Exponential, logarithm and reciprocal kernels serve as samples, since simple arguments
 * make them warn.
 */
#include <cfenv>
#include <functional>

#include "core/fp_mode.h"
#include "fixture.h"
#include "math/kernel/tqz_errors.h"
#include "support/guarded.h"

namespace kpl::math {

// Empty except while a test listens. A test that sets it must clear it again, because its lambda
// may refer to locals.
static std::function<void(int status, int index, float* pDst)> onFloatWarning;
static std::string lastDoubleName;

// With these defined here, the linker leaves the library's empty hooks out of the test program.
void own_kpls_sError(int status, int index, const Kpl32f*, const Kpl32f*, Kpl32f* pDst, Kpl32f*, const char*) {
  if (onFloatWarning) onFloatWarning(status, index, pDst);
}
void own_kpls_dError(int, int, const Kpl64f*, const Kpl64f*, Kpl64f*, Kpl64f*, const char* name) {
  // The assignment needs a non-null name; a kernel without one has to pass an empty string.
  lastDoubleName = name;
}
void own_kpls_zError(int, int, const Kpl64fc*, const Kpl64fc*, Kpl64f*, Kpl64f*, const char*) {}

namespace {

using test::Guarded;

TEST(KernelFrame, ChecksTheLengthBeforeThePointersAndTouchesNothing) {
  const float x = 1;
  Guarded<float> y(1);
  // The invalid flag is up before the calls and must still be up after them: a rejected call may
  // not clear the caller's flags.
  const MxcsrGuard flags(mxcsr::kInvalid, mxcsr::kFlags);
  EXPECT_EQ(j5_kplsExp_32f_A21(nullptr, nullptr, 0), kplStatusSize);
  EXPECT_EQ(j5_kplsExp_32f_A21(&x, y, kMin<int>), kplStatusSize);
  EXPECT_EQ(j5_kplsExp_32f_A21(nullptr, y, 1), kplStatusNullPointer);
  EXPECT_EQ(j5_kplsExp_32f_A21(&x, nullptr, 1), kplStatusNullPointer);
  EXPECT_EQ(j5_kplsAtan2_32f_A21(&x, nullptr, y, 1), kplStatusNullPointer);
  EXPECT_TRUE(qn_get_ssx() & mxcsr::kInvalid);
  EXPECT_TRUE(y.untouched());
}

// Compares calls of every length from 1 to 70 with results computed one element at a time, for
// arrays at several placements.
template <class T>
void expectToStayInsideItsArrays(UnaryKernel<T>* kernel) {
  std::vector<T> x = Arguments<T>().uniform(1, 9, 70), expected(x.size());
  // The zero at index 21 makes the status depend on the length: a call with len 21 ends just
  // before it and returns kplStatusOk, one with len 22 reports the singularity. A kernel that took
  // account of elements past its end would warn too early.
  x[21] = 0;
  for (size_t i = 0; i < x.size(); ++i) kernel(&x[i], &expected[i], 1);
  for (int len = 1; len <= int(x.size()); ++len) {
    for (const test::Placement placement : {test::kAtEnd, 0, 3}) {
      const Guarded<T> src(std::vector<T>(x.begin(), x.begin() + len), placement), dst(len, placement);
      EXPECT_EQ(kernel(src, dst, len), len > 21 ? kplStatusSingularity : kplStatusOk);
      ASSERT_EQ(dst.values(), std::vector<T>(expected.begin(), expected.begin() + len));
    }
  }
}

TEST(KernelFrame, ServesEveryLengthAtAnyAddress) {
  expectToStayInsideItsArrays(j5_kplsLn_32f_A21);
  expectToStayInsideItsArrays(j5_kplsLn_64f_A50);
}

TEST(KernelFrame, ReturnsTheLastWarning) {
  for (const int last : {4, 20, 40}) {
    std::vector<float> x(43, 1), y(43);
    x[3] = 100;
    x[last] = -200;
    // The value after the last warning must not reset the status to kplStatusOk.
    x[last + 1] = 88;  // a rare case without a warning
    EXPECT_EQ(j5_kplsExp_32f_A21(x.data(), y.data(), 43), kplStatusUnderflow);
    // Swapping puts the overflow last, which rules out a fixed precedence between the two
    // warnings.
    std::swap(x[3], x[last]);
    EXPECT_EQ(j5_kplsExp_32f_A21(x.data(), y.data(), 43), kplStatusOverflow);
  }
}

TEST(KernelFrame, HookSeesEachWarningsResultAndMayReplaceIt) {
  std::vector<float> x(19, 0);
  x[1] = 100;
  x[2] = INFINITY;  // a rare case without a warning
  x[18] = -200;
  std::vector<std::tuple<int, int, float>> calls;
  onFloatWarning = [&](int status, int index, float* pDst) {
    // The exchange records the result already stored and leaves 7 in its place, so the checks
    // below show that the kernel does not write the element again.
    calls.emplace_back(status, index, std::exchange(pDst[index], 7));
  };
  j5_kplsExp_32f_A21(x.data(), x.data(), 19);
  // The lambda holds references to locals of this test, so it must not outlive them.
  onFloatWarning = nullptr;
  EXPECT_EQ(calls, (decltype(calls){{kplStatusOverflow, 1, INFINITY}, {kplStatusUnderflow, 18, 0}}));
  EXPECT_EQ(x[1], 7);
  EXPECT_EQ(x[18], 7);
}

TEST(KernelFrame, OnlyTheExactReciprocalNamesItselfToTheHook) {
  const double zero = 0;
  double y = 0;
  own_kpls_dInv_R5HAynn(&zero, &y, 1);
  EXPECT_EQ(lastDoubleName, "vdInv");
  own_kpls_dInv_R5LAynn(&zero, &y, 1);
  // The empty name also proves that the hook ran a second time, as otherwise "vdInv" would still
  // stand.
  EXPECT_EQ(lastDoubleName, "");
}

TEST(KernelFrame, ComputesInTheDefaultModeAndRestoresTheCallers) {
  const std::vector<float> x = Arguments<float>().uniform(0, 2, 20).specials().bothSigns();
  const int len = int(x.size());
  std::vector<float> expected(len), y(len);
  j5_kplsLn_32f_A21(x.data(), expected.data(), len);

  constexpr Kpl32u kPrecisionFlag = 0x20, kDivisionFlag = 0x04;
  constexpr Kpl32u kFlushing = 0x9FC0 | kDivisionFlag, kTrappingTowardZero = mxcsr::kTowardZero;
  // In a foreign mode the whole register comes back, old flags included. In the default mode there
  // is nothing to restore: the division flag set beforehand is gone, and the precision flag raised
  // by the kernel remains.
  for (const auto& [before, after] : {std::pair{kFlushing, kFlushing},
                                      {kTrappingTowardZero, kTrappingTowardZero},
                                      {mxcsr::kDefault | kDivisionFlag, mxcsr::kDefault | kPrecisionFlag}}) {
    kpl_set_cw_ssx(before);
    j5_kplsLn_32f_A21(x.data(), y.data(), len);
    // Reads what the call left and returns to the default mode in one step, before the checks run.
    EXPECT_EQ(qn_set_ssx(mxcsr::kDefault, 0xFFFF), after);
    // Bytes are compared because the results contain NaNs, which are unequal to themselves.
    EXPECT_EQ(std::memcmp(y.data(), expected.data(), len * sizeof(float)), 0);
  }
}

TEST(KernelFrame, ClearsTheX87FlagsAndRestoresItsControlWord) {
  for (const Kpl32u masks : {x87::kMasks, x87::kMasks & ~4}) {
    // This must precede the guard: a flag still pending when its exception is unmasked would trap
    // at the next x87 operation.
    std::feclearexcept(FE_ALL_EXCEPT);
    const X87Guard guard(masks, x87::kMasks);
    const Kpl32u before = qn_get_cw_fpu();
    volatile long double inexact = 1;
    // One third is inexact and raises an x87 flag for the kernel to clear; volatile keeps the
    // division from being folded away.
    inexact = inexact / 3;
    float x = 0;
    j5_kplsExp_32f_A21(&x, &x, 1);
    EXPECT_EQ(qn_get_cw_fpu(), before);
    Kpl16u status;
    asm volatile("fnstsw %0" : "=a"(status));
    // The low six bits of the status word are the exception flags.
    EXPECT_EQ(status & 0x3F, 0);
  }
}

}  // namespace
}  // namespace kpl::math
