
/*
 * Checks the recursive filters for each pairing of tap and sample type against a long double
 * recursion. A Family bundles the function pointers of one pairing with its expected state sizes,
 * and its test() first streams signals through both forms of filter and then tries bad arguments.
 * In a stream, two states receive the same samples, one out of place and one in place, and must
 * agree bit for bit while staying close to the reference. The other tests cover high orders, a
 * cascade against single sections, recovery from infinity, and rounding and saturation.
 */
#include "fixture.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

/// The functions of one tap type and sample type. `Scale` is int where there is a scale factor.
template <class Tap, class Sample, class... Scale>
struct Family {
  // The int given to getSize and init is the order for the arbitrary form and the number of
  // second-order sections for the cascade. The sizes are the bytes expected for 1 and for 10 of
  // them, and the code is what init writes at the start of the state.
  struct Form {
    KplStatus (*getSize)(int, int*);
    KplStatus (*init)(IIRState**, const Tap*, int, const Tap*, Kpl8u*);
    int code, sizeOf1, sizeOf10;
  };
  Form arbitrary, cascade;
  // With an empty Scale the last parameter vanishes, so one declaration fits the functions with
  // and without a scale factor.
  KplStatus (*filter)(const Sample*, Sample*, int, IIRState*, Scale...);
  KplStatus (*filterInPlace)(Sample*, int, IIRState*, Scale...);
  KplStatus (*getDlyLine)(const IIRState*, Tap*);
  KplStatus (*setDlyLine)(IIRState*, const Tap*);

  // Follows the precision of the taps, not of the samples: about 2.4e-6 for 32f taps and 4.4e-15
  // for 64f taps.
  static constexpr double kTolerance = 20 * std::numeric_limits<PartOf<Tap>>::epsilon();
  // Doubles the output. The factor 2 in expectOutputs is the counterpart and has to change
  // together with this.
  static constexpr int kScaleFactor = -1;

