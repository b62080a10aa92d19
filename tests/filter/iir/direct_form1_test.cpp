// Direct form 1, and the multi-channel forms that accept it.

#include "fixture.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

/// The definition, in the precision T. Updates the four values of each section in `history`.
template <class T>
std::vector<T> directForm1(const auto& taps, std::vector<T>& history, std::vector<T> signal) {
  // A section takes six taps, b0 b1 b2 a0 a1 a2, and four history values: the input two steps
  // back, the last input, the output two steps back, the last output.
  for (std::size_t s = 0; s < history.size() / 4; ++s) {
    // Multiplies by the reciprocal of a0 instead of dividing by a0. The two can differ in the last
    // bit, and the float test compares bits.
    const auto tap = [&](int j) { return taps[6 * s + j] * (T{1} / taps[6 * s + 3]); };
    T* const h = &history[4 * s];
    for (T& x : signal) {
      // The order of the terms matters for the same reason, since float addition is not
      // associative.
      const T y = tap(0) * x + tap(1) * h[1] + tap(2) * h[0] - tap(4) * h[3] - tap(5) * h[2];
      // exchange stores the new value and hands back the old one, so the last input moves to h[0]
      // as x enters h[1]. This has to follow the computation of y, which reads the old values.
      h[0] = std::exchange(h[1], x);
      h[2] = std::exchange(h[3], y);
      // The output replaces the input, and so feeds the next section.
      x = y;
    }
  }
  return signal;
}

GuardedState onFloats(const std::vector<Kpl32f>& taps, const std::vector<Kpl32f>& history = {}) {
  return {kplsIIRGetStateSize_BiQuad_DF1_32f, kplsIIRInit_BiQuad_DF1_32f, taps, int(taps.size() / 6), history};
}

GuardedState onIntegers(const std::vector<Kpl64f>& taps, const std::vector<Kpl32s>& history = {}) {
  return {kplsIIRGetStateSize64f_BiQuad_DF1_32s, kplsIIRInit64f_BiQuad_DF1_32s, taps, int(taps.size() / 6), history};
}

TEST(DirectForm1, FloatsGiveTheBitsOfTheRecursion) {
  std::vector<Kpl32f> taps = stableTaps<Kpl32f>(7, 2), history = uniformValues<Kpl32f>(28);
  // A zero b0, here in the second section, is accepted by the float form; the integer form refuses
  // one at the end of the next test.
  taps[6] = 0;
  const GuardedState state = onFloats(taps, history);
  // The state and history both carry over from call to call, so a delay line wrongly saved by one
  // length shows up in the next.
  for (const int len : {1, 2, 1500}) {
    const Guarded<Kpl32f> src(uniformValues<Kpl32f>(len, -1, 1, len)), dst(len, 1);
    ASSERT_EQ(kplsIIR_32f(src, dst, len, state), kplStatusOk);
    EXPECT_TRUE(identical(dst.values(), directForm1(taps, history, src.values())));
    EXPECT_TRUE(identical(state.delayLine(kplsIIRGetDlyLine_32f, 28), history));
  }
  // A null delay line clears the state.
  EXPECT_EQ(kplsIIRSetDlyLine_32f(state, nullptr), kplStatusOk);
  EXPECT_EQ(state.delayLine(kplsIIRGetDlyLine_32f, 28), std::vector<Kpl32f>(28));
  EXPECT_EQ(onFloats({1, 0, 0, 0, 0, 0}).status, kplStatusDivideByZero);
  EXPECT_EQ(sizeFrom(kplsIIRGetStateSize_BiQuad_DF1_32f, 3), 688);
}

TEST(DirectForm1, IntegersKeepAnExactHistoryAndShowItRounded) {
  const auto rounded = [](const std::vector<Real>& values, int scaleFactor) {
    std::vector<Kpl32s> integers;
    for (const Real value : values) integers.push_back(nearest<Kpl32s>(value, scaleFactor));
    return integers;
  };
  for (const int sections : {1, 3}) {
    const std::vector<Kpl64f> taps = stableTaps<Kpl64f>(sections, 2);
    const std::vector<Kpl32s> start = uniformValues<Kpl32s>(4 * sections, -1e6, 1e6);
    std::vector<Real> history(start.begin(), start.end());
    const GuardedState state = onIntegers(taps, start);
    // For three sections these are 13, 12, 1025 and 30 samples after the first single one, so the
    // calls cross 4 * sections in both directions.
    for (const int len : {1, 4 * sections + 1, 4 * sections, 1025, 30}) {
      const std::vector<Kpl32s> signal = uniformValues<Kpl32s>(len, -1e6, 1e6, len);
      const Guarded data(signal, 1);
      ASSERT_EQ(kplsIIR64f_32s_ISfs(data, len, state, -4), kplStatusOk);
      // The reference keeps its history unrounded between calls. A state that stored rounded
      // outputs would drift away from it. The scale factor -4 multiplies the results by 16.
      EXPECT_EQ(data.values(), rounded(directForm1(taps, history, {signal.begin(), signal.end()}), -4));
      // The delay line is read with scale factor 0: the -4 applies to the output samples and not
      // to the history.
      EXPECT_EQ(state.delayLine(kplsIIRGetDlyLine64f_DF1_32s, 4 * sections), rounded(history, 0));
    }
    EXPECT_EQ(kplsIIRSetDlyLine64f_DF1_32s(state, start.data()), kplStatusOk);
    EXPECT_EQ(state.delayLine(kplsIIRGetDlyLine64f_DF1_32s, 4 * sections), start);
    EXPECT_EQ(kplsIIRSetDlyLine64f_DF1_32s(state, nullptr), kplStatusOk);
    EXPECT_EQ(state.delayLine(kplsIIRGetDlyLine64f_DF1_32s, 4 * sections), std::vector<Kpl32s>(4 * sections));
    // The setter of the other 64f forms on 32s refuses a direct form 1 state.
    EXPECT_EQ(kplsIIRSetDlyLine64f_32s(state, nullptr), kplStatusContextMismatch);
  }
  Kpl32s history[4];
  EXPECT_EQ(kplsIIRGetDlyLine64f_DF1_32s(onFloats({1, 0, 0, 1, 0, 0}), history), kplStatusContextMismatch);
  EXPECT_EQ(kplsIIRSetDlyLine64f_DF1_32s(onFloats({1, 0, 0, 1, 0, 0}), nullptr), kplStatusContextMismatch);
  EXPECT_EQ(onIntegers({0, 1, 0, 1, 0, 0}).status, kplStatusDivideByZero);
  EXPECT_EQ(sizeFrom(kplsIIRGetStateSize64f_BiQuad_DF1_32s, 1), 16896);
}

