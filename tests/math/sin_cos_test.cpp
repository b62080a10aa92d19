/*
 * Checks the sine, the cosine and the paired sine-cosine kernels for floats and doubles in three
 * accuracy tiers. Adapters split a paired kernel into two ordinary ones, so the same helpers serve
 * both forms. Accuracy is measured against quad-precision references, with arguments crowded
 * around multiples of pi/2 and around the sizes where results change character. Further tests fix
 * single results to the bit, the handling of infinities, NaNs and null destinations, and the
 * quadrant and two-part remainder of the reduction for large angles.
 */
#include <numbers>

#include "fixture.h"
#include "math/trig/huge_angle.h"
#include "support/guarded.h"

namespace kpl::math {
namespace {

/// One output of a sine-cosine kernel as a kernel of its own.
template <class T>
auto output(SinCosKernel<T>* kernel, bool cosine) {
  return [=](const T* pSrc, T* pDst, int len) {
    std::vector<T> other(len);
    return cosine ? kernel(pSrc, other.data(), pDst, len) : kernel(pSrc, pDst, other.data(), len);
  };
}
auto sineOf(auto* kernel) { return output(kernel, false); }
auto cosineOf(auto* kernel) { return output(kernel, true); }

/// The numbers nearest to multiples of pi/2, where all but the last bits of a reduction cancel.
template <class T>
void addQuarterTurns(Arguments<T>& x, int first, int last, int step) {
  // The product is rounded to T only at the end, so the long double must carry more digits than T
  // for the result to be the nearest number. An odd step takes k through all four quadrants in
  // turn. The sum of last and step must fit an int.
  for (int k = first; k <= last; k += step) x.around({T(k * std::numbers::pi_v<long double> / 2)}, 1);
}

// The bounds are indexed by tier, in the order LA, HA, EP. Alone and paired kernels have separate
// bounds because the double LA sine and cosine are held to a tighter one than the paired LA
// kernel.
template <class T>
void expectAllAccurate(const KernelTable<UnaryKernel<T>>& sin, const KernelTable<UnaryKernel<T>>& cos,
                       const KernelTable<SinCosKernel<T>>& sinCos, const std::vector<T>& x,
                       std::array<double, 3> boundsAlone, std::array<double, 3> boundsPaired) {
  expectTiersAccurate(sin, sinq, x, boundsAlone);
  expectTiersAccurate(cos, cosq, x, boundsAlone);
  for (const Tier tier : {kLA, kHA, kEP}) {
    SCOPED_TRACE("sine-cosine slot " + std::to_string(tier));
    expectAccurate(sineOf(sinCos[tier]), sinq, x, boundsPaired[tier]);
    expectAccurate(cosineOf(sinCos[tier]), cosq, x, boundsPaired[tier]);
  }
}

void expectFloatsAccurate(const std::vector<float>& x, std::array<double, 3> bounds) {
  expectAllAccurate(own_kpls_sSin_R5_ttab, own_kpls_sCos_R5_ttab, own_kpls_sSinCos_R5_ttab, x, bounds, bounds);
}

// boundLA reaches only the paired kernel. The separate sine and cosine must meet the tight HA
// bound in the LA tier as well.
void expectDoublesAccurate(const std::vector<double>& x, double boundLA, double boundEP) {
  expectAllAccurate(own_kpls_dSin_R5_ttab, own_kpls_dCos_R5_ttab, own_kpls_dSinCos_R5_ttab, x,
                    {kBoundTightHA, kBoundTightHA, boundEP}, {boundLA, kBoundTightHA, boundEP});
}

TEST(SinCos, FloatsMeetTheBoundOfTheirTier) {
  Arguments<float> x;
  // k ends at 6994, whose multiple is about 10986, so the turns go on beyond 10000, after which
  // the next test asks for high accuracy in all tiers.
  addQuarterTurns(x, 1, 7000, 7);
  x.uniform(0, 7, 3000).uniform(0, 10000, 3000).everywhere(3000).around({0x1p-24f, 10000}).specials();
  expectFloatsAccurate(x.bothSigns().shuffled(), {kBoundLA, kBoundTightHA, kBoundEP<float>});
}

TEST(SinCos, LargeFloatsHaveHighAccuracyInEveryTier) {
  Arguments<float> x;
  // 10000.001f is the first float above 10000, where neighbours are 2^-10 apart.
  x.binades(10000.001f, Limits<float>::max(), 6000).around({0x1.f37c8ap95f});  // 1.6e-9 from a multiple of pi/2
  expectFloatsAccurate(x.bothSigns(), {kBoundTightHA, kBoundTightHA, kBoundTightHA});
}

TEST(SinCos, DoublesMeetTheBoundOfTheirTier) {
  Arguments<double> x;
  addQuarterTurns(x, 1, 200, 1);
  // The small multiples are taken without gaps and the rest thinned out, up to about 1.73e7, which
  // is beyond 2^24.
  addQuarterTurns(x, 201, 11000000, 20011);
  x.uniform(0, 7, 3000).binades(1, 0x1p25, 4000).everywhere(2000).specials();
  x.around({0x1p-53, 65536.00349206588, 0x1p23, 8388609.570796328, 0x1p24});
  expectDoublesAccurate(x.bothSigns().shuffled(), kBoundLA, kBoundEP<double>);
}

/// 4.7e-19 from a multiple of pi/2, which no other double comes as close to.
constexpr double kHardestAngle = 6381956970095103 * 0x1p797;

TEST(SinCos, LargeDoublesHaveNearlyFullAccuracyInEveryTier) {
  Arguments<double> x;
  // Goes on where the previous test stops and reaches about 3.14e9, beyond 2^31. The counter ends
  // below 2,004,000,037, which still fits an int.
  addQuarterTurns(x, 11000000, 2000000000, 4000037);
  x.binades(0x1.1p24, 0x1p31, 1000).binades(0x1p31, Limits<double>::max(), 5000).around({0x1p30, kHardestAngle});
  expectDoublesAccurate(x.bothSigns(), kBoundTightHA, 3.5);
}

template <class T>
struct Known {
  T x, sine, cosine;
};

/// Expects the kernels of the sine and the cosine to give these results to the bit.
template <class T>
void expectKnown(auto sin, auto cos, std::initializer_list<Known<T>> rows) {
  for (const auto& [x, sine, cosine] : rows) {
    expectCases<T>(sin, {{x, sine}, {-x, -sine}});
    expectCases<T>(cos, {{x, cosine}, {-x, cosine}});
  }
}

template <class T>
void expectKnown(SinCosKernel<T>* kernel, std::initializer_list<Known<T>> rows) {
  expectKnown(sineOf(kernel), cosineOf(kernel), rows);
}

TEST(SinCos, FloatResultsAreFixedToTheBit) {
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float kTiny = Limits<float>::denorm_min();
  constexpr Known<float> kZero{0, 0, 1};
  // The float next above 10000. Together with kAtLimit it pins the results on both sides of that
  // limit.
  constexpr Known<float> kFirstLarge{0x1.388002p13f, -0x1.39e6b2p-2f, -0x1.e759bap-1f};
  constexpr Known<float> kLargest{Limits<float>::max(), -0x1.0b3366p-1f, 0x1.b4bf2cp-1f};
  constexpr Known<float> kAtLimit{10000, -0x1.38f2fap-2f, -0x1.e780e8p-1f};

  // The float pi/2 is about 4.37e-8 above the true value, so its cosine is a small negative number
  // and not zero. The same holds for the sine of the float pi, with twice the excess.
  expectKnown<float>(j5_kplsSin_32f_A24, j5_kplsCos_32f_A24,
                     {kZero,
                      kAtLimit,
                      kFirstLarge,
                      kLargest,
                      {0x1p-24f, 0x1p-24f, 1},
                      {kPi / 2, 1, -0x1.777a5cp-25f},
                      {kPi, -0x1.777a5cp-24f, -1}});
  expectKnown<float>(own_kpls_sSinCos_R5HAynn, {kZero,
                                                kAtLimit,
                                                kFirstLarge,
                                                kLargest,
                                                {kTiny, kTiny, 1},
                                                {1, 0x1.aed548p-1f, 0x1.14a282p-1f},
                                                {0x1p63f, 0x1.fff6ep-1f, 0x1.82aa38p-7f}});

  // The LA results may miss the last bit: the cosine of 2^-24 and the sine of pi/2 are one float
  // below 1, where the HA kernels give 1.
  expectKnown<float>(j5_kplsSin_32f_A21, own_kpls_sCos_R5LAynn,
                     {kZero,
                      kAtLimit,
                      kFirstLarge,
                      {kTiny, kTiny, 1},
                      {0x1p-24f, 0x1p-24f, 0x1.fffffep-1f},
                      {kPi / 2, 0x1.fffffep-1f, -0x1.777a5cp-25f}});
  expectCases<float>(j5_kplsSin_32f_A21, {{4.5f, -0x1.f47ed4p-1f}});
  // The paired kernel is not bit for bit the separate one: its sine of 4.5 is one float nearer to
  // zero than the row above expects of the LA sine.
  expectKnown<float>(j5_kplsSinCos_32f_A21, {kZero,
                                             kAtLimit,
                                             kFirstLarge,
                                             {kTiny, kTiny, 0x1.fffffep-1f},
                                             {0x1p-12f, 0x1p-12f, 0x1.fffffcp-1f},
                                             {1, 0x1.aed548p-1f, 0x1.14a28p-1f},
                                             {4.5f, -0x1.f47ed2p-1f, -0x1.afb5b4p-3f}});

  // The EP kernels are rough up to 10000: the sine of 2^-24 falls short by about 1.1e-4 of its
  // value. From the next float on they must give the same bits as the HA kernels, which is why
  // kFirstLarge is shared.
  expectKnown<float>(own_kpls_sSin_R5EPnnn, own_kpls_sCos_R5EPnnn,
                     {kZero,
                      kFirstLarge,
                      {0x1p-24f, 0x1.fff0f8p-25f, 0x1.ffffa6p-1f},
                      {kPi, -0x1.776f56p-24f, -0x1.ffffa4p-1f},
                      {10000, -0x1.38eefp-2f, -0x1.e776bp-1f}});
  expectKnown<float>(j5_kplsSinCos_32f_A11, {kZero,
                                             kFirstLarge,
                                             {kTiny, kTiny, 0x1.ffffc4p-1f},
                                             {0x1p-12f, 0x1.fff0f8p-13f, 0x1.ffffbp-1f},
                                             {1, 0x1.aede74p-1f, 0x1.14a69ap-1f},
                                             {10000, -0x1.38eefp-2f, -0x1.e776cp-1f}});
}

TEST(SinCos, DoubleResultsAreFixedToTheBit) {
  constexpr double kPi = std::numbers::pi;
  constexpr double kTiny = Limits<double>::denorm_min();
  constexpr Known<double> kZero{0, 0, 1};
  // 1e22 is exactly representable as a double, so its sine and cosine are well defined to the last
  // digit.
  constexpr Known<double> kHuge{1e22, -0.8522008497671888, 0.523214785395139};
  // The double next above 2^23, from which it differs by 2^-29, or about 1.86e-9.
  constexpr Known<double> kFirstLarge{8388608.000000002, 0.4322482005771488, -0.9017546745638844};

  // One list serves five kernels, which must therefore agree to the bit on these arguments. The
  // two near 65536 are neighbours, 2^-36 apart; their sines differ by 0.724 * 1.455e-11, or about
  // 1.05e-11. The sine of the double pi is the amount by which that number falls short of pi.
  const std::initializer_list<Known<double>> highAccuracy = {
      kZero,
      kHuge,
      {kTiny, kTiny, 1},
      {1, 0.8414709848078965, 0.5403023058681398},
      {kPi, 1.2246467991473532e-16, -1},
      {65536.00349206588, 0.6895405447410413, -0.724247082947683},
      {65536.0034920659, 0.6895405447305021, -0.7242470829577171},
      {Limits<double>::max(), 0.004961954789184062, -0.9999876894265599}};
  expectKnown(j5_kplsSin_64f_A53, j5_kplsCos_64f_A53, highAccuracy);
  expectKnown(j5_kplsSin_64f_A50, j5_kplsCos_64f_A50, highAccuracy);
  expectKnown(j5_kplsSinCos_64f_A53, highAccuracy);

  // Unlike the list above, the cosines of kTiny and of 1 are one double lower here.
  expectKnown<double>(j5_kplsSinCos_64f_A50, {kZero,
                                              kHuge,
                                              kFirstLarge,
                                              {kTiny, kTiny, 0.9999999999999999},
                                              {1, 0.8414709848078965, 0.5403023058681397},
                                              {2, 0.9092974268256816, -0.4161468365471424},
                                              {0x1p23, 0.4322482022567978, -0.9017546737587592}});

  constexpr Known<double> kRoughPi{kPi, 1.2246467991473515e-16, -0.9999999999999982};
  // At 2^23 the sine is off by about 3e-9, compared with the LA result above. For the very next
  // double, kFirstLarge, the EP kernel must match the LA one to the bit.
  constexpr Known<double> kRoughLimit{0x1p23, 0.4322482052088729, -0.9017546731800687};
  expectKnown<double>(j5_kplsSinCos_64f_A26, {kZero,
                                              kHuge,
                                              kFirstLarge,
                                              kRoughPi,
                                              kRoughLimit,
                                              {1e-8, 1e-8, 0.9999999999999952},
                                              {1, 0.8414709796697977, 0.5403023086701383}});
  // Between 2^-53 and 2^-52 the cosine drops from exactly 1 to 0.9999999999999982, so the two rows
  // hold the point where tiny arguments stop being treated apart.
  expectKnown<double>(own_kpls_dSin_R5EPnnn, j5_kplsCos_64f_A26,
                      {kZero,
                       kRoughPi,
                       kRoughLimit,
                       {0x1p-53, 0x1p-53, 1},
                       {0x1p-52, 0x1p-52, 0.9999999999999982},
                       {kPi / 2, 0.9999999999999982, 6.123233995736757e-17}});
  expectCases<double>(own_kpls_dSin_R5EPnnn,
                      {{0x1p24, -0.7795636681736432}, {0x1p24 + 2, 0.8939268335654238}, {kHuge.x, kHuge.sine}});
  // The argument is 2^23 + pi/2, rounded, so its cosine is minus the sine of 2^23, about
  // -0.43224820, again with an error of some 2e-9.
  expectCases<double>(j5_kplsCos_64f_A26, {{8388609.570796328, -0.432248204423849}});
}

template <class T>
void expectNonFiniteHandled(const KernelTable<UnaryKernel<T>>& sin, const KernelTable<UnaryKernel<T>>& cos,
                            const KernelTable<SinCosKernel<T>>& sinCos) {
  // Adding 5 to the bits of minus infinity keeps the full exponent and leaves the quiet bit clear,
  // which makes a signalling NaN with the payload 5. The expected result has the same sign and
  // payload with the quiet bit set.
  const T signalling = fromBits(bits(-kInfinity<T>) + 5);
  const std::initializer_list<Case<T>> cases = {{kInfinity<T>, -kNan<T>, kplStatusDomain},
                                                {-kInfinity<T>, -kNan<T>, kplStatusDomain},
                                                {signalling, fromBits(bits(-kNan<T>) + 5)}};
  for (const Tier tier : {kLA, kHA, kEP}) {
    expectCases(sin[tier], cases);
    expectCases(cos[tier], cases);
    expectCases(sineOf(sinCos[tier]), cases);
    expectCases(cosineOf(sinCos[tier]), cases);
  }
}

TEST(SinCos, InfinitiesWarnAndNansPassQuietly) {
  expectNonFiniteHandled(own_kpls_sSin_R5_ttab, own_kpls_sCos_R5_ttab, own_kpls_sSinCos_R5_ttab);
  expectNonFiniteHandled(own_kpls_dSin_R5_ttab, own_kpls_dCos_R5_ttab, own_kpls_dSinCos_R5_ttab);
}

TEST(SinCos, BothDestinationsAreCheckedAndKeptTo) {
  std::vector<double> x = Arguments<double>().uniform(-9, 9, 20);
  // One huge angle among small ones, so lengths from 10 on mix both kinds in a single call.
  x[9] = 1e22;
  for (int len = 1; len <= int(x.size()); ++len) {
    std::vector<double> sines(len), cosines(len);
    // The expected values come from the same kernel writing to ordinary vectors. The test is thus
    // about where results go and not about their accuracy.
    j5_kplsSinCos_64f_A50(x.data(), sines.data(), cosines.data(), len);
    const test::Guarded<double> ySin(len), yCos(len, 3);
    EXPECT_EQ(j5_kplsSinCos_64f_A50(x.data(), ySin, nullptr, len), kplStatusNullPointer);
    EXPECT_EQ(j5_kplsSinCos_64f_A50(x.data(), nullptr, yCos, len), kplStatusNullPointer);
    // Must come before the successful call, which fills both destinations. A null pointer for one
    // output must leave the other unwritten too.
    EXPECT_TRUE(ySin.untouched() && yCos.untouched());
    EXPECT_EQ(j5_kplsSinCos_64f_A50(x.data(), ySin, yCos, len), kplStatusOk);
    EXPECT_EQ(ySin.values(), sines);
    EXPECT_EQ(yCos.values(), cosines);
  }
}

TEST(QuadrantReduction, GivesKnownRemainders) {
  const struct {
    double x;
    int quadrant;
    // The argument is a multiple of pi/2, known modulo 4 as the quadrant, plus head + tail. The
    // tail holds what rounding the head to a double leaves out. Negating the argument negates both
    // parts and the quadrant modulo 4: 1e22 is in quadrant 3, so -1e22 is in quadrant 1.
    double head, tail;
  } rows[] = {{8388609, 2, 0.5530155666599015, 5.351714630057008e-17},
              {0x1p30 - 1, 3, -0.0945433761214287, -1.915284838524093e-18},
              {0x1p30, 0, -0.6653397029163253, -4.926984189897372e-17},
              {1e22, 3, 0.5506189342358097, -7.98562148592163e-18},
              {-1e22, 1, -0.5506189342358097, 7.98562148592163e-18},
              {Limits<double>::max(), 2, -0.004961975150787273, -3.6564386774443156e-19},
              {kHardestAngle, 1, 4.687165924254628e-19, -4.372052643623057e-36}};
  for (const auto& [x, quadrant, head, tail] : rows) {
    double remainder[2];
    EXPECT_EQ(__internal_reduce_pio2d(x, remainder), quadrant) << x;
    EXPECT_TRUE(isExactly(remainder[0], head)) << x;
    EXPECT_TRUE(isExactly(remainder[1], tail)) << x;
  }
}

TEST(QuadrantReduction, KeepsTheSineFarBeyondDoublePrecision) {
  Arguments<double> angles;
  for (const double x : angles.binades(0x1p17, 0x1p30, 1000).binades(0x1p30, Limits<double>::max(), 4000).bothSigns()) {
    double remainder[2];
    const int quadrant = __internal_reduce_pio2d(x, remainder);
    // Added as doubles, the tail would vanish in the rounding of the head.
    const Quad r = Quad(remainder[0]) + remainder[1];
    // Bit 0 of the quadrant swaps sine for cosine and bit 1 flips the sign. For 1e22, quadrant 3
    // gives -cos(0.5506), which is about -0.8522.
    const Quad sine = (quadrant & 2 ? -1 : 1) * (quadrant & 1 ? cosq(r) : sinq(r));
    // Just above pi/4, or 0.785398, the largest distance to the nearest multiple of pi/2.
    ASSERT_LT(std::abs(remainder[0]), 0.7854) << describe(x);
    // The difference is formed in Quad and only then narrowed, as two doubles could not show an
    // error this small. Angles from 2^30 on get a wider tolerance.
    ASSERT_LT(std::abs(double(sine - sinq(x))), std::abs(x) < 0x1p30 ? 1e-31 : 1e-22) << describe(x);
  }
}

}  // namespace
}  // namespace kpl::math