  void test() const {
    // The arbitrary form is one section of varying order, the cascade a varying number of sections
    // of order 2.
    for (const int order : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14}) expectStream(arbitrary, 1, order);
    for (const int sections : {1, 2, 3, 4, 5, 9}) expectStream(cascade, sections, 2);
    expectRefusals(arbitrary);
    expectRefusals(cascade);
  }

  static void expectOutputs(const std::vector<Sample>& actual, const Signal& expected) {
    using Part = PartOf<Sample>;
    if constexpr (std::floating_point<Part>) {
      // Where 64f taps run on 32f samples, the rounding of the output outweighs the recursion
      // error, so the epsilon of the sample type takes over.
      EXPECT_LE(relativeError(actual, expected), std::max<double>(kTolerance, std::numeric_limits<Part>::epsilon()));
    } else {
      const auto scaled = [](Real y) { return limited<Part>(2 * y); };
      for (std::size_t k = 0; k < actual.size(); ++k) {
        const Exact error = exact(actual[k]) - Exact(scaled(expected[k].real()), scaled(expected[k].imag()));
        // Rounding to nearest costs up to 0.5, and the scale factor doubles the recursion error,
        // which grows with full scale. For 32f taps on 16s that adds 2 * 2.4e-6 * 32767 = 0.16. A
        // real sample has a zero imaginary part, so one check serves both kinds.
        ASSERT_LE(std::max(std::abs(error.real()), std::abs(error.imag())), 0.5 + 2 * kTolerance * kMax<Part>) << k;
      }
    }
  }

  /// One stream in calls on both sides of every threshold and with every remainder of a step, out of place and in
  /// place. The integer outputs are loud enough to saturate now and then.
  void expectStream(const Form& form, int sections, int order) const {
    SCOPED_TRACE(testing::Message() << sections << " of order " << order);
    // The form is recognized by its address, so callers must pass the member itself and not a
    // copy. A cascade of 3 sections has n = 3 and 6 delay values; an arbitrary filter of order 3
    // has n = 3 and 3 delay values.
    const int n = &form == &cascade ? sections : order, delays = sections * order;
    // Doubled by the scale factor, the input reaches 0.9 of full scale, so a filter that amplifies
    // a sample by more than about 1.11 saturates it.
    const double peak = std::integral<PartOf<Sample>> ? 0.45 * kMax<PartOf<Sample>> : 1;
    const std::vector<Tap> taps = stableTaps<Tap>(sections, order), start = uniformValues<Tap>(delays, -peak, peak);
    Reference reference{order, exact(taps), exact(start)};
    // The two states get the same history by different routes: the first through init, the twin
    // through setDlyLine after an init without a delay line, which must leave zeros.
    const GuardedState state(form.getSize, form.init, taps, n, start),
        twin(form.getSize, form.init, taps, n, {}, kAtEnd);
    ASSERT_EQ(state.status, kplStatusOk);
    EXPECT_TRUE(identical(twin.delayLine(getDlyLine, delays), std::vector<Tap>(delays)));
    ASSERT_EQ(setDlyLine(twin, Guarded(start)), kplStatusOk);

    // For n = 3 the lengths are 13, 12, 1, 14, 15, 16, 1025 and 1057. The delay line carries over,
    // so switching between short and long calls must not disturb the stream.
    for (const int len : {4 * n + 1, 4 * n, 1, 4 * n + 2, 4 * n + 3, 4 * n + 4, 1025, 1024 + 4 * n + 21}) {
      SCOPED_TRACE(len);
      const std::vector<Sample> signal = uniformValues<Sample>(len, -peak, peak, len);
      const Guarded<Sample> src(signal), dst(len, 1), srcDst(signal);
      // Expands to no argument at all when Scale is empty.
      ASSERT_EQ(filter(src, dst, len, state, Scale{kScaleFactor}...), kplStatusOk);
      ASSERT_EQ(filterInPlace(srcDst, len, twin, Scale{kScaleFactor}...), kplStatusOk);
      expectOutputs(dst.values(), reference(exact(signal)));
      const std::vector<Tap> delay = state.delayLine(getDlyLine, delays);
      // The delay values scale with the signal, so the bound does as well. They are compared after
      // each call, because an error in them could stay hidden in the output until the next one.
      for (int i = 0; i < delays; ++i) EXPECT_LE(std::abs(exact(delay[i]) - reference.delay[i]), kTolerance * peak);
      EXPECT_TRUE(identical(srcDst.values(), dst.values()));
      EXPECT_TRUE(identical(twin.delayLine(getDlyLine, delays), delay));
    }
    ASSERT_EQ(setDlyLine(state, nullptr), kplStatusOk);
    EXPECT_TRUE(identical(state.delayLine(getDlyLine, delays), std::vector<Tap>(delays)));
  }

  void expectRefusals(const Form& form) const {
    EXPECT_EQ(sizeFrom(form.getSize, 1), form.sizeOf1);
    EXPECT_EQ(sizeFrom(form.getSize, 10), form.sizeOf10);

    // These guarded objects serve as arguments of calls that must fail; the check further down
    // proves that none of those calls wrote to them.
    const Guarded<int> size(1);
    const Guarded<IIRState*> built(1);
    const Guarded<> buffer(64);
    const Guarded<Sample> data(4);
    const Guarded<Tap> delay(2);
    std::vector<Tap> taps = stableTaps<Tap>(1, 2);
    // Passing 0 as well as a null pointer shows that pointers are checked first.
    EXPECT_EQ(form.getSize(0, nullptr), kplStatusNullPointer);
    EXPECT_EQ(form.getSize(0, size), kplStatusIIROrder);
    // A count this large is reported as an overflow of the size, not as a bad order.
    EXPECT_EQ(form.getSize(kMax<int>, size), kplStatusSizeOverflow);
    EXPECT_EQ(form.init(nullptr, taps.data(), 0, nullptr, buffer), kplStatusNullPointer);
    EXPECT_EQ(form.init(built, nullptr, 0, nullptr, buffer), kplStatusNullPointer);
    EXPECT_EQ(form.init(built, taps.data(), 0, nullptr, nullptr), kplStatusNullPointer);
    EXPECT_EQ(form.init(built, taps.data(), kMin<int>, nullptr, buffer), kplStatusIIROrder);
    EXPECT_EQ(form.init(built, taps.data(), kMax<int>, nullptr, buffer), kplStatusSizeOverflow);

    // The same six taps make one section of a cascade or one filter of order 2.
    const int n = &form == &cascade ? 1 : 2;
    const GuardedState state(form.getSize, form.init, taps, n);
    // The state starts with the units digit, the tens digit and two letters I: code 13 gives the
    // bytes 3, 1, I, I.
    const char word[] = {static_cast<char>('0' + form.code % 10), static_cast<char>('0' + form.code / 10), 'I', 'I'};
    EXPECT_EQ(std::memcmp(state.get(), word, 4), 0);
    // In little-endian memory this reads 0, 1, I, I, which is code 10 by the same rule. No family
    // below has that code, so each of them must refuse the state.
    const Guarded<Kpl32u> unusedCode(std::vector<Kpl32u>{0x49493130});
    auto* const pForeign = reinterpret_cast<IIRState*>(unusedCode.data());
    EXPECT_EQ(filter(nullptr, data, 0, state, Scale{}...), kplStatusNullPointer);
    EXPECT_EQ(filter(data, nullptr, 0, state, Scale{}...), kplStatusNullPointer);
    EXPECT_EQ(filterInPlace(data, 0, nullptr, Scale{}...), kplStatusNullPointer);
    // The length is checked before the state's code: with 0 samples the foreign state yields the
    // size error, and only the next call, with 4, reaches the mismatch.
    EXPECT_EQ(filterInPlace(data, 0, pForeign, Scale{}...), kplStatusSize);
    EXPECT_EQ(filterInPlace(data, 4, pForeign, Scale{}...), kplStatusContextMismatch);
    // Here too the null pointer takes precedence over the foreign state.
    EXPECT_EQ(getDlyLine(pForeign, nullptr), kplStatusNullPointer);
    EXPECT_EQ(getDlyLine(pForeign, delay), kplStatusContextMismatch);
    EXPECT_EQ(setDlyLine(nullptr, delay), kplStatusNullPointer);
    EXPECT_EQ(setDlyLine(pForeign, delay), kplStatusContextMismatch);
    EXPECT_TRUE(size.untouched() && built.untouched() && buffer.untouched() && data.untouched() && delay.untouched());

    taps[0] = {};
    // A cascade refuses a leading numerator tap of 0, while the arbitrary form accepts it.
    EXPECT_EQ(GuardedState(form.getSize, form.init, taps, n).status, n == 1 ? kplStatusDivideByZero : kplStatusOk);
    taps = stableTaps<Tap>(1, 2);
    // With three numerator taps before it, index 3 is a0, by which the filter is normalized, so
    // both forms refuse a 0. The taps are drawn afresh first so that this is the sole zero put in.
    taps[3] = {};
    EXPECT_EQ(GuardedState(form.getSize, form.init, taps, n).status, kplStatusDivideByZero);
  }
};

