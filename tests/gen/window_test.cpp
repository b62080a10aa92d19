/*
 * Checks each window function, out of place and in place, against its mathematical weight for
 * real, complex and integer samples. A shared checker takes the weight formula together with the
 * shortest length, accuracy and optional parameter, and each window's test applies it to six
 * element types where the window's limits allow. Further tests pin details that tolerances would
 * hide, such as integer rounding, NaN at the ends, the rounding mode and the exact recurrences
 * behind the weights.
 */
#include <kpl/gen/window.h>

#include "math/elementary.h"
#include "math/scalar.h"
#include "support/calls.h"
#include "support/compare.h"
#include "support/values.h"

namespace kpl::test {
namespace {

/// Compares both forms of a window with its formula, and tries their checks.
struct ExpectWindow {
  // Takes the position and the vector length, as the weights stretch with the length.
  std::function<Real(int n, int len)> weight;
  // The smallest length the functions accept; one less must give a size error.
  int shortest = 3;
  double accuracy = 1e-11;  ///< of double-precision weights
  double alpha = 0;

  // Alpha is an empty pack for windows without a parameter, and Alpha(alpha)... then expands to no
  // argument. Otherwise it converts the shared double to the parameter type of the function.
  template <class T, class... Alpha>
  void operator()(KplStatus outOfPlace(const T*, T*, int, Alpha...), KplStatus inPlace(T*, int, Alpha...)) const {
    // Samples reach 30000, so the error of a weight is scaled by that: 0.06 for single precision
    // at the default accuracy, and 0.3 for both precisions at the 1e-5 of the Kaiser tests.
    const double tolerance =
        std::integral<PartOf<T>> ? 1 : 30000 * std::max(accuracy, sizeof(PartOf<T>) == 4 ? 2e-6 : 0);
    // Lengths go up one by one to 20, then in steps of 11 to 75, to cover short vectors and
    // various remainders.
    for (int len = shortest; len < 77; len += len < 20 ? 1 : 11) {
      const auto x = uniformValues<T>(len, -30000, 30000);
      const auto formula = [&](int n) { return exact(x[n]) * weight(n, len); };
      const Guarded<T> src(x, len % 3 - 1), dst(len, len % 2 - 1), same(x, 0);
      ASSERT_EQ(outOfPlace(src, dst, len, Alpha(alpha)...), kplStatusOk);
      ASSERT_TRUE(follows(dst.values(), formula, tolerance));
      // This overwrites src, so the out-of-place call has to come first. From here on src holds
      // the in-place result that `same` is compared with.
      ASSERT_EQ(inPlace(src, len, Alpha(alpha)...), kplStatusOk);
      ASSERT_TRUE(follows(src.values(), formula, tolerance));
      ASSERT_EQ(outOfPlace(same, same, len, Alpha(alpha)...), kplStatusOk);
      ASSERT_TRUE(identical(same.values(), src.values()));

      // On constant input the output shows the weights alone, which must be symmetric to the last
      // bit.
      const Guarded<T> flat(std::vector(len, x[0]));
      inPlace(flat, len, Alpha(alpha)...);
      const auto w = flat.values();
      ASSERT_TRUE(identical(w, {w.rbegin(), w.rend()}));
    }
    const Guarded<T> dst(4);
    EXPECT_EQ(outOfPlace(nullptr, dst, 4, Alpha(alpha)...), kplStatusNullPointer);
    EXPECT_EQ(outOfPlace(dst, nullptr, 4, Alpha(alpha)...), kplStatusNullPointer);
    // The window with shortest length 4 checks the length before the pointer in its in-place form;
    // the others check the pointer first.
    EXPECT_EQ(inPlace(nullptr, 0, Alpha(alpha)...), shortest == 4 ? kplStatusSize : kplStatusNullPointer);
    EXPECT_EQ(inPlace(dst, shortest - 1, Alpha(alpha)...), kplStatusSize);
    EXPECT_TRUE(dst.untouched());
  }
};

// Dividing by len - 1 puts both ends of the vector on a full period, which makes the window
// symmetric.
Real cosine(int n, int len) { return std::cos(2 * kPi * n / (len - 1)); }

// At the ends both cosines are 1 and the weight is 0; in the middle they are -1 and 1 and the
// weight is 1, whatever alpha is.
Real blackman(int n, int len, Real alpha) { return (alpha + 1 - cosine(n, len) - alpha * cosine(2 * n, len)) / 2; }

Real kaiser(int n, int len, Real alpha) {
  const auto bessel = [](Real x) {
    Real sum = 1, term = 1;
    // This sums the power series of the Bessel function I0. The largest term lies near k = x / 2,
    // about 152 for the largest argument used here, so 400 terms are enough. Only x * x enters,
    // hence the sign of alpha has no effect.
    for (int k = 1; k < 400; ++k) sum += term *= x * x / (4 * k * k);
    return sum;
  };
  // In the middle both arguments agree and the weight is 1. A single element gives 1 as well, as
  // both arguments are 0.
  return bessel(alpha * std::sqrt(1.0L * n * (len - 1 - n))) / bessel(alpha * (len - 1) / 2);
}

template <class T>
std::vector<T> windowed(auto inPlace, const std::vector<T>& x, auto... alpha) {
  const Guarded<T> data(x);
  EXPECT_EQ(inPlace(data, data.size(), alpha...), kplStatusOk);
  return data.values();
}

TEST(Window, Bartlett) {
  const ExpectWindow expect = {[](int n, int len) { return 1 - std::abs(2.0L * n / (len - 1) - 1); }};
  expect(kplsWinBartlett_16s, kplsWinBartlett_16s_I);
  expect(kplsWinBartlett_16sc, kplsWinBartlett_16sc_I);
  expect(kplsWinBartlett_32f, kplsWinBartlett_32f_I);
  expect(kplsWinBartlett_32fc, kplsWinBartlett_32fc_I);
  expect(kplsWinBartlett_64f, kplsWinBartlett_64f_I);
  expect(kplsWinBartlett_64fc, kplsWinBartlett_64fc_I);
}

TEST(Window, Hann) {
  const ExpectWindow expect = {[](int n, int len) { return 0.5L - 0.5L * cosine(n, len); }};
  expect(kplsWinHann_16s, kplsWinHann_16s_I);
  expect(kplsWinHann_16sc, kplsWinHann_16sc_I);
  expect(kplsWinHann_32f, kplsWinHann_32f_I);
  expect(kplsWinHann_32fc, kplsWinHann_32fc_I);
  expect(kplsWinHann_64f, kplsWinHann_64f_I);
  expect(kplsWinHann_64fc, kplsWinHann_64fc_I);
}

TEST(Window, Hamming) {
  const ExpectWindow expect = {[](int n, int len) { return 0.54L - 0.46L * cosine(n, len); }};
  expect(kplsWinHamming_16s, kplsWinHamming_16s_I);
  expect(kplsWinHamming_16sc, kplsWinHamming_16sc_I);
  expect(kplsWinHamming_32f, kplsWinHamming_32f_I);
  expect(kplsWinHamming_32fc, kplsWinHamming_32fc_I);
  expect(kplsWinHamming_64f, kplsWinHamming_64f_I);
  expect(kplsWinHamming_64fc, kplsWinHamming_64fc_I);
}

TEST(Window, Blackman) {
  // The parameter -0.375 is exact in binary, so the single and double precision forms get the same
  // value.
  const ExpectWindow expect = {.weight = [](int n, int len) { return blackman(n, len, -0.375); }, .alpha = -0.375};
  expect(kplsWinBlackman_16s, kplsWinBlackman_16s_I);
  expect(kplsWinBlackman_16sc, kplsWinBlackman_16sc_I);
  expect(kplsWinBlackman_32f, kplsWinBlackman_32f_I);
  expect(kplsWinBlackman_32fc, kplsWinBlackman_32fc_I);
  expect(kplsWinBlackman_64f, kplsWinBlackman_64f_I);
  expect(kplsWinBlackman_64fc, kplsWinBlackman_64fc_I);
}

TEST(Window, BlackmanStd) {
  const ExpectWindow expect = {[](int n, int len) { return blackman(n, len, -0.16L); }};
  expect(kplsWinBlackmanStd_16s, kplsWinBlackmanStd_16s_I);
  expect(kplsWinBlackmanStd_16sc, kplsWinBlackmanStd_16sc_I);
  expect(kplsWinBlackmanStd_32f, kplsWinBlackmanStd_32f_I);
  expect(kplsWinBlackmanStd_32fc, kplsWinBlackmanStd_32fc_I);
  expect(kplsWinBlackmanStd_64f, kplsWinBlackmanStd_64f_I);
  expect(kplsWinBlackmanStd_64fc, kplsWinBlackmanStd_64fc_I);
}

TEST(Window, BlackmanOpt) {
  // For length 3 the cosine of one step is -1 and alpha would divide by zero, so the shortest
  // length is 4, where alpha is -0.5 / (1 - 0.5) = -1.
  const ExpectWindow expect = {[](int n, int len) { return blackman(n, len, -0.5L / (1 + cosine(1, len))); }, 4};
  expect(kplsWinBlackmanOpt_16s, kplsWinBlackmanOpt_16s_I);
  expect(kplsWinBlackmanOpt_16sc, kplsWinBlackmanOpt_16sc_I);
  expect(kplsWinBlackmanOpt_32f, kplsWinBlackmanOpt_32f_I);
  expect(kplsWinBlackmanOpt_32fc, kplsWinBlackmanOpt_32fc_I);
  expect(kplsWinBlackmanOpt_64f, kplsWinBlackmanOpt_64f_I);
  expect(kplsWinBlackmanOpt_64fc, kplsWinBlackmanOpt_64fc_I);
}

TEST(Window, Kaiser) {
  for (const double alpha : {0.0, 0.125, -1.0}) {
    const ExpectWindow expect = {[=](int n, int len) { return kaiser(n, len, alpha); }, 1, 1e-5, alpha};
    expect(kplsWinKaiser_16s, kplsWinKaiser_16s_I);
    expect(kplsWinKaiser_16sc, kplsWinKaiser_16sc_I);
    expect(kplsWinKaiser_32f, kplsWinKaiser_32f_I);
    expect(kplsWinKaiser_32fc, kplsWinKaiser_32fc_I);
    expect(kplsWinKaiser_64f, kplsWinKaiser_64f_I);
    expect(kplsWinKaiser_64fc, kplsWinKaiser_64fc_I);
  }
}

TEST(Window, KaiserUpToItsLimits) {
  // The single-precision float form is left out because its limit is much lower, as the checks
  // below show.
  for (const double alpha : {2.375, 2.5, 8.25}) {  // the longest vectors have beta = 87.9, 92.5 and 305
    const ExpectWindow expect = {[=](int n, int len) { return kaiser(n, len, alpha); }, 1, 1e-5, alpha};
    expect(kplsWinKaiser_16s, kplsWinKaiser_16s_I);
    expect(kplsWinKaiser_16sc, kplsWinKaiser_16sc_I);
    expect(kplsWinKaiser_64f, kplsWinKaiser_64f_I);
  }
  // The limit applies to the size of alpha * (len - 1) / 2: 38 still passes, while 38.5 is refused
  // even with a negative alpha.
  EXPECT_EQ(kplsWinKaiser_32f_I(Guarded<Kpl32f>(77), 77, 1), kplStatusOk);
  EXPECT_EQ(kplsWinKaiser_32f_I(Guarded<Kpl32f>(78), 78, -1), kplStatusKaiserAlpha);
  EXPECT_EQ(kplsWinKaiser_16s_I(Guarded<Kpl16s>(3), 3, 308.5), kplStatusKaiserAlpha);
}

// From 2^26 on, single precision can no longer count the positions in steps of 4.
TEST(Window, KaiserPositionsAdvanceInVeryLongVectors) {
  // The middle, 75497472, lies beyond 2^26 = 67108864. A position stuck at 2^26 would lower the
  // result there by roughly 260, far outside the tolerance of 1. The array takes about 302 MB.
  constexpr int len = 9 << 24, middle = len / 2;
  std::vector<Kpl16s> data(len);
  data[middle] = 30000;
  ASSERT_EQ(kplsWinKaiser_16s_I(data.data(), len, 4.0f / len), kplStatusOk);
  EXPECT_NEAR(data[middle], 30000, 1);
}

TEST(Window, IntegersRoundTruncateAndSaturate) {
  using Shorts = std::vector<Kpl16s>;
  // The weights are 0, 0.5, 1, 0.5 and 0. Both 1.5 and 2.5 become 2, so ties go to the even
  // number.
  EXPECT_EQ(windowed(kplsWinBartlett_16s_I, Shorts{7, 3, 9, 5, 7}), (Shorts{0, 2, 9, 2, 0}));
  // The end weight is 0.08, and 19 * 0.08 = 1.52 becomes 1, so this window truncates.
  EXPECT_EQ(windowed(kplsWinHamming_16s_I, Shorts{19, 100, 100, 100, -100}), (Shorts{1, 54, 100, 54, -8}));
  // The huge alpha gives the inner elements weights near 7.5 million, which forces saturation on
  // both sides, while the ends stay 0.
  EXPECT_EQ(windowed(kplsWinBlackman_16s_I, Shorts{9, 9000, -9000, 9}, 1e7f), (Shorts{0, 32767, -32768, 0}));
}

TEST(Window, HammingCoefficientsIgnoreTheRoundingMode) {
  // The window truncates its products, so an end coefficient rounded slightly below 0.08 could
  // turn the 8 into 7.
  const auto y = inMode(mxcsr::kDown, [] { return windowed(kplsWinHamming_16s_I, std::vector<Kpl16s>(3, 100)); });
  EXPECT_EQ(y, (std::vector<Kpl16s>{8, 100, 8}));
}

TEST(Window, OnlySomeFormsOfLengthThreeIgnoreTheirEnds) {
  // A weight of 0 times NaN is still NaN, so a 0 at the front shows that the end was written
  // without a multiplication. The double Hann form does multiply.
  EXPECT_TRUE(identical(windowed(kplsWinHann_32f_I, std::vector{NAN, 2.0f, -1.0f}), {0, 2, 0}));
  EXPECT_TRUE(identical(windowed(kplsWinBartlett_64f_I, std::vector<double>{NAN, 2, -1}), {0, 2, 0}));
  EXPECT_TRUE(identical(windowed(kplsWinBlackmanStd_64f_I, std::vector<double>{NAN, 2, -1}), {0, 2, 0}));
  EXPECT_TRUE(std::isnan(windowed(kplsWinHann_64f_I, std::vector<double>{NAN, 2, -1})[0]));
}

TEST(Window, SingleBlackmanBetweenDistinctArraysKeepsTheLaterWeight) {
  constexpr int len = 4002;
  double c = 2 * M_PI / (len - 1);
  j5_kplsCos_64f_A50(&c, &c, 1);
  // Holds half the cosine of each position, built by the recurrence in double precision and
  // narrowed to float only where it is used.
  std::vector halfCosines = {0.5, c / 2};
  while (halfCosines.size() < len) halfCosines.push_back(halfCosines.end()[-1] * (c + c) - halfCosines.end()[-2]);

  const Guarded<Kpl32f> dst(len);
  kplsWinBlackman_32f(std::vector(len, 1.0f).data(), dst, len, -0.16f);
  const auto formula = [&](int n) {
    // In the middle step of four, the pass from the back comes last.
    const int later = n / 4 > (len - 1 - n) / 4 ? n : len - 1 - n;
    // With x as half the cosine, 0.42 - 0.5 * cos + 0.08 * cos(2 * angle) becomes 0.34 - x + 0.64
    // * x * x, which needs a single cosine.
    const float x = halfCosines[later], p = 0.5f - 0.16f, q = 4 * 0.16f;
    // The order of the factors decides the last bit: it differs between the positions below 4000,
    // which fill whole steps of four, and the two left over.
    return (p - x) + (later < len / 4 * 4 ? x * x * q : q * x * x);
  };
  EXPECT_TRUE(follows(dst.values(), formula, 0));
}

// The taps of designed filters depend on these bits.
TEST(Window, DoubleWeightsAreTheRecurrenceOfLagTwo) {
  const double d = 2 * j5_kplsCosOne(2 * M_PI / 98), doubleStep = 2 * j5_kplsCosOne(4 * M_PI / 98);
  // The second entry equals 0.46 times the cosine of one step, but it is written as a difference
  // to reproduce the rounding.
  std::vector e = {0.46, 0.46 * d - 0.46 * d / 2};
  for (int n = 2; n < 49; ++n) e.push_back(n < 4 ? e[n - 1] * d - e[n - 2] : e[n - 2] * doubleStep - e[n - 4]);
  // The middle of the 99 weights is exactly 1, and the second half mirrors the first, so only 49
  // recurrence values are needed.
  const auto formula = [&](int n) { return n == 49 ? 1 : 0.54 - e[std::min(n, 98 - n)]; };
  EXPECT_TRUE(follows(windowed(kplsWinHamming_64f_I, std::vector(99, 1.0)), formula, 0));
}

}  // namespace
}  // namespace kpl::test
