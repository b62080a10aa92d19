/*
 * Checks polyphase resampling, by a factor given at run time and by a fixed ratio of two rates,
 * against plain double-precision sums over a Kaiser-windowed sinc. KaiserSinc is the reference,
 * and a spec has to be sized and initialised before a run can use it. The helpers are templates
 * over the sample type, so that the 32f and 16s functions go through the same cases. A run reads
 * its position from a double and moves it on, so a refused call must leave that double alone,
 * which refusal() checks bit for bit. Arrays of exact size show accesses beyond what a run may
 * touch.
 */
#include <kpl/filter/resample.h>

#include <numbers>

#include "support/calls.h"
#include "support/compare.h"
#include "support/values.h"

namespace kpl::test {
namespace {

// kNorm differs from 1 so that a run that ignored its norm would miss the expected outputs.
constexpr float kCutoff = 0.9f, kAlpha = 7, kNorm = 0.75f;

/// The lowpass at a distance in samples of the lower rate, with unit gain at whole samples.
struct KaiserSinc {
  // halfWidth is the distance at which the window ends and need not be whole. scale has to be 1
  // while the constructor sums, because operator() already multiplies by it.
  double halfWidth, scale = 1;

  // Adds up the unscaled lowpass at the whole samples within the half width and keeps the
  // reciprocal. For a half width of 9.1875 the sum runs from -9 to 9.
  explicit KaiserSinc(double half) : halfWidth(half) {
    double sum = 0;
    for (int i = -int(half); i <= half; ++i) sum += (*this)(i);
    scale = 1 / sum;
  }