TEST(Iir, Taps32fOn32f) {
  Family<Kpl32f, Kpl32f>{{kplsIIRGetStateSize_32f, kplsIIRInit_32f, 1, 4840, 5240},
                         {kplsIIRGetStateSize_BiQuad_32f, kplsIIRInit_BiQuad_32f, 2, 4920, 6600},
                         kplsIIR_32f,
                         kplsIIR_32f_I,
                         kplsIIRGetDlyLine_32f,
                         kplsIIRSetDlyLine_32f}
      .test();
}

// Each size is 4096 bytes above its counterpart for 32f samples, which equals 1024 values of the
// tap type.
TEST(Iir, Taps32fOn16s) {
  Family<Kpl32f, Kpl16s, int>{{kplsIIRGetStateSize32f_16s, kplsIIRInit32f_16s, 5, 8936, 9336},
                              {kplsIIRGetStateSize32f_BiQuad_16s, kplsIIRInit32f_BiQuad_16s, 6, 9016, 10696},
                              kplsIIR32f_16s_Sfs,
                              kplsIIR32f_16s_ISfs,
                              kplsIIRGetDlyLine32f_16s,
                              kplsIIRSetDlyLine32f_16s}
      .test();
}

TEST(Iir, Taps32fcOn32fc) {
  Family<Kpl32fc, Kpl32fc>{{kplsIIRGetStateSize_32fc, kplsIIRInit_32fc, 3, 9712, 11088},
                           {kplsIIRGetStateSize_BiQuad_32fc, kplsIIRInit_BiQuad_32fc, 4, 10496, 21632},
                           kplsIIR_32fc,
                           kplsIIR_32fc_I,
                           kplsIIRGetDlyLine_32fc,
                           kplsIIRSetDlyLine_32fc}
      .test();
}

