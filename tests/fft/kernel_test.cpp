// The kernel sizes that no exported function reaches.
#include <numeric>

#include "fft/radix4.h"
#include "fft/reversal.h"
#include "fft/small/kernels.h"
#include "fft/twiddles.h"
#include "fixture.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

using namespace fft;

// Calls the radix-4 kernel in place at 8, 16 and 32 points, with the tables built here instead of
// by an init. No pass twiddles are built at order 3.
template <class T>
void expectShortRadix4(const T* sines, auto forward) {
  for (const int order : {3, 4, 5}) {
    Block<T> twiddles[16], work[16];
    // The bit reversal table takes a quarter of the length plus 1 entries, so 9 cover 32 points.
    Kpl32u bitRev[9];
    j5_owns_initTabBitRevNorm(order, bitRev);
    if (order > 3) buildPassTwiddles<T>(order, {sines, kFixedOrder}, twiddles);
    const Guarded<ComplexOf<T>> data(narrowed<ComplexOf<T>>(sample(order).signal));
    forward(data, data, data.size(), twiddles, bitRev, work);
    EXPECT_LT(relativeError(data.values(), sample(order).spectrum), tolerance<T>(order)) << "order " << order;
  }
}

TEST(FftKernels, Radix4Below64Points) {
  expectShortRadix4(fft_fix_twiddle_table_32f.data(), j5_owns_cRadix4FwdNorm_32fc);
  expectShortRadix4(fft_fix_twiddle_table_64f.data(), j5_owns_cRadix4FwdNorm_64fc);
}

TEST(FftKernels, RealSingleOf32Points) {
  const std::vector<Kpl32f> signal = uniformValues<Kpl32f>(32);
  std::vector<Kpl32f> data(32), expected(32);
  // The temporary plan lives until the end of this statement, so its record is valid during the
  // call.
  kplsFFTFwd_RToPerm_32f(signal.data(), expected.data(), Plan<R32f>(5).spec, nullptr);
  j5_owns_rFFTfwd_32_32f(signal.data(), data.data());
  EXPECT_LT(relativeError(data, expected), tolerance<Kpl32f>(5));
  j5_owns_rFFTinv_32_scale_32f(data.data(), data.data(), 1 / 32.0f);
  // The tolerance is doubled because the errors of both transforms add up.
  EXPECT_LT(relativeError(data, signal), 2 * tolerance<Kpl32f>(5));
}

TEST(FftKernels, BitReversalOfShortAndOfLongVectors) {
  for (const int order : {3, 4, 5, 18}) {
    std::vector<Kpl32f> ramp(1 << order), expected{0}, result(ramp.size());
    std::iota(ramp.begin(), ramp.end(), 0);
    for (int step = ramp.size() / 2; step > 0; step /= 2) {
      // Each round appends a copy of the list raised by step: {0}, {0, 4}, {0, 4, 2, 6}, and so on
      // for 8 points. The length is taken up front because the list grows inside the loop.
      for (Count i = 0, done = expected.size(); i < done; ++i) expected.push_back(expected[i] + step);
    }
    std::vector<Kpl32u> table(ramp.size() / 4 + 1);
    j5_owns_initTabBitRevNorm(order, table.data());
    j5_owns_BitRev2_S(ramp.data(), result.data(), ramp.size(), table.data());
    EXPECT_TRUE(identical(result, expected));
    // Bit reversal is its own inverse, so a second one in place restores the ramp.
    j5_owns_BitRev1_S(result.data(), ramp.size(), table.data());
    EXPECT_TRUE(identical(result, ramp));
  }
}

TEST(FftKernels, FixedSinesAreCorrectlyRounded) {
  // 256 of 1024 steps are a quarter turn, and both of its ends are included.
  for (int m = 0; m <= 256; ++m) {
    EXPECT_EQ(fft_fix_twiddle_table_32f[m], static_cast<Kpl32f>(-unitRoot(m, 1024).imag()));
    EXPECT_NEAR(fft_fix_twiddle_table_64f[m], -unitRoot(m, 1024).imag(), 0x1p-53);
  }
}

}  // namespace
}  // namespace kpl::test