  double operator()(double x) const {
    // The clamp keeps the square root real past the half width. The window is I0(0) = 1 there and
    // not 0, so callers must end their sums themselves.
    const double r = std::min(std::abs(x) / halfWidth, 1.0), angle = std::numbers::pi * x;
    const double window = std::cyl_bessel_i(0, kAlpha * std::sqrt(1 - r * r));
    // At 0 the quotient would be 0 / 0; its limit is kCutoff.
    return scale * window * (x == 0 ? kCutoff : std::sin(kCutoff * angle) / angle);
  }
};

// Sixteen-bit samples reach 2000, so that rounding to whole units is a small error and the outputs
// stay far from saturation at 32767.
template <class T>
constexpr double kRange = std::integral<T> ? 2000 : 1;

// Rebuilds the outputs from a table of the lowpass with nStep entries per sample, interpolated
// linearly. Here half counts samples of the lower rate, so a factor below 1 widens the filter over
// the input by 1 / factor.
template <class T, class Spec>
void expectAnyFactor(auto getSize, KplStatus init(float, int, float, float, Spec*, KplHint), auto run, KplHint hint,
                     double tolerance) {
  const int nStep = 16, half = 5, len = 40;
  int bytes;
  ASSERT_EQ(getSize(2 * half, nStep, &bytes, hint), kplStatusOk);
  // The hint changes the size for 16-bit samples alone: the accurate one brings them to the size
  // of single precision.
  EXPECT_EQ(bytes, 64 + (std::integral<T> && hint != kplHintAccurate ? 192 : 384) + 704);
  const Record<Spec> spec(bytes);
  ASSERT_EQ(init(2 * half, nStep, kCutoff, kAlpha, spec, hint), kplStatusOk);
  const KaiserSinc lowpass(half);

  for (const auto& [factor, start] : {std::pair{1.0, 0.0}, {1.37, -0.25}, {0.43, 0.6}}) {
    const double stretch = std::min(factor, 1.0);
    // For factor 0.43 a wing spans 5 / 0.43 = 11.6 input samples; with 2 to spare and the fraction
    // cut, reach is 13.
    const int reach = half / stretch + 2;
    const auto x = uniformValues<T>(len + 2 * reach, -kRange<T>, kRange<T>);
    std::vector<double> expected;
    double t = start, time = start;
    // The time grows by repeated addition because its final value is compared with that of the run
    // for equality; start + n / factor could differ in the last bit.
    for (; t < len; t += 1 / factor) {
      double sum = 0;
      for (int m = -reach; m < len + reach; ++m) {
        // With factor 0.43, the output at 0.6 lies 0.6 * 0.43 * 16 = 4.128 table steps from sample
        // 0, so that tap is 0.128 of the way from entry 4 to entry 5.
        const double position = std::abs(t - m) * stretch * nStep, entry = std::floor(position);
        // An index past the last entry, half * nStep = 80, repeats that entry. A distance between
        // 80 and 81 steps therefore still counts, with the value at the edge.
        const auto table = [&](double i) { return lowpass(std::min<double>(i / nStep, half)); };
        if (entry <= half * nStep) sum += x[reach + m] * std::lerp(table(entry), table(entry + 1), position - entry);
      }
      // A widened filter takes in about 1 / stretch times as many samples, so the factor stretch
      // brings the gain back to kNorm.
      expected.push_back(sum * stretch * kNorm);
    }

    const Guarded src(x);
    Guarded<T> dst(expected.size());
    int count;
    // Sample 0 of the run lies reach elements into the array, which leaves room for both wings.
    ASSERT_EQ(run(src + reach, len, dst, factor, kNorm, &time, &count, spec), kplStatusOk);
    EXPECT_EQ(std::pair(count, time), std::pair(dst.size(), t));
    for (int n = 0; n < dst.size(); ++n) ASSERT_NEAR(dst.data()[n], expected[n], tolerance) << factor << " " << n;
  }
}

TEST(Resample, AnyFactorInterpolatesTheLowpass) {
  expectAnyFactor<Kpl32f>(kplsResamplePolyphaseGetSize_32f, kplsResamplePolyphaseInit_32f, kplsResamplePolyphase_32f,
                          kplHintFast, 2e-7);
  // Rounding to whole units alone costs up to 0.5, so 0.501 leaves the accurate hint hardly any
  // error in its taps, while the hint 0 may add 0.2.
  for (const auto& [hint, tolerance] : {std::pair{0, 0.7}, {kplHintAccurate, 0.501}}) {
    expectAnyFactor<Kpl16s>(kplsResamplePolyphaseGetSize_16s, kplsResamplePolyphaseInit_16s, kplsResamplePolyphase_16s,
                            hint, tolerance);
  }
}

/// The history and the look-ahead that the header promises: an output at t reads from x[floor(t) - R] to
/// x[floor(t) + 1 + R].
int reach(float window, int nStep, double factor) {
  // Counts the table steps in half the window, cut to an int, and the entry at 0: a window of 5.5
  // with one step gives 2.75, hence 3 entries.
  const int tableLen = int(window / 2 * float(nStep)) + 1;
  // The wing ends one table step beyond the last entry. Taking off 1e-5 keeps a quotient that
  // should be whole from being rounded past it: 3 entries, one step and factor 1 give
  // ceil(2.99999) - 1 = 2.
  return std::ceil((tableLen - 1e-5) / (nStep * std::min(factor, 1.0))) - 1;
}

// Picks the size function by the type of the spec. The status of that call is not looked at, but a
// refusal by init fails the test.
template <class Spec>
Record<Spec> anyFactorRecord(KplStatus init(float, int, float, float, Spec*, KplHint), float window, int nStep,
                             KplHint hint = kplHintFast) {
  int bytes = 0;
  (std::same_as<Spec, ResamplePolyphaseSpec_16s> ? kplsResamplePolyphaseGetSize_16s : kplsResamplePolyphaseGetSize_32f)(
      window, nStep, &bytes, hint);
  Record<Spec> spec(bytes);
  EXPECT_EQ(init(window, nStep, kCutoff, kAlpha, spec, hint), kplStatusOk);
  return spec;
}

/// A caller that gives exactly the promised samples around its array, each side flush against an inaccessible page in
/// turn. The outermost two are NaN in single precision, to show that they are read: x[-R] from 0, x[len + R] from just
/// below len.
template <class T>
void expectReach(auto init, auto run, KplHint hint) {
  struct Case {
    float window;
    int nStep;
  };
  // Window 0.5 with 4 steps has 2 entries and a reach of 0 at factor 1, so that an output reads
  // just the two samples around its time.
  for (const auto [window, nStep] : {Case{2, 4}, {0.5f, 4}, {5.5f, 1}, {13, 7}, {3, 16}}) {
    const auto spec = anyFactorRecord(init, window, nStep, hint);
    for (const double factor : {0.01, 0.3, 0.77, 1.0, 1.6, 3.3}) {
      const int r = reach(window, nStep, factor), len = 3;
      // The array holds x[-r] to x[len + r], which makes r + len + r + 1 samples.
      auto x = uniformValues<T>(r + len + r + 1, -kRange<T>, kRange<T>);
      if constexpr (std::floating_point<T>) x.front() = x.back() = NAN;
      for (const Placement placement : {kAtEnd, 0}) {
        const Guarded src(x, placement);
        Guarded<T> dst(std::ceil(len * factor) + 1), last(1);
        double time = 0;
        int count;
        ASSERT_EQ(run(src + r, len, dst, factor, 1, &time, &count, spec), kplStatusOk);
        // This run of one sample starts 2^-30 before the end of the block, where the reach goes
        // furthest to the right. The next output is at least 1 / 3.3 later and so past the end,
        // which is why last needs one element.
        time = 1 - 0x1p-30;
        ASSERT_EQ(run(src + r + len - 1, 1, last, factor, 1, &time, &count, spec), kplStatusOk);
        // Integers have no NaN, so for them the guard pages show that the run reads no further
        // than promised, but not that it reads that far.
        if constexpr (std::floating_point<T>) {
          EXPECT_TRUE(std::isnan(dst.data()[0]) && std::isnan(last.data()[0]))
              << window << " " << nStep << " " << factor;
        }
      }
    }
  }
}

TEST(Resample, AnyFactorReadsExactlyItsReach) {
  expectReach<Kpl32f>(kplsResamplePolyphaseInit_32f, kplsResamplePolyphase_32f, kplHintFast);
  for (const KplHint hint : {kplHintFast, kplHintAccurate}) {
    expectReach<Kpl16s>(kplsResamplePolyphaseInit_16s, kplsResamplePolyphase_16s, hint);
  }
}

/// The status of a run that must leave its outputs, its count and its time as they were. `factor` is given to the
/// runs of any factor and left out for those of a fixed ratio.
template <class T, class Spec, class... Args>
KplStatus refusal(KplStatus run(const T*, int, T*, Args...), const Spec* pSpec, int len, double time, auto... factor) {
  // dst holds one element even where the factor asks for billions of outputs, so a refusal has to
  // come before the first write.
  const Guarded<T> src(len), dst(1);
  const Guarded<int> count(1);
  double after = time;
  const KplStatus status = run(src, len, dst, factor..., 1, &after, count, pSpec);
  // A NaN time is not equal to itself, hence the comparison by bits.
  EXPECT_TRUE(dst.untouched() && count.untouched() && sameBits(after, time)) << time;
  return status;
}

/// Beyond these factors a run would not end, or its wings would reach billions of samples.
template <class T>
void expectCountableFactors(auto init, auto run) {
  const auto spec = anyFactorRecord(init, 4, 8);
  // With 4 samples, 0x1p29 asks for 2^31 outputs, one more than an int can count. 0x1p-30
  // stretches a wing of 17 / 8 samples to more than 2^31.
  const double factors[] = {1e9, 1e300, 0x1p29, 1e-300, 5e-324, 0x1p-30, INFINITY, NAN};
  for (const double factor : factors) {
    EXPECT_EQ(refusal(run, spec.get(), 4, 0, factor), kplStatusSize) << factor;
  }
  // At the edge, len times the factor is the largest int: from just below 1, a run of one sample gives 8 outputs.
  const Guarded<T> src(2 * reach(4, 8, 1) + 2), dst(8);
  // The step is about 2^-31, and the 2^-28 - 2^-33 left before 1 is 7.75 steps, so the outputs
  // fall at 0 to 7 steps. The missing quarter keeps the count clear of rounding at a whole number
  // of steps.
  double time = 1 - 0x1p-28 + 0x1p-33;
  int count;
  EXPECT_EQ(run(src + reach(4, 8, 1), 1, dst, kMax<int>, 1, &time, &count, spec), kplStatusOk);
  EXPECT_EQ(count, 8);
}

TEST(Resample, AnyFactorRefusesFactorsBeyondCounting) {
  expectCountableFactors<Kpl32f>(kplsResamplePolyphaseInit_32f, kplsResamplePolyphase_32f);
  expectCountableFactors<Kpl16s>(kplsResamplePolyphaseInit_16s, kplsResamplePolyphase_16s);
}

/// The time, and the time plus the length, must be whole samples of an int, and so close to 0 that the rounded sums
/// of the time keep the count of outputs within the room of pDst, or let the run end at all; the edges are accepted.
template <class T>
void expectTimesWithinAnInt(auto init, auto run) {
  const auto spec = anyFactorRecord(init, 2, 1);  // one sample on either side
  // A run ends at its time with the fraction dropped, plus len: 2147483646.5 and 2 samples give
  // 2^31, which is no int. From 2^30 on, doubles are 2^-22 apart. A step of 1e-6 is 4.19 of these,
  // is rounded to 4 and would give 1048576 outputs instead of 1000000; a step of 1e-7 is rounded
  // to nothing, so the time would stand still.
  for (const auto& [time, len, factor] : {std::tuple{-3e9, 4, 1.0},
                                          {kMin<int> - 1.0, 4, 1.0},
                                          {2147483646.5, 2, 1.0},
                                          {0x1p31, 1, 1.0},
                                          {NAN, 4, 1.0},
                                          {INFINITY, 4, 1.0},
                                          {-INFINITY, 4, 1.0},
                                          {0x1p30, 1, 1e6},
                                          {0x1p30, 1, 1e7},
                                          {0x1p30, 1000, 1e3},
                                          {-0x1p30, 1000, 1e3}}) {
    EXPECT_EQ(refusal(run, spec.get(), len, time, factor), kplStatusBadArgument) << time << " " << factor;
  }
  // With both arguments bad, the factor is reported before the time.
  EXPECT_EQ(refusal(run, spec.get(), 4, NAN, NAN), kplStatusSize);

  struct Edge {
    double time, first;  // the first sample read
    int samples, len;
    double factor;
    int outputs;
  };
  // The second edge starts at -2^31 - 0.5 and ends before -2^31 + 1, which leaves room for 2
  // outputs. They read from -2^31 - 2 to -2^31 + 2, hence 5 samples.
  for (const auto& [time, first, samples, len, factor, outputs] : {Edge{2147483646.5, 2147483645.0, 4, 1, 1, 1},
                                                                   {kMin<int> - 0.5, -0x1p31 - 2, 5, 1, 1, 2},
                                                                   {0x1p30, 0x1p30 - 1, 1003, 1000, 1.5, 1500}}) {
    const Guarded<T> src(samples), dst(outputs);
    double at = time;
    int count;
    // pSrc stands for sample 0, so that index first lands on the first element of src.
    const T* const pSrc = src.data() - static_cast<Count>(first);
    EXPECT_EQ(run(pSrc, len, dst, factor, 1, &at, &count, spec), kplStatusOk);
    EXPECT_EQ(count, outputs);
  }
}

TEST(Resample, AnyFactorRefusesTimesBeyondAnInt) {
  expectTimesWithinAnInt<Kpl32f>(kplsResamplePolyphaseInit_32f, kplsResamplePolyphase_32f);
  expectTimesWithinAnInt<Kpl16s>(kplsResamplePolyphaseInit_16s, kplsResamplePolyphase_16s);
}

// The counterpart of anyFactorRecord for a fixed ratio. The filter length and count that the size
// call reports are not needed here.
template <class Spec>
Record<Spec> fixedRecord(KplStatus init(int, int, int, float, float, Spec*, KplHint), int inRate, int outRate, int len,
                         KplHint hint = kplHintFast) {
  const bool integer = std::same_as<Spec, ResamplePolyphaseFixedSpec_16s>;
  int bytes = 0, filterLen, filterCount;
  (integer ? kplsResamplePolyphaseFixedGetSize_16s : kplsResamplePolyphaseFixedGetSize_32f)(
      inRate, outRate, len, &bytes, &filterLen, &filterCount, hint);
  Record<Spec> spec(bytes);
  EXPECT_EQ(init(inRate, outRate, len, kCutoff, kAlpha, spec, hint), kplStatusOk);
  return spec;
}

// Evaluates the lowpass at the exact distances, with no interpolation. Here half counts input
// samples, so a falling rate narrows the lowpass instead of widening the filter: 10 samples at 147
// / 160 are 9.1875 samples of the lower rate.
template <class T>
void expectFixedRatio(auto init, auto run, KplHint hint, double tolerance) {
  struct Case {
    int in, out, half, len;
    double start;
  };
  // In the fifth case the start 0.9 is rounded to 1, the nearest half sample, which is already the
  // end of a run of one sample, so there are no outputs. In the last, the 3 outputs lie 40000
  // samples apart, far more than the filter spans.
  for (const auto [in, out, half, len, start] : {Case{1, 1, 2, 20, 3},
                                                 {147, 160, 16, 1300, 0.3},
                                                 {160, 147, 10, 50, -1.4},
                                                 {1, 2, 4, 9, 0.9},
                                                 {1, 2, 4, 1, 0.9},
                                                 {3, 2, 6, 29, -0.9},
                                                 {40000, 1, 2, 80001, 0}}) {
    // The common factor 300 has to cancel out of the rates. The length asked for is odd and is
    // expected to be raised to 2 * half, as from 19 to 20.
    const auto spec = fixedRecord(init, 300 * in, 300 * out, 2 * half - 1, hint);
    const double stretch = std::min(1.0, 1.0 * out / in);
    const KaiserSinc lowpass(half * stretch);
    // origin is the start cut towards zero. The positions below count from it, and the run ends
    // len samples after it.
    const int origin = start, reach = half + 2;
    const auto x = uniformValues<T>(len + 2 * reach, -kRange<T>, kRange<T>);
    std::vector<double> expected;
    // Positions are in units of 1 / out of a sample, and the start goes to the nearest one: -1.4
    // has the origin -1, and the remaining -0.4 * 147 = -58.8 becomes -59.
    for (Count position = std::floor((start - origin) * out + 0.5); position < len * out; position += in) {
      const double t = 1.0 * position / out;
      double sum = 0;
      // An output on a whole sample takes in both edges and so has 2 * half + 1 taps; one between
      // samples has 2 * half.
      for (int m = std::ceil(t - half); m <= t + half; ++m) sum += x[reach + m] * lowpass((t - m) * stretch);
      expected.push_back(sum * stretch * kNorm);
    }

    const Guarded src(x);
    Guarded<T> dst(expected.size());
    double time = start;
    int count;
    ASSERT_EQ(run(src + reach - origin, len, dst, kNorm, &time, &count, spec), kplStatusOk);
    EXPECT_EQ(count, dst.size());
    // The time moves on from the start as given and not from its rounded position, so that the
    // rounding does not add up from block to block.
    EXPECT_DOUBLE_EQ(time, start + 1.0 * count * in / out);
    for (int n = 0; n < dst.size(); ++n) {
      // Single-precision errors shrink with the taps, which carry the factor stretch. The 16-bit
      // error is mainly the rounding to whole units, which does not shrink.
      ASSERT_NEAR(dst.data()[n], expected[n], tolerance * (std::integral<T> ? 1 : stretch)) << in << " " << n;
    }
  }
}

TEST(Resample, FixedRatioSamplesTheLowpass) {
  for (const auto& [hint, tolerance] : {std::pair{0, 0.9}, {kplHintAccurate, 0.501}}) {
    expectFixedRatio<Kpl32f>(kplsResamplePolyphaseFixedInit_32f, kplsResamplePolyphaseFixed_32f, hint, 4e-7);
    expectFixedRatio<Kpl16s>(kplsResamplePolyphaseFixedInit_16s, kplsResamplePolyphaseFixed_16s, hint, tolerance);
  }
}

/// The time, and the time plus the length, must be whole samples of an int; the edges are accepted. From each edge, the
/// outputs read the first sample at or after the first instant and filterLen / 2 samples on either side of it.
template <class T>
void expectFixedTimesWithinAnInt(auto init, auto run) {
  struct Case {
    int in, out, filterLen, half, outputs;
  };
  // half belongs to the length after it is raised to a multiple of 4, so a length of 1 gives 2.
  for (const auto [in, out, filterLen, half, outputs] : {Case{147, 160, 32, 16, 2}, {1, 1, 1, 2, 1}}) {
    const auto spec = fixedRecord(init, in, out, filterLen);
    // 2^31 - 2 with 2 samples would end at 2^31 and is refused. The double just below it, 2^-22
    // less, is cut to 2^31 - 3 and is accepted further down with the same length.
    for (const auto& [time, len] : {std::pair{0x1p31, 1},
                                    {0x1p32, 1},
                                    {1e300, 1},
                                    {-1e300, 1},
                                    {kMin<int> - 1.0, 1},
                                    {0x1p31 - 2, 2},
                                    {NAN, 1},
                                    {INFINITY, 1},
                                    {-INFINITY, 1}}) {
      EXPECT_EQ(refusal(run, spec.get(), len, time), kplStatusBadArgument) << in << " " << time << " " << len;
    }
    // A length of 0 is reported before the NaN time.
    EXPECT_EQ(refusal(run, spec.get(), 0, NAN), kplStatusSize);

    for (const auto& [time, len, sample] :
         {std::tuple{0x1p31 - 2 - 0x1p-22, 2, 0x1p31 - 2}, {kMin<int> - 0.5, 1, -0x1p31}}) {
      // Counted from sample, the outputs at -0.5 and 0.41875 for 147 to 160 read -16 to 15 and -15
      // to 16, together 2 * 16 + 1 samples.
      const Guarded<T> src(2 * half + 1), dst(outputs);
      double at = time;
      int count;
      const T* const pSrc = src.data() - static_cast<Count>(sample - half);
      EXPECT_EQ(run(pSrc, len, dst, 1, &at, &count, spec), kplStatusOk) << in << " " << time;
      EXPECT_EQ(count, outputs) << in << " " << time;
    }
  }
}

TEST(Resample, FixedRatioRefusesTimesBeyondAnInt) {
  expectFixedTimesWithinAnInt<Kpl32f>(kplsResamplePolyphaseFixedInit_32f, kplsResamplePolyphaseFixed_32f);
  expectFixedTimesWithinAnInt<Kpl16s>(kplsResamplePolyphaseFixedInit_16s, kplsResamplePolyphaseFixed_16s);
}

TEST(Resample, FallingRateMayOverwriteItsInput) {
  const auto spec = fixedRecord(kplsResamplePolyphaseFixedInit_32f, 4, 3, 8);
  auto data = uniformValues<float>(48);
  std::vector<float> apart(30);
  int count;
  // The run into apart has to come first, because the second one destroys its input. Output n goes
  // to data[n], while the outputs after it read from data[4 * (n + 1) / 3] on, which lies beyond
  // n.
  for (float* const pDst : {apart.data(), data.data()}) {
    // At time 4 the first of the eight taps falls on data[0]. The 40 samples give 30 outputs, and
    // the reads end within the 48 values.
    double time = 4;
    kplsResamplePolyphaseFixed_32f(data.data(), 40, pDst, 1, &time, &count, spec);
  }
  EXPECT_TRUE(identical(slice(data, 0, count), apart));
}

/// Three filters of eight taps. An impulse shows the taps that the runs use.
template <class T>
void expectFilterAccess(auto init, auto run, auto get, auto set) {
  for (const int step : {8, 12, 13}) {
    const auto spec = fixedRecord(init, 1, 3, 8);
    const auto tapsInUse = [&] {
      // The impulse is sample 4 of the run. The output at 8 sees it through its first tap and the
      // output at 0 through its ninth, so reading the outputs backwards gives the taps in order.
      std::vector<T> impulse(17), taps(25), dst(27);
      impulse[8] = 1;
      double time = 0;
      int count;
      // In 16 bits a stored tap of 16384 stands for 1, so this norm turns an impulse of 1 into the
      // tap as stored.
      run(&impulse[4], 9, dst.data(), std::integral<T> ? 16384 : 1, &time, &count, spec);
      // Filter 0 serves the whole positions and has a ninth tap for the second edge. Filters 1 and
      // 2 serve the outputs at 1/3 and 2/3 of a sample with eight taps.
      for (int j = 0; j < 9; ++j) taps[j] = dst[3 * (8 - j)];
      for (int j = 0; j < 16; ++j) taps[9 + j] = dst[3 * (7 - j % 8) + 1 + j / 8];
      return taps;
    };
    // Filter i starts at i * step, moved on by one for steps 8 and 13. With step 8, filter 0 fills
    // indices 0 to 8, so the others start at 9 and 17, and the last one ends at 24, the end of 3 *
    // step + 1 elements.
    const auto tapsOf = [&](const std::vector<T>& array, int count) {
      auto taps = slice(array, 0, 9);
      for (int i = 1; i < count; ++i) append(taps, slice(array, i * step + (step != 12), 8));
      return taps;
    };

    for (const int count : {1, 2, 3}) {
      // Reading the filters back before each replacement gives the expected taps of those that the
      // replacement must leave alone.
      Guarded<T> all(3 * step + 1);
      ASSERT_EQ(get(all, step, 3, spec), kplStatusOk);
      auto expected = tapsOf(all.values(), 3);
      EXPECT_TRUE(identical(tapsInUse(), expected)) << step;

      const auto array = uniformValues<T>(count * step + 1, 1, 1000, count);
      ASSERT_EQ(set(Guarded(array), step, count, spec), kplStatusOk);
      // Replaces the first 9 + 8 * (count - 1) expected taps, so that a call that changed a later
      // filter would show.
      std::ranges::copy(tapsOf(array, count), expected.begin());
      EXPECT_TRUE(identical(tapsInUse(), expected)) << step << " " << count;
    }
  }
}

TEST(Resample, FiltersAreCopiedOutAndReplacedOneByOne) {
  expectFilterAccess<Kpl32f>(kplsResamplePolyphaseFixedInit_32f, kplsResamplePolyphaseFixed_32f,
                             kplsResamplePolyphaseGetFixedFilter_32f, kplsResamplePolyphaseSetFixedFilter_32f);
  expectFilterAccess<Kpl16s>(kplsResamplePolyphaseFixedInit_16s, kplsResamplePolyphaseFixed_16s,
                             kplsResamplePolyphaseGetFixedFilter_16s, kplsResamplePolyphaseSetFixedFilter_16s);
}

TEST(Resample, SixteenBitSumsAreExactAndRoundHalfAway) {
  const auto spec = fixedRecord(kplsResamplePolyphaseFixedInit_16s, 1, 1, 8);
  // The same 13 values serve as the array of one filter, step + 1 long, and as the signal. Nine
  // products of 2^30 exceed 32 bits, so the sum has to be wider.
  const std::vector<Kpl16s> lowest(13, -32768);
  kplsResamplePolyphaseSetFixedFilter_16s(lowest.data(), 12, 1, spec);
  // The sum is 9 * 2^16 in the unit of the outputs.
  for (const auto& [norm, expected] : {std::pair{0x1p-17f, 5}, {-0x1p-17f, -5}, {1, 32767}, {-1, -32768}}) {
    Kpl16s y;
    double time = 0;
    int count;
    kplsResamplePolyphaseFixed_16s(&lowest[4], 1, &y, norm, &time, &count, spec);
    // 9 * 2^16 times 2^-17 is 4.5 and goes to 5, as -4.5 goes to -5. With a norm of 1 or -1 the
    // result saturates.
    EXPECT_EQ(y, expected);
  }
}

TEST(Resample, TableLengthIgnoresTheRoundingMode) {
  // 1.4f lies just below 1.4, so that half of it times 10 is 7 only when rounded to nearest or up.
  int bytes;
  // Rounded down, the product is about 6.9999995 and would be cut to 6, one table entry fewer than
  // in the default mode.
  inMode(mxcsr::kDown, [&] { kplsResamplePolyphaseGetSize_32f(1.4f, 10, &bytes, kplHintFast); });
  EXPECT_EQ(bytes, 64 + 64 + 128);
}

TEST(Resample, FixedSizes) {
  int bytes, len, count;
  // 48000 and 44100 share the factor 300, which leaves 160 and 147, and there is one filter for
  // each of the 147 positions between samples. The length 5 is raised to 8.
  kplsResamplePolyphaseFixedGetSize_32f(48000, 44100, 5, &bytes, &len, &count, kplHintFast);
  EXPECT_EQ(std::tuple(bytes, len, count), std::tuple(48 + 2 * 152 + 8 * 148 + 4 * 147 * 12 + 8 * 589, 8, 147));
  kplsResamplePolyphaseFixedGetSize_16s(48000, 44100, 5, &bytes, &len, &count, kplHintFast);
  EXPECT_EQ(bytes, 58 + 2 * 152 + 8 * 148 + 2 * 147 * 16 + 10 * 589);
}

TEST(Resample, BadArguments) {
  // One guarded int poses as the outputs and as both specs, so that a call that wrote before it
  // refused would show. Where several arguments are bad, the expected status fixes the order of
  // the checks: null pointers, then sizes, then the other values.
  Guarded<int> out(1);
  auto* const any = reinterpret_cast<ResamplePolyphaseSpec_32f*>(out.data());
  auto* const fixed = reinterpret_cast<ResamplePolyphaseFixedSpec_32f*>(out.data());
  EXPECT_EQ(kplsResamplePolyphaseGetSize_32f(0, 0, nullptr, 0), kplStatusNullPointer);
  EXPECT_EQ(kplsResamplePolyphaseInit_32f(0, 0, 0, 0, any, 0), kplStatusSize);
  // A window has to span 2 table steps: 1.99 with one step falls short, while 0.5 with 4 steps is
  // in use above.
  for (const float window : {1.99f, 4e8f, 1e30f, INFINITY, NAN}) {
    EXPECT_EQ(kplsResamplePolyphaseGetSize_32f(window, 1, out, 0), kplStatusBadArgument);
    EXPECT_EQ(kplsResamplePolyphaseInit_32f(window, 1, 1, 1, any, 0), kplStatusBadArgument);
  }
  // The peak of the Kaiser window, I0(alpha), exceeds the largest double at alpha 714, though not
  // yet at 713.
  for (const auto& [cutoff, alpha] :
       {std::pair{0.f, 1.f}, {1.01f, 1}, {1, 0.99f}, {1, 714}, {1, 1000}, {1, NAN}, {NAN, 1}}) {
    EXPECT_EQ(kplsResamplePolyphaseInit_32f(2, 1, cutoff, alpha, any, 0), kplStatusBadArgument);
    EXPECT_EQ(kplsResamplePolyphaseFixedInit_32f(1, 1, 1, cutoff, alpha, fixed, 0), kplStatusBadArgument);
  }
  // Rounding down turns an overflow into the largest finite double instead of infinity, so a check
  // for infinity alone would let this alpha pass.
  EXPECT_EQ(inMode(mxcsr::kDown, [&] { return kplsResamplePolyphaseInit_32f(2, 1, 1, 1000, any, 0); }),
            kplStatusBadArgument);
  EXPECT_EQ(kplsResamplePolyphaseFixedGetSize_32f(0, 1, 1, out, out, nullptr, 0), kplStatusNullPointer);
  EXPECT_EQ(kplsResamplePolyphaseFixedGetSize_32f(0, 1, 1, out, out, out, 0), kplStatusSize);
  EXPECT_EQ(kplsResamplePolyphaseFixedGetSize_16s(1, kMax<int>, kMax<int>, out, out, out, 0), kplStatusBadArgument);
  EXPECT_EQ(kplsResamplePolyphaseFixedInit_32f(1, 1, 0, 0, 0, fixed, 0), kplStatusSize);
  EXPECT_EQ(kplsResamplePolyphaseFixedInit_32f(1, 1, kMax<int>, 1, 1, fixed, 0), kplStatusBadArgument);

  float x = 0;
  double time = 0;
  EXPECT_EQ(kplsResamplePolyphase_32f(&x, 1, &x, 0, 1, nullptr, out, any), kplStatusNullPointer);
  EXPECT_EQ(kplsResamplePolyphase_32f(&x, 1, &x, 0, 1, &time, out, any), kplStatusSize);
  EXPECT_EQ(kplsResamplePolyphaseFixed_32f(&x, 0, &x, 1, &time, out, fixed), kplStatusSize);
  EXPECT_TRUE(out.untouched());

  // The ratio 1 to 2 has two filters, so a count of 3 is too large. Even with a valid step and
  // count, a spec made with the accurate hint refuses to give out its filters, so one element is
  // enough for the array.
  const auto accurate = fixedRecord(kplsResamplePolyphaseFixedInit_16s, 1, 2, 4, kplHintAccurate);
  Guarded<Kpl16s> array(1);
  EXPECT_EQ(kplsResamplePolyphaseGetFixedFilter_16s(array, 0, 1, accurate), kplStatusSize);
  EXPECT_EQ(kplsResamplePolyphaseSetFixedFilter_16s(array, 8, 3, accurate), kplStatusSize);
  EXPECT_EQ(kplsResamplePolyphaseGetFixedFilter_16s(array, 8, 2, accurate), kplStatusContextMismatch);
}

}  // namespace
}  // namespace kpl::test