// Here the difference from the 32fc samples is 8192 bytes, again 1024 taps.
TEST(Iir, Taps32fcOn16sc) {
  Family<Kpl32fc, Kpl16sc, int>{{kplsIIRGetStateSize32fc_16sc, kplsIIRInit32fc_16sc, 7, 17904, 19280},
                                {kplsIIRGetStateSize32fc_BiQuad_16sc, kplsIIRInit32fc_BiQuad_16sc, 8, 18688, 29824},
                                kplsIIR32fc_16sc_Sfs,
                                kplsIIR32fc_16sc_ISfs,
                                kplsIIRGetDlyLine32fc_16sc,
                                kplsIIRSetDlyLine32fc_16sc}
      .test();
}

// The codes go from 8 to 13, which leaves the 10 of the foreign state in expectRefusals unused.
TEST(Iir, Taps64fOn64f) {
  Family<Kpl64f, Kpl64f>{{kplsIIRGetStateSize_64f, kplsIIRInit_64f, 13, 9360, 10016},
                         {kplsIIRGetStateSize_BiQuad_64f, kplsIIRInit_BiQuad_64f, 14, 9472, 12272},
                         kplsIIR_64f,
                         kplsIIR_64f_I,
                         kplsIIRGetDlyLine_64f,
                         kplsIIRSetDlyLine_64f}
      .test();
}

TEST(Iir, Taps64fOn32f) {
  Family<Kpl64f, Kpl32f>{{kplsIIRGetStateSize64f_32f, kplsIIRInit64f_32f, 17, 17552, 18208},
                         {kplsIIRGetStateSize64f_BiQuad_32f, kplsIIRInit64f_BiQuad_32f, 18, 17664, 20464},
                         kplsIIR64f_32f,
                         kplsIIR64f_32f_I,
                         kplsIIRGetDlyLine64f_32f,
                         kplsIIRSetDlyLine64f_32f}
      .test();
}

// The sizes equal those for 32f samples with the same taps, and those for 16s below; only the
// codes differ.
TEST(Iir, Taps64fOn32s) {
  Family<Kpl64f, Kpl32s, int>{{kplsIIRGetStateSize64f_32s, kplsIIRInit64f_32s, 21, 17552, 18208},
                              {kplsIIRGetStateSize64f_BiQuad_32s, kplsIIRInit64f_BiQuad_32s, 22, 17664, 20464},
                              kplsIIR64f_32s_Sfs,
                              kplsIIR64f_32s_ISfs,
                              kplsIIRGetDlyLine64f_32s,
                              kplsIIRSetDlyLine64f_32s}
      .test();
}

TEST(Iir, Taps64fOn16s) {
  Family<Kpl64f, Kpl16s, int>{{kplsIIRGetStateSize64f_16s, kplsIIRInit64f_16s, 25, 17552, 18208},
                              {kplsIIRGetStateSize64f_BiQuad_16s, kplsIIRInit64f_BiQuad_16s, 26, 17664, 20464},
                              kplsIIR64f_16s_Sfs,
                              kplsIIR64f_16s_ISfs,
                              kplsIIRGetDlyLine64f_16s,
                              kplsIIRSetDlyLine64f_16s}
      .test();
}

TEST(Iir, Taps64fcOn64fc) {
  Family<Kpl64fc, Kpl64fc>{{kplsIIRGetStateSize_64fc, kplsIIRInit_64fc, 15, 18576, 21168},
                           {kplsIIRGetStateSize_BiQuad_64fc, kplsIIRInit_BiQuad_64fc, 16, 19232, 29456},
                           kplsIIR_64fc,
                           kplsIIR_64fc_I,
                           kplsIIRGetDlyLine_64fc,
                           kplsIIRSetDlyLine_64fc}
      .test();
}

