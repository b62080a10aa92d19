/*
 * Checks the real FFTs in the Perm, Pack and CCS layouts, forward and inverse. The reference comes
 * from the complex sample spectrum by symmetry and is then packed into the layout under test. Each
 * transform runs out of place and in place, and both must give the same bits before the result is
 * held against the reference. Two small cases with exact values fix the position of each bin and
 * the order of doubling and scaling.
 */
#include "fixture.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

/// The spectrum of the real parts of the sample, times `scale`.
std::vector<Real> expectedSpectrum(int order, Layout layout, Real scale) {
  const std::vector<Exact>& z = sample(order).spectrum;
  std::vector<Exact> bins = mirrored(z);
  // The real part of a signal has the bins (Z[k] + conj(Z[n - k])) / 2. Each step reads only its
  // own mirrored bin before it overwrites it, so one vector is enough.
  for (std::size_t k = 0; k < z.size(); ++k) bins[k] = (z[k] + std::conj(bins[k])) * (scale / 2);
  return packed(bins, layout);
}

/// Runs both forms of a transform, expects the same bits of them, and returns the result.
template <class T>
std::vector<T> run(std::vector<T> input, Count resultLen, auto& plan, auto transform, auto transformInPlace) {
  const Guarded<T> src(input), dst(resultLen);
  EXPECT_EQ(transform(src, dst, plan.spec, plan.work), kplStatusOk);
  EXPECT_TRUE(identical(src.values(), input));

  // The in-place form needs room for the longer side: a CCS forward of 4 points grows to 6 values,
  // and its inverse shrinks back to 4.
  input.resize(std::max<Count>(input.size(), resultLen));
  const Guarded<T> inPlace(input, 3);
  EXPECT_EQ(transformInPlace(inPlace, plan.spec, plan.work), kplStatusOk);
  std::vector<T> result = inPlace.values();
  result.resize(resultLen);
  EXPECT_TRUE(identical(dst.values(), result));
  return result;
}

template <class K, class T>
void expectReal(Layout layout, int maxOrder, auto forward, auto forwardInPlace, auto inverse, auto inverseInPlace) {
  for (int order = 0; order <= maxOrder; ++order) {
    const Count n = Count{1} << order;
    const std::vector<T> signal = narrowed<T>(sample(order).signal);
    for (const KplTransformFlag flag : flagsFor(order)) {
      SCOPED_TRACE(testing::Message() << "order " << order << ", flag " << flag);
      const Plan<K> plan(order, flag);
      const auto expected = expectedSpectrum(order, layout, scaleOf(flag, n, false));
      EXPECT_LT(relativeError(run(signal, expected.size(), plan, forward, forwardInPlace), expected),
                tolerance<T>(order));

      // An unscaled inverse multiplies by n, so the spectrum is divided by n times the inverse
      // scale beforehand. At 4 points without scaling that is 1/4, and the inverse returns the
      // signal itself.
      std::vector<T> spectrum = narrowed<T>(expectedSpectrum(order, layout, 1 / (n * scaleOf(flag, n, true))));
      // These are the imaginary parts of the first and last bins, which are 0 for a real signal. A
      // NaN there would spread to the output if the inverse used it.
      if (layout == Layout::kCcs) spectrum[1] = spectrum.back() = NAN;  // never read
      EXPECT_LT(relativeError(run(spectrum, n, plan, inverse, inverseInPlace), signal), tolerance<T>(order));
    }
  }
}

// Perm goes on to the two-level recombination tables. The other layouts only rearrange it.
TEST(FftReal, Perm) {
  expectReal<R32f, Kpl32f>(Layout::kPerm, 19, kplsFFTFwd_RToPerm_32f, kplsFFTFwd_RToPerm_32f_I, kplsFFTInv_PermToR_32f,
                           kplsFFTInv_PermToR_32f_I);
  expectReal<R64f, Kpl64f>(Layout::kPerm, 18, kplsFFTFwd_RToPerm_64f, kplsFFTFwd_RToPerm_64f_I, kplsFFTInv_PermToR_64f,
                           kplsFFTInv_PermToR_64f_I);
}

TEST(FftReal, Pack) {
  expectReal<R32f, Kpl32f>(Layout::kPack, 11, kplsFFTFwd_RToPack_32f, kplsFFTFwd_RToPack_32f_I, kplsFFTInv_PackToR_32f,
                           kplsFFTInv_PackToR_32f_I);
  expectReal<R64f, Kpl64f>(Layout::kPack, 11, kplsFFTFwd_RToPack_64f, kplsFFTFwd_RToPack_64f_I, kplsFFTInv_PackToR_64f,
                           kplsFFTInv_PackToR_64f_I);
}

TEST(FftReal, Ccs) {
  expectReal<R32f, Kpl32f>(Layout::kCcs, 11, kplsFFTFwd_RToCCS_32f, kplsFFTFwd_RToCCS_32f_I, kplsFFTInv_CCSToR_32f,
                           kplsFFTInv_CCSToR_32f_I);
  expectReal<R64f, Kpl64f>(Layout::kCcs, 11, kplsFFTFwd_RToCCS_64f, kplsFFTFwd_RToCCS_64f_I, kplsFFTInv_CCSToR_64f,
                           kplsFFTInv_CCSToR_64f_I);
}

TEST(FftReal, LayoutsOfFourPoints) {
  const Plan<R64f> plan(2);
  const auto spectrum = [&](auto forward, int len) {
    const Kpl64f signal[] = {1, 2, 3, 4};
    // The NaN filling exposes a slot that the transform leaves unwritten.
    std::vector<Kpl64f> result(len, NAN);
    forward(signal, result.data(), plan.spec, nullptr);
    return result;
  };
  // The bins are 10, -2 + 2i and -2. Perm puts the last one second, Pack puts it at the end, and
  // CCS adds the zero imaginary parts.
  EXPECT_TRUE(identical(spectrum(kplsFFTFwd_RToPerm_64f, 4), {10, -2, -2, 2}));
  EXPECT_TRUE(identical(spectrum(kplsFFTFwd_RToPack_64f, 4), {10, -2, 2, -2}));
  EXPECT_TRUE(identical(spectrum(kplsFFTFwd_RToCCS_64f, 6), {10, 0, -2, 2, -2, 0}));
}

TEST(FftReal, InverseDoublesABinBeforeItScales) {
  constexpr Kpl64f kTiny = std::numeric_limits<Kpl64f>::denorm_min();
  std::vector<Kpl64f> data{0, 0, 2 * kTiny, 0};
  // Doubling first gives 4 * kTiny, and a quarter of that is kTiny. Scaling first would round 2 *
  // kTiny / 4, half the smallest subnormal, to 0.
  kplsFFTInv_PermToR_64f_I(data.data(), Plan<R64f>(2, kplTransformScaleInv).spec, nullptr);
  EXPECT_TRUE(identical(data, {kTiny, 0, -kTiny, 0}));
}

}  // namespace
}  // namespace kpl::test
