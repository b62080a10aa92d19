/*
 * Compares the conversions between element types with a slow reference that works in Real, one
 * value at a time. The expect helpers sweep a conversion over inputs() and build each expected
 * result with valueOf or a given reader, then reference, for every listed factor and rounding
 * mode. Where a conversion limits its factor, Factor tells the reference which one to use instead.
 * Other tests choose MXCSR words, NaN positions and overlapping arrays. Those that set the word
 * themselves restore the default before they compare, since the word belongs to the whole thread.
 */
#include <kpl/core/convert.h>

#include <functional>

#include "core/fp_mode.h"
#include "support/sweep.h"

namespace kpl::test {
namespace {

template <class T>
constexpr bool kPacked = std::same_as<T, Kpl24s> || std::same_as<T, Kpl24u>;

template <class T>
Real valueOf(T x) {
  if constexpr (kPacked<T>) {
    const int value = x.bytes[0] + 256 * x.bytes[1] + 65536 * x.bytes[2];
    // Undoes two's complement in 24 bits: the bytes FF FF FF add up to 16777215, which is at least
    // 2^23, so the signed value is 16777215 - 16777216 = -1.
    return std::same_as<T, Kpl24s> && value >= 1 << 23 ? value - (1 << 24) : value;
  } else {
    return x;
  }
}

/// y * 2^-factor as a T. A long double holds every source exactly.
template <class T>
T reference(Real y, int factor = 0, KplRoundMode mode = kplRoundNearestEven) {
  y = scaledBy(y, factor);
  if constexpr (std::floating_point<T>) {
    return static_cast<T>(y);
  } else {
    // Any mode other than the two named ones, -1 included, rounds halves away from zero: 2.5 gives
    // 3, but 2 to nearest even. std::rint follows the rounding mode in force, so the reference
    // relies on that being to nearest.
    y = mode == kplRoundTowardZero ? std::trunc(y) : mode == kplRoundNearestEven ? std::rint(y) : std::round(y);
    if constexpr (kPacked<T>) {
      const int lowest = std::same_as<T, Kpl24s> ? -(1 << 23) : 0;
      // Unlike the other integers, which take 0 for a NaN, the packed ones take their lowest
      // value: -8388608 if signed, 0 if unsigned.
      const int value = std::isnan(y) ? lowest : std::clamp<Real>(y, lowest, lowest + (1 << 24) - 1);
      return loadAs<T>(&value);
    } else {
      // The value must be in range before the cast, because converting an out-of-range
      // floating-point value to an integer is undefined.
      return std::isnan(y) ? 0 : static_cast<T>(limited<T>(y));
    }
  }
}

/// Every value of a type of up to 16 bits; else edgy ones, and the neighbours of ties and limits.
template <class T>
std::vector<T> inputs() {
  std::vector<T> values;
  if constexpr (sizeof(T) <= 2) {
    values = everyValue<T>();
  } else {
    values = edgyValues<T>(3000);
  }
  if constexpr (std::floating_point<T>) {
    // The list holds doubles, so for a single 2^31 - 0.5 becomes 2^31 itself. The neighbour just
    // below 0.5 matters because adding one half to it and truncating can give 1 where 0 is right.
    for (const T x :
         {0.5, 1.5, 127.5, 128.5, 255.5, 32767.5, 32768.5, 65535.5, 0x1p23, 0x1p24, 0x1p31 - 0.5, 0x1p52, 0x1p63}) {
      for (const T y : {std::nextafter(x, T{0}), x, std::nextafter(x, 2 * x)}) values.insert(values.end(), {y, -y});
    }
  }
  return values;
}

/// Calls in the least helpful rounding mode, which must not change the result.
KplStatus inDirectedMode(auto function, auto... args) { return calledInMode(mxcsr::kUp, function)(args...); }

template <class Src, class Dst, class Len>
void expectPlain(KplStatus convert(const Src*, Dst*, Len), int longLength = 0) {
  sweep<Dst(Src)>(convert, [](Src x) { return reference<Dst>(valueOf(x)); }, inputs<Src>(),
                  {.unsignedLength = std::is_unsigned_v<Len>, .longLength = longLength});
}

/// A factor, and the one that it acts as.
struct Factor {
  // Implicit, so that a list can mix plain numbers, which act as themselves, with pairs such as
  // {kMost, 31}, for which the conversion gets kMost but the reference scales by 31.
  Factor(int factor) : given(factor), acts(factor) {}
  Factor(int factor, int actsAs) : given(factor), acts(actsAs) {}
  int given, acts;
};

template <class Src, class Dst>
void expectScaled(KplStatus convert(const Src*, Dst*, int, int), std::vector<Factor> factors, int longLength = 0) {
  factors.insert(factors.end(), {-9, -1, 0, 1, 2, 8, 17, 31});
  for (const Factor factor : factors) {
    SCOPED_TRACE(factor.given);
    const auto call = [&](Src* pSrc, Dst* pDst, int len) {
      // Only integer results have to be independent of the caller's rounding mode. Floating-point
      // results follow it, so a directed mode here would make them differ from the reference,
      // which rounds to nearest.
      return std::floating_point<Dst> ? convert(pSrc, pDst, len, factor.given)
                                      : inDirectedMode(convert, pSrc, pDst, len, factor.given);
    };
    // The long array is used with one factor only, so its cost does not multiply with the length
    // of the list.
    sweep<Dst(Src)>(call, [&](Src x) { return reference<Dst>(valueOf(x), factor.acts); }, inputs<Src>(),
                    {.longLength = factor.given == 1 ? longLength : 0});
  }
}

// Source types whose bits are not their value, such as halves, bring their own reader as value.
// The mode -1 stands for an unknown mode, which the reference rounds like half away; pass other
// modes for conversions that do not accept it.
template <class Src, class Dst, class Len>
void expectRounded(KplStatus convert(const Src*, Dst*, Len, KplRoundMode, int), std::vector<Factor> factors,
                   Real value(Src) = valueOf<Src>, std::vector<KplRoundMode> modes = {0, 1, 2, -1}) {
  factors.insert(factors.end(), {-7, -1, 0, 1, 3, 8, 16});
  for (const KplRoundMode mode : modes) {
    for (const Factor factor : factors) {
      SCOPED_TRACE("mode " + show(mode) + ", factor " + show(factor.given));
      sweep<Dst(Src)>(
          [&](Src* pSrc, Dst* pDst, int len) { return inDirectedMode(convert, pSrc, pDst, len, mode, factor.given); },
          [&](Src x) { return reference<Dst>(value(x), factor.acts, mode); }, inputs<Src>(),
          {.unsignedLength = std::is_unsigned_v<Len>});
    }
  }
}

constexpr int kLeast = kMin<int>, kMost = kMax<int>, kStreamed = 360'001;

TEST(Convert, BetweenIntegers) {
  expectPlain(kplsConvert_8s16s);
  expectPlain(kplsConvert_8s8u);
  expectPlain(kplsConvert_16s32s, kStreamed);
  expectPlain(kplsConvert_32s16s, kStreamed);
  expectPlain(kplsConvert_24s32s);
  expectPlain(kplsConvert_24u32u);
  // The limit of 31 shows in the result: 2147483647 / 2^31 is just under 1 and rounds to 1,
  // whereas the full factor kMost would give 0.
  expectScaled(kplsConvert_32s16s_Sfs, {kLeast, -15, {kMost, 31}});
  // These two factors lie around the edge of saturation. With -23, a source of -1 gives -8388608,
  // which just fits, and 1 gives 8388608, which is cut to 8388607; with -24 both saturate.
  expectScaled(kplsConvert_32s24s_Sfs, {kLeast, -24, -23, {kMost, 31}});
  expectScaled(kplsConvert_32u24u_Sfs, {kLeast, -24, -23, {kMost, 31}});
  // From factor 9 on, all results are 0 in each mode, since 255 / 512 is less than one half.
  expectRounded(kplsConvert_8u8s_Sfs, {kLeast, -6, 9, kMost});
  expectRounded(kplsConvert_16s8s_Sfs, {kLeast, -6, 15, 17, kMost});
  expectRounded(kplsConvert_64s32s_Sfs, {kLeast, -30, 31, 32, 33, 62, {kMost, 63}});
}

TEST(Convert, ToFloatingPoint) {
  expectPlain(kplsConvert_8s32f);
  expectPlain(kplsConvert_8u32f);
  expectPlain(kplsConvert_16s32f);
  expectPlain(kplsConvert_16u32f);
  expectPlain(kplsConvert_24s32f);
  expectPlain(kplsConvert_24u32f);
  expectPlain(kplsConvert_32s32f);
  expectPlain(kplsConvert_32s64f);
  expectPlain(kplsConvert_64s64f);
  expectPlain(kplsConvert_32f64f, kStreamed);
  // The limits keep every nonzero result finite and normal: -32768 * 2^112 is -2^127, within the
  // range of a single, and 1 * 2^-126 is its smallest normal value. The limits in the next three
  // lines follow in the same way from the widths of their types.
  expectScaled(kplsConvert_16s32f_Sfs, {{kLeast, -112}, {kMost, 126}});
  expectScaled(kplsConvert_32s32f_Sfs, {{kLeast, -96}, {kMost, 126}});
  expectScaled(kplsConvert_16s64f_Sfs, {{kLeast, -1008}, {kMost, 1022}}, kStreamed);
  expectScaled(kplsConvert_32s64f_Sfs, {{kLeast, -992}, {kMost, 1022}});
  // Narrowing saturates instead of overflowing to infinity, and a NaN becomes kMax<Kpl32f>.
  sweep<Kpl32f(Kpl64f)>(kplsConvert_64f32f, [](Kpl64f x) {
    return std::isnan(x) ? kMax<Kpl32f> : std::clamp<Kpl64f>(x, kMin<Kpl32f>, kMax<Kpl32f>);
  });
}

TEST(Convert, ToFloatingPointRoundsAsTheCallerDoes) {
  // Each value lies between two results, low and high, and nearer to low.
  const auto expectRounded = [](auto convert, auto value, auto low, auto high) {
    using Src = decltype(value);
    using Dst = decltype(low);
    for (const Kpl32u mode : {mxcsr::kNearest, mxcsr::kDown, mxcsr::kUp, mxcsr::kTowardZero}) {
      SCOPED_TRACE(mode);
      // Rounding up moves only the positive value away from low, and rounding down only the
      // negative one; the other modes give the nearer result or cut towards zero, which is low for
      // both.
      EXPECT_EQ(resultsOf<Dst>(calledInMode(mode, convert), std::vector<Src>{value, -value}),
                (std::vector<Dst>{mode == mxcsr::kUp ? high : low, mode == mxcsr::kDown ? -high : -low}));
    }
  };
  // Singles from 2^25 on are 4 apart, so 2^25 + 1 lies a quarter of the way up. With factor 1 in
  // the next line, value and spacing are both halved.
  expectRounded(kplsConvert_32s32f, Kpl32s{(1 << 25) + 1}, 0x1p25f, 0x1p25f + 4);
  expectRounded(with(kplsConvert_32s32f_Sfs, 1), Kpl32s{(1 << 25) + 1}, 0x1p24f, 0x1p24f + 2);
  expectRounded(kplsConvert_64s64f, (Kpl64s{1} << 54) + 1, 0x1p54, 0x1p54 + 4);
  expectRounded(kplsConvert_64f32f, 1 + 0x1p-30, 1.0f, 1 + 0x1p-23f);
}

TEST(Convert, FromFloatingPoint) {
  // 2^128 is too large for a single and 2^-150 is below its smallest subnormal, 2^-149, so factors
  // from there on act like the extreme ones, while -127 and 149 still act as themselves.
  const std::vector<Factor> single = {kLeast, {-128, kLeast}, -127, 127, 149, {150, kMost}, kMost};
  expectRounded(kplsConvert_32f8u_Sfs, single);
  expectRounded(kplsConvert_32f8s_Sfs, single);
  expectRounded(kplsConvert_32f16u_Sfs, single);
  expectRounded(kplsConvert_32f16s_Sfs, single);
  expectRounded(kplsConvert_32f32s_Sfs, single);
  expectRounded(kplsConvert_64f32s_Sfs, single);
  // Here the factor stops at the limit: 2^-1022 with kLeast is scaled to 2^-14 and gives 0 to
  // nearest, where an unlimited factor would saturate it.
  const std::vector<Factor> limited = {{kLeast, -1008}, {kMost, 1022}};
  expectRounded(kplsConvert_64f8u_Sfs, limited);
  expectRounded(kplsConvert_64f8s_Sfs, limited);
  expectRounded(kplsConvert_64f16u_Sfs, limited);
  expectRounded(kplsConvert_64f16s_Sfs, limited);
  // The mode -1 is left out because this conversion reports an unknown mode as an error, as the
  // check with mode 3 below shows.
  expectRounded(kplsConvert_64f64s_Sfs, {kLeast, {-1024, kLeast}, -1023, -40, 1023, 1074, kMost}, valueOf, {0, 1, 2});
  expectScaled(kplsConvert_32f24s_Sfs, {{kLeast, -127}, 126, {127, kMost}, kMost});
  expectScaled(kplsConvert_32f24u_Sfs, {{kLeast, -127}, 126, {127, kMost}, kMost});

  const Guarded<Kpl64s> untouched(1);
  EXPECT_EQ(kplsConvert_64f64s_Sfs(Guarded<Kpl64f>(1), untouched, 1, 3, 0), kplStatusRoundMode);
  EXPECT_TRUE(untouched.untouched());
}

TEST(Convert, KeepsTheCallersModesAndFlags) {
  // The inputs are picked to disturb the control word: NaN, values out of range and infinities can
  // raise the invalid flag, and subnormals and ties depend on the modes.
  const Kpl32f singles[] = {NAN, 1e30f, -INFINITY, 0x1p-140f, 2.5f};
  const Kpl64f doubles[] = {NAN, 1e300, -INFINITY, 0x1p-1070, 2.5};
  const Kpl16f halves[] = {0x7E00, 0x7C00, 0x0001, 0x4100, 0xFC00};
  constexpr int n = 5;
  Kpl8u bytes[n];
  Kpl16s words[n];
  Kpl16u unsignedWords[n];
  Kpl32s longs[n];
  Kpl64s longerLongs[n];
  Kpl24s packed[n];
  Kpl24u unsignedPacked[n];
  Kpl32f singleResults[n];
  Kpl16f halfResults[n];
  const Kpl32s integers[] = {kMax<Kpl32s>, 3, -7, 1 << 25 | 1, kMin<Kpl32s>};
  const Kpl64s longIntegers[] = {kMax<Kpl64s>, 3, -7, (Kpl64s{1} << 60) + 1, kMin<Kpl64s>};

  // Those whose invalid-operation flag is their own also keep the caller's flag as it was.
  const struct {
    const char* name;
    std::function<void(KplRoundMode)> call;
    bool keepsInvalidFlag;
  } conversions[] = {
      {"32f8u", [&](KplRoundMode m) { kplsConvert_32f8u_Sfs(singles, bytes, n, m, 0); }, true},
      {"32f8s", [&](KplRoundMode m) { kplsConvert_32f8s_Sfs(singles, reinterpret_cast<Kpl8s*>(bytes), n, m, 2); },
       true},
      {"32f16u", [&](KplRoundMode m) { kplsConvert_32f16u_Sfs(singles, unsignedWords, n, m, -3); }, true},
      {"32f16s", [&](KplRoundMode m) { kplsConvert_32f16s_Sfs(singles, words, n, m, 0); }, true},
      {"32f32s", [&](KplRoundMode m) { kplsConvert_32f32s_Sfs(singles, longs, n, m, 1); }, true},
      {"64f32s", [&](KplRoundMode m) { kplsConvert_64f32s_Sfs(doubles, longs, n, m, 0); }, true},
      {"64f8u", [&](KplRoundMode m) { kplsConvert_64f8u_Sfs(doubles, bytes, n, m, 0); }, false},
      {"64f16s", [&](KplRoundMode m) { kplsConvert_64f16s_Sfs(doubles, words, n, m, -1); }, false},
      {"64f64s", [&](KplRoundMode m) { kplsConvert_64f64s_Sfs(doubles, longerLongs, n, m, 0); }, false},
      {"32f24s", [&](KplRoundMode) { kplsConvert_32f24s_Sfs(singles, packed, n, 200); }, false},
      {"32f24u", [&](KplRoundMode) { kplsConvert_32f24u_Sfs(singles, unsignedPacked, n, -4); }, false},
      {"32f16f", [&](KplRoundMode m) { kplsConvert_32f16f(singles, halfResults, n, m); }, false},
      {"16f32f", [&](KplRoundMode) { kplsConvert_16f32f(halves, singleResults, n); }, false},
      {"16f16s", [&](KplRoundMode m) { kplsConvert_16f16s_Sfs(halves, words, n, m, 0); }, false},
      {"64f32f", [&](KplRoundMode) { kplsConvert_64f32f(doubles, singleResults, n); }, false},
      {"32s32f", [&](KplRoundMode) { kplsConvert_32s32f_Sfs(integers, singleResults, n, 3); }, false},
      {"64s64f", [&](KplRoundMode) { kplsConvert_64s64f(longIntegers, reinterpret_cast<Kpl64f*>(longerLongs), n); },
       false},
  };
  for (const auto& [name, call, keepsInvalidFlag] : conversions) {
    const Kpl32u watched = mxcsr::kControls | (keepsInvalidFlag ? mxcsr::kInvalid : 0);
    // One word has the invalid flag raised and two have it clear, so both a lost flag and a leaked
    // one are noticed.
    for (const Kpl32u word : {mxcsr::kDefault | mxcsr::kDenormalsAreZero,
                              mxcsr::kDefault | mxcsr::kFlushToZero | mxcsr::kInvalid | mxcsr::kDown,
                              mxcsr::kDefault | mxcsr::kDenormalsAreZero | mxcsr::kTowardZero}) {
      for (const KplRoundMode mode : {0, 1, 2}) {
        SCOPED_TRACE(std::string(name) + ", mode " + show(mode));
        kpl_set_cw_ssx(word);
        call(mode);
        // The word is read before anything else can change it, and the default is restored before
        // the comparison runs.
        const Kpl32u seen = qn_get_ssx() & watched;
        kpl_set_cw_ssx(mxcsr::kDefault);
        EXPECT_EQ(seen, word & watched);
      }
    }
  }
}

/// A NaN is found through the invalid-operation flag, which must work whether or not the caller has raised it already,
/// wherever the NaN lie in the blocks of a pass. The caller gets its own flag back.
template <class Src, class Dst>
void expectNansFound(KplStatus convert(const Src*, Dst*, int, KplRoundMode, int)) {
  // With a factor that overflows, 0 too has a NaN as its product.
  const Src others[] = {2.5, -1e10, 1e10, -INFINITY, INFINITY, std::numeric_limits<Src>::denorm_min(), 0, -3.5, 7};
  for (const int len : {5, 255, 256, 300, 1037}) {
    std::vector<Src> values(len);
    for (int i = 0; i < len; ++i) values[i] = others[i % std::size(others)];
    // Clamping lets one list of positions serve every length; repeats do no harm. With 5 elements
    // it turns all of them into NaN, while longer arrays keep ordinary values in between. Odd
    // positions get a negative NaN.
    for (const int at : {0, 1, 15, 16, 17, 18, len / 2, len - 17, len - 2, len - 1})
      values[std::clamp(at, 0, len - 1)] = at % 2 ? -NAN : NAN;
    const Guarded<Src> src(values);
    const Guarded<Dst> dst(len);
    for (const Kpl32u word :
         {mxcsr::kDefault, mxcsr::kDefault | mxcsr::kInvalid, mxcsr::kDefault | mxcsr::kInvalid | mxcsr::kTowardZero}) {
      for (const KplRoundMode mode : {0, 1, 2}) {
        // 2^200 is infinite as a single, so the second factor is expected to act like kLeast.
        for (const Factor factor : {Factor{0}, Factor{-200, kLeast}}) {
          SCOPED_TRACE(show(len) + " elements, MXCSR " + show(word) + ", mode " + show(mode) + ", factor " +
                       show(factor.given));
          kpl_set_cw_ssx(word);
          convert(src, dst, len, mode, factor.given);
          const Kpl32u after = qn_get_ssx();
          kpl_set_cw_ssx(mxcsr::kDefault);
          EXPECT_EQ(after & (mxcsr::kControls | mxcsr::kInvalid), word & (mxcsr::kControls | mxcsr::kInvalid));
          std::vector<Dst> expected(len);
          // The reference is computed only now, with the default word back in place, so the mode
          // under test cannot affect it.
          for (int i = 0; i < len; ++i) expected[i] = reference<Dst>(values[i], factor.acts, mode);
          EXPECT_TRUE(identical(dst.values(), expected));
        }
      }
    }
  }
}

TEST(Convert, FindsNanWhateverFlagTheCallerLeft) {
  expectNansFound(kplsConvert_32f8u_Sfs);
  expectNansFound(kplsConvert_32f8s_Sfs);
  expectNansFound(kplsConvert_32f16u_Sfs);
  expectNansFound(kplsConvert_32f16s_Sfs);
  expectNansFound(kplsConvert_32f32s_Sfs);
  expectNansFound(kplsConvert_64f32s_Sfs);
}

TEST(Convert, OverlappingArraysGoFromTheFront) {
  std::vector<Kpl8s> bytes(40, -1);
  bytes[0] = 5;
  // The destination starts one element after the source, so each result is the next input and the
  // 5 travels through all 40 bytes. Reading several elements before writing would pick up the old
  // -1, which saturates to 0.
  kplsConvert_8s8u(bytes.data(), reinterpret_cast<Kpl8u*>(bytes.data()) + 1, 39);
  EXPECT_EQ(bytes, std::vector<Kpl8s>(40, 5));

  std::vector<Kpl64f> values(40, 7.0);
  auto* front = reinterpret_cast<Kpl16u*>(values.data());
  // Results are 2 bytes and inputs 8, so from the front result i lands at byte 2i, never beyond
  // the input just read. From the back, result 39 would overwrite input 9 before it was read.
  kplsConvert_64f16u_Sfs(values.data(), front, 40, kplRoundNearestEven, 0);
  EXPECT_EQ(std::vector(front, front + 40), std::vector<Kpl16u>(40, 7));
}

/// Searches the halves, whose bits are in the order of their values, for the two around x.
Kpl16f nearestHalf(Real x, bool round) {
  const Real size = std::abs(x);
  int below = 0;
  // Builds the largest pattern whose value does not exceed size, bit by bit from the top. For 1.0
  // it refuses 0x4000, which is 2.0, then keeps 0x2000, 0x1000, 0x800 and 0x400, which makes
  // 0x3C00. For a NaN each comparison fails and below stays 0.
  for (int step = 0x4000; step > 0; step /= 2) below += valueOfHalf(below + step) <= size ? step : 0;
  if (round && below < 0x7C00) {
    // The pattern after the largest finite half, 65504, is infinity, so 65536 takes its place and
    // the middle becomes 65520. Thus 65519 stays finite, while 65520 is a tie that goes from the
    // odd 0x7BFF to infinity.
    const Real middle = (valueOfHalf(below) + std::min(valueOfHalf(below + 1), 65536.0L)) / 2;
    below += size > middle || (size == middle && below % 2 == 1);
  }
  return (std::isnan(x) ? (round ? 0x7FFF : 0x7E00) : below) | std::signbit(x) << 15;
}

TEST(Convert, HalfPrecision) {
  sweep<Kpl32f(Kpl16f)>(kplsConvert_16f32f, valueOfHalf, inputs<Kpl16f>());
  expectRounded(kplsConvert_16f16s_Sfs, {kLeast, -38, -24, -14, -13, 17, kMost}, valueOfHalf, {0, 1});

  auto singles = inputs<Kpl32f>();
  // Adds the edges of overflow and underflow: 2^-25 is a tie between 0 and the smallest half,
  // 2^-24, and goes to 0, but 1.5 * 2^-25 goes up. The last one is a tie between 0x3C01 and
  // 0x3C02.
  singles.insert(singles.end(), {65519, 65520, 0x1p-24, 0x1p-25, 0x1.8p-25, 0x1.006p0});
  // Mode 3 is expected to truncate, as 0 does; half away is missing because the conversion from
  // singles refuses it below, without writing any output.
  for (const KplRoundMode mode : {0, 1, 3}) {
    const auto expected = [mode](Real x) { return nearestHalf(x, mode == kplRoundNearestEven); };
    sweep<Kpl16f(Kpl32f)>([mode](auto... args) { return inDirectedMode(kplsConvert_32f16f, args..., mode); }, expected,
                          singles);
    sweep<Kpl16f(Kpl16s)>([mode](auto... args) { return kplsConvert_16s16f(args..., mode); }, expected,
                          inputs<Kpl16s>());
  }
  const Guarded<Kpl16f> half(1);
  EXPECT_EQ(kplsConvert_32f16f(singles.data(), half, 1, kplRoundHalfAway), kplStatusRoundModeNotSupported);
  EXPECT_TRUE(half.untouched());
}

}  // namespace
}  // namespace kpl::test