// The cascade sizes exceed those for 64fc samples by 16384 bytes, or 1024 taps, but the arbitrary
// ones by 16400 and 16544. Do not derive one table from the other.
TEST(Iir, Taps64fcOn32fc) {
  Family<Kpl64fc, Kpl32fc>{{kplsIIRGetStateSize64fc_32fc, kplsIIRInit64fc_32fc, 19, 34976, 37712},
                           {kplsIIRGetStateSize64fc_BiQuad_32fc, kplsIIRInit64fc_BiQuad_32fc, 20, 35616, 45840},
                           kplsIIR64fc_32fc,
                           kplsIIR64fc_32fc_I,
                           kplsIIRGetDlyLine64fc_32fc,
                           kplsIIRSetDlyLine64fc_32fc}
      .test();
}

TEST(Iir, Taps64fcOn32sc) {
  Family<Kpl64fc, Kpl32sc, int>{{kplsIIRGetStateSize64fc_32sc, kplsIIRInit64fc_32sc, 23, 34976, 37712},
                                {kplsIIRGetStateSize64fc_BiQuad_32sc, kplsIIRInit64fc_BiQuad_32sc, 24, 35616, 45840},
                                kplsIIR64fc_32sc_Sfs,
                                kplsIIR64fc_32sc_ISfs,
                                kplsIIRGetDlyLine64fc_32sc,
                                kplsIIRSetDlyLine64fc_32sc}
      .test();
}

TEST(Iir, Taps64fcOn16sc) {
  Family<Kpl64fc, Kpl16sc, int>{{kplsIIRGetStateSize64fc_16sc, kplsIIRInit64fc_16sc, 27, 34976, 37712},
                                {kplsIIRGetStateSize64fc_BiQuad_16sc, kplsIIRInit64fc_BiQuad_16sc, 28, 35616, 45840},
                                kplsIIR64fc_16sc_Sfs,
                                kplsIIR64fc_16sc_ISfs,
                                kplsIIRGetDlyLine64fc_16sc,
                                kplsIIRSetDlyLine64fc_16sc}
      .test();
}

/// Orders 255 and 256 lie on the two sides of the threshold of a whole block.
TEST(Iir, HighOrders) {
  // Four times the order is 1020 and 1024, so 1100 samples exceed it in both cases.
  const std::vector<Kpl64fc> signal = uniformValues<Kpl64fc>(1100);
  for (const int order : {255, 256}) {
    const std::vector<Kpl64fc> taps = stableTaps<Kpl64fc>(1, order);
    const Guarded data(signal);
    // The temporary state lives until the end of this statement, which is long enough for the
    // call.
    kplsIIR_64fc_I(data, data.size(), GuardedState(kplsIIRGetStateSize_64fc, kplsIIRInit_64fc, taps, order));
    EXPECT_LE(relativeError(data.values(), Reference{order, exact(taps), Signal(order)}(exact(signal))), 1e-14);
  }
}

/// Sections that run side by side give the very bits of one section after another, in long blocks and in short ones.
/// That goes for the signs in a silence too, and for where an infinity turns into NaNs.
template <class T>
void expectSameAsChain(auto getSize, auto init, auto filterInPlace) {
  // Only a NaN differs from itself. Giving all NaNs one bit pattern makes the comparison ignore
  // their sign and payload, while it still checks where they occur.
  const auto withOneNaN = [](std::vector<T> values) {
    std::ranges::replace_if(
        values, [](T x) { return x != x; }, NAN);
    return values;
  };
  for (const int sections : {2, 3, 4, 7}) {
    const std::vector<T> taps = stableTaps<T>(sections, 2);
    // Lengths at and just above 4 * sections, then a long one that is no multiple of 4.
    for (const int len : {4 * sections, 4 * sections + 1, 203}) {
      std::vector<T> together = uniformValues<T>(len);
      // Negative zeros fill the first half, since a sum done in another order could turn one into
      // a positive zero.
      std::fill_n(together.begin(), len / 2, -0.0);
      // Two samples follow the infinity, enough to see it come back through the delay line.
      together[len - 3] = INFINITY;
      std::vector<T> chained = together;
      filterInPlace(together.data(), len, GuardedState(getSize, init, taps, sections));
      // A single section has a threshold of 4 samples, so a whole short block, say 8 samples for
      // two sections, would count as long for it. Feeding one sample at a time keeps the chain on
      // the short side.
      const int piece = len > 4 * sections ? len : 1;
      for (int s = 0; s < sections; ++s) {
        // Declared outside the inner loop so that the delay line survives from piece to piece.
        // Each section filters the whole signal before the next one starts on its output.
        const GuardedState section(getSize, init, slice(taps, 6 * s, 6), 1);
        for (int k = 0; k < len; k += piece) filterInPlace(&chained[k], piece, section);
      }
      EXPECT_TRUE(identical(withOneNaN(together), withOneNaN(chained)))
          << sections << " sections, " << len << " samples";
    }
  }
}

