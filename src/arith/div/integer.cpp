// Division by a vector of real integers.
#include "j5/arith/div.h"

#include "arith/div/quotient.h"
#include "arith/div/zero_divisors.h"
#include "core/check.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

using namespace div;

// The first source holds the divisors and the second the dividends. A call first passes
// divideAtAnyFactor, which checks the arguments and answers the factors outside a FactorRange with
// Vanishing or Saturating. Within the range, a kernel has withQuotient build the operation for the
// factor, and divideBy maps it over the elements. There guarded keeps zero divisors away from the
// operation, while ZeroDivisors remembers them for the status. The functions that take a rounding
// mode validate it first and then follow the same path.
constexpr FactorRange kFactors32s{-62, 32}, kFactors32s16s{-29, 31}, kFactorsRound16s{-30, 16};

/// op(d, x), except that a zero divisor saturates its dividend. The operation sees a 1 in its place.
template <Vector V>
V guarded(auto op, V d, V x, ZeroDivisors& zeros) {
  // The mask is all ones, or -1, in the lanes with a zero divisor, so d - zero turns 0 into 0 + 1
  // = 1 and leaves other divisors alone. The quotient from that 1 is then dropped in favour of
  // Bound{}(x), which is 0 for 0 / 0.
  const V zero = (V)zeros.among(d);
  return select(zero, Bound{}(x), op(d - zero, x));
}

/// Wide dividends keep their sign when they are narrowed, and only a true division needs more of them.
template <class Op, Vector V>
V guarded(Op op, V d, Paired auto x, ZeroDivisors& zeros) {
  const V narrowed = narrow<Lane<V>>(x);
  if constexpr (std::same_as<Op, Vanishing> || std::same_as<Op, Saturating>) {
    return guarded(op, d, narrowed, zeros);
  } else {
    // The lambda ignores the narrowed dividend it is given and divides the wide x instead. Only
    // the lanes with a zero divisor use the narrowed value, to find their bound.
    return guarded([&](V nonzero, V) { return op(nonzero, x); }, d, narrowed, zeros);
  }
}

template <class T>
[[gnu::noinline, gnu::flatten]] KplStatus divideBy(auto op, const T* pDivisors, auto dividends, T* pDst, Count len) {
  ZeroDivisors zeros;
  // A zero divisor does not end the loop. The whole destination is written, and the status tells
  // of it afterwards.
  map<1>([&](auto d, auto x) { return guarded(op, d, x, zeros); }, len, pDst, pDivisors, dividends);
  return zeros.status();
}

template <class T, Rounding rounding = Rounding::kModeInForce>
KplStatus divide(const T* pSrc1, const T* pSrc2, T* pDst, Count len, int scaleFactor) {
  return withQuotient<T, rounding>(scaleFactor, [=](auto op) { return divideBy(op, pSrc1, pSrc2, pDst, len); });
}

template <class T>
KplStatus divideInMode(const T* pSrc1, const T* pSrc2, T* pDst, Count len, KplRoundMode mode, int scaleFactor) {
  // The processor's control word has no mode that rounds halves away from zero, so this one is
  // part of the operation itself. The modes differ on 5 / 2 = 2.5: toward zero and to nearest even
  // give 2, half away gives 3.
  if (mode == kplRoundHalfAway) return divide<T, Rounding::kHalfAway>(pSrc1, pSrc2, pDst, len, scaleFactor);
  const Kpl32u rounding = mode == kplRoundTowardZero ? mxcsr::kTowardZero : mxcsr::kNearest;
  // The operation rounds by the mode in force, so the division has to run inside this call, before
  // the caller's rounding bits come back.
  return withWordRestored(rounding, mxcsr::kRounding, 0, [=] { return divide(pSrc1, pSrc2, pDst, len, scaleFactor); });
}

constexpr auto j5_ownkplsDiv_8u = divide<Kpl8u>;
constexpr auto j5_ownqn_Div_16u_Sfs = divide<Kpl16u>;
constexpr auto j5_ownkplsDiv_16s = divide<Kpl16s>;
constexpr auto j5_ownkplsDiv_32s = divide<Kpl32s>;
constexpr auto j5_ownkplsDiv_Round_8u = divideInMode<Kpl8u>;
constexpr auto j5_ownkplsDiv_Round_16u = divideInMode<Kpl16u>;
constexpr auto j5_ownkplsDiv_Round_16s = divideInMode<Kpl16s>;

