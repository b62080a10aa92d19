// Phases of floating-point values, by rational approximations of the arctangent.
#include <functional>

#include "j5/arith/phase.h"

#include "arith/function/angle.h"
#include "arith/function/complex_source.h"
#include "core/check.h"
#include "core/fp_mode.h"
#include "core/simd/groups.h"

namespace kpl {
namespace {

using namespace function;

/// The phase of a point that lies on the imaginary axis or has a part that is not finite.
template <class T>
T specialPhase(T re, T im) {
  using math::isFinite, math::isNan;
  if (isNan(re) || isNan(im)) {
    return sizeof(T) == 4 ? math::magnitude(isNan(re) ? re : im) : std::numeric_limits<T>::quiet_NaN();
  }
  if ((re == 0 && im == 0) || (re == kInfinity<T> && isFinite(im))) return 0;
  constexpr T kThreeQuarters = 3 * pi_v<long double> / 4;
  const T angle = isFinite(re) ? pi_v<T> / 2 : isFinite(im) ? pi_v<T> : re < 0 ? kThreeQuarters : pi_v<T> / 4;
  return math::orSign(angle, math::signBit(im));
}

template <Vector V>
Ints regularLanes(V re, V im) {
  constexpr auto kLimit = kInfinity<Lane<V>>;
  return maskOf(re != 0) & maskOf(abs(re) < kLimit) & maskOf(abs(im) < kLimit);
}

/// phase(re, im) for the regular lanes and `specialPhase` for the others, which `phase` sees as (1, 1).
template <Vector V>
[[gnu::noinline]] V withSpecialLanes(auto phase, V re, V im) {
  const Ints regular = regularLanes(re, im);
  const V one = splat(Lane<V>{1});
  V result = phase(select(regular, re, one), select(regular, im, one));
  for (int k = 0; k < kLanes<Lane<V>>; ++k) {
    if (!as<Signed<sizeof(Lane<V>)>>(regular)[k]) result[k] = specialPhase(re[k], im[k]);
  }
  return result;
}

// ---- Single precision.

/// Towards the end of the range the estimate of a reciprocal underflows, so from here on a group divides.
constexpr float Big_S = 0x1.812f9cp119f;

/// The phases of a group that may have a special lane, a huge or subnormal real part, or a slope that overflows.
[[gnu::noinline]] Floats extremePhases(Floats re, Floats im) {
  const auto phase = [divides = !all(abs(re) < Big_S)](Floats re, Floats im) {
    const Floats x = abs(re), y = abs(im), slope = divides ? y / x : y * math::refinedReciprocal(x);
    const Floats folded = inFirstQuadrant(arctangent(min(x, y) / max(x, y)), y > x);
    return inQuadrantOf(re, im, select((x >= 0x1p-126f) & (slope < kInfinity<float>), angleOfSlope(slope), folded));
  };
  return withSpecialLanes(phase, re, im);
}

/// The phases of one or more groups of four. Several are computed side by side, as each is a long chain of operations.
template <class Block>
Block floatPhases(Block re, Block im) {
  const auto unusual = [](Floats x) { return math::outside(abs(x), math::bits(0x1p-126f), math::bits(Big_S)); };
  if (!anyLane(unusual, re)) [[likely]] {
    const Block slopes = each([](Floats x, Floats y) { return abs(y) * math::refinedReciprocal(abs(x)); }, re, im);
    if (!anyLane([](Floats t) { return math::magnitudeAbove(t, math::bits(kMax<float>)); }, slopes)) [[likely]] {
      return each([](Floats x, Floats y, Floats t) { return inQuadrantOf(x, y, angleOfSlope(t)); }, re, im, slopes);
    }
  }
  return each(extremePhases, re, im);
}

void j5_Pase_32f_B4(Count len, Kpl32f* pDst, const Kpl32f* pSrcRe, const Kpl32f* pSrcIm) {
  const auto phases = [](auto re, auto im) { return floatPhases(re, im); };
  constexpr Kpl32u kFlags = mxcsr::kInvalid | mxcsr::kUnderflow;
  clearingFlags(kFlags, kFlags, [=] {
    const Count tail = mapWholeGroups<16>(phases, 0, len, pDst, pSrcRe, pSrcIm);
    mapGroups<4>(phases, tail, len, pDst, pSrcRe, pSrcIm);
  });
}

// ---- Double precision.

/// atan t = t - t P(t^2) / Q(t^2) to within 3e-15 on [0, 1]. `invert` forms the reciprocal of Q.
template <class Block>
Block doublePhases(auto invert, Block re, Block im) {
  static constexpr double dP[] = {0x1.f115e79e7809dp-51, 0x1.abdee6190cf26p-4, 0x1.7d40247eadf6dp-3,
                                  0x1.ad2a8c3b56d78p-4,  0x1.4b561e9e6dedfp-6, 0x1.ed9bc7558aca5p-11};
  static constexpr double dQ[] = {0x1.40e72c92cdb2bp-2, 0x1.7e35758a9ba65p-1, 0x1.417f6874a7bb6p-1,
                                  0x1.c690d8069649fp-3, 0x1.efac079b6a902p-6, 0x1.16cfe2af6cc35p-10};
  const auto phase = [invert](Doubles re, Doubles im) {
    const Doubles x = abs(re), y = abs(im), t = min(x, y) / max(x, y), z = t * t;
    const Doubles angle = t - (t * math::horner(z, dP)) * invert(math::horner(z, dQ));
    return inQuadrantOf(re, im, inFirstQuadrant(angle, y > x));
  };
  if (all(fold(std::bit_and{}, each(regularLanes<Doubles>, re, im)))) [[likely]] {
    return each(phase, re, im);
  }
  return each([phase](Doubles re, Doubles im) { return withSpecialLanes(phase, re, im); }, re, im);
}

/// Whole groups of four refine an estimate of 1 / Q; the elements after them divide.
template <class... S>
void phasesOfDoubles(Count len, Kpl64f* pDst, const S*... pSrc) {
  const auto refine = [](Doubles q) {
    return math::refinedReciprocal(q, math::refinedReciprocal(q, math::reciprocalEstimate(q)));
  };
  const auto divide = [](Doubles q) { return 1 / q; };
  const auto with = [](auto invert) {
    return [=](auto... z) { return onParts([=](auto re, auto im) { return doublePhases(invert, re, im); }, z...); };
  };
  clearingFlags(mxcsr::kDenormal | mxcsr::kUnderflow, mxcsr::kInvalid | mxcsr::kDenormal | mxcsr::kUnderflow, [=] {
    const Count bulk = mapWholeGroups<8>(with(refine), 0, len, pDst, pSrc...);
    const Count tail = mapBlocks(with(refine), bulk, len / 4 * 4, pDst, pSrc...);
    mapSingly(with(divide), tail, len, pDst, pSrc...);
  });
}

constexpr auto j5_Phase_64f_C4 = phasesOfDoubles<Kpl64f, Kpl64f>;
constexpr auto j5_Phase_64fc_C4 = phasesOfDoubles<Kpl64fc>;

}  // namespace

KplStatus j5_kplsPhase_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDst, int len) {
  return checked(j5_Pase_32f_B4, Length{len}, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsPhase_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDst, int len) {
  return checked(j5_Phase_64f_C4, Length{len}, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsPhase_64fc(const Kpl64fc* pSrc, Kpl64f* pDst, int len) {
  return checked(j5_Phase_64fc_C4, Length{len}, pDst, pSrc);
}

}  // namespace kpl
