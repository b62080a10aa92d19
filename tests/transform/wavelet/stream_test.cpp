// Streams against the defining sums. The taps and samples are such that every order of summation is exact.

#include "fixture.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

// The cuts add up to kTotal, which sizes the streams, so both must change together. Odd and even
// cuts are mixed because they choose the placements and decide when a bank is replaced.
constexpr int kCuts[] = {1, 3, 2, 37, 4, 513, 1, 1024, 20}, kTotal = 1605;

template <class T>
std::vector<T> wholeValues(Count len, double low, double high, int seed) {
  auto values = uniformValues<T>(len, low, high, seed);
  // Whole numbers keep the analysis exact in float: 19 taps of at most 8 on samples up to 65535
  // stay below 9,961,320, which is less than 2^24.
  for (T& value : values) value = std::floor(value);
  return values;
}

/// Calls f(low, high) with every length of the short filters and some long ones, crossed with the kinds of offset.
void forEachBank(auto f, std::initializer_list<int> lengths = {1, 2, 3, 4, 5, 6, 7, 8, 19}) {
  for (const int len : lengths) {
    // Offset 1101 exceeds the longest cut, so samples must survive in the delay line across
    // several calls.
    for (const int offset : {-1, 0, 1, 2, 3, 12, 1101}) {
      SCOPED_TRACE(testing::Message() << len << " taps, offset " << offset);
      const Band one{wholeValues<float>(len, -8, 8, len), offset}, other{wholeValues<float>(7, -8, 8, 99), 4};
      // Swapping the bands puts each filter in both channels, so a mix-up of their lengths or
      // offsets would show.
      f(one, other);
      f(other, one);
    }
  }
}

/// Checks the delay lines against the streams so far, and moves them into a new bank.
template <class State>
void handOver(const auto& kind, std::unique_ptr<Bank<State>>& bank, const Band& low, const Band& high,
              const std::vector<float>& lowPast, const std::vector<float>& highPast) {
  // The lines get exactly the expected depth, which may be zero. An ASSERT that fails here leaves
  // only this function, and the caller goes on.
  Guarded<float> lowLine(lowPast.size()), highLine(highPast.size(), 1);
  ASSERT_EQ(kind.getLine(*bank, lowLine, highLine), kplStatusOk);
  ASSERT_EQ(lowLine.values(), lowPast);
  ASSERT_EQ(highLine.values(), highPast);
  // The lines must be read before this, since the old state goes with its bank. The new one knows
  // the past only through setLine, so later outputs prove that the lines carry the whole history.
  bank = std::make_unique<Bank<State>>(kind, low, high);
  ASSERT_EQ(kind.setLine(*bank, lowLine, highLine), kplStatusOk);
}

template <class T, class State>
void expectAnalysis(const Analysis<T, State>& kind, const Band& low, const Band& high) {
  // The limits clip the range to what T can hold, such as 0 to 255 for bytes, and keep float
  // samples small enough for exact sums.
  const auto x = wholeValues<T>(2 * kTotal, std::max<double>(kMin<T>, -32768), std::min<double>(kMax<T>, 65535), 3);
  auto bank = std::make_unique<Bank<State>>(kind, low, high);
  int done = 0;
  for (const int len : kCuts) {
    Guarded<float> lowBand(len), highBand(len, done % 16);
    const Guarded src(std::vector(&x[2 * done], &x[2 * done] + 2 * len), len % 2 ? kAtEnd : 0);
    ASSERT_EQ(kind.run(src, lowBand, highBand, len, *bank), kplStatusOk);
    // done counts outputs over all cuts, so the definition sees one unbroken stream, of which 2 *
    // done samples have been used after the loop.
    for (int n = 0; n < len; ++n, ++done) {
      ASSERT_EQ(loadOne(lowBand + n), analysed(low, x, done)) << done;
      ASSERT_EQ(loadOne(highBand + n), analysed(high, x, done)) << done;
    }
    const auto past = [&](const Band& band) {
      // The next output reaches back to sample 2 * done - offset - (len - 1), which gives the
      // depth. Four taps with offset 3 need 6 samples; one tap with offset -1 would need -1, hence
      // the floor at zero.
      const int depth = std::max(band.len() + band.offset - 1, 0);
      return stretchOf(x, 2 * done - depth, depth);
    };
    // Odd cuts keep the same bank, so both a state that carries on and one that is restored are
    // tested.
    if (len % 2 == 0) handOver(kind, bank, low, high, past(low), past(high));
  }
}