KplStatus j5_ownqn_Div_16u_ISfs(const Kpl16u* pSrc, Kpl16u* pSrcDst, Count len, int scaleFactor) {
  return j5_ownqn_Div_16u_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

KplStatus j5_ownkplsDivCRev_16u(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, Count len) {
  // The constant is the dividend here and the array holds the divisors. With val = 100, the
  // divisors 4 and 0 give 25 and 65535. The factor 1 leaves the quotients unscaled.
  return divideBy(Quotient<Kpl32f, Rounding::kModeInForce>{1}, pSrc, repeat(val), pDst, len);
}

/// Groups of four, from the destination's first 8-byte boundary on, share one division: 1 / a = b / (a b). That can
/// move a quotient off an exact half. The other elements are divided truly.
KplStatus j5_ownkplsDiv_32s16s(const Kpl16s* pSrc1, const Kpl32s* pSrc2, Kpl16s* pDst, Count len, int scaleFactor) {
  const Kpl64f factor = powerOfTwo<Kpl64f>(-scaleFactor);
  const auto truly = [=](Count from, Count to) {
    const Quotient<Kpl64f, Rounding::kModeInForce> op{factor};
    return divideBy(op, pSrc1 + from, pSrc2 + from, pDst + from, to - from);
  };
  const auto sharing = [=](Vec<Kpl32s> divisors, Vec<Kpl32s> dividends) {
    const auto d = toDouble(divisors);
    // Lane 0 pairs with lane 2 and lane 1 with lane 3. For the divisors 2 and 4 at factor 1,
    // shared is 0.125, and 4 x 0.125 = 1 / 2 while 2 x 0.125 = 1 / 4. One zero would spoil both,
    // which is why guarded must replace it first.
    const Vec<Kpl64f> shared = factor / (d.low * d.high);
    // Limiting comes before rounding because a scaled quotient can be far too large for a 32-bit
    // integer.
    return roundToInt(limitTo<Kpl16s>(toDouble(dividends) * Pair{d.high * shared, d.low * shared}));
  };

  ZeroDivisors zeros;
  // Steps of 2 bytes never lead from an odd address to an 8-byte boundary, so such a destination
  // is divided truly throughout. Otherwise, an address 2 bytes past a boundary gives a head of 6 /
  // 2 = 3 elements.
  const Count head = isAligned(pDst, 2) ? std::min(bytesToBoundary(pDst, 8) / 2, len) : len;
  const KplStatus ofHead = truly(0, head);
  Count i = head;
  for (; i + 4 <= len; i += 4) {
    // A zero divisor yields a 32-bit bound here, which the narrowing below brings down to the
    // 16-bit one.
    const Vec<Kpl32s> q = guarded(sharing, widen(loadLow(pSrc1 + i)).low, load(pSrc2 + i), zeros);
    storeLow(pDst + i, narrow<Kpl16s>(Pair{q, q}));
  }
  // The largest status wins, so a zero divisor in the head, the groups or the tail is reported.
  // This relies on its status being greater than kplStatusOk.
  return std::max({ofHead, zeros.status(), truly(i, len)});
}

/// Checks the arguments, and answers the factors outside the range of `kernel`.
template <class T>
KplStatus divideAtAnyFactor(FactorRange range, auto kernel, const T* pSrc1, const auto* pSrc2, T* pDst, int len,
                            int scaleFactor) {
  if (const KplStatus error = check(pSrc1, pSrc2, pDst, Length{len})) return error;
  // Even when all quotients round to 0, the divisors must be read: a zero among them still
  // saturates its element and sets the status.
  if (scaleFactor > range.highest) return divideBy(Vanishing{}, pSrc1, pSrc2, pDst, len);
  // For 16-bit divisors of 32-bit dividends, the least quotient other than 0 is 1 / 2^15. At
  // factor -30 that becomes 2^15, already past 32767, so the sign of the dividend and divisor
  // settles the result.
  if (scaleFactor < range.lowest) return divideBy(Saturating{}, pSrc1, pSrc2, pDst, len);
  return kernel(pSrc1, pSrc2, pDst, len, scaleFactor);
}

template <class T>
KplStatus divideRounding(FactorRange range, auto kernel, const T* pSrc1, const T* pSrc2, T* pDst, int len,
                         KplRoundMode mode, int scaleFactor) {
  // divideAtAnyFactor repeats this check, but it has to come first here so that a bad pointer or
  // length is reported ahead of a bad mode.
  if (const KplStatus error = check(pSrc1, pSrc2, pDst, Length{len})) return error;
  if (mode < kplRoundTowardZero || mode > kplRoundHalfAway) return kplStatusRoundModeNotSupported;
  // divideAtAnyFactor knows nothing of modes, so this wrapper drops the arguments it receives and
  // passes the same ones from its captures, with mode added.
  const auto inMode = [=](auto...) { return kernel(pSrc1, pSrc2, pDst, len, mode, scaleFactor); };
  return divideAtAnyFactor(range, inMode, pSrc1, pSrc2, pDst, len, scaleFactor);
}

}  // namespace

