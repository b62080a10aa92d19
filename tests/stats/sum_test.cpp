
/*
 * Compares sums, means, deviations, sums of logarithms and window sums with reference values
 * computed directly in wider types. Most checks walk the signals of forEachSignal and allow an
 * error proportional to the magnitudes added; the integer forms must match the reference rounded
 * to the result type. Separate tests pin what a tolerance would hide: the order of additions, the
 * precision that a hint selects, the rounding steps, and the status and sign of special results.
 */
#include "fixture.h"
#include "support/calls.h"

namespace kpl::test {
namespace {

template <class T>
Exact exactSum(const Signal<T>& x) {
  Exact sum = 0;
  for (T value : x) sum += exact(value);
  return sum;
}

// Subtracts the mean first and divides by len - 1: {1, 2, 3} has mean 2 and squared distances 2,
// so the result is 1. The length must be at least 2.
template <class T>
Real exactDeviation(const Signal<T>& x) {
  const Real mean = exactSum(x).real() / x.len();
  Real spread = 0;
  for (T value : x) spread += (value - mean) * (value - mean);
  return std::sqrt(spread / (x.len() - 1));
}

// type_identity_t keeps the trailing arguments out of deduction, so Hint comes from the function
// pointers alone and is an empty pack for the 64-bit functions, which take no hint.
template <class T, class... Hint>
void expectFloating(KplStatus (*sum)(const T*, int, T*, Hint...), KplStatus (*mean)(const T*, int, T*, Hint...),
                    Real tolerance, std::type_identity_t<Hint>... hint) {
  forEachSignal<T>([&](const Signal<T>& x) {
    Real bound = 0;
    // The bound grows with the magnitudes of the samples rather than of their sum, because 1e6 and
    // -1e6 cancel to 0 but still leave rounding errors of their own size.
    for (T value : x) bound += tolerance * std::abs(exact(value));
    T result;
    ASSERT_EQ(sum(x.data(), x.len(), &result, hint...), kplStatusOk);
    ASSERT_LE(std::abs(exact(result) - exactSum(x)), bound);
    ASSERT_EQ(mean(x.data(), x.len(), &result, hint...), kplStatusOk);
    // The mean is multiplied back by the length to reuse the bound for the sum; the factor 2
    // leaves room for the rounding of the division.
    ASSERT_LE(std::abs(exact(result) * Real(x.len()) - exactSum(x)), 2 * bound);
  });
}

TEST(Sum, FloatingSumsAndMeansMatchTheDefinition) {
  expectFloating(kplsSum_32f, kplsMean_32f, 6e-8, kplHintAccurate);
  expectFloating(kplsSum_32fc, kplsMean_32fc, 6e-8, kplHintAccurate);
  expectFloating(kplsSum_32f, kplsMean_32f, 3e-7, kplHintFast);
  expectFloating(kplsSum_32fc, kplsMean_32fc, 3e-7, kplHintFast);
  expectFloating(kplsSum_64f, kplsMean_64f, 1e-15);
  expectFloating(kplsSum_64fc, kplsMean_64fc, 1e-15);
}

TEST(Sum, DoublesAreAddedInAFixedOrder) {
  forEachSignal<double>([](const Signal<double>& x) {
    // A leading element is taken alone when the data starts 8 bytes past a 16-byte boundary; then
    // come whole groups of 8. At such an offset 20 elements give head 1 and tail 17, which leaves
    // x[17] to x[19] for the end.
    const int head = x.offset() % 16 == 8, tail = head + (x.len() - head) / 8 * 8;
    double p[8] = {head ? x[0] : 0}, sum = 0;
    for (int i = head; i < tail; ++i) p[(i - head) % 8] += x[i];
    // The eight partial sums fold into an even and an odd lane, and the leftover elements join
    // these lanes alternately before the final addition.
    double q[] = {(p[0] + p[2]) + (p[4] + p[6]), (p[1] + p[3]) + (p[5] + p[7])};
    for (int i = tail; i < x.len(); ++i) q[(i - tail) % 2] += x[i];
    kplsSum_64f(x.data(), x.len(), &sum);
    // Floating-point addition is not associative, so strict equality holds only if the function
    // adds in this very order.
    ASSERT_EQ(sum, q[0] + q[1]);
  });
}

TEST(Sum, OnlyTheFastHintAccumulatesInSinglePrecision) {
  // The ones that share a partial sum with 2^24 are lost: one in 16, in the first chunk only.
  std::vector<float> x(3 * 32768 + 1, 1);
  x[0] = 0x1p24f;
  x.back() = 2;
  // 32768 / 16 is 2048 elements in the affected partial sum, and one of them is 2^24 itself, which
  // leaves 2047 lost ones. The hints 0 and 7 must behave like 2.
  for (auto [hint, lost] : {std::pair{1, 2047}, {2, 0}, {0, 0}, {7, 0}}) {
    float sum = 0;
    kplsSum_32f(Signal(x).data(), int(x.size()), &sum, KplHint(hint));
    EXPECT_EQ(sum, float(0x1p24 + 3 * 32768 + 1 - lost)) << hint;
  }
}

/// Compares with the exact sum, or with the exact mean, under every kind of scale factor.
template <class T, class Result>
void expectScaled(KplStatus (*function)(const T*, int, Result*, int), bool mean = false) {
  auto expect = [&](const Signal<T>& x) {
    // The mean is divided before nearest applies the factor, so the expectation is rounded once.
    const Exact value = exactSum(x) / Real(mean ? x.len() : 1);
    for (int factor : kScaleFactors) {
      Result result;
      ASSERT_EQ(function(x.data(), x.len(), &result, factor), kplStatusOk);
      ASSERT_EQ(exact(result),
                Exact(nearest<PartOf<Result>>(value.real(), factor), nearest<PartOf<Result>>(value.imag(), factor)))
          << "factor " << factor;
    }
  };
  forEachSignal<T>(expect);
  // A long run of the lowest value: 600001 * -32768 is about -1.97e10, far outside 32 bits. The
  // array holds two parts so that loadAs can read a complex T from it; a real T takes the first.
  expect(Signal(std::vector(600001, loadAs<T>(std::array{kMin<PartOf<T>>, kMin<PartOf<T>>}.data()))));
}

TEST(Sum, IntegerSumsAndMeansAreExactBeforeScaling) {
  expectScaled(kplsSum_16s_Sfs);
  expectScaled(kplsSum_16sc_Sfs);
  expectScaled(kplsSum_16s32s_Sfs);
  expectScaled(kplsSum_16sc32sc_Sfs);
  expectScaled(kplsSum_32s_Sfs);
  expectScaled(kplsMean_16s_Sfs, true);
  expectScaled(kplsMean_16sc_Sfs, true);
}

TEST(Sum, SixteenBitSumsFollowTheRoundingMode) {
  // The sum 1 scaled by 2^-1 is 0.5, which rounds to 0 in the default mode and to 1 when rounding
  // up.
  EXPECT_EQ(inMode(mxcsr::kUp, [] { return resultOf(kplsSum_16s32s_Sfs, {1, 0}, kplStatusOk, 1); }), 1);
}

TEST(Mean, ThirtyTwoBitMeanRoundsInTwoSteps) {
  const struct {
    std::vector<Kpl32s> x;
    // {5, 6} with factor 2 shows the two steps: 5.5 becomes 6, then 6 / 4 = 1.5 becomes 2, while
    // 5.5 / 4 = 1.375 would round to 1. The entry with two values of 1 << 30 expects the rounded
    // mean doubled, 1431655766, although the exact value is nearer to 1431655767.
    int factor, mean;
  } cases[] = {{{1, 2}, 0, 2},
               {{1, 4}, 0, 2},
               {{-1, -2}, 0, -2},
               {{1, 1, 0}, 0, 1},
               {{5, 6}, 2, 2},
               {{-2, -2}, 2, -1},
               {{kMin<int>}, 32, -1},
               {{kMin<int>}, kMax<int>, 0},
               {{1, 2}, -1, 3},
               {{kMax<int>, kMax<int>}, -1, kMax<int>},
               {{1 << 30, 1 << 30, 2}, -1, 2 * 715827883},
               {{0, 0, -1}, -31, -715827883},
               {{0, 0, -1}, kMin<int>, 0},
               {{-1}, kMin<int>, kMin<int>}};
  for (const auto& [x, factor, mean] : cases) {
    EXPECT_EQ(resultOf(kplsMean_32s_Sfs, x, kplStatusOk, factor), mean) << x[0] << ", " << factor;
  }
}

template <class T, class Result, class... Extra>
void expectDeviation(KplStatus (*deviation)(const T*, int, Result*, Extra...),
                     KplStatus (*both)(const T*, int, Result*, Result*, Extra...), double tolerance,
                     std::type_identity_t<Extra>... extra) {
  // For integer results the extra argument is the scale factor and goes into the expected
  // rounding; for floating ones it is a hint and does not change the expectation.
  auto expected = [&](Real value) {
    if constexpr (std::is_integral_v<Result>)
      return nearest<Result>(value, extra...);
    else
      return value;
  };
  forEachSignal<T>([&](const Signal<T>& x) {
    // The divisor len - 1 would be 0.
    if (x.len() < 2) return;
    Result alone{}, mean{}, withMean{};
    ASSERT_EQ(deviation(x.data(), x.len(), &alone, extra...), kplStatusOk);
    ASSERT_EQ(both(x.data(), x.len(), &mean, &withMean, extra...), kplStatusOk);
    ASSERT_NEAR(alone, expected(exactDeviation(x)), tolerance);
    ASSERT_NEAR(withMean, expected(exactDeviation(x)), tolerance);
    ASSERT_NEAR(mean, expected(exactSum(x).real() / x.len()), tolerance);
  });
}

TEST(StdDev, MatchesTheTwoPassDefinition) {
  expectDeviation(kplsStdDev_32f, kplsMeanStdDev_32f, 3e-7, kplHintAccurate);
  expectDeviation(kplsStdDev_32f, kplsMeanStdDev_32f, 1e-4, kplHintFast);
  expectDeviation(kplsStdDev_64f, kplsMeanStdDev_64f, 1e-12);
  for (int factor : {kMin<int>, -9, 0, 3, kMax<int>}) {
    expectDeviation(kplsStdDev_16s_Sfs, kplsMeanStdDev_16s_Sfs, 0, factor);
    expectDeviation(kplsStdDev_16s32s_Sfs, kplsMeanStdDev_16s32s_Sfs, 0, factor);
  }
}

TEST(StdDev, HandlesDegenerateData) {
  for (int len = 2; len < 30; ++len) {  // for some of these the numerator rounds below 0
    EXPECT_LT(resultOf(kplsStdDev_64f, std::vector(len, 0.7)), 1e-7);
  }
  // 2^20 samples of -2^15 have squares that sum to 2^50, and the length times that is 2^70, beyond
  // 64 bits; the deviation must still come out as 0.
  EXPECT_EQ(resultOf(kplsStdDev_16s32s_Sfs, std::vector<Kpl16s>(1 << 20, INT16_MIN), kplStatusOk, 0), 0);
  EXPECT_TRUE(std::isnan(resultOf(kplsStdDev_64f, {1, NAN})));
  EXPECT_TRUE(std::isnan(resultOf(kplsStdDev_32f, {1, INFINITY}, kplStatusOk, kplHintAccurate)));
  // The squares of these samples exceed the float range, so the accurate hint is expected to find
  // 1e20 and the fast one to end in infinity.
  const std::vector<float> huge{1e20f, 2e20f, 3e20f};
  EXPECT_FLOAT_EQ(resultOf(kplsStdDev_32f, huge, kplStatusOk, kplHintAccurate), 1e20f);
  EXPECT_EQ(resultOf(kplsStdDev_32f, huge, kplStatusOk, kplHintFast), INFINITY);
}

template <class T, class Result>
void expectSumLn(KplStatus (*sumLn)(const T*, int, Result*), Real tolerance) {
  forEachSignal<T>([&](const Signal<T>& signal) {
    auto values = signal.values();
    Real sum = 0, scale = 0;
    for (int i = 0; T & value : values) {
      // Makes each sample positive: zero becomes 1, and the magnitude is taken in Real because
      // that of the lowest integer does not fit T.
      value = value == 0 ? T(1) : nearest<T>(std::abs(Real(value)));
      // Every 29th floating-point sample becomes a small multiple of the least subnormal.
      if (std::is_floating_point_v<T> && ++i % 29 == 0) value = std::numeric_limits<T>::denorm_min() * T(i);
      sum += std::log(Real(value));
      // The 1 keeps the bound above 0 for samples near 1, whose logarithms almost vanish.
      scale += 1 + std::abs(std::log(Real(value)));
    }
    Result result;
    ASSERT_EQ(sumLn(Signal(values, signal.offset()).data(), signal.len(), &result), kplStatusOk);
    ASSERT_LE(std::abs(result - sum), tolerance * scale);
  });
}

TEST(SumLn, MatchesTheSumOfLogarithms) {
  expectSumLn(kplsSumLn_32f, 1e-7);
  expectSumLn(kplsSumLn_16s32f, 1e-7);
  expectSumLn(kplsSumLn_32f64f, 3e-16);
  expectSumLn(kplsSumLn_64f, 3e-16);
  for (double x = 0.5; x < 2; x += 0.00137) {  // every table entry
    ASSERT_DOUBLE_EQ(resultOf(kplsSumLn_64f, {x}), double(std::log(Real(x)))) << x;
  }
}

TEST(SumLn, TheFirstElementWithoutALogarithmDecides) {
  const float signalling = std::numeric_limits<float>::signaling_NaN();
  const struct {
    float first, second, sum;
    // A zero or a negative sample ends the decision, and so does a NaN, but infinity does not:
    // {INFINITY, 0} reports the zero. A negative zero and a NaN with its sign set count as
    // negative.
    KplStatus status;
  } cases[] = {{0, -1, -INFINITY, kplStatusLnZeroArg},      {-1, 0, -NAN, kplStatusLnNegArg},
               {-0.f, 1, -NAN, kplStatusLnNegArg},          {-NAN, 1, -NAN, kplStatusLnNegArg},
               {signalling, 0, NAN, kplStatusOk},           {INFINITY, 1, INFINITY, kplStatusOk},
               {INFINITY, 0, -INFINITY, kplStatusLnZeroArg}};
  for (auto [first, second, sum, status] : cases) {
    // The two special samples are placed side by side and 600 apart.
    for (int gap : {1, 600}) {
      std::vector<float> x(1001, 2);
      x[1000 - gap] = first;
      x[1000] = second;
      EXPECT_TRUE(sameBits(resultOf(kplsSumLn_32f, x, status), sum)) << first;
      EXPECT_TRUE(sameBits(resultOf(kplsSumLn_64f, {x.begin(), x.end()}, status), double(sum))) << first;
    }
  }
  std::vector<Kpl16s> x(40, 2);
  x[9] = 0;
  EXPECT_EQ(resultOf(kplsSumLn_16s32f, x, kplStatusLnZeroArg), -INFINITY);
  // The -3 now stands before the zero at 9, so the status and the result change although the zero
  // is still there.
  x[8] = -3;
  EXPECT_TRUE(std::isnan(resultOf(kplsSumLn_16s32f, x, kplStatusLnNegArg)));
}

template <class T>
void expectSumWindow(KplStatus (*sumWindow)(const T*, Kpl32f*, int, int)) {
  forEachSignal<T>([&](const Signal<T>& x) {
    for (int mask : {1, 3, 8, 21, 257, 258}) {
      // One result for each window that fits: 21 samples with mask 8 give 14. The masks rise, so
      // the first that is too long ends the loop.
      const int len = x.len() - mask + 1;
      if (len < 1) break;
      // Added up as int and converted once. The largest magnitude, 258 * 32768 = 8454144, is below
      // 2^24, so each sum is exact in a float and strict equality is fair.
      const auto expected =
          tabulate(len, [&](int i) { return float(std::accumulate(x.begin() + i, x.begin() + i + mask, 0)); });
      Signal<float> sums(std::vector<float>(len), x.offset());
      ASSERT_EQ(sumWindow(x.data(), sums.data(), len, mask), kplStatusOk);
      ASSERT_EQ(sums.values(), expected) << "mask " << mask;
    }
  });
}

TEST(SumWindow, SumsEveryWindow) {
  expectSumWindow(kplsSumWindow_8u32f);
  expectSumWindow(kplsSumWindow_16s32f);
}

}  // namespace
}  // namespace kpl::test