template <class T, class State>
void expectSynthesis(const Synthesis<T, State>& kind, const Band& low, const Band& high) {
  auto lowBand = wholeValues<float>(kTotal, -40, 40, 4), highBand = wholeValues<float>(kTotal, -40, 40, 5);
  // The quarters give the low band fractions that whole taps keep exact. The large factor on every
  // 50th sample drives integer outputs out of range.
  for (int i = 0; i < kTotal; ++i) lowBand[i] *= i % 50 == 0 ? 1024 : 0.25f;  // some ties, and some saturation
  auto bank = std::make_unique<Bank<State>>(kind, low, high);
  int done = 0;
  for (const int len : kCuts) {
    Guarded<T> dst(2 * len, len % 2 ? kAtEnd : done % 16);
    ASSERT_EQ(kind.run(Guarded(stretchOf(lowBand, done, len), len % 2 ? kAtEnd : 0),
                       Guarded(stretchOf(highBand, done, len)), len, dst, *bank),
              kplStatusOk);
    for (int n = 0; n < 2 * len; ++n) {
      Real expected = synthesised(low, lowBand, 2 * done + n) + synthesised(high, highBand, 2 * done + n);
      // The sum is a multiple of a quarter, so four times it is an exact integer: 2.5 becomes 10,
      // and scaling by 2 bits brings it back with the rounding and saturation of T.
      if constexpr (std::integral<T>) expected = scaledExactly<T>(static_cast<int>(4 * expected), 2);
      ASSERT_EQ(loadOne(dst + n), expected) << 2 * done + n;
    }
    done += len;
    const auto past = [&](const Band& band, const std::vector<float>& stream) {
      // The depth counts band samples, which lie two outputs apart, hence the halving. Four taps
      // with offset 3 give 6 / 2 = 3. Rounding down is right because an odd place holds no sample.
      const int depth = (band.len() + std::abs(band.offset) - 1) / 2;
      return stretchOf(stream, done - depth, depth);
    };
    if (len % 2 == 0) handOver(kind, bank, low, high, past(low, lowBand), past(high, highBand));
  }
}

TEST(WaveletStream, Analysis) {
  forEachBank([](const Band& low, const Band& high) { expectAnalysis(kFwd32f, low, high); });
  forEachBank(
      [](const Band& low, const Band& high) {
        // Integer types run with one length but with all the offsets.
        expectAnalysis(kFwd8u, low, high);
        expectAnalysis(kFwd16u, low, high);
        expectAnalysis(kFwd16s, low, high);
      },
      {4});
}

TEST(WaveletStream, Synthesis) {
  forEachBank([](const Band& low, const Band& high) { expectSynthesis(kInv32f, low, high); });
  forEachBank(
      [](const Band& low, const Band& high) {
        expectSynthesis(kInv8u, low, high);
        expectSynthesis(kInv16u, low, high);
        expectSynthesis(kInv16s, low, high);
      },
      {4});
}

TEST(WaveletStream, IntegersRoundToNearestInEveryMode) {
  // Two unit taps repeat each low sample at both of its outputs, and the zero high band adds
  // nothing.
  const Bank bank(kInv16s, {{1, 1}}, {{0}});
  const float low[] = {2.5, -3.5, NAN}, high[3] = {};
  std::vector<Kpl16s> dst(6);
  // Rounding up would turn 2.5 into 3 and -3.5 into -3. The expected 2 and -4 are the nearest even
  // values, so the mode of the caller must not matter. NaN becomes 0.
  inMode(mxcsr::kUp, [&] { kplsWTInv_32f16s(low, high, 3, dst.data(), bank); });
  EXPECT_EQ(dst, (std::vector<Kpl16s>{2, 2, -4, -4, 0, 0}));
}

TEST(WaveletStream, AnOrthogonalBankReconstructs) {
  const std::vector<float> h{0.4829629131f, 0.8365163037f, 0.2241438680f, -0.1294095226f}, g{h[3], -h[2], h[1], -h[0]};
  // The analysis filters are the synthesis filters reversed. Offset -1 lets output n start from
  // sample 2n + 1, the newer of its pair, and makes the total delay two samples.
  const Bank analysis(kFwd32f, {{h.rbegin(), h.rend()}, -1}, {{g.rbegin(), g.rend()}, -1});
  const Bank synthesis(kInv32f, {h}, {g});
  const auto x = uniformValues<float>(2 * kTotal);
  std::vector<float> y(2 * kTotal), low(kTotal), high(kTotal);
  int done = 0;
  for (const int len : kCuts) {
    // The band buffers are overwritten in each cut. The history between cuts lives in the two
    // states alone, so both banks must last for the whole loop.
    kplsWTFwd_32f(&x[done], low.data(), high.data(), len, analysis);
    kplsWTInv_32f(low.data(), high.data(), len, &y[done], synthesis);
    done += 2 * len;
  }
  // The first two outputs are the zeros before the stream, so y is compared with x shifted by two.
  EXPECT_LT(relativeError(y, stretchOf(x, -2, 2 * kTotal)), 2e-7);
}

