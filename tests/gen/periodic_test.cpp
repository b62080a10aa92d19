/*
 * Checks the tone and triangle generators against closed formulas, across lengths, frequencies,
 * phases and array placements. Both families take the phase by pointer and leave it where the next
 * call must continue, wrapped into one turn, so the tests compare the stored phase as well as the
 * samples. Other tests pin exact bits or integer rounding in places where a tolerance would hide a
 * change. The last one passes several bad arguments at once and so fixes the order of the checks.
 */
#include <kpl/gen/tone.h>
#include <kpl/gen/triangle.h>

#include "math/elementary.h"
#include "support/calls.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

constexpr int kMagn = 10000;

/// A second call, of `len` samples, must go on where a first one stopped.
template <class T, class Real>
void expectTone(KplStatus tone(T*, int, PartOf<T>, Real, Real*, KplHint), double accurate, double fast) {
  for (const KplHint hint : {kplHintAccurate, kplHintFast}) {
    // The highest frequency depends on the type, since real tones must stay below 0.5 and complex
    // ones below 1.
    for (const Real rFreq : {0.0, 0.031, Complex<T> ? 0.77 : 0.43}) {
      for (const int len : {1, 2, 3, 4, 5, 8, 9, 16, 17, 18, 19, 31, 1024, 1030, 4133}) {
        for (const Placement placement : kPlacements) {
          Real phase = 1;
          generated(tone, 3, placement, kMagn, rFreq, &phase, hint);
          // Three samples advance the phase by 3 * 2 * pi * rFreq. At 0.43 that is 1 + 8.105 =
          // 9.105, stored as 2.822 after one turn is taken off.
          ASSERT_NEAR(phase, std::fmod(1 + 6 * kPi * rFreq, 2 * kPi), 1e-6);
          // The lambda copies the phase here, before the second call moves it on.
          const auto formula = [=](int n) { return std::polar<long double>(kMagn, phase + 2 * kPi * rFreq * n); };
          ASSERT_TRUE(follows(generated(tone, len, placement, kMagn, rFreq, &phase, hint), formula,
                              hint == kplHintFast ? fast : accurate))
              << "hint " << hint << ", frequency " << rFreq;
        }
      }
    }
  }
}

TEST(Tone, FollowsTheCosine) {
  expectTone(kplsTone_64f, 1e-6, 1e-6);
  expectTone(kplsTone_64fc, 1e-6, 1e-6);
  expectTone(kplsTone_32f, 1e-3, 8);
  expectTone(kplsTone_32fc, 1e-3, 8);
  expectTone(kplsTone_16s, 3, 8);
  expectTone(kplsTone_16sc, 3, 8);
}

TEST(Tone, AccurateDoublesAreTheRecurrenceOfLagTwo) {
  double phase = 0.3, c[] = {phase, phase + 2 * M_PI * 0.123, 2 * M_PI * 0.123};
  j5_kplsCos_64f_A53(c, c, 3);
  // k is twice the cosine of one step, and k * k - 2 is twice the cosine of two steps. Elements 2
  // and 3 come from the recurrence of lag one; from 4 on, even and odd elements run separately.
  // The grouping must stay as it is, because the comparison is of bits.
  const double k = 2 * c[2];
  std::vector y = {3 * c[0], 3 * c[1]};
  for (int n = 2; n < 101; ++n) y.push_back(n < 4 ? k * y[n - 1] - y[n - 2] : (k * k - 2) * y[n - 2] - y[n - 4]);
  EXPECT_TRUE(identical(generated(kplsTone_64f, 101, kAtEnd, 3, 0.123, &phase, 0), y));
}

TEST(Tone, AlignmentChangesNoValue) {
  const auto at = [](Placement placement) {
    float phase = 2;
    return generated(kplsTone_32f, 1100, placement, 1, 0.07f, &phase, kplHintFast);
  };
  for (const Placement placement : {1, 4, 8, 12}) EXPECT_TRUE(identical(at(placement), at(0)));
}

TEST(Tone, FastIntegersTruncateTheSeedsAndRoundTheRest) {
  float phase = std::acos(0.758f);
  const auto y = generated(kplsTone_16s, 1042, kAtEnd, 100, 0, &phase, kplHintFast);
  // Frequency 0 holds the tone at 100 * 0.758 = 75.8, so 75 marks a truncated element and 76 a
  // rounded one. The first 16 elements of each 1024 are seeds, and 1042 elements reach past the
  // seeds of the second block.
  const auto formula = [](int n) { return n % 1024 < 16 ? 75 : 76; };
  EXPECT_TRUE(follows(y, formula, 0));
}

long double triangleAt(long double phase, long double asym) {
  // The line falls from the top at phase 0 to the bottom at `fall`, then climbs back over the rest
  // of the turn. M_PI in place of kPi makes `fall` exactly 0 for an asymmetry of -M_PI; the first
  // branch is then never taken and nothing is divided by zero.
  const long double p = std::fmod(phase, 2 * kPi), fall = M_PI + asym;
  return kMagn * (p < fall ? 1 - 2 * p / fall : 2 * (p - fall) / (2 * kPi - fall) - 1);
}

