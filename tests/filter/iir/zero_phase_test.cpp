/*
 * Compares the forward-backward filter with a direct model: extend the signal at both ends,
 * filter, reverse, filter again, reverse and cut the extensions off. One template does this for
 * three pairings of tap and sample type, on one state that filters out of place and a twin that
 * filters in place. Their delay lines start from the filter's response to constant input, may be
 * replaced for one call, and must then be back at the start-up values. The last test covers
 * refused arguments.
 */
#include "fixture.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

/// The delay line in which a long run of ones leaves the filter.
Signal steadyState(Reference filter) {
  // The filter must be stable enough for its transient to die out within these 2000 samples. It is
  // a copy, so the caller's delay line stays as it was.
  filter(Signal(2000, 1));
  return filter.delay;
}

/// By the definition. The filter's delay line serves the forward pass, `steady` the backward one.
Signal zeroPhase(Reference filter, const Signal& steady, const Signal& x) {
  // The extension reads x[margin], so len must be at least 3 * order + 1.
  const int margin = 3 * filter.order, len = x.size();
  Signal extended;
  // The signal is mirrored through its end point, which keeps value and slope continuous: with
  // x[0] = 1 and x[1] = 3, the sample before the first becomes -1.
  for (int k = margin; k >= 1; --k) extended.push_back(2.0L * x[0] - x[k]);
  extended.insert(extended.end(), x.begin(), x.end());
  for (int k = 1; k <= margin; ++k) extended.push_back(2.0L * x[len - 1] - x[len - 1 - k]);
  for (int pass = 0; pass < 2; ++pass) {
    // The steady state belongs to an input of ones. Scaled by the first sample, it makes the
    // filter start as if that sample had been there forever, which keeps the start-up transient
    // small. In the second pass, extended[0] is the last output of the first.
    for (Exact& d : filter.delay) d *= extended[0];
    extended = filter(extended);
    std::reverse(extended.begin(), extended.end());
    filter.delay = steady;
  }
  return slice(extended, margin, len);
}

template <class Tap, class Sample>
void expectZeroPhase(int sizeOf10, auto getSize, auto init, auto filter, auto filterInPlace, auto get, auto set) {
  EXPECT_EQ(sizeFrom(getSize, 10), sizeOf10);
  for (const int order : {1, 2, 3, 6}) {
    const std::vector<Tap> taps = stableTaps<Tap>(1, order), custom = uniformValues<Tap>(order);
    const Signal steady = steadyState({order, exact(taps), Signal(order)});
    const GuardedState state(getSize, init, taps, order, custom, order % 2 ? 1 : kAtEnd);
    const GuardedState twin(getSize, init, taps, order);
    const std::vector<Tap> startUp = twin.delayLine(get, order);
    EXPECT_LE(relativeError(startUp, steady), 50 * std::numeric_limits<Tap>::epsilon());
    // The twin was built without a delay line so that its start-up values could be read; now it
    // gets the same custom line as the other state.
    ASSERT_EQ(set(twin, custom.data()), kplStatusOk);

    // The caller's delay line counts for the first call only.
    Signal start = exact(custom);
    for (const int len : {3 * order + 1, 1024, 1025}) {
      const std::vector<Sample> signal = uniformValues<Sample>(len, 0, 1, len);
      const Guarded<Sample> src(signal), dst(len, 1), srcDst(signal);
      ASSERT_EQ(filter(src, dst, len, state), kplStatusOk);
      ASSERT_EQ(filterInPlace(srcDst, len, twin), kplStatusOk);
      // The exchange hands over the custom line for the first length and the steady one for the
      // later lengths.
      const Signal expected = zeroPhase({order, exact(taps), std::exchange(start, steady)}, steady, exact(signal));
      EXPECT_LE(relativeError(dst.values(), expected), 10 * std::numeric_limits<Sample>::epsilon())
          << order << " " << len;
      EXPECT_TRUE(identical(srcDst.values(), dst.values()));
      EXPECT_EQ(state.delayLine(get, order), startUp);
    }
    set(state, custom.data());
    set(state, nullptr);
    EXPECT_EQ(state.delayLine(get, order), startUp);
  }
}

