/*
 * Checks correlation and convolution by the automatic, direct and FFT methods against sums
 * computed term by term in higher precision. Correlation references are convolutions with
 * reversed, conjugated taps, so one reference routine serves both families. The calls first ask
 * for the buffer size and then run with a buffer of just that size. Further tests pin down where
 * the automatic choice moves to the FFT, how large its buffer gets, the order of the argument
 * checks and what a refused call leaves in its output.
 */
#include <kpl/fft/fft.h>
#include <kpl/filter/convolution.h>
#include <kpl/filter/correlation.h>
#include <xmmintrin.h>

#include "support/calls.h"
#include "support/compare.h"
#include "support/values.h"

namespace kpl::test {
namespace {

// A method and a normalisation are joined with a bitwise or into one algorithm argument.
constexpr KplAlgorithmCode kMethods[] = {kplAlgorithmAuto, kplAlgorithmDirect, kplAlgorithmFft};
constexpr KplCorrNormCode kNorms[] = {kplCorrNormNone, kplCorrNormBiased, kplCorrNormUnbiased};

/// For samples below 1. A sum without terms must be exactly 0.
template <class T>
testing::AssertionResult matches(const std::vector<T>& actual, const std::vector<Sum>& sums, KplCorrNormCode norm,
                                 int shorter) {
  // With samples below 1 the rounding error grows with the number of terms, which is at most the
  // shorter length.
  const double tolerance = 8 * std::numeric_limits<PartOf<T>>::epsilon() * shorter;
  for (std::size_t k = 0; k < sums.size(); ++k) {
    // The divisor is multiplied back into the output rather than divided out of the reference, so
    // one tolerance fits all normalisations.
    const Real divisor = norm == kplCorrNormBiased ? shorter : norm == kplCorrNormUnbiased ? sums[k].terms : 1;
    // The negated comparison makes a NaN fail, since a NaN compares false with everything. A sum
    // without terms is compared by its bits, so even -0 is refused.
    if (sums[k].terms ? !(std::abs(exact(actual[k]) * divisor - sums[k].value) <= tolerance)
                      : !sameBits(actual[k], T{})) {
      return testing::AssertionFailure() << "output " << k << " is " << show(actual[k]) << ", not "
                                         << sums[k].value / divisor;
    }
  }
  return testing::AssertionSuccess();
}

template <class A, class B>
std::vector<Sum> convolution(const std::vector<A>& a, const std::vector<B>& b, Count first, int count) {
  std::vector<Sum> sums;
  for (int k = 0; k < count; ++k) sums.push_back(convolutionAt(a, b, first + k));
  return sums;
}

// Correlates by convolving b with a reversed and conjugated, so lag 0 falls on index len(a) - 1.
// For {1, 2} and {3, 4, 5} the taps are {2, 1}, the sums are 6, 11, 14, 5, and lag 0 is the 11.
template <class T>
std::vector<Sum> correlation(const std::vector<T>& a, const std::vector<T>& b, Count lowLag, int count) {
  std::vector<Exact> taps = exact(reversed(a));
  for (Exact& tap : taps) tap = std::conj(tap);
  // std::ssize makes this ptrdiff_t arithmetic, wider than int on 64-bit targets, so windows at
  // the limits of int do not overflow here.
  return convolution(taps, b, lowLag + std::ssize(a) - 1, count);
}

// Either side may be the longer one. 449 by 64 is just past the point where the automatic float
// convolution turns to the FFT.
constexpr std::pair<int, int> kLengthPairs[] = {{1, 1},    {1, 3},     {9, 1},    {2, 3},    {7, 7},
                                                {30, 10},  {29, 10},   {10, 30},  {70, 37},  {10, 500},
                                                {300, 33}, {130, 135}, {449, 64}, {400, 400}};

template <class T>
void expectCrossCorr(auto crossCorr) {
  for (const auto& [len1, len2] : kLengthPairs) {
    const auto a = uniformValues<T>(len1), b = uniformValues<T>(len2, -1, 1, 2);
    const Guarded<T> src1(a, len1 % 3 - 1), src2(b, len2 % 2 - 1);
    // Lags from 1 - len1 to len2 - 1 have terms. The first window covers them all, with three
    // empty lags on each side; the last two lie far outside and must give only zeros.
    const std::pair<int, int> windows[] = {{-len1 - 2, len1 + len2 + 5},
                                           {0, len2},
                                           {1 - len1, 5},
                                           {-len1 / 3, 43},
                                           {len2 / 2, 3},
                                           {kMin<int>, 4},
                                           {kMax<int>, 4}};
    for (const auto& [lowLag, dstLen] : windows) {
      const auto expected = correlation(a, b, lowLag, dstLen);
      for (const int method : kMethods) {
        for (const int norm : kNorms) {
          int size = -1;
          ASSERT_EQ(kplsCrossCorrNormGetBufferSize(len1, len2, dstLen, lowLag, kDataType<T>, method | norm, &size),
                    kplStatusOk);
          const Guarded<T> dst(dstLen, method - 1);
          // The buffer holds exactly the reported size, at an odd address, so the functions have
          // to cope with any alignment within it.
          const Guarded buffer(size, 1);
          ASSERT_EQ(crossCorr(src1, len1, src2, len2, dst, dstLen, lowLag, method | norm, buffer.orNull()),
                    kplStatusOk);
          ASSERT_TRUE(matches(dst.values(), expected, norm, std::min(len1, len2)))
              << len1 << " by " << len2 << " from lag " << lowLag << ", algorithm " << (method | norm);
        }
      }
    }
  }
}

TEST(CrossCorr, EveryMethodWindowAndNormalisation) {
  expectCrossCorr<Kpl32f>(kplsCrossCorrNorm_32f);
  expectCrossCorr<Kpl64f>(kplsCrossCorrNorm_64f);
  expectCrossCorr<Kpl32fc>(kplsCrossCorrNorm_32fc);
  expectCrossCorr<Kpl64fc>(kplsCrossCorrNorm_64fc);
}

template <class T>
void expectAutoCorr(auto autoCorr) {
  // Pairs such as {6, 9} ask for more lags than there are samples, and the surplus outputs must be
  // 0. 856 lags reach the FFT under the automatic choice for real data.
  for (const auto& [srcLen, dstLen] : {std::pair{1, 3}, {2, 2}, {6, 9}, {64, 64}, {100, 3}, {77, 45}, {860, 856}}) {
    const auto x = uniformValues<T>(srcLen);
    const auto expected = correlation(x, x, 0, dstLen);
    for (const int method : kMethods) {
      for (const int norm : kNorms) {
        int size = -1;
        ASSERT_EQ(kplsAutoCorrNormGetBufferSize(srcLen, dstLen, kDataType<T>, method | norm, &size), kplStatusOk);
        const Guarded<T> dst(dstLen, method - 1);
        // The temporary source and buffer live until the end of the full expression, so they
        // outlast the call.
        ASSERT_EQ(autoCorr(Guarded<T>(x), srcLen, dst, dstLen, method | norm, Guarded(size, 1)), kplStatusOk);
        ASSERT_TRUE(matches(dst.values(), expected, norm, srcLen)) << srcLen << ", algorithm " << (method | norm);
      }
    }
  }
}

TEST(AutoCorr, EveryMethodAndNormalisation) {
  expectAutoCorr<Kpl32f>(kplsAutoCorrNorm_32f);
  expectAutoCorr<Kpl64f>(kplsAutoCorrNorm_64f);
  expectAutoCorr<Kpl32fc>(kplsAutoCorrNorm_32fc);
  expectAutoCorr<Kpl64fc>(kplsAutoCorrNorm_64fc);
}

TEST(AutoCorr, UnbiasedFloatsTakeTheEstimateInAlignedVectorsOnly) {
  const Guarded src(uniformValues<Kpl32f>(200));
  const Guarded<Kpl32f> sums(101), dst(101, 4);
  // The plain sums come from the same direct method, so the two results can differ only by the
  // normalisation.
  kplsAutoCorrNorm_32f(src, 200, sums, 101, kplAlgorithmDirect, Guarded(64));
  kplsAutoCorrNorm_32f(src, 200, dst, 101, kplAlgorithmDirect | kplCorrNormUnbiased, Guarded(64));
  auto expected = sums.values();
  for (int k = 0; k < 101; ++k) {
    // Lag k has 200 - k terms. The reciprocal estimate r gets one Newton step, r * (2 - d * r),
    // written in this order because the results are compared bit by bit.
    const float d = 200 - k, r = _mm_rcp_ps(_mm_set1_ps(d))[0];
    // Outputs 3 to 98 are the 96 handled in aligned vectors; the three before and the two after
    // are divided exactly.
    expected[k] = k >= 3 && k < 99 ? expected[k] * (r + r - d * r * r) : expected[k] / d;
  }
  EXPECT_TRUE(identical(dst.values(), expected));
}

template <class T>
void expectConvolve(auto convolve, int len1, int len2) {
  const auto a = uniformValues<T>(len1), b = uniformValues<T>(len2, -1, 1, 2);
  const auto expected = convolution(a, b, 0, len1 + len2 - 1);
  for (const int method : kMethods) {
    int size = -1;
    // Convolution ignores the normalisation bits 0x300, which a correlation would refuse.
    ASSERT_EQ(kplsConvolveGetBufferSize(len1, len2, kDataType<T>, method | 0x300, &size), kplStatusOk);
    const Guarded<T> dst(len1 + len2 - 1, method - 1);
    ASSERT_EQ(convolve(Guarded<T>(a, len1 % 3 - 1), len1, Guarded<T>(b, len2 % 2 - 1), len2, dst, method | 0x300,
                       Guarded(size, 1)),
              kplStatusOk);
    ASSERT_TRUE(matches(dst.values(), expected, kplCorrNormNone, std::min(len1, len2)))
        << len1 << " by " << len2 << ", method " << method;
  }
}

TEST(Convolve, EveryMethod) {
  for (const auto& [len1, len2] : kLengthPairs) {
    expectConvolve<Kpl32f>(kplsConvolve_32f, len1, len2);
    expectConvolve<Kpl64f>(kplsConvolve_64f, len1, len2);
  }
  expectConvolve<Kpl32f>(kplsConvolve_32f, 20, 8193);  // three blocks, the last shorter than the taps
}

TEST(ConvBiased, AnyWindow) {
  // Each row holds len1, len2, dstLen and bias. 5 by 5 has the outputs 0 to 8, so a bias of 8
  // leaves one sum with a term and 9 leaves none. {50, 3, 70, -3} begins three outputs early and
  // runs past the end.
  const int cases[][4] = {{4, 45, 41, 4},  {4, 45, 41, 5},        {31, 110, 80, 30},    {40, 40, 40, 0},
                          {10, 10, 10, 0}, {50, 3, 70, -3},       {1, 5, 9, 1},         {5, 5, 3, 9},
                          {5, 5, 3, 8},    {5, 5, 40, kMin<int>}, {5, 5, 40, kMax<int>}};
  for (const auto& [len1, len2, dstLen, bias] : cases) {
    const auto a = uniformValues<Kpl32f>(len1), x = uniformValues<Kpl32f>(len2, -1, 1, 2);
    const Guarded<Kpl32f> src2(x, bias % 2 ? 0 : kAtEnd), dst(dstLen);
    // The function expects the address of x[bias], not the start of x. At the extreme biases no
    // output has a term, so a clamped address will do.
    const Kpl32f* const pSrc2 = src2.data() + std::clamp(bias, -100, 100);
    ASSERT_EQ(kplsConvBiased_32f(Guarded(a), len1, pSrc2, len2, dst, dstLen, bias), kplStatusOk);
    EXPECT_TRUE(matches(dst.values(), convolution(a, x, bias, dstLen), kplCorrNormNone, std::min(len1, len2))) << bias;
  }
}

TEST(ConvBiased, InPlaceAtItsOneSizeFeedsOutputsBack) {
  const Kpl32f taps[] = {1, 1, 0, 0};
  std::vector<Kpl32f> x(45, 1);
  ASSERT_EQ(kplsConvBiased_32f(taps, 4, &x[4], 45, &x[4], 41, 4), kplStatusOk);
  // Each output is x[n] + x[n - 1], where x[n - 1] has already been replaced by an output. The
  // values therefore climb 2, 3, 4 from x[4] to 42 at x[44], while separate arrays would give 2
  // throughout.
  EXPECT_EQ(x[44], 42);
}

TEST(DirectSums, AnInfinityReachesOnlyItsOwnSums) {
  std::vector<Kpl32f> taps(50, 1), signal(90, 1), dst(139);
  // Tap 21 takes part in output m only if m - 21 is an index from 0 to 89, that is for m from 21
  // to 110. Multiplying it by a padding zero would give a NaN elsewhere.
  taps[21] = INFINITY;
  kplsConvolve_32f(signal.data(), 90, taps.data(), 50, dst.data(), kplAlgorithmDirect, Guarded(64));
  for (int m = 0; m < 139; ++m) EXPECT_EQ(std::isfinite(dst[m]), m < 21 || m >= 111) << m;
  // From lag -89 on, output m pairs tap 21 with sample 110 - m, so the same outputs are affected.
  kplsCrossCorrNorm_32f(signal.data(), 90, taps.data(), 50, dst.data(), 139, -89, kplAlgorithmDirect, nullptr);
  for (int m = 0; m < 139; ++m) EXPECT_EQ(std::isfinite(dst[m]), m < 21 || m >= 111) << m;
}

/// The size that a query reports, or its error.
int sizeOr(auto query, auto... arguments) {
  int size = -1;
  const KplStatus status = query(arguments..., &size);
  // The size keeps its old value exactly when the algorithm is refused. After other errors it may
  // have been written, but never with a positive size.
  EXPECT_EQ(size == -1, status == kplStatusAlgType);
  EXPECT_TRUE(status == kplStatusOk || size <= 0);
  return status == kplStatusOk ? size : status;
}

int fftBuffer(auto getSize, int order, int bytesPerPoint) {
  const auto [spec, init, work] = sizesFrom(getSize, order, kplTransformScaleInv);
  // The record, init buffer, work buffer and data each take whole blocks of 64 bytes, and 64 more
  // allow for aligning the start. 8 bytes per point at order 6 make 512 bytes of data.
  return roundUp(spec, 64) + roundUp(init, 64) + roundUp(work, 64) + roundUp(bytesPerPoint << order, 64) + 64;
}

TEST(CorrConvBuffer, SizesShowTheMethodAndTheOrder) {
  const auto real32 = kplsFFTGetSize_R_32f, real64 = kplsFFTGetSize_R_64f;
  const auto complex32 = kplsFFTGetSize_C_32fc, complex64 = kplsFFTGetSize_C_64fc;
  // Each row gives the number of lags at which the automatic choice turns to the FFT, for
  // autocorrelation and for cross-correlation, with the data bytes per point next to it.
  for (const auto& [type, getSize, autoLags, autoBytes, crossLags, crossBytes] :
       {std::tuple{kpl32f, real32, 856, 4, 384, 8},
        {kpl64f, real64, 856, 8, 512, 16},
        {kpl32fc, complex32, 152, 16, 256, 16},
        {kpl64fc, complex64, 368, 32, 512, 32}}) {
    EXPECT_EQ(sizeOr(kplsAutoCorrNormGetBufferSize, 1025, autoLags - 1, type, 0), 64);
    // Order 12 is the first with room for 2 * 1025 - 1 = 2049 points.
    EXPECT_EQ(sizeOr(kplsAutoCorrNormGetBufferSize, 1025, autoLags, type, 0), fftBuffer(getSize, 12, autoBytes));
    // Only lags up to 599 have terms, so this window of 900 outputs counts as crossLags - 1 lags
    // and stays direct, which needs no buffer. The next query starts one lag lower and reaches the
    // threshold.
    EXPECT_EQ(sizeOr(kplsCrossCorrNormGetBufferSize, 600, 600, 900, 601 - crossLags, type, 0), 0);
    EXPECT_EQ(sizeOr(kplsCrossCorrNormGetBufferSize, 600, 600, 900, 600 - crossLags, type, 0),
              fftBuffer(getSize, 11, crossBytes));
  }
  // The last lag with terms is 999, yet a forced FFT still reports a buffer for this empty window.
  EXPECT_EQ(sizeOr(kplsCrossCorrNormGetBufferSize, 10, 1000, 1, 5000, kpl32f, 2), fftBuffer(real32, 6, 8));
  EXPECT_EQ(sizeOr(kplsConvolveGetBufferSize, 448, 64, kpl32f, 0), 64);
  EXPECT_EQ(sizeOr(kplsConvolveGetBufferSize, 9999, 63, kpl32f, 0), 64);
  // 449 by 64 has 512 outputs but needs only 256 points, because the signal is taken in blocks.
  // 200 by 313 also has 512 outputs and takes them in one transform of order 9.
  EXPECT_EQ(sizeOr(kplsConvolveGetBufferSize, 449, 64, kpl32f, 0), fftBuffer(real32, 8, 8));
  EXPECT_EQ(sizeOr(kplsConvolveGetBufferSize, 200, 313, kpl64f, 0), fftBuffer(real64, 9, 16));
  EXPECT_EQ(sizeOr(kplsConvolveGetBufferSize, 1, 1, kpl32f, 2), fftBuffer(real32, 0, 8));
}

TEST(CorrConvBuffer, QueriesRefuse) {
  // Each call has several faults at once, so the status shows which check comes first: the null
  // pointer, then the sizes, then the algorithm, then the data type.
  EXPECT_EQ(kplsConvolveGetBufferSize(0, 1, 0, 3, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsCrossCorrNormGetBufferSize(1, 1, 0, 0, 0, 3, Guarded<int>(1)), kplStatusSize);
  EXPECT_EQ(sizeOr(kplsAutoCorrNormGetBufferSize, 5, 5, kpl8u, 0x300), kplStatusAlgType);
  EXPECT_EQ(sizeOr(kplsCrossCorrNormGetBufferSize, 5, 5, 5, 0, kpl8u, 0x203), kplStatusAlgType);
  EXPECT_EQ(sizeOr(kplsConvolveGetBufferSize, 5, 5, kpl32fc, 3), kplStatusAlgType);
  // Convolution takes no complex type, although the correlations do.
  EXPECT_EQ(sizeOr(kplsConvolveGetBufferSize, 5, 5, kpl32fc, 0), kplStatusDataType);
  EXPECT_EQ(sizeOr(kplsAutoCorrNormGetBufferSize, kMax<int>, kMax<int>, kpl32f, 0), kplStatusFftOrder);
  EXPECT_EQ(sizeOr(kplsConvolveGetBufferSize, kMax<int>, kMax<int>, kpl32f, 0), kplStatusFftOrder);
  EXPECT_EQ(sizeOr(kplsConvolveGetBufferSize, 1 << 27, 1 << 27, kpl32f, 0), kplStatusSize);
}

TEST(Correlation, ChecksAndWhatTheyLeave) {
  const Kpl32f a[] = {1, 2}, b[] = {3, 4, 5};
  const Guarded<Kpl32f> dst(6);
  const Guarded buffer(64);
  // The same order of checks holds for the functions themselves: pointers, then sizes, then the
  // algorithm.
  EXPECT_EQ(kplsAutoCorrNorm_32f(a, 0, dst, 6, 1, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsAutoCorrNorm_32f(a, 2, dst, 0, 3, buffer), kplStatusSize);
  EXPECT_EQ(kplsAutoCorrNorm_32f(a, 2, dst, 6, 3, buffer), kplStatusAlgType);
  EXPECT_EQ(kplsAutoCorrNorm_32f(a, kMax<int>, dst, 6, 2, buffer), kplStatusFftOrder);
  EXPECT_EQ(kplsConvolve_32f(a, 0, b, 3, dst, 1, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsConvolve_32f(a, 2, b, 0, dst, 3, buffer), kplStatusSize);
  EXPECT_EQ(kplsConvolve_32f(a, 2, b, 3, dst, 3, buffer), kplStatusAlgType);
  EXPECT_EQ(kplsConvolve_32f(a, 1 << 27, b, 1 << 27, dst, 2, buffer), kplStatusSize);
  EXPECT_EQ(kplsConvBiased_32f(a, 0, nullptr, 3, dst, 6, 0), kplStatusNullPointer);
  EXPECT_EQ(kplsConvBiased_32f(a, 2, b, 3, dst, 0, 0), kplStatusSize);
  EXPECT_EQ(kplsCrossCorrNorm_32f(nullptr, 0, b, 3, dst, 6, -2, 3, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsCrossCorrNorm_32f(a, 0, b, 3, dst, 6, -2, 3, nullptr), kplStatusSize);
  EXPECT_EQ(kplsCrossCorrNorm_32f(a, 2, b, 3, dst, 6, -2, 3, nullptr), kplStatusAlgType);
  // None of the refusals above may have written anything. The calls below do write before they
  // fail.
  EXPECT_TRUE(dst.untouched() && buffer.untouched());

  EXPECT_EQ(kplsCrossCorrNorm_32f(a, 2, b, 3, dst, 6, -2, 2, nullptr), kplStatusNullPointer);
  // Lag 3 has no terms, and its output is already zeroed when the missing buffer is noticed.
  EXPECT_EQ(dst.values()[5], 0);
  // No lag from 3 on has terms, so the call succeeds without looking at the normalisation bits or
  // the null buffer.
  EXPECT_EQ(kplsCrossCorrNorm_32f(a, 2, b, 3, dst, 6, 3, 0x302, nullptr), kplStatusOk);
  EXPECT_EQ(kplsCrossCorrNorm_32f(a, 2, b, 3, dst, 6, -2, 0x300, nullptr), kplStatusAlgType);
  // The normalisation is refused only after the sums are done, so dst holds them unscaled: lags -1
  // to 2 between two empty ones.
  EXPECT_TRUE(identical(dst.values(), {0, 6, 11, 14, 5, 0}));
  EXPECT_EQ(kplsAutoCorrNorm_32f(b, 3, dst, 6, 0x300, buffer), kplStatusAlgType);
  // The autocorrelation leaves its plain sums in the same way: 9 + 16 + 25 = 50, 12 + 20 = 32 and
  // 15.
  EXPECT_TRUE(identical(dst.values(), {50, 32, 15, 0, 0, 0}));
}

}  // namespace
}  // namespace kpl::test
