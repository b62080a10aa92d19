// The integer divisions, against exact 128-bit arithmetic.
#include <kpl/arith/div.h>

#include "support/sweep.h"

namespace kpl::test {
namespace {

constexpr SweepOptions kMayWarn{.mayWarn = true};
// The order matters: WordsByAConstant picks a mode from here by the remainder of its constant
// modulo 4.
constexpr Kpl32u kModes[] = {mxcsr::kNearest, mxcsr::kDown, mxcsr::kUp, mxcsr::kTowardZero};
// It must differ from every entry of kModes, because quotient tells the roundings apart by value.
constexpr Kpl32u kHalfAway = 1;  // beside the modes of the processor

/// x 2^-scaleFactor / d by the definition. The shifted operands must stay below 2^126.
template <class T>
T quotient(Wide d, Wide x, int scaleFactor, Kpl32u mode = mxcsr::kNearest) {
  // A zero divisor saturates towards the sign of the dividend, and 0 / 0 is 0.
  if (d == 0) return x > 0 ? kMax<T> : x < 0 ? kMin<T> : 0;
  const bool negative = (x < 0) != (d < 0);
  // The extreme factors would shift past the width of Wide. A shift by 80 already saturates or
  // vanishes for the operands used with them.
  const int shift = std::clamp(scaleFactor, -80, 80);
  // Magnitudes are divided and the sign is put back at the end. A negative factor shifts the
  // dividend up, a positive one the divisor: 7 / 3 with the factor 1 becomes 7 / 6.
  const Wide top = (x < 0 ? -x : x) << std::max(-shift, 0), bottom = (d < 0 ? -d : d) << std::max(shift, 0);
  const Wide whole = top / bottom, twiceRest = 2 * (top - whole * bottom);
  // Adding the lowest bit of the whole part sends exact halves to the even neighbour. For 7 / 2, 2
  // + 1 > 2 rounds 3 up to 4; for 5 / 2, 2 + 0 > 2 fails and 2 stays. The directed modes step away
  // from zero when a rest is left and the sign points their way.
  const bool away = mode == mxcsr::kNearest ? twiceRest + (whole & 1) > bottom
                    : mode == kHalfAway     ? twiceRest >= bottom
                                            : twiceRest > 0 && mode == (negative ? mxcsr::kDown : mxcsr::kUp);
  return saturate<T>(negative ? -(whole + away) : whole + away);
}

Kpl16sc complexQuotient(Kpl16sc d, Kpl16sc x, int scaleFactor) {
  // Multiplies by the conjugate of the divisor and divides each part by the norm: {9, 21} / {3, 7}
  // is {174 / 58, 0 / 58}, or {3, 0}. A zero divisor also makes both numerators zero, so the
  // result is {0, 0}.
  const auto part = [&](Wide numerator) {
    return quotient<Kpl16s>(Wide{d.re} * d.re + Wide{d.im} * d.im, numerator, scaleFactor);
  };
  return {part(Wide{x.re} * d.re + Wide{x.im} * d.im), part(Wide{x.im} * d.re - Wide{x.re} * d.im)};
}

/// Compares function(d, x, pDst, len) with reference(d, x) on edgy operands, among which are zero divisors. With
/// `slack`, one result in a hundred may be one off.
template <class T, class S = T>
void expectQuotients(auto function, auto reference, bool slack = false) {
  // Static, so that the many calls for each scale factor and mode do not generate the operands
  // anew.
  static const std::vector<T> d = edgyValues<T>(6000, 1);
  static const std::vector<S> x = edgyValues<S>(6000, 2);
  std::vector<T> q(d.size());
  // The operands contain zero divisors, so the warning is accepted along with plain success.
  ASSERT_GE(function(d.data(), x.data(), q.data(), q.size()), kplStatusOk);
  int misses = 0;
  for (std::size_t i = 0; i < q.size(); ++i) {
    const T expected = reference(d[i], x[i]);
    if (sameBits(q[i], expected)) continue;
    // The bound of 1.5 admits a complex result with both parts one off, at a distance of about
    // 1.41, but not a part that is two off. The counter comes last in the condition, so it
    // advances just for misses that are otherwise tolerable.
    ASSERT_TRUE(slack && std::abs(exact(q[i]) - exact(expected)) < 1.5 && ++misses <= std::ssize(q) / 100)
        << "the dividend " << show(x[i]) << " gives " << show(q[i]) << ", not " << show(expected);
  }
}

/// The warning must come from one zero divisor at any position, also under a zero dividend, and only from that.
template <class T, class S = T>
void expectWarnings(auto function) {
  constexpr int kLen = 43;
  const std::vector<S> x(kLen);
  // In the last round the zero lies at index kLen, just past the length passed, and must not cause
  // a warning.
  for (int zeroAt = 0; zeroAt <= kLen; ++zeroAt) {
    // The additional divisor stays zero in every round, which would expose a function that reads
    // beyond its length. The destination starts one element into its vector.
    std::vector<T> d(kLen + 1), q(kLen + 1);
    // Complex divisors are nonzero in the real and the imaginary part by turns, so a single zero
    // part must not be taken for a zero divisor.
    for (int i = 0; i < kLen; ++i) parts(&d[i])[Complex<T> ? i % 2 : 0] = i != zeroAt;
    ASSERT_EQ(function(d.data(), x.data(), &q[1], kLen), zeroAt < kLen ? kplStatusZeroDivisor : kplStatusOk) << zeroAt;
  }
}

// Runs each scale factor under all four processor modes and expects the rounding of the caller.
// Above zeroAbove the result has to be 0 even when rounding up, hence the reference that
// truncates.
template <class T>
void expectDiv(auto function, auto inPlace, int zeroAbove) {
  for (const int factor : scaleFactors(-2 * kBits<T> - 1, kBits<T> + 2)) {
    SCOPED_TRACE("scale factor " + std::to_string(factor));
    for (const Kpl32u mode : kModes) {
      const Kpl32u effective = factor > zeroAbove ? mxcsr::kTowardZero : mode;
      // Results of four bytes may be one off now and then; the narrower types must match bit for
      // bit.
      expectQuotients<T>(calledInMode(mode, with(function, factor)), with(quotient<T>, factor, effective),
                         sizeof(T) == 4);
    }
    expectWarnings<T>(with(function, factor));
  }
  for (const int factor : {kMin<int>, -9, 1, kMax<int>}) {
    sweep<T(T, T)>(with(function, factor), with(quotient<T>, factor, mxcsr::kNearest), kMayWarn);
    sweepInPlace<T(T, T)>(with(inPlace, factor), with(quotient<T>, factor, mxcsr::kNearest), kMayWarn);
  }
}

TEST(IntegerDivision, RealVectorsRoundInTheCallersMode) {
  // The last argument is the largest factor at which the mode still counts. For bytes, 255 / 2^8
  // may round to 1, whereas from the factor 9 on the result is 0.
  expectDiv<Kpl8u>(kplsDiv_8u_Sfs, kplsDiv_8u_ISfs, 8);
  expectDiv<Kpl16u>(kplsDiv_16u_Sfs, kplsDiv_16u_ISfs, 16);
  expectDiv<Kpl16s>(kplsDiv_16s_Sfs, kplsDiv_16s_ISfs, 15);
  expectDiv<Kpl32s>(kplsDiv_32s_Sfs, kplsDiv_32s_ISfs, 32);
}

template <class T>
void expectDivRound(auto function, auto inPlace) {
  const std::pair<KplRoundMode, Kpl32u> modes[] = {
      {kplRoundTowardZero, mxcsr::kTowardZero}, {kplRoundNearestEven, mxcsr::kNearest}, {kplRoundHalfAway, kHalfAway}};
  for (const auto& [rndMode, mode] : modes) {
    for (const int factor : scaleFactors(-2 * kBits<T> - 1, kBits<T> + 2)) {
      SCOPED_TRACE("mode " + std::to_string(rndMode) + ", scale factor " + std::to_string(factor));
      // The mode passed as an argument must win over the one set in the processor, so the expected
      // values do not depend on the caller's mode.
      for (const Kpl32u callers : {mxcsr::kNearest, mxcsr::kUp, mxcsr::kDown}) {
        expectQuotients<T>(calledInMode(callers, with(function, rndMode, factor)), with(quotient<T>, factor, mode));
      }
      expectWarnings<T>(with(function, rndMode, factor));
    }
    sweep<T(T, T)>(with(function, rndMode, -6), with(quotient<T>, -6, mode), kMayWarn);
    sweepInPlace<T(T, T)>(with(inPlace, rndMode, 1), with(quotient<T>, 1, mode), kMayWarn);
  }

  const Guarded<T> array(1);
  // These calls fix the order of the checks: a bad length is reported before an unsupported mode,
  // and the mode is refused even with a factor as large as 99.
  EXPECT_EQ(inPlace(array, array, 0, 3, 0), kplStatusSize);
  EXPECT_EQ(inPlace(array, array, 1, 3, 99), kplStatusRoundModeNotSupported);
  EXPECT_EQ(inPlace(array, array, 1, -1, 0), kplStatusRoundModeNotSupported);
  EXPECT_TRUE(array.untouched());
}

TEST(IntegerDivision, RoundingModeAsAnArgument) {
  expectDivRound<Kpl8u>(kplsDiv_Round_8u_Sfs, kplsDiv_Round_8u_ISfs);
  expectDivRound<Kpl16u>(kplsDiv_Round_16u_Sfs, kplsDiv_Round_16u_ISfs);
  expectDivRound<Kpl16s>(kplsDiv_Round_16s_Sfs, kplsDiv_Round_16s_ISfs);
}

TEST(IntegerDivision, WideDividends) {
  for (const int factor : scaleFactors(-31, 33)) {
    SCOPED_TRACE("scale factor " + std::to_string(factor));
    const auto function = with(kplsDiv_32s16s_Sfs, factor);
    // Slack is needed because a quotient that is an exact half may fall to either side, depending
    // on the neighbouring divisors.
    expectQuotients<Kpl16s, Kpl32s>(function, with(quotient<Kpl16s>, factor, mxcsr::kNearest), true);
    expectWarnings<Kpl16s, Kpl32s>(function);
  }

  std::vector<Kpl16s> odd = edgyValues<Kpl16s>(2000);  // which leave no exact halves
  // Sets the lowest bit of nonzero divisors, so 6 becomes 7 while 0 stays 0. With an odd divisor
  // and a factor of zero or less the quotient cannot end in one half, and the sweep can compare
  // without slack.
  for (Kpl16s& d : odd) d |= d != 0;
  for (const int factor : {-30, 0, 32}) {
    sweep<Kpl16s(Kpl16s, Kpl32s)>(with(kplsDiv_32s16s_Sfs, factor), with(quotient<Kpl16s>, factor, mxcsr::kNearest),
                                  odd, edgyValues<Kpl32s>(2000, 2), kMayWarn);
  }
}

TEST(IntegerDivision, WideDividendsShareADivisionInAlignedGroupsOfFour) {
  // At this placement the first result is divided alone and the other four share a group.
  const Guarded<Kpl16s> q(5, 6);
  const Kpl32s x[] = {105, 105, 0, 0, 0};
  int offHalves = 0;
  for (Kpl16s partner = 1; partner < 100; ++partner) {
    // 105 / 42 is exactly 2.5, which rounds to the even 2 at index 0. At index 1 the quotient goes
    // through the reciprocal of 42 * partner.
    const Kpl16s d[] = {42, 42, partner, partner, 1};
    kplsDiv_32s16s_Sfs(d, x, q, 5, 0);
    EXPECT_EQ(q.values()[0], 2);
    // The same steps in double precision: the reciprocal of the product times the partner may end
    // slightly above 1 / 42, which lifts 2.5 to 3.
    EXPECT_EQ(q.values()[1], std::nearbyint(105 * (partner * (1.0 / (42 * partner)))));
    offHalves += q.values()[1] == 3;
  }
  // At least one partner must tip the half, or else the loop has not shown that the division is
  // shared.
  EXPECT_GT(offHalves, 0);
}

TEST(IntegerDivision, ComplexVectors) {
  for (const int factor : scaleFactors(-48, 34)) {
    SCOPED_TRACE("scale factor " + std::to_string(factor));
    expectQuotients<Kpl16sc>(with(kplsDiv_16sc_Sfs, factor), with(complexQuotient, factor), true);
    expectWarnings<Kpl16sc>(with(kplsDiv_16sc_Sfs, factor));
  }
  // At 33 every part rounds to 0, because no quotient exceeds 32768 times the square root of 2. At
  // -33 a nonzero part has a magnitude of at least 4, as the norm is at most 2^31.
  for (const int factor : {-33, 33}) {
    sweep<Kpl16sc(Kpl16sc, Kpl16sc)>(with(kplsDiv_16sc_Sfs, factor), with(complexQuotient, factor), kMayWarn);
    sweepInPlace<Kpl16sc(Kpl16sc, Kpl16sc)>(with(kplsDiv_16sc_ISfs, factor), with(complexQuotient, factor), kMayWarn);
  }
}

/// function(pSrc, val, ...) as (pSrc, ...).
auto by(auto val, auto function) {
  // The constant is captured by value, so the returned function may outlive the call.
  return [=](auto* pSrc, auto... rest) { return function(pSrc, val, rest...); };
}

template <class T>
void expectByConstant(auto function, T val, auto reference, bool slack = false) {
  SCOPED_TRACE("constant " + show(val));
  // The divisors that expectQuotients supplies are ignored in favour of the constant, in the call
  // as well as in the reference.
  expectQuotients<T>([&](const T*, const T* pSrc, T* pDst, int len) { return function(pSrc, val, pDst, len); },
                     [&](T, T x) { return reference(val, x); }, slack);
}

// Expects reference to take the divisor, the dividend and the factor in this order; any rounding
// mode must already be bound behind them.
template <class T>
void sweepByConstant(auto function, auto inPlace, T val, auto reference) {
  for (const int factor : {kMin<int>, -20, -1, 2, kMax<int>}) {
    const auto expected = [&](T x) { return reference(val, x, factor); };
    sweep<T(T)>(by(val, with(function, factor)), expected);
    sweepInPlace<T(T)>(std::bind_front(with(inPlace, factor), val), expected);

    const Guarded<T> array(1);
    EXPECT_EQ(function(array, T{}, array, 1, factor), kplStatusDivideByZero);
    EXPECT_EQ(inPlace(T{}, array, 1, factor), kplStatusDivideByZero);
    // The length is checked before the constant, so the empty call reports the size even though
    // the divisor is zero.
    EXPECT_EQ(inPlace(T{}, array, 0, factor), kplStatusSize);
    EXPECT_TRUE(array.untouched());
  }
}

TEST(IntegerDivision, BytesByEveryConstant) {
  const std::vector<Kpl8u> x = everyValue<Kpl8u>();
  std::vector<Kpl8u> q = x, expected = x;
  for (const int factor : scaleFactors(-17, 10)) {
    for (int val = 1; val < 256; ++val) {
      // Indexing by the value itself relies on x listing the bytes in ascending order, from 0 to
      // 255.
      for (const Kpl8u i : x) expected[i] = quotient<Kpl8u>(val, i, factor);
      kplsDivC_8u_Sfs(x.data(), val, q.data(), 256, factor);
      ASSERT_TRUE(identical(q, expected)) << "by " << val << " at factor " << factor;
    }
  }
  sweepByConstant<Kpl8u>(kplsDivC_8u_Sfs, kplsDivC_8u_ISfs, 7, with(quotient<Kpl8u>, mxcsr::kNearest));
  sweepByConstant<Kpl8u>(kplsDivC_8u_Sfs, kplsDivC_8u_ISfs, 28, with(quotient<Kpl8u>, mxcsr::kNearest));
}

TEST(IntegerDivision, BytesByAConstantStayNextToTheQuotientInDirectedModes) {
  // The exact quotients are 91 / 14 = 6.5 and 183 / 61 / 2 = 1.5, so truncation gives 6 and
  // rounding up gives 2.
  Kpl8u x = 91, y = 183;
  inMode(mxcsr::kTowardZero, [&] { return kplsDivC_8u_ISfs(14, &x, 1, 0); });
  inMode(mxcsr::kUp, [&] { return kplsDivC_8u_ISfs(61, &y, 1, 1); });
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 2);
}

TEST(IntegerDivision, WordsByAConstant) {
  for (const int factor : scaleFactors(-48, 18)) {
    SCOPED_TRACE("scale factor " + std::to_string(factor));
    for (const Kpl16u val : {1, 2, 3, 14, 40001, 65535}) {
      // The remainders pick kDown for 1 and 40001, kUp for 2 and 14, and kTowardZero for 3 and
      // 65535. Division by 1 rounds to nearest regardless, and above the factor 16 even 65535 /
      // 2^17 is below one half, so 0 is expected in every mode.
      const Kpl32u mode = kModes[val % 4], effective = val == 1 || factor > 16 ? mxcsr::kNearest : mode;
      expectByConstant(calledInMode(mode, with(kplsDivC_16u_Sfs, factor)), val,
                       with(quotient<Kpl16u>, factor, effective));
    }
    for (const Kpl16s val : {-32768, -1, 2, 77, 32003}) {
      expectByConstant(with(kplsDivC_16s_Sfs, factor), val, with(quotient<Kpl16s>, factor, mxcsr::kNearest), true);
    }
    for (const Kpl16sc val : {Kpl16sc{-32768, -32768}, {-1, 0}, {3, 7}, {32767, -2}}) {
      const auto reference = [&](Kpl16sc d, Kpl16sc x) {
        // Above the factor 15 both parts must be 0: even 32768 / 2^16 is just one half, which goes
        // to the even 0.
        return factor > 15 ? Kpl16sc{} : complexQuotient(d, x, factor);
      };
      expectByConstant(with(kplsDivC_16sc_Sfs, factor), val, reference, true);
    }
  }
  sweepByConstant<Kpl16u>(kplsDivC_16u_Sfs, kplsDivC_16u_ISfs, 1, with(quotient<Kpl16u>, mxcsr::kNearest));
  sweepByConstant<Kpl16u>(kplsDivC_16u_Sfs, kplsDivC_16u_ISfs, 777, with(quotient<Kpl16u>, mxcsr::kNearest));
  sweepByConstant<Kpl16s>(kplsDivC_16s_Sfs, kplsDivC_16s_ISfs, -64, with(quotient<Kpl16s>, mxcsr::kNearest));
  sweepByConstant<Kpl16sc>(kplsDivC_16sc_Sfs, kplsDivC_16sc_ISfs, {-64, 64}, complexQuotient);

  // 91 / 14 is 6.5, whose even neighbour is 6. The constant form gives 7, one of the misses that
  // the slack above tolerates.
  Kpl16s half = 91;
  kplsDivC_16s_ISfs(14, &half, 1, 0);
  EXPECT_EQ(half, 7);
}

TEST(IntegerDivision, ComplexCorners) {
  // Both forms must agree on operands that strain the intermediate values. The norm of {-32768,
  // -32768} is 2^31, one more than a signed 32-bit integer holds. In the first case the imaginary
  // part is -2^33 / 1073676290, or about -8.0005, while the real part saturates.
  const struct {
    Kpl16sc x, d;
    int scaleFactor;
    Kpl16sc expected;
  } cases[] = {{{1, 0}, {32767, 1}, -33, {32767, -8}},
               {{9, 21}, {3, 7}, -70, {32767, 0}},
               {{1, 0}, {0, 1}, -17, {0, -32768}},
               {{-32768, -32768}, {-32768, -32768}, -33, {32767, 0}},
               {{-32768, -32768}, {-32768, -32768}, 0, {1, 0}},
               {{-32768, 0}, {-1, 0}, -16, {32767, 0}},
               {{3, 4}, {-32768, -32768}, -16, {-7, -1}}};
  for (const auto& [x, d, scaleFactor, expected] : cases) {
    Kpl16sc byVector, byConstant;
    // The vector form takes the divisor first, the constant form the dividend.
    kplsDiv_16sc_Sfs(&d, &x, &byVector, 1, scaleFactor);
    kplsDivC_16sc_Sfs(&x, d, &byConstant, 1, scaleFactor);
    EXPECT_EQ(show(byVector), show(expected));
    EXPECT_EQ(show(byConstant), show(expected));
  }

  // Below the factor -16, the constant form rounds to nearest whatever the mode.
  Kpl16sc x{2, -1};
  // The scaled quotients are about 174.76 and -87.38. Rounding down would give 174 and -88.
  inMode(mxcsr::kDown, [&] { kplsDivC_16sc_ISfs({3000, 0}, &x, 1, -18); });
  EXPECT_EQ(show(x), show(Kpl16sc{175, -87}));
}

TEST(IntegerDivision, ConstantByVector) {
  // Over a zero divisor, the constant 0 gives 0 and the other two give 65535.
  for (const Kpl16u val : {0, 1000, 65535}) {
    const auto reference = [&](Kpl16u d) { return quotient<Kpl16u>(d, val, 0); };
    sweep<Kpl16u(Kpl16u)>(by(val, kplsDivCRev_16u), reference, everyValue<Kpl16u>(), kMayWarn);
    sweepInPlace<Kpl16u(Kpl16u)>(std::bind_front(kplsDivCRev_16u_I, val), reference, kMayWarn);
    expectWarnings<Kpl16u>(
        [&](auto* pSrc, auto*, auto* pDst, int len) { return kplsDivCRev_16u(pSrc, val, pDst, len); });
  }
}

TEST(IntegerDivision, LongIntegersByAConstant) {
  const std::vector<Kpl64s> x = edgyValues<Kpl64s>(500);
  for (const Kpl64s val : edgyValues<Kpl64s>(200, 2)) {
    for (const int factor : {-60, -3, 0, 1, 40}) {
      std::vector<Kpl64s> q = x;
      // Unlike the narrower constant forms, this one accepts a zero divisor and answers with the
      // warning.
      ASSERT_EQ(kplsDivC_64s_ISfs(val, q.data(), q.size(), factor), val == 0 ? kplStatusZeroDivisor : kplStatusOk);
      // The reciprocal of a power of two is exact, so these divisors, and zero, allow no
      // deviation; others may be one off. The negation happens in Wide because the smallest 64-bit
      // integer has no positive counterpart in its own type.
      const bool exactReciprocal = val == 0 || std::has_single_bit<Kpl64u>(val < 0 ? -Wide{val} : val);
      for (std::size_t i = 0; i < q.size(); ++i) {
        const Wide error = Wide{q[i]} - quotient<Kpl64s>(val, x[i], factor);
        ASSERT_TRUE(error == 0 || (!exactReciprocal && error * error == 1)) << x[i] << " / " << val << " at " << factor;
      }
    }
  }
  for (const auto& [val, factor] : {std::pair<Kpl64s, int>{0, 5}, {-3, 0}, {1 << 30, kMin<int>}, {5, kMax<int>}}) {
    // These dividends stay below 2^40, so the shift by 80 for the factor kMin<int> stays within
    // the limit of quotient.
    const std::vector<Kpl64s> moderate = uniformValues<Kpl64s>(200, -1e12, 1e12);
    sweepInPlace<Kpl64s(Kpl64s)>(std::bind_front(with(kplsDivC_64s_ISfs, factor), val),
                                 std::bind_front(with(quotient<Kpl64s>, factor, mxcsr::kNearest), val), moderate,
                                 SweepOptions{.unsignedLength = true, .mayWarn = true});
  }
}

}  // namespace
}  // namespace kpl::test