KplStatus j5_kplsDiv_8u_Sfs(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len, int scaleFactor) {
  return divideAtAnyFactor(kFactors8u, j5_ownkplsDiv_8u, pSrc1, pSrc2, pDst, len, scaleFactor);
}
KplStatus j5_kplsDiv_8u_ISfs(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len, int scaleFactor) {
  return j5_kplsDiv_8u_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsDiv_16u_Sfs(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len, int scaleFactor) {
  return divideAtAnyFactor(kFactors16u, j5_ownqn_Div_16u_Sfs, pSrc1, pSrc2, pDst, len, scaleFactor);
}
KplStatus j5_kplsDiv_16u_ISfs(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len, int scaleFactor) {
  // The wrapper lets the in-place kernel, which takes one pointer fewer, be called like the
  // others. Factors outside the range bypass it and use pSrcDst as dividends and destination.
  const auto kernel = [=](auto...) { return j5_ownqn_Div_16u_ISfs(pSrc, pSrcDst, len, scaleFactor); };
  return divideAtAnyFactor(kFactors16u, kernel, pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsDiv_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len, int scaleFactor) {
  return divideAtAnyFactor(kFactors16s, j5_ownkplsDiv_16s, pSrc1, pSrc2, pDst, len, scaleFactor);
}
KplStatus j5_kplsDiv_16s_ISfs(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsDiv_16s_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsDiv_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, Kpl32s* pDst, int len, int scaleFactor) {
  return divideAtAnyFactor(kFactors32s, j5_ownkplsDiv_32s, pSrc1, pSrc2, pDst, len, scaleFactor);
}
KplStatus j5_kplsDiv_32s_ISfs(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsDiv_32s_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsDiv_32s16s_Sfs(const Kpl16s* pSrc1, const Kpl32s* pSrc2, Kpl16s* pDst, int len, int scaleFactor) {
  return divideAtAnyFactor(kFactors32s16s, j5_ownkplsDiv_32s16s, pSrc1, pSrc2, pDst, len, scaleFactor);
}

KplStatus j5_kplsDivCRev_16u(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len) {
  // Without a scale factor there is no range to test, so the kernel follows the check directly.
  return checked(j5_ownkplsDivCRev_16u, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsDivCRev_16u_I(Kpl16u val, Kpl16u* pSrcDst, int len) {
  return j5_kplsDivCRev_16u(pSrcDst, val, pSrcDst, len);
}

KplStatus j5_kplsDiv_Round_8u_Sfs(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len, KplRoundMode rndMode,
                                  int scaleFactor) {
  return divideRounding(kFactors8u, j5_ownkplsDiv_Round_8u, pSrc1, pSrc2, pDst, len, rndMode, scaleFactor);
}
KplStatus j5_kplsDiv_Round_8u_ISfs(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return j5_kplsDiv_Round_8u_Sfs(pSrc, pSrcDst, pSrcDst, len, rndMode, scaleFactor);
}

KplStatus j5_kplsDiv_Round_16u_Sfs(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len,
                                   KplRoundMode rndMode, int scaleFactor) {
  return divideRounding(kFactors16u, j5_ownkplsDiv_Round_16u, pSrc1, pSrc2, pDst, len, rndMode, scaleFactor);
}
KplStatus j5_kplsDiv_Round_16u_ISfs(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len, KplRoundMode rndMode,
                                    int scaleFactor) {
  return j5_kplsDiv_Round_16u_Sfs(pSrc, pSrcDst, pSrcDst, len, rndMode, scaleFactor);
}

KplStatus j5_kplsDiv_Round_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len,
                                   KplRoundMode rndMode, int scaleFactor) {
  // Factor 16 has to stay inside this range: -32768 / 1 scaled by 2^-16 is -1/2, which rounds to
  // -1 when halves go away from zero. At 17 the largest magnitude is 1/4, and it vanishes.
  return divideRounding(kFactorsRound16s, j5_ownkplsDiv_Round_16s, pSrc1, pSrc2, pDst, len, rndMode, scaleFactor);
}
KplStatus j5_kplsDiv_Round_16s_ISfs(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len, KplRoundMode rndMode,
                                    int scaleFactor) {
  // pSrcDst supplies the dividends and receives the quotients, so pSrcDst[i] becomes pSrcDst[i] /
  // pSrc[i], scaled and rounded.
  return j5_kplsDiv_Round_16s_Sfs(pSrc, pSrcDst, pSrcDst, len, rndMode, scaleFactor);
}

}  // namespace kpl
