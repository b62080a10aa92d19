
/*
 * Checks the filter designers against the analytic magnitude of Butterworth and Chebyshev
 * prototypes, against worked coefficients, at the ends of the accepted ranges and with bad
 * arguments. The taps come back from guarded memory as the order + 1 numerator values followed by
 * as many denominator values. Their gain is the quotient of the two transforms at one frequency,
 * and this is compared with the prototype's gain at the matching analog frequency. The last test
 * calls the matrix routines directly.
 */
#include "filter/iir/design/matrix.h"
#include "fixture.h"
#include "support/compare.h"
#include "support/fourier.h"

namespace kpl::test {
namespace {

/// A ripple of 0 asks for Butterworth.
std::vector<Kpl64f> design(bool highpass, int order, double freq, double ripple) {
  const Guarded<> buffer(sizeFrom(kplsIIRGenGetBufferSize, order), 1);
  const Guarded<Kpl64f> taps(2 * (order + 1), 1);
  const auto function = highpass ? kplsIIRGenHighpass_64f : kplsIIRGenLowpass_64f;
  EXPECT_EQ(function(order, taps, ripple == 0 ? kplButterworth : kplChebyshev1, buffer, freq, ripple), kplStatusOk);
  return taps.values();
}

/// The analog prototype's magnitude at x times its cut-off.
Real prototypeGain(int order, double ripple, Real x) {
  if (ripple == 0) return 1 / std::hypot(1, std::pow(x, order));
  // The Chebyshev polynomial needs both forms, as acos is real only up to 1 and acosh only from 1.
  // For order 2 and x = 2 the second form gives 2 * 2 * 2 - 1 = 7.
  const Real chebyshev = x <= 1 ? std::cos(order * std::acos(x)) : std::cosh(order * std::acosh(x));
  // The ripple is in decibels: 1 gives 10^0.1 - 1 = 0.2589, so at x = 1 the gain is 1 /
  // sqrt(1.2589) = 0.891, which is -1 dB.
  return 1 / std::hypot(1, std::sqrt(std::pow(10.0L, ripple / 10) - 1) * chebyshev);
}

Real gainOf(const std::vector<Kpl64f>& taps, int order, Real freq) {
  const auto response = [&](int first) { return coefficientAt(exact(slice(taps, first, order + 1)), freq); };
  return std::abs(response(0) / response(order + 1));
}

TEST(IirDesign, HasTheMagnitudeOfItsPrototype) {
  for (int order = 1; order <= 12; ++order) {
    for (const bool highpass : {false, true}) {
      for (const double ripple : {0.0, 0.01, 1.0, 29.0}) {
        for (const double cutoff : {0.15, 0.25, 0.33}) {
          const std::vector<Kpl64f> taps = design(highpass, order, cutoff, ripple);
          // The first denominator value must be exactly 1, not merely close to it.
          ASSERT_EQ(taps[order + 1], 1);
          for (const double freq : {0.001, 0.07, cutoff, 0.2, 0.3, 0.41, 0.499}) {
            // The bilinear transform maps a digital frequency to tan(pi * freq), so x is 1 at the
            // cut-off. A highpass mirrors the axis, hence 1 / x below.
            const Real x = std::tan(kPi * freq) / std::tan(kPi * cutoff);
            ASSERT_NEAR(gainOf(taps, order, freq), prototypeGain(order, ripple, highpass ? 1 / x : x), 1e-7)
                << order << " " << highpass << " " << ripple << " " << cutoff << " " << freq;
          }
        }
      }
    }
  }
}

/// The magnitude alone does not tell a stable pole from its mirror image.
TEST(IirDesign, WorkedValues) {
  const std::vector lowpass = {0.00482434, 0.0192974, 0.0289461, 0.0192974, 0.00482434,
                               1.0,        -2.36951,  2.31399,   -1.05467,  0.187379};
  const std::vector highpass = {0.213957, -0.64187, 0.64187, -0.213957, 1.0, -0.305458, 0.523889, 0.117693};
  EXPECT_LE(relativeError(design(false, 4, 0.1, 0), lowpass), 3e-6);
  EXPECT_LE(relativeError(design(true, 3, 0.2, 1), highpass), 3e-6);
}

TEST(IirDesign, SucceedsAtTheEndsOfItsRanges) {
  for (int order = 1; order <= 12; ++order) {
    // From the smallest positive double to the largest one below 0.5; both 0 and 0.5 themselves
    // are refused in BadArguments.
    for (const double freq : {5e-324, 1e-15, 1e-9, 1e-3, 0.4999, 0.5 - 1e-9, std::nextafter(0.5, 0)}) {
      for (const double ripple : {0.0, 1e-15, 29.0}) {
        for (const bool highpass : {false, true}) {
          SCOPED_TRACE(testing::Message() << order << " " << freq << " " << ripple << " " << highpass);
          for (const double tap : design(highpass, order, freq, ripple)) ASSERT_TRUE(std::isfinite(tap));
        }
      }
    }
  }
}

TEST(IirDesign, BadArguments) {
  int size;
  EXPECT_EQ(kplsIIRGenGetBufferSize(0, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsIIRGenGetBufferSize(13, &size), kplStatusIIRGenOrder);
  EXPECT_EQ(sizeFrom(kplsIIRGenGetBufferSize, 1), 16800);

  const Guarded<> buffer(16800);
  const Guarded<Kpl64f> taps(6);
  for (const auto function : {kplsIIRGenLowpass_64f, kplsIIRGenHighpass_64f}) {
    // Several arguments are bad at once here and below, which pins the order of the checks: null
    // pointer before frequency, frequency before order, order before filter type.
    EXPECT_EQ(function(2, taps, kplButterworth, nullptr, 0, 1), kplStatusNullPointer);
    for (const double freq : {0.0, 0.5, double{NAN}}) {
      EXPECT_EQ(function(0, taps, kplButterworth, buffer, freq, 1), kplStatusFilterFrequency);
    }
    for (const int order : {0, 13}) EXPECT_EQ(function(order, taps, 2, buffer, 0.1, 0), kplStatusIIRGenOrder);
    for (const double ripple : {0.0, 1e-17, 29.001, double{NAN}}) {
      EXPECT_EQ(function(2, taps, kplChebyshev1, buffer, 0.1, ripple), kplStatusRipple);
    }
    EXPECT_EQ(function(2, taps, 2, buffer, 0.1, -1), kplStatusBadArgument);
  }
  EXPECT_TRUE(taps.untouched() && buffer.untouched());
}

TEST(IirDesign, MatrixRoutinesReportFailure) {
  // The cyclic permutation has the three cube roots of 1 as eigenvalues, all of the same
  // magnitude, so none dominates. The other matrix has the determinant 1 * 4 - 2 * 2 = 0.
  double cyclic[] = {0, 0, 1, 1, 0, 0, 0, 1, 0}, singular[] = {1, 2, 2, 4}, buffer[4], inverse[4];
  Kpl64fc eigenvalues[3];
  EXPECT_FALSE(iir::j5_ownEigenVal_64f({cyclic, 3}, eigenvalues));
  EXPECT_FALSE(iir::j5_ownInvert_Matrx_64f({singular, 2}, buffer, {inverse, 2}));
}

}  // namespace
}  // namespace kpl::test
