// From polar to Cartesian form in single precision, with one polynomial for the sine and the cosine.
//
// With n the integer nearest to x / pi, and h the half-integer between the integers around it,
// sin x = (-1)^n sin(x - n pi) and cos x = (-1)^n sin |x - h pi|.
#include <numbers>

#include "j5/arith/polar.h"

#include "core/check.h"
#include "core/fp_mode.h"
#include "core/simd/groups.h"
#include "math/elementary.h"
#include "math/lanes.h"
#include "math/polynomial.h"

namespace kpl {
namespace {

template <class Block>
struct Points {
  Block re, im;
};

/// x - n pi. The parts of pi are short, so that their products with a moderate n are exact.
Floats minusMultipleOfPi(Floats x, Floats n) {
  for (const float part : {0x1.92p1f, 0x1.fb4p-11f, 0x1.444p-23f, 0x1.68p-38f, 0x1.846988p-47f}) x -= n * part;
  return x;
}

/// Within 4e-8 on [-pi/2, pi/2].
Floats sine(Floats v) {
  static constexpr float kSeries[] = {-0x1.555554p-3f, 0x1.111014p-7f, -0x1.9fab62p-13f, 0x1.60ff46p-19f};
  const Floats square = v * v;
  return v + (square * v) * math::horner(square, kSeries);
}

/// e^(ix). The caller's rounding mode must not sway n, so it is found from the truncated quotient and the rest.
[[gnu::always_inline]] inline Points<Floats> onUnitCircle(Floats x) {
  constexpr float R_Pi1 = std::numbers::inv_pi_v<float>;
  const Floats quotient = abs(x * R_Pi1);
  const Ints whole = truncateToInt(quotient), sign = Ints(x) >> 31;
  const Ints rest = Ints(quotient - toFloat(whole));  // a pattern: one more lifts a tie above 1/2
  const Ints n = whole - math::above(rest + (whole & 1), math::bits(0.5f));
  const Floats h = math::orSign(toFloat(whole) + 0.5f, math::signBit(x));
  const Words flip = Words(n) << 31;
  return {math::flipSign(sine(abs(minusMultipleOfPi(x, h))), flip),
          math::flipSign(sine(minusMultipleOfPi(x, toFloat(negatedWhere(sign, n)))), flip)};
}

/// From 2^25 on the reduction leaves the range of the polynomial. Such lanes go to the elementary functions.
Ints hugeLanes(Floats x) { return math::magnitudeAbove(x, math::bits(0x1p25f) - 1); }

[[gnu::noinline]] Points<Floats> onUnitCircleWithHugeLanes(Floats x) {
  Kpl32f phases[4], sines[4], cosines[4];
  store(phases, x);
  j5_kplsSinCos_32f_A21(phases, sines, cosines, 4);
  const Ints huge = hugeLanes(x);
  const Points<Floats> others = onUnitCircle(bitClear(x, huge));
  return {select(huge, load(cosines), others.re), select(huge, load(sines), others.im)};
}

/// Two vectors go side by side, as each is a long chain of operations.
constexpr int kGroup = 8;

[[gnu::always_inline]] inline Points<Pair<Floats>> cartesian(Pair<Floats> magnitude, Pair<Floats> phase) {
  const auto with = [=](auto unitOf) {
    const Points<Floats> low = unitOf(phase.low), high = unitOf(phase.high);
    return Points<Pair<Floats>>{magnitude * Pair{low.re, high.re}, magnitude * Pair{low.im, high.im}};
  };
  if (any(hugeLanes(phase.low) | hugeLanes(phase.high))) [[unlikely]] {
    return with(onUnitCircleWithHugeLanes);
  }
  return with([](Floats x) { return onUnitCircle(x); });
}

/// The caller gets its MXCSR back as it was, but for two flags that end up clear.
void hidingFlags(auto work) {
  const Kpl32u saved = qn_get_ssx();
  outOfLine(work);
  qn_set_ssx(saved & ~(mxcsr::kDenormal | mxcsr::kUnderflow), mxcsr::kFlags);
}

void j5_Plr2Crt_32f_J5(const Kpl32f* pMagn, const Kpl32f* pPhase, Kpl32f* pDstRe, Kpl32f* pDstIm, Count len) {
  hidingFlags([=]() __attribute__((flatten)) {
    Count i = 0;
    for (; i + kGroup <= len; i += kGroup) {
      const auto z = cartesian(loadBlock<kGroup>(pMagn, i), loadBlock<kGroup>(pPhase, i));
      storeBlock<kGroup>(pDstRe + i, z.re);
      storeBlock<kGroup>(pDstIm + i, z.im);
    }
    if (const Count rest = len - i) {
      const auto z = cartesian(loadPartial<kGroup>(pMagn + i, rest), loadPartial<kGroup>(pPhase + i, rest));
      storePartial<kGroup>(pDstRe + i, rest, z.re);
      storePartial<kGroup>(pDstIm + i, rest, z.im);
    }
  });
}

void j5_Plr2Crt_32fc_J5(const Kpl32f* pMagn, const Kpl32f* pPhase, Kpl32fc* pDst, Count len) {
  const auto interleaved = [](Pair<Floats> magnitude, Pair<Floats> phase) {
    const auto z = cartesian(magnitude, phase);
    return each(interleave<Floats>, z.re, z.im);
  };
  hidingFlags([=] { mapGroups<kGroup>(interleaved, 0, len, pDst, pMagn, pPhase); });
}

}  // namespace

KplStatus j5_kplsPolarToCart_32f(const Kpl32f* pSrcMagn, const Kpl32f* pSrcPhase, Kpl32f* pDstRe, Kpl32f* pDstIm,
                                 int len) {
  return checked(j5_Plr2Crt_32f_J5, pSrcMagn, pSrcPhase, pDstRe, pDstIm, Length{len});
}
KplStatus j5_kplsPolarToCart_32fc(const Kpl32f* pSrcMagn, const Kpl32f* pSrcPhase, Kpl32fc* pDst, int len) {
  return checked(j5_Plr2Crt_32fc_J5, pSrcMagn, pSrcPhase, pDst, Length{len});
}

}  // namespace kpl