TEST(Channels, FloatsStopAtTheFirstBadChannel) {
  // Read as one section or as a filter of order 2, these six taps both mean a gain of 3, so one
  // list serves three kinds of state.
  const std::vector<Kpl32f> timesThree = {3, 0, 0, 1, 0, 0};
  const GuardedState doubles = onFloats({2, 0, 0, 1, 0, 0}), triples = onFloats(timesThree);
  const GuardedState cascade(kplsIIRGetStateSize_BiQuad_32f, kplsIIRInit_BiQuad_32f, timesThree, 1);
  const GuardedState arbitrary(kplsIIRGetStateSize_32f, kplsIIRInit_32f, timesThree, 2);
  IIRState* const states[] = {doubles, triples, cascade, arbitrary, nullptr};
  std::vector<Kpl32f> src = {1, 10, 100}, dst(3);
  Kpl32f *const sources[] = {&src[0], &src[1], &src[2]}, *const destinations[] = {&dst[0], &dst[1], &dst[2]};
  Kpl32f* const withGap[] = {&dst[0], nullptr};

  // Writes 1 * 2 = 2 and 10 * 3 = 30, then stops at the cascade state, so dst[2] stays 0. The
  // in-place form accepts that same state on the next line and turns 2 into 6.
  EXPECT_EQ(kplsIIR_32f_P(sources, destinations, 1, 3, states), kplStatusContextMismatch);
  EXPECT_EQ(kplsIIR_32f_IP(destinations, 1, 1, states + 2), kplStatusOk);
  // The first channel is filtered before the null pointer of the second is met, which doubles 6 to
  // 12.
  EXPECT_EQ(kplsIIR_32f_IP(withGap, 1, 2, states), kplStatusNullPointer);
  EXPECT_EQ(kplsIIR_32f_IP(destinations, 1, 1, states + 3), kplStatusContextMismatch);
  EXPECT_EQ(kplsIIR_32f_IP(destinations, 1, 1, states + 4), kplStatusNullPointer);
  // From here on two or more arguments are bad: the channel count is checked before the states,
  // the length before the channel count, and the array pointer before both.
  EXPECT_EQ(kplsIIR_32f_IP(destinations, 1, 0, states + 4), kplStatusChannelCount);
  EXPECT_EQ(kplsIIR_32f_IP(destinations, 0, 0, states), kplStatusSize);
  EXPECT_EQ(kplsIIR_32f_IP(destinations, 0, 0, nullptr), kplStatusNullPointer);
  EXPECT_EQ(dst, (std::vector<Kpl32f>{12, 30, 0}));
}

TEST(Channels, IntegersHaveTheirOwnScaleFactors) {
  const GuardedState triples(kplsIIRGetStateSize64f_32s, kplsIIRInit64f_32s, std::vector<Kpl64f>{3, 0, 1, 0}, 1);
  const GuardedState doubles = onIntegers({2, 0, 0, 1, 0, 0});
  IIRState* const states[] = {triples, triples, doubles};
  const int scaleFactors[] = {0, 1, 0};
  std::vector<Kpl32s> src = {5, 7, 9}, dst(3);
  Kpl32s *const sources[] = {&src[0], &src[1], &src[2]}, *const destinations[] = {&dst[0], &dst[1], &dst[2]};

  // Gives 5 * 3 = 15 and 7 * 3 / 2 = 10.5, rounded to the even 10, then stops at the direct form 1
  // state. The in-place call below accepts that state and doubles 15 to 30.
  EXPECT_EQ(kplsIIR64f_32s_PSfs(sources, destinations, 1, 3, states, scaleFactors), kplStatusContextMismatch);
  EXPECT_EQ(kplsIIR64f_32s_IPSfs(destinations, 1, 1, states + 2, scaleFactors), kplStatusOk);
  // An empty channel list has its own status here, other than that of the float functions.
  EXPECT_EQ(kplsIIR64f_32s_IPSfs(destinations, 1, 0, states, scaleFactors), kplStatusChannelCountSfs);
  EXPECT_EQ(kplsIIR64f_32s_IPSfs(destinations, 0, 0, states, nullptr), kplStatusNullPointer);
  EXPECT_EQ(dst, (std::vector<Kpl32s>{30, 10, 0}));
}

}  // namespace
}  // namespace kpl::test
