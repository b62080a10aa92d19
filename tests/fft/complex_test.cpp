/*
 * Checks complex transforms of 2^order points in both precisions, for interleaved and for split
 * data. The sweeps over the lower orders measure one result against a reference spectrum and then
 * demand the same bits from other alignments and from work in place. Higher orders are measured
 * against a chirp, whose transform has a closed form. The remaining tests fix single bits: the
 * constants in the kernels, the place of the scaling among the operations, and the plain copy at
 * order 0. Each transform needs a Plan of the same order, which supplies the spec and the work
 * buffer.
 */
#include "fixture.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

// The inverse runs on the signal too, not on its spectrum, and so yields the spectrum with
// mirrored bins, under the scale of the inverse.
std::vector<Exact> expectedResult(int order, KplTransformFlag flag, bool inverse) {
  const std::vector<Exact>& spectrum = sample(order).spectrum;
  return scaledValues(inverse ? mirrored(spectrum) : spectrum, scaleOf(flag, spectrum.size(), inverse));
}

template <class K, class E>
void expectInterleaved(int maxOrder, auto forward, auto forwardInPlace, auto inverse, auto inverseInPlace) {
  for (int order = 0; order <= maxOrder; ++order) {
    const Guarded<E> src(narrowed<E>(sample(order).signal));
    for (const KplTransformFlag flag : flagsFor(order)) {
      const Plan<K> plan(order, flag);
      for (const bool back : {false, true}) {
        SCOPED_TRACE(testing::Message() << "order " << order << ", flag " << flag << ", inverse " << back);
        // Only the aligned result is measured against the reference. The other two have to match
        // its bits, which holds them to the same accuracy.
        const Guarded<E> aligned(src.size(), 0), odd(src.size(), 3), inPlace(src.values(), back ? 5 : kAtEnd);
        ASSERT_EQ((back ? inverse : forward)(src, aligned, plan.spec, plan.work), kplStatusOk);
        ASSERT_EQ((back ? inverse : forward)(src, odd, plan.spec, plan.work), kplStatusOk);
        ASSERT_EQ((back ? inverseInPlace : forwardInPlace)(inPlace, plan.spec, plan.work), kplStatusOk);
        const std::vector<E> result = aligned.values();
        EXPECT_LT(relativeError(result, expectedResult(order, flag, back)), tolerance<E>(order));
        EXPECT_TRUE(identical(odd.values(), result));
        EXPECT_TRUE(identical(inPlace.values(), result));
      }
    }
  }
}

/// Two arrays, each at a placement of its own.
template <class T>
struct Parts {
  // The placement applies to re alone. The array im keeps the default one, so that the two can be
  // aligned differently.
  Parts(const std::vector<Exact>& values, Placement placement) : re(values.size(), placement), im(values.size()) {
    for (int i = 0; i < re.size(); ++i) {
      storeOne(re + i, values[i].real());
      storeOne(im + i, values[i].imag());
    }
  }
  Guarded<T> re, im;
};

template <class T>
std::vector<ComplexOf<T>> joined(const Guarded<T>& re, const Guarded<T>& im) {
  std::vector<ComplexOf<T>> values(re.size());
  for (int i = 0; i < re.size(); ++i) values[i] = {loadOne(re + i), loadOne(im + i)};
  return values;
}

template <class K, class T>
void expectSplit(int maxOrder, auto forward, auto forwardInPlace, auto inverse, auto inverseInPlace) {
  for (int order = 0; order <= maxOrder; ++order) {
    for (const KplTransformFlag flag : flagsFor(order)) {
      const Plan<K> plan(order, flag);
      for (const bool back : {false, true}) {
        SCOPED_TRACE(testing::Message() << "order " << order << ", flag " << flag << ", inverse " << back);
        const Parts<T> src(sample(order).signal, 0), inPlace(sample(order).signal, 5);
        const Guarded<T> re(src.re.size(), 3), im(src.re.size()), apart(src.re.size());
        const auto transform = back ? inverse : forward;
        ASSERT_EQ(transform(src.re, src.im, re, im, plan.spec, plan.work), kplStatusOk);
        const auto result = joined(re, im);
        EXPECT_LT(relativeError(result, expectedResult(order, flag, back)), tolerance<T>(order));

        ASSERT_EQ((back ? inverseInPlace : forwardInPlace)(inPlace.re, inPlace.im, plan.spec, plan.work), kplStatusOk);
        EXPECT_TRUE(identical(joined(inPlace.re, inPlace.im), result));

        // Forward overwrites src.im and inverse src.re, so this check comes last, and src is made
        // anew for each direction.
        const Guarded<T>&mixedRe = back ? src.re : apart, &mixedIm = back ? apart : src.im;  // one array in place
        ASSERT_EQ(transform(src.re, src.im, mixedRe, mixedIm, plan.spec, plan.work), kplStatusOk);
        EXPECT_TRUE(identical(joined(mixedRe, mixedIm), result));
      }
    }
  }
}

