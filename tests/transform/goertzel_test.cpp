/*
 * Checks the functions that find one Fourier coefficient of a signal against the sum computed
 * directly. One template takes sample, result and frequency types from the function pointer and so
 * serves all six variants, including their refusals. Two further tests pin the small imaginary
 * part that real samples pick up and the rounding and limiting of integer results.
 */
#include <kpl/transform/goertzel.h>

#include "support/calls.h"
#include "support/fourier.h"
#include "support/values.h"

namespace kpl::test {
namespace {

/// The error may be `slack` and `perSample` for each sample. `gain` is what the scale factor multiplies by.
template <class T, class Value, class Frequency, class... Scale>
void expectCoefficients(KplStatus goertzel(const T*, int, Value*, Frequency, Scale...), double perSample,
                        double slack = 0, Scale... scaleFactor) {
  // Without a scale factor the exponent is 0 and the gain 1; a factor of 2 gives 2^-2 = 0.25.
  const double amplitude = std::integral<PartOf<T>> ? 1000 : 1, gain = std::ldexp(1.0, -(0 + ... + scaleFactor));
  for (const int len : {1, 2, 3, 4, 5, 6, 7, 8, 64, 101, 102, 103}) {
    for (const Frequency rFreq : {-0.0, 0.125, 0.3, 0.5, 0.93}) {
      const auto x = uniformValues<T>(len, -amplitude, amplitude, len);
      // Functions that take a Kpl64f frequency return the sum turned by `len` samples' worth of
      // phase. For len = 4 at 0.125 that is half a turn, which flips the sign.
      const int origin = std::same_as<Frequency, Kpl64f> ? len : 0;
      const Exact expected = coefficientAt(exact(x), rFreq) * std::polar<Real>(gain, 2 * kPi * rFreq * origin);
      Guarded<Value> value(1, 1);
      ASSERT_EQ(goertzel(Guarded(x, len % 2 ? kAtEnd : 1), len, value, rFreq, scaleFactor...), kplStatusOk);
      EXPECT_LT(std::abs(exact(value.values()[0]) - expected), slack + perSample * len) << len << " at " << rFreq;
    }
  }
  Guarded<T> x(1);
  Guarded<Value> value(1);
  EXPECT_EQ(goertzel(nullptr, 0, value, 1, scaleFactor...), kplStatusNullPointer);
  EXPECT_EQ(goertzel(x, 0, nullptr, 1, scaleFactor...), kplStatusNullPointer);
  // The frequency 1 is bad as well, so the length is checked first. Valid frequencies run from 0,
  // with -0.0 accepted above, to just below 1.
  EXPECT_EQ(goertzel(x, 0, value, 1, scaleFactor...), kplStatusSize);
  EXPECT_EQ(goertzel(x, 1, value, 1, scaleFactor...), kplStatusGoertzFreq);
  EXPECT_EQ(goertzel(x, 1, value, -1e-30f, scaleFactor...), kplStatusGoertzFreq);
  EXPECT_TRUE(value.untouched());
}

TEST(Goertzel, MatchesTheFourierSum) {
  expectCoefficients(kplsGoertz_64f, 1e-14);
  expectCoefficients(kplsGoertz_64fc, 1e-14);
  expectCoefficients(kplsGoertz_32f, 3e-7);
  expectCoefficients(kplsGoertz_32fc, 3e-7);
  // Rounding both parts to integers moves each by up to 0.5, together sqrt(0.5), or about 0.71.
  expectCoefficients(kplsGoertz_16s_Sfs, 1e-3, 0.71, 2);
  expectCoefficients(kplsGoertz_16sc_Sfs, 1e-3, 0.71, 1);
}

TEST(Goertzel, RealSamplesCarryASmallImaginaryPart) {
  const Kpl32f zeros[7] = {};
  const Kpl16s integerZeros[7] = {};
  // The true sum of zeros is 0, so `im` shows just the added part: 1e-7 for each sample counted in
  // `carriers`.
  for (const auto& [len, carriers] : {std::pair{1, 0}, {4, 4}, {5, 4}, {6, 6}, {7, 6}}) {
    Kpl32fc value;
    kplsGoertz_32f(zeros, len, &value, 0);
    EXPECT_FLOAT_EQ(value.im, carriers * 1e-7f) << len;
    Kpl16sc integer;
    kplsGoertz_16s_Sfs(integerZeros, len, &integer, 0, -30);
    EXPECT_EQ(integer.im, len < 4 ? 0 : 429) << len;  // only whole blocks: 4e-7 * 2^30
  }
}

TEST(Goertzel, IntegersAreLimitedAndRoundedToNearest) {
  const auto coefficient = [](Kpl16sc x, float rFreq, int scaleFactor) {
    Kpl16sc value;
    EXPECT_EQ(kplsGoertz_16sc_Sfs(&x, 1, &value, rFreq, scaleFactor), kplStatusOk);
    return std::pair<int, int>{value.re, value.im};
  };
  EXPECT_EQ(coefficient({1, -1}, 0, kMin<int>), std::pair(32767, -32768));
  EXPECT_EQ(coefficient({32767, -32768}, 0, kMax<int>), std::pair(0, 0));
  EXPECT_EQ(coefficient({1, -1}, NAN, 0), std::pair(32767, 32767));
  // 2.5 becomes 2 and -3.5 becomes -4, ties to even, although the caller's mode would round up to
  // 3 and -3.
  EXPECT_EQ(inMode(mxcsr::kUp, [&] { return coefficient({5, -7}, 0, 1); }), std::pair(2, -4));
}

}  // namespace
}  // namespace kpl::test