TEST(ZeroPhase, FollowsTheDefinition) {
  expectZeroPhase<Kpl32f, Kpl32f>(13952, kplsIIRIIRGetStateSize_32f, kplsIIRIIRInit_32f, kplsIIRIIR_32f,
                                  kplsIIRIIR_32f_I, kplsIIRIIRGetDlyLine_32f, kplsIIRIIRSetDlyLine_32f);
  expectZeroPhase<Kpl64f, Kpl32f>(26960, kplsIIRIIRGetStateSize64f_32f, kplsIIRIIRInit64f_32f, kplsIIRIIR64f_32f,
                                  kplsIIRIIR64f_32f_I, kplsIIRIIRGetDlyLine64f_32f, kplsIIRIIRSetDlyLine64f_32f);
  expectZeroPhase<Kpl64f, Kpl64f>(27440, kplsIIRIIRGetStateSize_64f, kplsIIRIIRInit_64f, kplsIIRIIR_64f,
                                  kplsIIRIIR_64f_I, kplsIIRIIRGetDlyLine_64f, kplsIIRIIRSetDlyLine_64f);
}

TEST(ZeroPhase, BadArguments) {
  const auto build = [](std::vector<Kpl32f> taps) {
    return GuardedState(kplsIIRIIRGetStateSize_32f, kplsIIRIIRInit_32f, taps, 1);
  };
  // With taps {1, 1, 2, -2} the feedback taps sum to 0, so constant input has no finite steady
  // state and Init must fail. For the good filter the steady output is (1 + 1) / (2 + 1) = 2/3 of
  // the input.
  const GuardedState good = build({1, 1, 2, 1}), integrator = build({1, 1, 2, -2});
  const GuardedState plain(kplsIIRGetStateSize_32f, kplsIIRInit_32f, std::vector<Kpl32f>{1, 1, 2, 1}, 1, {5.0f});
  const Guarded<Kpl32f> data(4);
  int size;
  EXPECT_EQ(kplsIIRIIRGetStateSize_32f(0, &size), kplStatusIIROrder);
  EXPECT_EQ(kplsIIRIIRGetStateSize_32f(30'000'000, &size), kplStatusSizeOverflow);
  EXPECT_EQ(build({1, 1, 0, 1}).status, kplStatusDivideByZero);
  EXPECT_EQ(integrator.status, kplStatusDivideByZero);
  EXPECT_EQ(kplsIIRIIR_32f(nullptr, data, 0, plain), kplStatusNullPointer);
  EXPECT_EQ(kplsIIRIIR_32f_I(data, 4, integrator), kplStatusContextMismatch);
  // The wrong kind of state is reported before the bad length.
  EXPECT_EQ(kplsIIRIIR_32f_I(data, 0, plain), kplStatusContextMismatch);
  EXPECT_EQ(kplsIIRIIR64f_32f_I(data, 4, good), kplStatusContextMismatch);
  EXPECT_EQ(kplsIIRIIRSetDlyLine_64f(good, nullptr), kplStatusContextMismatch);
  // Order 1 needs at least 4 samples, so 3 is the longest length refused.
  for (const int len : {3, 0, kMin<int>}) EXPECT_EQ(kplsIIRIIR_32f_I(data, len, good), kplStatusIIRIIRLength);
  EXPECT_TRUE(data.untouched());

  // A plain state has no start-up vector to go back to.
  EXPECT_EQ(kplsIIRIIRSetDlyLine_32f(plain, nullptr), kplStatusOk);
  // The 5 from the construction is gone: here a null line clears the state to zero.
  EXPECT_EQ(plain.delayLine(kplsIIRIIRGetDlyLine_32f, 1), std::vector<Kpl32f>{0});
}

}  // namespace
}  // namespace kpl::test