// Each sweep ends at the first order that reverses its bits in tiles.
TEST(FftComplex, InterleavedSingle) {
  expectInterleaved<C32fc, Kpl32fc>(20, kplsFFTFwd_CToC_32fc, kplsFFTFwd_CToC_32fc_I, kplsFFTInv_CToC_32fc,
                                    kplsFFTInv_CToC_32fc_I);
}

TEST(FftComplex, InterleavedDouble) {
  expectInterleaved<C64fc, Kpl64fc>(19, kplsFFTFwd_CToC_64fc, kplsFFTFwd_CToC_64fc_I, kplsFFTInv_CToC_64fc,
                                    kplsFFTInv_CToC_64fc_I);
}

TEST(FftComplex, SplitSingle) {
  expectSplit<C32f, Kpl32f>(20, kplsFFTFwd_CToC_32f, kplsFFTFwd_CToC_32f_I, kplsFFTInv_CToC_32f, kplsFFTInv_CToC_32f_I);
}

TEST(FftComplex, SplitDouble) {
  expectSplit<C64f, Kpl64f>(19, kplsFFTFwd_CToC_64f, kplsFFTFwd_CToC_64f_I, kplsFFTInv_CToC_64f, kplsFFTInv_CToC_64f_I);
}

template <class K, class E>
double errorAt1024(auto forward) {
  const Plan<K> plan(10);
  std::vector<E> data = narrowed<E>(sample(10).signal);
  forward(data.data(), plan.spec, plan.work);
  return relativeError(data, sample(10).spectrum);
}

TEST(FftComplex, AccuracyAt1024Points) {
  // The bounds lie just above one epsilon, which is about 1.19e-7 in single and 2.22e-16 in double
  // precision.
  EXPECT_LE((errorAt1024<C32fc, Kpl32fc>(kplsFFTFwd_CToC_32fc_I)), 1.3e-7);
  EXPECT_LE((errorAt1024<C64fc, Kpl64fc>(kplsFFTFwd_CToC_64fc_I)), 2.5e-16);
}

/// Orders too high for the reference: a chirp is dense and flat, and so is its transform, which is known in closed
/// form. exp(-+pi i (n - s)^2 / N) becomes sqrt(N) exp(-+pi i (1/4 - k^2 / N + 2 k s / N)) forward and inverse.
template <class K, class E>
void expectChirp(int order, bool inverse, auto transform) {
  // 2n must not exceed kSide * kSide = 2^26, or turn would read past the end of coarse. Order 25
  // just fits.
  const Count n = Count{1} << order, shift = 12345, kSide = 1 << 13;
  std::vector<std::complex<double>> coarse, fine;
  for (Count i = 0; i < kSide; ++i) {
    coarse.emplace_back(unitRoot(inverse ? -i * kSide : i * kSide, 2 * n));
    fine.emplace_back(unitRoot(inverse ? -i : i, 2 * n));
  }
  // Gives the root for m / 2n of a turn as a product of two entries, so that 2^14 stored roots
  // replace 2n: m = 20000 takes coarse[2] and fine[3616]. The mask also wraps negative m into
  // range.
  const auto turn = [&](Count m) { return coarse[(m & (2 * n - 1)) / kSide] * fine[m & (kSide - 1)]; };

  const Guarded<E> data(n);
  for (Count i = 0; i < n; ++i) data.data()[i] = narrowed<E>(turn((i - shift) * (i - shift)));
  // The square-root scale brings every exact bin to modulus 1, so that the absolute error of a bin
  // is also its relative one.
  const Plan<K> plan(order, kplTransformScaleSqrt);
  ASSERT_EQ(transform(data, plan.spec, plan.work), kplStatusOk);
  double worst = 0;
  for (Count k = 0; k < n; ++k) {
    const double error = std::norm(std::complex<double>(data[k].re, data[k].im) - turn(n / 4 - k * k + 2 * k * shift));
    // The negated comparison also catches NaN, which then becomes infinity. A NaN kept in worst
    // would be replaced by the error of the next bin.
    if (!(error <= worst)) worst = std::isnan(error) ? INFINITY : error;
  }
  EXPECT_LT(std::sqrt(worst), 8 * tolerance<E>(order)) << "order " << order;
}

TEST(FftComplex, EveryColumnScheduleAndNestedLevels) {
  expectChirp<C32fc, Kpl32fc>(21, false, kplsFFTFwd_CToC_32fc_I);
  expectChirp<C32fc, Kpl32fc>(22, true, kplsFFTInv_CToC_32fc_I);
  expectChirp<C32fc, Kpl32fc>(25, false, kplsFFTFwd_CToC_32fc_I);
  expectChirp<C64fc, Kpl64fc>(21, false, kplsFFTFwd_CToC_64fc_I);
  expectChirp<C64fc, Kpl64fc>(23, true, kplsFFTInv_CToC_64fc_I);
}

