/*
 * Checks square roots, cube roots and magnitudes, from floating point to scaled integers, against
 * references in higher precision. Two things beyond accuracy are held fixed: which elements get an
 * exact root and which a refined estimate, and what a call leaves in the control and status
 * register. Value lists mix ordinary and special elements on purpose, since one special element
 * changes how its neighbours are computed. Integer results have to be exactly rounded whatever the
 * rounding direction of the caller.
 */
#include <kpl/arith/magnitude.h>
#include <kpl/arith/root.h>
#include <xmmintrin.h>

#include "support/sweep.h"

namespace kpl::test {
namespace {

/// Mostly ordinary values, so that some groups take the estimate, and every kind of special value among them.
template <class T>
std::vector<T> mostlyOrdinary(double low, double high) {
  std::vector<T> values = uniformValues<T>(3000, low, high);
  const std::vector<T> edgy = edgyValues<T>(values.size());
  // Below 2000 every 23rd element becomes special, which leaves ordinary runs between them. From
  // index 2001 on, all of them are replaced.
  for (std::size_t i = 0; i < values.size(); i += i < 2000 ? 23 : 1) values[i] = edgy[i];
  return values;
}

template <class T>
void expectRealRoot(auto function, auto inPlace, double tolerance) {
  const auto root = [](T x) { return std::sqrt(1.0L * x); };
  std::vector<T> values = mostlyOrdinary<T>(0, 1000);
  using Limits = std::numeric_limits<T>;
  // One value of 1.9 * 2^e for each normal exponent covers the whole range, with odd and even
  // exponents alike.
  for (int e = Limits::min_exponent - 1; e < Limits::max_exponent; ++e) values.push_back(std::ldexp(T{1.9}, e));
  sweepNear<T>(function, root, {tolerance}, {.mayWarn = true}, values);
  sweepNear<T>(viaCopy(inPlace), root, {tolerance}, {.mayWarn = true}, values);

  // The special value visits each position of a short vector, so it passes through any head, full
  // group and tail.
  for (int place = 0; place < 23; ++place) {
    for (const T special : {T{-1}, -Limits::denorm_min(), -Limits::infinity(), T{-0.0}, Limits::quiet_NaN(),
                            Limits::infinity(), Limits::denorm_min()}) {
      std::vector<T> source(23, 2);
      source[place] = special;
      // The comparison is false for -0.0 and for a NaN, and neither brings a warning.
      const auto results = resultsOf<T>(function, source, special < 0 ? kplStatusSqrtNegArg : kplStatusOk);
      EXPECT_TRUE(sameValue(results[place], std::sqrt(special))) << special << " at " << place;
      // The index names the other element of the same pair. For the last place, 22, that would be
      // 23 and out of bounds, so 21 is used. Its root must equal std::sqrt(2) to the last bit,
      // which a refined estimate need not do.
      EXPECT_EQ(results[std::min(place ^ 1, 21)], std::sqrt(T{2})) << "the whole group is exact";
    }
  }
}

TEST(Sqrt, RealFloatingPoint) {
  expectRealRoot<Kpl32f>(kplsSqrt_32f, kplsSqrt_32f_I, 4e-7);
  expectRealRoot<Kpl64f>(kplsSqrt_64f, kplsSqrt_64f_I, 5e-16);
}

TEST(Sqrt, LeavesTheCallersInvalidFlagAndControls) {
  const auto wordAfter = [](Kpl32u word, auto function, auto value) {
    std::vector<decltype(value)> values(20, value);
    // The guard installs the caller's state before the call, and the word is read back while the
    // guard still holds.
    const MxcsrGuard guard(word, mxcsr::kControls | mxcsr::kFlags);
    EXPECT_EQ(function(values.data(), 20), value < 0 ? kplStatusSqrtNegArg : kplStatusOk);
    return qn_get_ssx() & (mxcsr::kControls | mxcsr::kInvalid);
  };
  // Bit 0x80 of MXCSR masks the invalid operation. With it cleared, the root of -1 would trap
  // unless the function masks the exception itself, and the cleared bit has to be back afterwards.
  constexpr Kpl32u kTrapsInvalid = mxcsr::kDefault & ~0x80, kFlushes = mxcsr::kDefault | mxcsr::kDenormalsAreZero;
  EXPECT_EQ(wordAfter(kTrapsInvalid, kplsSqrt_32f_I, -1.0f), kTrapsInvalid);
  // The invalid flag starts once clear and once set, and either state has to survive the call.
  for (const Kpl32u word : {kFlushes, kFlushes | mxcsr::kInvalid}) {
    EXPECT_EQ(wordAfter(word, kplsSqrt_32f_I, -1.0f), word);
    EXPECT_EQ(wordAfter(word, kplsSqrt_64f_I, -1.0), word);
    // No error, but the estimate of a zero is an invalid operation.
    EXPECT_EQ(wordAfter(word, kplsSqrt_32f_I, 0.0f), word);
  }
}

template <class Z>
void expectComplexRoot(auto function, auto inPlace, double tolerance) {
  std::vector<Z> values = uniformValues<Z>(2000, -100, 100);
  // Every 13th value lies on the real axis at -1, 0 or 1, where one part of the root vanishes.
  for (int i = 0; i < 1000; i += 13) values[i] = {PartOf<Z>(i % 3 - 1), 0};
  const auto root = [](Z z) { return std::sqrt(exact(z)); };
  sweepNear<Z>(function, root, {tolerance}, {}, values);
  sweepNear<Z>(viaCopy(inPlace), root, {tolerance}, {}, values);
}

TEST(Sqrt, ComplexFloatingPoint) {
  expectComplexRoot<Kpl32fc>(kplsSqrt_32fc, kplsSqrt_32fc_I, 6e-7);
  expectComplexRoot<Kpl64fc>(kplsSqrt_64fc, kplsSqrt_64fc_I, 5e-16);

  // For double precision a negative real number with an imaginary part of -0.0 gives a root of
  // +2i, whereas std::sqrt would give -2i.
  EXPECT_TRUE(identical(resultsOf<Kpl64fc, Kpl64fc>(kplsSqrt_64fc, {{-3, -4}, {-4, -0.0}, {INFINITY, 1}}),
                        {{1, -2}, {0, 2}, {INFINITY, 0}}));
  // The offset of 8 bytes puts the first element before a 16-byte boundary and the second on it.
  // The same input then gives +2i in one place and about -2i in the other.
  const Guarded<Kpl32fc> belowCut(std::vector<Kpl32fc>(2, {-4, -0.0f}), 8);
  kplsSqrt_32fc_I(belowCut, 2);
  EXPECT_EQ(belowCut.values()[0].im, 2);
  EXPECT_NEAR(belowCut.values()[1].im, -2, 1e-6);
}

template <class T, class S>
void expectIntegerRoot(auto function, const std::vector<S>& values) {
  // A signed list must contain a negative value, or the expected warning does not come.
  const KplStatus status = std::is_signed_v<S> ? kplStatusSqrtNegArg : kplStatusOk;
  for (const int factor : scaleFactors(-17, 17)) {
    SCOPED_TRACE(factor);
    // Negative values count as zero here, so their root is 0 at each factor.
    const auto reference = [factor](S x) { return nearest<T>(std::sqrt(std::max<Real>(x, 0)), factor); };
    const auto results = resultsOf<T>(with(function, factor), values, status);
    EXPECT_TRUE(allAccepted(values, results, [&](S x, T y) { return y == reference(x); }));
    // The results must stay identical when the caller rounds up, at odd factors, or down, at even
    // ones.
    inMode(factor % 2 ? mxcsr::kUp : mxcsr::kDown,
           [&] { EXPECT_TRUE(identical(resultsOf<T>(with(function, factor), values, status), results)); });
    // Zeros need a check of their own: a reciprocal root of 0 is infinite, and infinity times 0 is
    // a NaN.
    EXPECT_EQ(resultsOf<T>(with(function, factor), std::vector<S>(70, 0))[0], 0);
    if (factor == 1 || factor == -2) sweep<T(S)>(with(function, factor), reference, {.mayWarn = true});
  }
}

TEST(Sqrt, IntegersAreExactlyRounded) {
  expectIntegerRoot<Kpl8u>(kplsSqrt_8u_Sfs, everyValue<Kpl8u>());
  expectIntegerRoot<Kpl16u>(kplsSqrt_16u_Sfs, everyValue<Kpl16u>());
  expectIntegerRoot<Kpl16s>(kplsSqrt_16s_Sfs, everyValue<Kpl16s>());
  expectIntegerRoot<Kpl8u>(viaCopy(kplsSqrt_8u_ISfs), edgyValues<Kpl8u>(100));
  expectIntegerRoot<Kpl16u>(viaCopy(kplsSqrt_16u_ISfs), edgyValues<Kpl16u>(100));
  expectIntegerRoot<Kpl16s>(viaCopy(kplsSqrt_16s_ISfs), edgyValues<Kpl16s>(100));

  std::vector<Kpl32s> values = edgyValues<Kpl32s>(5000);
  // These values surround each square and each rounding step, which lies at (k+0.5)^2 =
  // k^2+k+0.25. For k = 3, 12 gives 3 and 13 gives 4. Steps of one around 32768 cover the place
  // where 16-bit results begin to saturate, and k = 0 supplies a negative value.
  for (int k = 0; k < 46340; k += k < 32000 || k > 33000 ? 8 : 1)
    values.insert(values.end(), {k * k - 1, k * k, k * k + 1, k * k + k, k * k + k + 1});
  expectIntegerRoot<Kpl16s>(kplsSqrt_32s16s_Sfs, values);
}

TEST(Sqrt, Complex16BitIntegers) {
  const auto rootAt = [](int factor) {
    return [factor](Kpl16sc z) -> Kpl16sc {
      const Exact root = std::sqrt(exact(z));
      if (factor != 0) return {nearest<Kpl16s>(root.real(), factor), nearest<Kpl16s>(root.imag(), factor)};
      // At factor 0 the magnitude is rounded before it is used, and each half sum is rounded up
      // before its root. For 3+3i, 4.24 becomes 4, the halves 3.5 and 0.5 become 4 and 1, and the
      // root is 2+1i.
      const Real magnitude = std::rint(std::abs(exact(z)));
      const auto part = [](Real twice) { return std::sqrt(std::ceil(twice / 2)); };
      return {nearest<Kpl16s>(part(magnitude + z.re)), nearest<Kpl16s>(std::copysign(part(magnitude - z.re), z.im))};
    };
  };
  for (const int factor : {kMin<int>, -24, -23, -7, 0, 1, 8, 9}) {
    SCOPED_TRACE(factor);
    sweep<Kpl16sc(Kpl16sc)>(with(kplsSqrt_16sc_Sfs, factor), rootAt(factor));
  }
  sweepInPlace<Kpl16sc(Kpl16sc)>(with(kplsSqrt_16sc_ISfs, -1), rootAt(-1));
}

TEST(Cubrt, FloatsAndScaledIntegers) {
  sweepNear<Kpl32f>(
      kplsCubrt_32f, [](float x) { return std::cbrt(1.0L * x); }, {5e-7}, {}, edgyValues<Kpl32f>(500));
  for (const int factor : {kMin<int>, -5, 0, 1, kMax<int>}) {
    const auto root = [factor](int x) { return limited<Kpl16s>(scaledBy(std::cbrt(x), factor)); };
    sweepNear<Kpl16s>(with(kplsCubrt_32s16s_Sfs, factor), root, {5e-7, 0.5}, {}, edgyValues<Kpl32s>(600));
  }
}

TEST(Magnitude, SinglePrecisionRootsOfUnguardedSums) {
  // The squares and their sum are formed in single precision, so the reference overflows and
  // underflows as the title says. Only the root is taken in long double.
  const auto ofParts = [](float re, float im) { return std::sqrt(1.0L * (re * re + im * im)); };
  sweepNear<Kpl32f>(kplsMagnitude_32f, ofParts, {4e-7}, {}, mostlyOrdinary<Kpl32f>(-9, 9),
                    mostlyOrdinary<Kpl32f>(0, 1));
  std::vector<Kpl32fc> values = mostlyOrdinary<Kpl32fc>(-9, 9);
  // The square of 1e-20 is a denormal and that of 2e19 overflows to infinity, so the large value
  // is expected to give an infinite magnitude.
  for (int i = 5; i < 1000; i += 37) values[i] = {i % 2 ? 1e-20f : 2e19f, 0};
  sweepNear<Kpl32f>(
      kplsMagnitude_32fc, [=](Kpl32fc z) { return ofParts(z.re, z.im); }, {4e-7}, {}, values);
}

TEST(SinglePrecisionRoots, AreExactOrRefinedByTheirPlace) {
  // This is one Newton step on the processor's estimate r of 1/sqrt(x), in the form s/2 * (3 -
  // s*r).
  const auto refined = [](float x) {
    const float r = _mm_rsqrt_ss(_mm_set_ss(x))[0], s = x * r;
    return (s * r - 3) * (s * -0.5f);
  };
  // The search finds a whole number whose refined root is not exact. Without such a number the two
  // kinds of result could not be told apart.
  float x = 1;
  while (refined(x * x) == x) ++x;

  // The destination has a head of three elements. The zero spoils the group of 16 or 8 that it lies in.
  const auto placesOfExactRoots = [=](auto function, auto element) {
    std::vector source(40, element);
    source[20] = {};
    const Guarded<Kpl32f> dst(40, 4);
    function(source.data(), dst.data(), 40);
    std::string places;
    for (const float y : dst.values()) places += y == x ? 'x' : y == refined(x * x) ? '.' : '0';
    return places;
  };
  // After the head of three, elements 3 to 18 form a refined group of 16. The zero at 20 makes the
  // group from 19 to 34 exact, and the tail of five is exact as well.
  EXPECT_EQ(placesOfExactRoots(kplsSqrt_32f, x * x), "xxx................x0xxxxxxxxxxxxxxxxxxx");
  EXPECT_EQ(placesOfExactRoots(viaParts<Kpl32fc>(kplsMagnitude_32f), Kpl32fc{x, 0}),
            "xxx................x0xxxxxxxxxxxxxxxxxxx");
  // The interleaved form works in groups of 8, so the zero affects only elements 19 to 26, and
  // both head and tail are refined.
  EXPECT_EQ(placesOfExactRoots(kplsMagnitude_32fc, Kpl32fc{x, 0}), "...................x0xxxxxx.............");
}

TEST(Magnitude, OfWordsAndOfComplexDoubles) {
  const auto magnitude = [](auto z) { return std::abs(exact(z)); };
  sweepNear<Kpl32f>(kplsMagnitude_16sc32f, magnitude, {4e-7}, {}, edgyValues<Kpl16sc>(2000));
  sweepNear<Kpl32f>(viaParts<Kpl16sc>(kplsMagnitude_16s32f), magnitude, {4e-7}, {}, edgyValues<Kpl16sc>(2000));
  // Squares of parts near 1e200 would overflow a double, yet the magnitude has to come out finite
  // and accurate, unlike the single-precision forms above.
  sweepNear<Kpl64f>(kplsMagnitude_64fc, magnitude, {9e-16}, {.lengthFirst = true},
                    uniformValues<Kpl64fc>(200, -1e200, 1e200));
}

}  // namespace
}  // namespace kpl::test