TEST(WaveletState, Sizes) {
  const auto sizeOf = [](auto getSize, KplDataType type, int len, int offset) {
    // Starting from zero shows whether a failing query has written a size. The first band stays at
    // two taps and offset 0 while the second varies.
    int bytes = 0;
    const KplStatus status = getSize(type, 2, 0, len, offset, &bytes);
    return std::pair{status, bytes};
  };
  using Answer = std::pair<KplStatus, int>;
  EXPECT_EQ(sizeOf(kplsWTFwdGetSize, kpl32f, 2, -1), Answer(kplStatusOk, 512));         // channels of 192
  EXPECT_EQ(sizeOf(kplsWTFwdGetSize, kpl8u, 5, 3), Answer(kplStatusOk, 4096 + 640));    // and of 336
  EXPECT_EQ(sizeOf(kplsWTInvGetSize, kpl32f, 2, 0), Answer(kplStatusOk, 640));          // channels of 240
  EXPECT_EQ(sizeOf(kplsWTInvGetSize, kpl32f, 1, 1), Answer(kplStatusOk, 576));          // and of 224
  EXPECT_EQ(sizeOf(kplsWTInvGetSize, kpl16s, 5, 19), Answer(kplStatusOk, 4096 + 832));  // and of 432
  for (const auto getSize : {kplsWTFwdGetSize, kplsWTInvGetSize}) {
    EXPECT_EQ(getSize(2, 0, -2, 0, -2, nullptr), kplStatusNullPointer);
    EXPECT_EQ(sizeOf(getSize, kpl64f, 0, -2), Answer(kplStatusDataType, 0));
    // Size and offset errors still store a byte count, while type errors and overflow leave zero.
    // The bad offset here also shows that lengths are checked before offsets.
    EXPECT_EQ(sizeOf(getSize, kpl32f, 0, -2), Answer(kplStatusSize, 64));
    EXPECT_EQ(sizeOf(getSize, kpl16u, 1, kMin<int>), Answer(kplStatusWtOffset, 4160));
    EXPECT_EQ(sizeOf(getSize, kpl32f, 1, kMax<int>), Answer(kplStatusSizeOverflow, 0));
    EXPECT_EQ(sizeOf(getSize, kpl32f, kMax<int>, 0), Answer(kplStatusSizeOverflow, 0));
  }
}

TEST(WaveletState, BadArguments) {
  const Bank bank(kFwd32f, {{1}}, {{1}});
  WTFwdState_32f* const pState = bank;
  Guarded<float> data(2);
  EXPECT_EQ(loadAs<Kpl32u>(pState), 45u);
  // The zero length would be an error as well, so the null pointer must be found first.
  EXPECT_EQ(kplsWTFwd_32f(data, data, nullptr, 0, pState), kplStatusNullPointer);
  EXPECT_EQ(kplsWTFwd_32f(data, data, data, 0, pState), kplStatusSize);
  EXPECT_EQ(kplsWTFwdGetDlyLine_32f(nullptr, data, data), kplStatusNullPointer);
  EXPECT_EQ(kplsWTFwdSetDlyLine_32f(pState, data, nullptr), kplStatusNullPointer);

  auto* const pForeign = reinterpret_cast<WTInvState_32f*>(pState);
  EXPECT_EQ(kplsWTInv_32f(nullptr, data, 0, data, pForeign), kplStatusNullPointer);
  // A foreign state is reported before the zero length, but after null pointers.
  EXPECT_EQ(kplsWTInv_32f(data, data, 0, data, pForeign), kplStatusContextMismatch);
  // For this getter the state is checked before the line pointers, which are null here.
  EXPECT_EQ(kplsWTFwdGetDlyLine_8u32f(reinterpret_cast<WTFwdState_8u32f*>(pState), nullptr, nullptr),
            kplStatusContextMismatch);

  EXPECT_EQ(kplsWTFwdInit_32f(pState, data, 0, -2, nullptr, 1, 0), kplStatusNullPointer);
  // The init that met a null pointer has left the old state usable, so this call must come before
  // the next two. One tap at offset 0 has an empty delay line, so nothing is written to data.
  EXPECT_EQ(kplsWTFwdGetDlyLine_32f(pState, data, data), kplStatusOk);
  // The low offset is wrong too, yet the zero length of the high band is what gets reported.
  EXPECT_EQ(kplsWTFwdInit_32f(pState, data, 1, -2, data, 0, 0), kplStatusSize);
  EXPECT_EQ(kplsWTFwdInit_32f(pState, data, 1, 0, data, 1, -2), kplStatusWtOffset);
  // After the failed inits for size and offset the state is refused, although it was valid before
  // them.
  EXPECT_EQ(kplsWTFwd_32f(data, data, data, 1, pState), kplStatusContextMismatch);
  EXPECT_TRUE(data.untouched());
}

}  // namespace
}  // namespace kpl::test