/// A bin of a unit impulse is a root of unity, exactly as the kernel holds it.
template <class K, class E>
E heldRoot(auto forward, int order, int position, int bin) {
  const Plan<K> plan(order);
  std::vector<E> data(1 << order);
  // Bin and position multiply to the angle, position * bin / 2^order of a turn: order 5 with 1 and
  // 1 gives 1/32.
  data[position].re = 1;
  forward(data.data(), plan.spec, plan.work);
  return data[bin];
}

TEST(FftComplex, ConstantsKeepTheirLastBit) {
  const auto single = [](auto... args) { return heldRoot<C32fc, Kpl32fc>(kplsFFTFwd_CToC_32fc_I, args...); };
  const auto twice = [](auto... args) { return heldRoot<C64fc, Kpl64fc>(kplsFFTFwd_CToC_64fc_I, args...); };
  EXPECT_TRUE(sameBits(single(5, 1, 1), {0.98078525f, -0.19509032f}));
  EXPECT_TRUE(sameBits(twice(5, 1, 1), {0.9807852804032304, -0.19509032201612825}));
  // The next four are all cos(pi/4), as 1 * 1 / 8 = 4 * 4 / 128 = 16 * 1 / 128. In each precision
  // the two expected values differ by one unit in the last place, so the constants must not be
  // unified.
  EXPECT_EQ(std::bit_cast<Kpl32u>(single(3, 1, 1).re), 0x3F3504F3u);
  EXPECT_EQ(std::bit_cast<Kpl32u>(single(7, 4, 4).re), 0x3F3504F4u);
  EXPECT_EQ(std::bit_cast<Kpl64u>(twice(3, 1, 1).re), 0x3FE6A09E667F3BCDu);
  EXPECT_EQ(std::bit_cast<Kpl64u>(twice(7, 16, 1).re), 0x3FE6A09E667F3BCCu);
}

/// In place and out of place, where the destination is also the work area of the middle orders.
template <class K, class E>
void expectScalingLast(auto transform) {
  for (const int order : {1, 3, 5, 7, 9}) {  // odd, so that the factor is no power of two
    const Plan<K> plain(order), scaled(order, kplTransformScaleSqrt);
    const std::vector<E> signal = narrowed<E>(sample(order).signal);
    for (const bool inPlace : {false, true}) {
      std::vector<E> actual = signal, expected = signal;
      transform(inPlace ? actual.data() : signal.data(), actual.data(), scaled.spec, scaled.work);
      transform(inPlace ? expected.data() : signal.data(), expected.data(), plain.spec, plain.work);
      // The factor is computed in double precision and rounded once to the type of the parts. For
      // order 3 it is 1 / sqrt(8), about 0.35355, and scaling at an earlier stage would round
      // differently.
      const auto scale = static_cast<PartOf<E>>(1 / std::sqrt(1 << order));
      for (E& z : expected) z = {z.re * scale, z.im * scale};
      EXPECT_TRUE(identical(actual, expected)) << "order " << order << (inPlace ? ", in place" : "");
    }
  }
}

TEST(FftComplex, ScaledResultIsThePlainOneTimesTheFactor) {
  expectScalingLast<C32fc, Kpl32fc>(kplsFFTFwd_CToC_32fc);
  expectScalingLast<C32fc, Kpl32fc>(kplsFFTInv_CToC_32fc);
  expectScalingLast<C64fc, Kpl64fc>(kplsFFTFwd_CToC_64fc);
  expectScalingLast<C64fc, Kpl64fc>(kplsFFTInv_CToC_64fc);
}

// Im X[4] is -x[1] / 16. Rounded up it vanishes, unless the sign changes after the product.
TEST(FftComplex, SixteenSinglePointsTurnBeforeTheyScale) {
  const Plan<C32fc> plan(4, kplTransformScaleFwd);
  // In units of denorm_min the exact result is -1/16, which rounds up to -0 and compares equal to
  // 0. Scaling first would round 1/16 up to 1, and the turn would make it -1.
  Kpl32fc data[16] = {{}, {std::numeric_limits<Kpl32f>::denorm_min(), 0}};
  inMode(mxcsr::kUp, [&] { return kplsFFTFwd_CToC_32fc_I(data, plan.spec, nullptr); });
  EXPECT_EQ(data[4].im, 0);
}

TEST(FftComplex, OrderZeroCopiesBits) {
  // The real part is a signalling NaN and the imaginary part is -0. Arithmetic, even a product
  // with 1, would set the quiet bit of the NaN, so only a copy keeps these bits.
  const auto signalling = std::bit_cast<Kpl32fc>(Kpl64u{0x80000000'7FA00001});
  Kpl32fc result{};
  kplsFFTFwd_CToC_32fc(&signalling, &result, Plan<C32fc>(0).spec, nullptr);
  EXPECT_TRUE(sameBits(result, signalling));
}

}  // namespace
}  // namespace kpl::test
