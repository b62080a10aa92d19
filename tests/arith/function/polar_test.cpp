/*
 * Checks arctangents, phases and conversions between Cartesian and polar form against long double
 * references. Most cases pass through sweepNear with a tolerance suited to the output, while
 * signs, zeros, infinities and NaNs get separate comparisons. Split layouts are wrapped so that
 * they run through the same checks as interleaved ones. Some expectations depend on the rounding
 * mode of the caller or on the processor's reciprocal estimate, so they are computed at run time.
 */
#include <kpl/arith/magnitude.h>
#include <kpl/arith/phase.h>
#include <kpl/arith/polar.h>

#include "support/sweep.h"

namespace kpl::test {
namespace {

constexpr auto atan2Of = [](auto z) { return std::arg(exact(z)); };

/// atan2, but +0 at the origin and at a real part of +Inf.
constexpr auto phaseOf = [](auto z) {
  // A plain atan2 would give pi at (-0, 0) and -0 at (+Inf, -5); both are +0 here.
  return (z.re == 0 && z.im == 0) || (z.re == INFINITY && std::isfinite(z.im)) ? 0 : atan2Of(z);
};

TEST(Arctan, BothPrecisions) {
  const auto atan = [](Real x) { return std::atan(x); };
  sweepNear<Kpl32f>(kplsArctan_32f, atan, {5e-7}, {}, edgyValues<Kpl32f>(200));
  sweepNear<Kpl64f>(kplsArctan_64f, atan, {9e-16}, {}, edgyValues<Kpl64f>(200));
  sweepNear<Kpl32f>(viaCopy(kplsArctan_32f_I), atan, {5e-7}, {}, edgyValues<Kpl32f>(200));
  sweepNear<Kpl64f>(viaCopy(kplsArctan_64f_I), atan, {9e-16}, {}, edgyValues<Kpl64f>(200));
}

/// Points all around the origin, then of every magnitude, and every pair of special parts.
template <class Z>
std::vector<Z> points() {
  using Limits = std::numeric_limits<PartOf<Z>>;
  // The order is deliberate only in that ordinary points come first; the special pairs are
  // appended at the end.
  std::vector<Z> values = uniformValues<Z>(20000);
  for (const Z z : edgyValues<Z>(3000)) values.push_back(z);
  const PartOf<Z> specials[] = {0,
                                Limits::denorm_min(),
                                Limits::min(),
                                1e-30,
                                1,
                                1e30,
                                1e37,
                                Limits::max(),
                                Limits::infinity(),
                                Limits::signaling_NaN()};
  for (const auto re : specials) {
    // Each pair comes with its four sign combinations and an ordinary point in their midst. Five
    // is odd, so successive sets start at different places within groups of 2, 4 or 8 elements.
    for (const auto im : specials) values.insert(values.end(), {{re, im}, {-re, im}, {1, 2}, {re, -im}, {-re, -im}});
  }
  return values;
}

template <class Z>
void expectPhase(auto function, auto reference, double tolerance) {
  using T = PartOf<Z>;
  const std::vector<Z> values = points<Z>();
  // The absolute tolerance suits angles near pi but says nothing about the sign of a zero or the
  // accuracy of a tiny phase. The second pass below covers those.
  sweepNear<T>(function, reference, {0, tolerance}, {}, values);
  EXPECT_TRUE(allAccepted(values, resultsOf<T>(function, values), [&](Z z, T phase) {
    const T expected = reference(z);
    // On the imaginary axis and at infinities or NaNs the result has to equal the reference
    // rounded to T.
    if (z.re == 0 || !std::isfinite(z.re) || !std::isfinite(z.im)) return sameValue(phase, expected);
    // Elsewhere the phase takes the sign of the imaginary part, even from a zero. The error is
    // relative here, with the least normal number added so that denormal phases can pass.
    return std::signbit(phase) == std::signbit(z.im) &&
           isNear(phase, expected, {2 * tolerance, std::numeric_limits<T>::min()});
  }));
}

TEST(Phase, FloatingPointWithSpecialValues) {
  expectPhase<Kpl32fc>(viaParts<Kpl32fc>(kplsPhase_32f), phaseOf, 6e-7);
  expectPhase<Kpl64fc>(viaParts<Kpl64fc>(kplsPhase_64f), phaseOf, 4e-15);
  expectPhase<Kpl64fc>(kplsPhase_64fc, phaseOf, 4e-15);
  // The interleaved single-precision form is held to the plain atan2, unlike the three above, so
  // it gives pi at (-0, 0).
  expectPhase<Kpl32fc>(kplsPhase_32fc, atan2Of, 6e-7);

  // A NaN keeps its payload and loses its sign, and when both parts are NaNs the real one provides
  // the payload.
  const auto phases =
      resultsOf<Kpl32f, Kpl32fc>(viaParts<Kpl32fc>(kplsPhase_32f), {{-std::nanf("5"), NAN}, {1, -std::nanf("7")}});
  EXPECT_TRUE(identical(phases, {std::nanf("5"), std::nanf("7")}));
  EXPECT_EQ(qn_get_ssx() & mxcsr::kInvalid, 0);
}

TEST(Phase, OfWords) {
  const std::vector<Kpl16sc> values = edgyValues<Kpl16sc>(5000);
  sweepNear<Kpl32f>(kplsPhase_16sc32f, atan2Of, {8e-7}, {}, values);
  sweepNear<Kpl32f>(viaParts<Kpl16sc>(kplsPhase_16s32f), atan2Of, {8e-7}, {}, values);

  for (const int factor : {kMin<int>, -29, -28, -14, -1, 0, 1, 2, 3, kMax<int>}) {
    SCOPED_TRACE(factor);
    const auto reference = [factor](Kpl16sc z) {
      // The origin has to take this branch, because the coarse formula would divide zero by zero
      // there.
      if (factor != 0 || z.re == 0) return limited<Kpl16s>(scaledBy(atan2Of(z), factor));
      // At factor 0 the angle is only a linear approximation, and it can round differently from
      // the true one. For (2, 1) it is pi/2 * 1/3 = 0.52 and gives 1, while atan2 is 0.46 and
      // would give 0.
      const Real coarse = kPi / 2 * std::abs(z.im) / (std::abs(z.re) + std::abs(z.im));
      return std::copysign(z.re < 0 ? kPi - coarse : coarse, z.im);
    };
    sweepNear<Kpl16s>(with(kplsPhase_16sc_Sfs, factor), reference, {8e-7, 0.5}, {}, values);
    sweepNear<Kpl16s>(with(viaParts<Kpl16sc>(kplsPhase_16s_Sfs), factor), reference, {8e-7, 0.5}, {}, values);
  }
}

TEST(Phase, TheCoarseAngleRoundsItsProductInTheCallersDirection) {
  const Kpl16sc one{1, 0};
  // The expected angle is 0 or 1, so -1 would show that nothing was written.
  Kpl16s angle = -1;
  inMode(mxcsr::kUp, [&] { return kplsPhase_16sc_Sfs(&one, &angle, 1, 0); });

  const auto expected = [] {
    // The reciprocal estimate differs between processors, so the expected value is recomputed
    // here. The volatile variables keep the compiler from folding the steps in its own rounding
    // mode. If the product falls just short of pi/4, the tiny difference rounds up to 1, although
    // the true angle is 0.
    const volatile float quarter = kPi / 4, x = 1, r = _mm_rcp_ss(_mm_set_ss(x))[0];
    const volatile float product = quarter * (r * (2 - x * r));
    return std::ceil(quarter - product);
  };
  EXPECT_EQ(angle, inMode(mxcsr::kUp, expected));
}

/// `function` is CartToPolar of the point (-3, 4).
template <class T>
void expectCartToPolar(auto function, double magnitudeScale = 1, double phaseScale = 1) {
  T magnitude = 0, phase = 0;
  const double tolerance = std::integral<T> ? 0.5 : 1e-5;
  EXPECT_EQ(function(&magnitude, &phase), kplStatusOk);
  EXPECT_NEAR(magnitude, 5 * magnitudeScale, tolerance);
  EXPECT_NEAR(phase, std::atan2(4, -3) * phaseScale, tolerance);

  EXPECT_EQ(function(&magnitude, nullptr), kplStatusNullPointer);
  phase = 0;
  EXPECT_EQ(function(nullptr, &phase), kplStatusNullPointer);
  // With no place for the magnitude, the floating-point forms still write the phase before they
  // report the error, while the integer form leaves it alone.
  EXPECT_EQ(phase != 0, std::floating_point<T>);
}

TEST(CartToPolar, IsMagnitudeThenPhase) {
  const Kpl32fc a{-3, 4};
  const Kpl64fc b{-3, 4};
  const Kpl16sc c{-3, 4};
  expectCartToPolar<Kpl32f>([&](auto... pDst) { return kplsCartToPolar_32f(&a.re, &a.im, pDst..., 1); });
  expectCartToPolar<Kpl64f>([&](auto... pDst) { return kplsCartToPolar_64f(&b.re, &b.im, pDst..., 1); });
  expectCartToPolar<Kpl32f>([&](auto... pDst) { return kplsCartToPolar_32fc(&a, pDst..., 1); });
  expectCartToPolar<Kpl64f>([&](auto... pDst) { return kplsCartToPolar_64fc(&b, pDst..., 1); });
  // The factors -2 and -10 multiply by 4 and 1024, so the point gives 20 and about 2267.
  expectCartToPolar<Kpl16s>([&](auto... pDst) { return kplsCartToPolar_16sc_Sfs(&c, pDst..., 1, -2, -10); }, 4, 1024);
  // A bad length is reported ahead of the null pointers.
  EXPECT_EQ(kplsCartToPolar_64fc(nullptr, nullptr, nullptr, 0), kplStatusSize);
}

/// A split PolarToCart as an interleaved one.
template <class T>
auto joined(KplStatus (*function)(const T*, const T*, T*, T*, int)) {
  return [function](const T* pMagn, const T* pPhase, ComplexOf<T>* pDst, int len) {
    // At least one element is allocated, so that a zero length still comes with valid pointers.
    const Guarded<T> re(std::max(len, 1)), im(re.size());
    const KplStatus status =
        function(pMagn, pPhase, pDst || len % 2 ? re.data() : nullptr, pDst || len % 2 == 0 ? im.data() : nullptr, len);
    // Copying only after success keeps a null pDst from being touched. The call above turns it
    // into a null for one part, the imaginary one at odd lengths and the real one at even lengths.
    for (int i = 0; i < len && status == kplStatusOk; ++i) storeOne(pDst + i, {re.data()[i], im.data()[i]});
    return status;
  };
}

// The magnitude is multiplied in afterwards because std::polar is undefined for a negative one,
// and the tests use those too.
Exact fromPolar(Real magnitude, Real phase) { return magnitude * std::polar(1.0L, phase); }

template <class T>
void expectPolarToCart(auto function, double range, double tolerance) {
  // The tolerance is relative to the whole complex value, so a part close to zero may be less
  // accurate in itself.
  sweepNear<ComplexOf<T>>(function, fromPolar, {tolerance}, {}, uniformValues<T>(2000, -5, 5, 2),
                          uniformValues<T>(2000, -range, range));
}

TEST(PolarToCart, FloatingPoint) {
  expectPolarToCart<Kpl32f>(kplsPolarToCart_32fc, 100, 3e-7);
  expectPolarToCart<Kpl32f>(joined(kplsPolarToCart_32f), 100, 3e-7);
  expectPolarToCart<Kpl64f>(kplsPolarToCart_64fc, 1e6, 1e-15);
  expectPolarToCart<Kpl64f>(joined(kplsPolarToCart_64f), 1e6, 1e-15);
  expectPolarToCart<Kpl32f>(calledInMode(mxcsr::kDown, kplsPolarToCart_32fc), 10, 1e-6);
}

TEST(PolarToCart, HugePhasesStayOnTheCircleAndSpareTheirNeighbours) {
  std::vector<Kpl32f> re{1, 1, 2, 1, 1, 1, 1}, im{0, 1e9f, kPi, -0x1p25f, INFINITY, -0.0f, 3e38f};
  // The call writes over both inputs, so the phases are saved for the references.
  const std::vector<Kpl32f> phases = im;
  EXPECT_EQ(kplsPolarToCart_32f(re.data(), im.data(), re.data(), im.data(), 7), kplStatusOk);
  const auto result = [&](int i) { return Kpl32fc{re[i], im[i]}; };
  for (const int i : {1, 3, 6}) EXPECT_TRUE(isNear(result(i), fromPolar(1, phases[i]), {5e-7})) << phases[i];
  // The ordinary elements keep the last bits of the approximation, where an exact cosine of 0
  // would give 1. Kpl32f pi lies slightly above pi, hence the small negative sine.
  EXPECT_TRUE(identical(std::vector{result(0), result(5), result(2)},
                        {{0.99999994f, 0}, {0.99999994f, 0}, {-2, -1.7484555e-7f}}));
  EXPECT_TRUE(std::isnan(re[4]) && std::isnan(im[4]));
}

TEST(PolarToCart, ScaledIntegers) {
  for (const auto& factors : {std::pair{0, 13}, {-1, 0}, {4, -3}, {kMax<int>, 0}, {0, kMax<int>}}) {
    const auto reference = [&](Kpl16s magnitude, Kpl16s phase) {
      const Exact z = fromPolar(std::ldexp(magnitude, -factors.first), std::ldexp(phase, -factors.second));
      return Exact(limited<Kpl16s>(z.real()), limited<Kpl16s>(z.imag()));
    };
    // Rounding may move each part by a half, which is a distance of up to sqrt(0.5) = 0.7071 in
    // the plane.
    sweepNear<Kpl16sc>([&](auto... args) { return kplsPolarToCart_16sc_Sfs(args..., factors.first, factors.second); },
                       reference, {1e-6, 0.71}, {}, edgyValues<Kpl16s>(300, 1), edgyValues<Kpl16s>(300, 2));
  }
}

}  // namespace
}  // namespace kpl::test