template <class T, class Real>
void expectTriangle(KplStatus triangle(T*, int, PartOf<T>, Real, Real, Real*), double tolerance) {
  // The steep shapes make a step cross a whole slope; the last one is a sawtooth in double precision.
  for (const Real asym : {0.0, 1.0, 0.9 * M_PI, -0.9 * M_PI, sizeof(Real) == 8 ? -M_PI : -3}) {
    for (const Real rFreq : {0.0, 0.0123, 0.1234, 0.2345, 0.49}) {
      for (const int len : {1, 2, 301}) {
        for (const Real start : {0.1, 4.0}) {
          const auto formula = [=](int n) {
            const long double p = start + 2 * kPi * rFreq * n;
            // The imaginary part is shifted to the middle of the rising line, so at phase 0 it is
            // zero and climbing, as a sine is beside a cosine. For asymmetry 0 the shift is 3 * pi
            // / 2.
            return Exact(triangleAt(p, asym), triangleAt(p + (3 * kPi + asym) / 2, asym));
          };
          Real phase = start;
          // The formula uses `start`, because the call overwrites `phase`.
          ASSERT_TRUE(follows(generated(triangle, len, len % 3 - 1, kMagn, rFreq, asym, &phase), formula, tolerance))
              << "asymmetry " << asym << ", frequency " << rFreq;
          ASSERT_NEAR(phase, std::fmod(start + 2 * kPi * rFreq * len, 2 * kPi), 1e-6);
        }
      }
    }
  }
}

TEST(Triangle, FollowsItsTwoLines) {
  expectTriangle(kplsTriangle_64f, 1e-7);
  expectTriangle(kplsTriangle_64fc, 1e-7);
  expectTriangle(kplsTriangle_32f, 1e-3);
  expectTriangle(kplsTriangle_32fc, 1e-3);
  // Truncation alone can cost almost 1; the extra thousandth allows for rounding before it.
  expectTriangle(kplsTriangle_16s, 1.001);
  expectTriangle(kplsTriangle_16sc, 1.001);
}

TEST(Triangle, SawtoothStartsAtTheBottomAndIntegersTruncate) {
  for (const double rFreq : {0.01, 0.3}) {
    double phase = 0;
    EXPECT_EQ(generated(kplsTriangle_64f, 1, kAtEnd, 2, rFreq, -M_PI, &phase)[0], -2);
  }
  float phase = 0;
  // The exact values are 7 * (1 - 0.44 * n): 7, 3.92, 0.84, -2.24 and -5.32, cut towards zero.
  EXPECT_TRUE(identical(generated(kplsTriangle_16s, 5, kAtEnd, 7, 0.11f, 0, &phase), {7, 3, 0, -2, -5}));
}

TEST(Periodic, APhaseThatRoundsToTwoPiIsStoredAsZero) {
  // Twenty-nine steps of 1/29 make a full turn. A stored 2 * pi would be refused as a start phase
  // by the next call.
  float phase = 0;
  generated(kplsTriangle_32f, 29, kAtEnd, 1, 1.0f / 29, 0, &phase);
  EXPECT_EQ(phase, 0);
  generated(kplsTone_32f, 29, kAtEnd, 1, 1.0f / 29, &phase, kplHintAccurate);
  EXPECT_EQ(phase, 0);
}

TEST(Periodic, ChecksComeInOrderAndWriteNothing) {
  Guarded<Kpl16s> dst(4);
  float bad = 2 * M_PI, good = 1;
  // Each call repairs the fault reported before it and keeps later ones. The order is phase
  // pointer, magnitude, frequency, phase value, destination, length; the triangle checks its
  // asymmetry just before the phase value.
  EXPECT_EQ(kplsTone_16s(nullptr, 0, 0, 0.5f, nullptr, 0), kplStatusNullPointer);
  EXPECT_EQ(kplsTone_16s(nullptr, 0, 0, 0.5f, &bad, 0), kplStatusToneMagn);
  EXPECT_EQ(kplsTone_16s(nullptr, 0, 1, 0.5f, &bad, 0), kplStatusToneFreq);
  EXPECT_EQ(kplsTone_16sc(nullptr, 0, 1, 1, &bad, 0), kplStatusToneFreq);
  EXPECT_EQ(kplsTone_16s(nullptr, 0, 1, 0.1f, &bad, 0), kplStatusTonePhase);
  EXPECT_EQ(kplsTone_16s(nullptr, 0, 1, 0.1f, &good, 0), kplStatusNullPointer);
  EXPECT_EQ(kplsTone_16s(dst, 0, 1, 0.1f, &good, 0), kplStatusSize);

  EXPECT_EQ(kplsTriangle_16s(nullptr, 0, 0, 0.5f, 4, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsTriangle_16s(nullptr, 0, 0, 0.5f, 4, &bad), kplStatusTriangleMagn);
  EXPECT_EQ(kplsTriangle_16sc(nullptr, 0, 1, 0.5f, 4, &bad), kplStatusTriangleFreq);
  EXPECT_EQ(kplsTriangle_16s(nullptr, 0, 1, 0.1f, M_PI, &bad), kplStatusTriangleAsym);
  EXPECT_EQ(kplsTriangle_16s(nullptr, 0, 1, 0.1f, 0, &bad), kplStatusTrianglePhase);
  EXPECT_EQ(kplsTriangle_16s(nullptr, 0, 1, 0.1f, 0, &good), kplStatusNullPointer);
  EXPECT_EQ(kplsTriangle_16s(dst, 0, 1, 0.1f, 0, &good), kplStatusSize);
  EXPECT_TRUE(dst.untouched());
  EXPECT_EQ(good, 1);
}

}  // namespace
}  // namespace kpl::test