TEST(Iir, CascadeIsAChainOfSections) {
  expectSameAsChain<Kpl32f>(kplsIIRGetStateSize_BiQuad_32f, kplsIIRInit_BiQuad_32f, kplsIIR_32f_I);
  expectSameAsChain<Kpl64f>(kplsIIRGetStateSize_BiQuad_64f, kplsIIRInit_BiQuad_64f, kplsIIR_64f_I);
}

TEST(Iir, SettingTheDelayLineRecoversFromInfinity) {
  const std::vector<Kpl32f> taps = stableTaps<Kpl32f>(1, 3);
  const GuardedState spoilt(kplsIIRGetStateSize_32f, kplsIIRInit_32f, taps, 3);
  std::vector<Kpl32f> infinite = {INFINITY, 1}, signal = uniformValues<Kpl32f>(8), expected = signal;
  // The infinity enters the delay line, and with feedback it would spoil the following outputs
  // unless the line is cleared.
  kplsIIR_32f_I(infinite.data(), 2, spoilt);
  kplsIIRSetDlyLine_32f(spoilt, nullptr);
  kplsIIR_32f_I(signal.data(), 8, spoilt);
  // A fresh state gives the expected bits, so nothing of the infinity may remain anywhere in the
  // cleared one.
  kplsIIR_32f_I(expected.data(), 8, GuardedState(kplsIIRGetStateSize_32f, kplsIIRInit_32f, taps, 3));
  EXPECT_TRUE(identical(signal, expected));
}

TEST(Iir, RoundsInTheCallersModeAndSaturates) {
  // Both filters pass their input through, so the results show scaling and rounding alone. The
  // zero delayed taps also keep the delay line at zero, which lets the cases share the states.
  const GuardedState single(kplsIIRGetStateSize32f_16s, kplsIIRInit32f_16s, std::vector<Kpl32f>{1, 0, 1, 0}, 1);
  const GuardedState wide(kplsIIRGetStateSize64f_32s, kplsIIRInit64f_32s, std::vector<Kpl64f>{1, 0, 1, 0}, 1);
  const std::vector<int> signal = {5, 7, -5, 0, 1, -3};
  // With scale factor 1 the samples 5, 7 and -3 become 2.5, 3.5 and -1.5: to nearest, ties go to
  // the even 2, 4 and -2, and upwards they give 3, 4 and -1. The extreme factors drive all samples
  // to 0 or, except for 0 itself, to the limits.
  const struct {
    Kpl32u mode;
    int scaleFactor;
    std::vector<int> expected;
  } cases[] = {{mxcsr::kNearest, 1, {2, 4, -2, 0, 0, -2}},
               {mxcsr::kUp, 1, {3, 4, -2, 0, 1, -1}},
               {mxcsr::kNearest, -3, {40, 56, -40, 0, 8, -24}},
               {mxcsr::kNearest, kMax<int>, {0, 0, 0, 0, 0, 0}},
               {mxcsr::kNearest, kMin<int>, {kMax<int>, kMax<int>, kMin<int>, 0, kMax<int>, kMin<int>}}};
  for (const auto& [mode, scaleFactor, expected] : cases) {
    std::vector<Kpl16s> shorts(signal.begin(), signal.end());
    std::vector<Kpl32s> ints = signal;
    calledInMode(mode, kplsIIR32f_16s_ISfs)(shorts.data(), 6, single.get(), scaleFactor);
    calledInMode(mode, kplsIIR64f_32s_ISfs)(ints.data(), 6, wide.get(), scaleFactor);
    EXPECT_EQ(ints, expected);
    // The expected values are those of 32 bits, so they are clamped first: kMax<int> becomes 32767
    // for the shorts.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(shorts[k], saturate<Kpl16s>(expected[k])) << scaleFactor;
  }
}

}  // namespace
}  // namespace kpl::test
