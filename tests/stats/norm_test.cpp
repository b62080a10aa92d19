
/*
 * Checks the norms of one vector and of the difference of two, then the normalizing functions that
 * subtract an offset and divide. One reference routine covers all norms, and the helpers run the
 * single and the difference form side by side. Floating results get a relative tolerance, while
 * scaled integer results must match exactly after rounding down and saturating. Fixed cases record
 * how NaN, overflow and alignment affect the result.
 */
#include "fixture.h"

namespace kpl::test {
namespace {

enum class Norm { kInfinity, kL1, kL2, kL2Squared };
using enum Norm;

// A null b stands for the norm of a alone; otherwise the differences a - b are measured.
template <class T>
Real exactNorm(Norm norm, const Signal<T>& a, const Signal<T>* b) {
  Real result = 0;
  for (int i = 0; i < a.len(); ++i) {
    const Exact x = exact(a[i]) - (b ? exact((*b)[i]) : 0);
    if (norm == kInfinity)
      result = std::max(result, std::abs(x));
    else
      result += norm == kL1 ? std::abs(x) : x.real() * x.real() + x.imag() * x.imag();
  }
  return norm == kL2 ? std::sqrt(result) : result;
}

template <class T, class Result>
void expectNorm(Norm norm, KplStatus (*ofOne)(const T*, int, Result*),
                KplStatus (*ofDifference)(const T*, const T*, int, Result*)) {
  // The precision of the source decides, even where the result is a double. The terms cannot
  // cancel, so the expected norm itself can scale the error.
  const Real tolerance = sizeof(PartOf<T>) == 8 ? 1e-14 : 5e-6;
  forEachPair<T, T>([&](const Signal<T>& a, const Signal<T>& b) {
    Result results[2];
    ASSERT_EQ(ofOne(a.data(), a.len(), results), kplStatusOk);
    ASSERT_EQ(ofDifference(a.data(), b.data(), a.len(), results + 1), kplStatusOk);
    for (int i : {0, 1}) {
      const Real expected = exactNorm(norm, a, i ? &b : nullptr);
      ASSERT_LE(std::abs(results[i] - expected), tolerance * expected);
    }
  });
}

TEST(Norm, FloatingResultsMatchTheDefinition) {
  expectNorm(kInfinity, kplsNorm_Inf_32f, kplsNormDiff_Inf_32f);
  expectNorm(kInfinity, kplsNorm_Inf_64f, kplsNormDiff_Inf_64f);
  expectNorm(kInfinity, kplsNorm_Inf_32fc32f, kplsNormDiff_Inf_32fc32f);
  expectNorm(kInfinity, kplsNorm_Inf_64fc64f, kplsNormDiff_Inf_64fc64f);
  expectNorm(kInfinity, kplsNorm_Inf_16s32f, kplsNormDiff_Inf_16s32f);
  expectNorm(kL1, kplsNorm_L1_32f, kplsNormDiff_L1_32f);
  expectNorm(kL1, kplsNorm_L1_64f, kplsNormDiff_L1_64f);
  expectNorm(kL1, kplsNorm_L1_32fc64f, kplsNormDiff_L1_32fc64f);
  expectNorm(kL1, kplsNorm_L1_64fc64f, kplsNormDiff_L1_64fc64f);
  expectNorm(kL1, kplsNorm_L1_16s32f, kplsNormDiff_L1_16s32f);
  expectNorm(kL2, kplsNorm_L2_32f, kplsNormDiff_L2_32f);
  expectNorm(kL2, kplsNorm_L2_64f, kplsNormDiff_L2_64f);
  expectNorm(kL2, kplsNorm_L2_32fc64f, kplsNormDiff_L2_32fc64f);
  expectNorm(kL2, kplsNorm_L2_64fc64f, kplsNormDiff_L2_64fc64f);
  expectNorm(kL2, kplsNorm_L2_16s32f, kplsNormDiff_L2_16s32f);
}

template <class Result>
void expectScaled(Norm norm, KplStatus (*ofOne)(const Kpl16s*, int, Result*, int),
                  KplStatus (*ofDifference)(const Kpl16s*, const Kpl16s*, int, Result*, int)) {
  auto expect = [&](const Signal<Kpl16s>& a, const Signal<Kpl16s>& b) {
    // The first call names its type because T cannot be deduced from nullptr.
    const Real expected[] = {exactNorm<Kpl16s>(norm, a, nullptr), exactNorm(norm, a, &b)};
    for (int factor : kScaleFactors) {
      Result results[2];
      ASSERT_EQ(ofOne(a.data(), a.len(), results, factor), kplStatusOk);
      ASSERT_EQ(ofDifference(a.data(), b.data(), a.len(), results + 1, factor), kplStatusOk);
      for (int i : {0, 1}) {
        // The scaled norm is rounded down before the conversion, so 2.75 becomes 2, unlike in the
        // scaled dot products.
        ASSERT_EQ(results[i], nearest<Result>(std::floor(scaledBy(expected[i], factor)))) << "factor " << factor;
      }
    }
  };
  forEachPair<Kpl16s, Kpl16s>(expect);
  // Every difference is -65535, beyond 16 bits, and the L1 norm of 39321065535 is beyond 32, so
  // partial sums kept too narrow would show.
  expect(Signal(std::vector<Kpl16s>(600001, INT16_MIN)), Signal(std::vector<Kpl16s>(600001, INT16_MAX)));
}

TEST(Norm, ScaledResultsRoundDownAndSaturate) {
  expectScaled(kInfinity, kplsNorm_Inf_16s32s_Sfs, kplsNormDiff_Inf_16s32s_Sfs);
  expectScaled(kL1, kplsNorm_L1_16s32s_Sfs, kplsNormDiff_L1_16s32s_Sfs);
  expectScaled(kL1, kplsNorm_L1_16s64s_Sfs, kplsNormDiff_L1_16s64s_Sfs);
  expectScaled(kL2, kplsNorm_L2_16s32s_Sfs, kplsNormDiff_L2_16s32s_Sfs);
  expectScaled(kL2Squared, kplsNorm_L2Sqr_16s64s_Sfs, kplsNormDiff_L2Sqr_16s64s_Sfs);
}

TEST(Norm, SpecialValuesAndRoundingFollowTheLanes) {
  // Whether a NaN survives depends on its position: at 0 or 4 it is passed over, at 6 it comes
  // through.
  EXPECT_EQ(resultOf(kplsNorm_Inf_32f, {1, 2, 3, 4, NAN}), 4);
  EXPECT_TRUE(std::isnan(resultOf(kplsNorm_Inf_32f, {1, 2, 3, 4, 5, 6, NAN, 8})));
  EXPECT_EQ(resultOf(kplsNorm_Inf_32f, {NAN, 1, 2, 3, 4, 5, 6, 7, 8}), 8);
  EXPECT_EQ(resultOf(kplsNorm_Inf_64fc64f, {{3, 4}, {1, 1}, {NAN, 0}}), 5);
  // The square, 1e40, overflows a float, so the result is infinite although the magnitude would
  // fit.
  EXPECT_EQ(resultOf(kplsNorm_Inf_32fc32f, {{1e20f, 0}}), INFINITY);
  EXPECT_EQ(resultOf(kplsNorm_L1_32fc64f, {{3, 4}, {0, 0}, {6, 8}, {5, 12}}), 28);

  std::vector<float> x(12, 1);
  x[0] = 0x1p24f;
  for (int offset : {0, 4, 8, 12}) {
    float norm = 0;
    kplsNorm_L1_32f(Signal(x, offset).data(), 12, &norm);
    // The exact sum, 2^24 + 11, is not a float. How many ones get lost beside the large element
    // depends on the alignment of the source.
    EXPECT_EQ(norm, 0x1p24f + (offset ? 8 : 10)) << offset;
  }
}

TEST(Normalize, MultipliesByTheReciprocal) {
  // With a tolerance of 0 the last bit counts, so the reference must multiply by a reciprocal
  // rounded in the element's own type; dividing by 3 can round differently. The offset 0.25 is
  // exact in both types.
  auto real = [](auto x) { return (x - 0.25f) * (1 / decltype(x){3}); };
  auto complex = [&](auto z) { return decltype(z){real(z.re), (z.im + 2) * (1 / decltype(z.im){3})}; };
  expectElementWise(kplsNormalize_32f, kplsNormalize_32f_I, real, 0, 0.25f, 3);
  expectElementWise(kplsNormalize_64f, kplsNormalize_64f_I, real, 0, 0.25, 3);
  expectElementWise(kplsNormalize_32fc, kplsNormalize_32fc_I, complex, 0, {0.25f, -2}, 3);
  expectElementWise(kplsNormalize_64fc, kplsNormalize_64fc_I, complex, 0, {0.25, -2}, 3);
}

TEST(Normalize, SixteenBitResultsRoundToEvenAndSaturate) {
  for (int factor : {kMin<int>, -20, -1, 0, 3, kMax<int>}) {
    // The offsets push the difference past 16 bits: -32768 - 32767 = -65535, and divided by -2
    // that is 32767.5. At factor 0 this rounds to the even 32768 and then saturates to 32767.
    auto part = [=](int x, int offset) { return nearest<Kpl16s>((x - offset) / -2.L, factor); };
    expectElementWise(
        kplsNormalize_16s_Sfs, kplsNormalize_16s_ISfs, [=](Kpl16s x) { return part(x, 32767); }, 0, 32767, -2, factor);
    expectElementWise(
        kplsNormalize_16sc_Sfs, kplsNormalize_16sc_ISfs,
        [=](Kpl16sc z) {
          return Kpl16sc{part(z.re, 5), part(z.im, -32768)};
        },
        0, {5, -32768}, -2, factor);
  }
  Kpl16s x = -100;
  _MM_SET_EXCEPTION_STATE(_MM_EXCEPT_INVALID);
  // The scaled value, about -33 * 2^40, saturates. No exception flag may remain afterwards, not
  // even the invalid flag set beforehand.
  kplsNormalize_16s_ISfs(&x, 1, 0, 3, -40);
  EXPECT_EQ(_MM_GET_EXCEPTION_STATE(), 0u);
}

}  // namespace
}  // namespace kpl::test
