// The functions whose results follow from their definitions, bit for bit.
#include <kpl/arith/abs.h>
#include <kpl/arith/magnitude.h>
#include <kpl/arith/replace_nan.h>
#include <kpl/arith/sqr.h>

#include "support/sweep.h"

namespace kpl::test {
namespace {

// For integers the reference takes the absolute value in 64 bits, where that of the least value
// still fits, and then saturates: -32768 gives 32767. For floating point std::fabs changes the
// sign bit alone, so even a NaN has one defined result.
template <class T>
void expectAbs(auto function, auto inPlace) {
  const auto reference = [](T x) -> T {
    if constexpr (std::integral<T>)
      return saturate<T>(std::abs(Kpl64s{x}));
    else
      return std::fabs(x);
  };
  sweep<T(T)>(function, reference, {.exactNaN = true});
  sweepInPlace<T(T)>(inPlace, reference, {.exactNaN = true});
}

TEST(Abs, SaturatesIntegersAndClearsSigns) {
  expectAbs<Kpl16s>(kplsAbs_16s, kplsAbs_16s_I);
  expectAbs<Kpl32s>(kplsAbs_32s, kplsAbs_32s_I);
  expectAbs<Kpl32f>(kplsAbs_32f, kplsAbs_32f_I);
  expectAbs<Kpl64f>(kplsAbs_64f, kplsAbs_64f_I);
}

template <class T>
void expectReplaceNan(auto function) {
  using Bits = Unsigned<sizeof(T)>;
  // One above the bits of infinity is the smallest NaN pattern, 0x7F800001 in single precision.
  // Its quiet bit is clear, so it is a signaling NaN.
  const T leastNan = std::bit_cast<T>(std::bit_cast<Bits>(T{INFINITY}) + 1);
  std::vector<T> values = edgyValues<T>(500);
  // Every seventh element becomes a NaN. Odd indices get the least one, even indices the pattern
  // of all ones, which is a quiet NaN with its sign set.
  for (int i = 0; i < 490; i += 7) values[i] = i % 2 ? leastNan : std::bit_cast<T>(kMax<Bits>);
  // Both replacements show whether the value is copied bit for bit: the zero has to keep its sign,
  // and arithmetic on the signaling NaN would quiet it.
  for (const T value : {T{-0.0}, std::numeric_limits<T>::signaling_NaN()}) {
    const auto quietly = [=](T* p, int len) {
      // A cleared mask bit in MXCSR turns its exception into a trap, so a comparison that signals
      // on a NaN would stop the test here. The guard lasts just for this call.
      const MxcsrGuard trapping(0, mxcsr::kMasks);
      return function(p, len, value);
    };
    sweepInPlace<T(T)>(quietly, [=](T x) { return std::isnan(x) ? value : x; }, values, {.exactNaN = true});
  }
}

TEST(ReplaceNan, ReplacesEveryKindAndRaisesNothing) {
  expectReplaceNan<Kpl32f>(kplsReplaceNAN_32f_I);
  expectReplaceNan<Kpl64f>(kplsReplaceNAN_64f_I);
}

template <class T>
void expectSquare(auto function, auto inPlace) {
  const auto reference = [](T x) -> T {
    // The parts are computed in the precision of T with each product rounded, because the results
    // have to match in their last bits. For 3+4i this gives 9-16 = -7 and 12+12 = 24.
    if constexpr (Complex<T>)
      return {x.re * x.re - x.im * x.im, x.re * x.im + x.re * x.im};
    else
      return x * x;
  };
  sweep<T(T)>(function, reference);
  sweepInPlace<T(T)>(inPlace, reference);
}

TEST(Sqr, FloatingPoint) {
  expectSquare<Kpl32f>(kplsSqr_32f, kplsSqr_32f_I);
  expectSquare<Kpl64f>(kplsSqr_64f, kplsSqr_64f_I);
  expectSquare<Kpl32fc>(kplsSqr_32fc, kplsSqr_32fc_I);
  expectSquare<Kpl64fc>(kplsSqr_64fc, kplsSqr_64fc_I);
}

template <class T>
void expectScaledSquare(auto function, auto inPlace, const std::vector<T>& values) {
  for (const int factor : scaleFactors(-17, 34)) {
    SCOPED_TRACE(factor);
    const auto reference = [factor](T x) -> T {
      if constexpr (Complex<T>) {
        // The difference of two squares stays within 2^30 in magnitude and fits an int. The
        // doubled product needs 2LL, since 2 * -32768 * -32768 is 2^31.
        return {scaledExactly<Kpl16s>(x.re * x.re - x.im * x.im, factor),
                scaledExactly<Kpl16s>(2LL * x.re * x.im, factor)};
      } else {
        // The product is formed in 64 bits because 65535 * 65535 = 4294836225 does not fit an int.
        return scaledExactly<T>(Kpl64s{x} * x, factor);
      }
    };
    EXPECT_TRUE(allAccepted(values, resultsOf<T>(with(function, factor), values),
                            [&](T x, T y) { return sameBits(y, reference(x)); }));
    // The values above are compared at every factor, the sweeps run at one factor for each form.
    if (factor == 3) sweep<T(T)>(with(function, factor), reference);
    if (factor == -1) sweepInPlace<T(T)>(with(inPlace, factor), reference);
  }
}

TEST(Sqr, IntegersAtEveryFactor) {
  expectScaledSquare(kplsSqr_8u_Sfs, kplsSqr_8u_ISfs, everyValue<Kpl8u>());
  expectScaledSquare(kplsSqr_16u_Sfs, kplsSqr_16u_ISfs, everyValue<Kpl16u>());
  expectScaledSquare(kplsSqr_16s_Sfs, kplsSqr_16s_ISfs, everyValue<Kpl16s>());
  expectScaledSquare(kplsSqr_16sc_Sfs, kplsSqr_16sc_ISfs, edgyValues<Kpl16sc>(5000));
}

// The first operand makes the sum 64 bits wide: both parts at -32768 give 2^31, one more than an
// int holds.
Kpl64s norm(Kpl16sc z) { return Kpl64s{z.re} * z.re + z.im * z.im; }

TEST(PowerSpectr, FloatingPointResults) {
  const auto ofParts = [](auto re, auto im) { return re * re + im * im; };
  const auto ofValue = [=](auto z) { return ofParts(z.re, z.im); };
  sweep<Kpl32f(Kpl32f, Kpl32f)>(kplsPowerSpectr_32f, ofParts);
  sweep<Kpl64f(Kpl64f, Kpl64f)>(kplsPowerSpectr_64f, ofParts);
  sweep<Kpl32f(Kpl32fc)>(kplsPowerSpectr_32fc, ofValue);
  sweep<Kpl64f(Kpl64fc)>(kplsPowerSpectr_64fc, ofValue);
  // The integer norm is exact, so its conversion to Kpl32f is the single rounding that the result
  // may contain.
  sweep<Kpl32f(Kpl16sc)>(kplsPowerSpectr_16sc32f, norm);
  sweep<Kpl32f(Kpl16sc)>(viaParts<Kpl16sc>(kplsPowerSpectr_16s32f), norm);
}

/// Both layouts of a scaled function of complex 16-bit values, against reference(z, scaleFactor).
void expectScaled(auto interleaved, auto split, auto reference, std::vector<Kpl16sc> values) {
  for (const int factor : scaleFactors(-17, 33)) {
    SCOPED_TRACE(factor);
    const auto expected = [=](Kpl16sc z) { return reference(z, factor); };
    const auto results = resultsOf<Kpl16s>(with(interleaved, factor), values);
    EXPECT_TRUE(allAccepted(values, results, [=](Kpl16sc z, Kpl16s y) { return y == expected(z); }));
    // The split form is held to the interleaved results, which have just been compared with the
    // reference.
    EXPECT_TRUE(identical(resultsOf<Kpl16s>(with(viaParts<Kpl16sc>(split), factor), values), results));
    if (factor != 1) continue;
    sweep<Kpl16s(Kpl16sc)>(with(interleaved, factor), expected);
    sweep<Kpl16s(Kpl16s, Kpl16s)>(with(split, factor), [=](Kpl16s re, Kpl16s im) { return expected({re, im}); });
  }
}

// A norm of 3 at factor 1 is 1.5 and has to give 1, where rounding half to even would give 2.
TEST(PowerSpectr, ScaledResultsAreTruncated) {
  expectScaled(
      kplsPowerSpectr_16sc_Sfs, kplsPowerSpectr_16s_Sfs,
      [](Kpl16sc z, int factor) { return scaledExactly<Kpl16s>(norm(z), factor, kplRoundTowardZero); },
      edgyValues<Kpl16sc>(5000));
}

TEST(Magnitude, Scaled16BitResultsAreExactlyRounded) {
  std::vector<Kpl16sc> values = edgyValues<Kpl16sc>(20000);
  for (const Kpl16s re : everyValue<Kpl16s>()) {
    // An even part gets a zero beside it and makes ties: 18 at factor 2 is 4.5 and goes to 4. An
    // odd part gets 1 or -1 and just misses them: sqrt(82) at factor 1 is 4.53 and goes to 5.
    if (re % 3 == 0) values.push_back({re, Kpl16s(re % 2)});  // ties, and the nearest misses of them
  }
  expectScaled(
      kplsMagnitude_16sc_Sfs, kplsMagnitude_16s_Sfs,
      [](Kpl16sc z, int factor) { return nearest<Kpl16s>(std::sqrt(1.0L * norm(z)), factor); }, values);
}

TEST(Magnitude, InDoublePrecision) {
  sweep<Kpl64f(Kpl64f, Kpl64f)>(kplsMagnitude_64f, [](double re, double im) { return std::sqrt(re * re + im * im); });
  for (const int factor : {kMin<int>, -31, -30, -1, 0, 1, 32, 33}) {
    SCOPED_TRACE(factor);
    // The caller's rounding direction is set toward zero, yet the reference still rounds to
    // nearest, so the result must not depend on that direction.
    const auto towardZero = calledInMode(mxcsr::kTowardZero, with(kplsMagnitude_32sc_Sfs, factor));
    sweep<Kpl32s(Kpl32sc)>(towardZero, [factor](Kpl32sc z) {
      return nearest<Kpl32s>(std::sqrt(1.0 * z.re * z.re + 1.0 * z.im * z.im), factor);
    });
  }
}

}  // namespace
}  // namespace kpl::test
