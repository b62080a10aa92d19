/*
 * Checks the half-precision complex FFT for accuracy, for its handling of subnormals and of the
 * thread's floating-point modes, and for the order in which it refuses bad arguments. A plan runs
 * the init and owns the memory of its record, so it must outlive the transforms that use it.
 * Results are widened before they are compared with the reference.
 */
#include "core/fp_mode.h"
#include "fixture.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

constexpr Kpl32u kFlushModes = mxcsr::kFlushToZero | mxcsr::kDenormalsAreZero;

/// The init changes the modes of the thread for good; the other tests must not inherit them.
class FftHalf : public testing::Test {
  // Built anew with the fixture of each test, so a test starts with both flush modes off, as
  // BadArguments relies on.
  const MxcsrGuard modes_{0, kFlushModes, kFlushModes};
};

std::vector<Exact> widened(const std::vector<Kpl16fc>& halves) {
  std::vector<Exact> values;
  for (const Kpl16fc z : halves) values.emplace_back(valueOfHalf(z.re), valueOfHalf(z.im));
  return values;
}

TEST_F(FftHalf, MatchesTheReference) {
  for (const int order : {0, 1, 3, 5, 6, 11, 16, 17}) {
    std::vector<Kpl16fc> signal = uniformValues<Kpl16fc>(1 << order, 0, 65535);
    // 0xBFFF clears the top exponent bit, so 0x7FFF becomes 0x3FFF, just under 2. That rules out
    // infinities and NaNs but keeps signs and subnormals.
    for (Kpl16fc& z : signal) z = {Kpl16f(z.re & 0xBFFF), Kpl16f(z.im & 0xBFFF)};  // below 2 in magnitude
    const auto expected = scaledValues(spectrumOf(widened(signal)), 1 / std::sqrt(Real(signal.size())));

    const Plan<C16fc> plan(order, kplTransformScaleSqrt);
    EXPECT_EQ(static_cast<void*>(plan.spec), plan.memory.data());
    const Guarded<Kpl16fc> src(signal), dst(src.size(), 1);
    ASSERT_EQ(kplsFFTFwd_CToC_16fc(src, dst, plan.spec, plan.work), kplStatusOk);
    EXPECT_LT(relativeError(widened(dst.values()), expected), 3e-4) << "order " << order;
    // The input is the original signal, not the spectrum just computed. Its inverse is the forward
    // spectrum with bins k and n - k swapped, as the square-root scaling is the same both ways.
    ASSERT_EQ(kplsFFTInv_CToC_16fc(src, src, plan.spec, plan.work), kplStatusOk);
    EXPECT_LT(relativeError(widened(src.values()), mirrored(expected)), 3e-4) << "order " << order;
  }
}

TEST_F(FftHalf, KeepsSubnormalsAndTheModes) {
  const Plan<C16fc> plan(6);
  const Kpl32u controls = qn_get_ssx() & mxcsr::kControls;
  EXPECT_EQ(controls & kFlushModes, kFlushModes);
  for (const auto transform : {kplsFFTFwd_CToC_16fc, kplsFFTInv_CToC_16fc}) {
    std::vector<Kpl16fc> data(64);
    // A lone first sample has a flat spectrum in both directions, so all 64 outputs must repeat
    // it. Both parts are subnormal halves, 2^-24 and -1023 * 2^-24.
    data[0] = {0x0001, 0x83FF};
    transform(data.data(), data.data(), plan.spec, plan.work);
    EXPECT_TRUE(identical(data, std::vector<Kpl16fc>(64, {0x0001, 0x83FF})));
    EXPECT_EQ(qn_get_ssx() & mxcsr::kControls, controls);
  }
}

TEST_F(FftHalf, BadArguments) {
  int size = -1;
  EXPECT_EQ(kplsFFTGetSize_C_16fc(31, 3, 0, &size, nullptr, &size), kplStatusNullPointer);
  EXPECT_EQ(kplsFFTGetSize_C_16fc(31, 3, 0, &size, &size, &size), kplStatusFftOrder);
  EXPECT_EQ(kplsFFTGetSize_C_16fc(28, 3, 0, &size, &size, &size), kplStatusFftFlag);
  EXPECT_EQ(kplsFFTGetSize_C_16fc(28, 8, 0, &size, &size, &size), kplStatusFftOrder);
  EXPECT_EQ(size, -1);
  EXPECT_GT(sizesOf<C16fc>(27)[2], 1 << 30);

  const Guarded<> memory(sizesOf<C16fc>(11)[0]);
  FFTSpec_C_16fc* spec = nullptr;
  EXPECT_EQ(kplsFFTInit_C_16fc(&spec, 31, 3, 0, nullptr, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsFFTInit_C_16fc(&spec, 31, 3, 0, memory, nullptr), kplStatusFftOrder);
  EXPECT_EQ(kplsFFTInit_C_16fc(&spec, 28, 3, 0, memory, nullptr), kplStatusFftFlag);
  // The refusals so far came before the init touched the modes. The next call passes the flag
  // check and has switched them by the time order 28 is refused.
  EXPECT_EQ(qn_get_ssx() & kFlushModes, 0u);
  EXPECT_EQ(kplsFFTInit_C_16fc(&spec, 28, 8, 0, memory, memory), kplStatusFftOrder);
  EXPECT_EQ(qn_get_ssx() & kFlushModes, kFlushModes);
  EXPECT_TRUE(memory.untouched());
  EXPECT_EQ(kplsFFTInit_C_16fc(&spec, 11, 8, 0, memory, nullptr), kplStatusNullPointer);
  EXPECT_EQ(spec, nullptr);

  const Plan<C16fc> plan(0);
  const Plan<C32fc> single(0);
  const Guarded<Kpl16fc> data(1);
  EXPECT_EQ(kplsFFTFwd_CToC_16fc(data, data, nullptr, plan.work), kplStatusNullPointer);
  // The record is checked before the data pointers, so a foreign one is reported even when the
  // source is null.
  EXPECT_EQ(kplsFFTFwd_CToC_16fc(nullptr, data, reinterpret_cast<FFTSpec_C_16fc*>(single.spec), nullptr),
            kplStatusContextMismatch);
  EXPECT_EQ(kplsFFTFwd_CToC_32fc_I(nullptr, reinterpret_cast<FFTSpec_C_32fc*>(plan.spec), nullptr),
            kplStatusContextMismatch);
  EXPECT_EQ(kplsFFTInv_CToC_16fc(data, data, plan.spec, nullptr), kplStatusNullPointer);
  EXPECT_TRUE(data.untouched());
}

}  // namespace
}  // namespace kpl::test
