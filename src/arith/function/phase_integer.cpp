// Phases of complex 16-bit integers.
#include "j5/arith/phase.h"

#include "arith/function/angle.h"
#include "arith/function/complex_source.h"
#include "core/check.h"
#include "core/convert/rounding.h"
#include "core/copy.h"
#include "core/fp_mode.h"
#include "core/scale.h"
#include "core/simd/groups.h"
#include "math/scalar.h"

namespace kpl {
namespace {

using namespace function;

[[gnu::always_inline]] inline Floats phase(Floats re, Floats im) {
  const Floats angle = angleOfSlope(abs(im) * math::refinedReciprocal(max(abs(re), splat(1.0f))));
  return inQuadrantOf(re, im, select(re == 0, bitAnd(splat(pi_v<float> / 2), im != 0), angle));
}

/// Linear in (x - y) / (x + y): right at the multiples of pi/4, and up to 0.072 off between them. On the imaginary axis
/// it is 2, which no rounding mode changes.
Floats coarsePhase(Floats re, Floats im) {
  constexpr float Coeff_1 = pi_v<float> / 4, Coeff_2 = 3 * Coeff_1;
  const Floats x = abs(re), y = abs(im);
  const Ints left = re < 0;
  const Floats ratio = select(left, y - x, x - y) * math::refinedReciprocal(max(x + y, splat(1.0f)));
  // A compiler would move the minus into the constant, which turns a directed rounding of the product around.
  const Floats angle = select(left, splat(Coeff_2), splat(Coeff_1)) - opaque(Coeff_1 * ratio);
  return math::flipSign(select(re == 0, bitAnd(splat(2.0f), im != 0), angle), math::signBit(im));
}

/// f(re, im) of a block, with the parts as floats.
[[gnu::always_inline]] inline auto onFloats(auto f, auto... z) {
  return onInterleaved([f](Vec<Kpl16s> v) { return f(toFloat(widenedRe(v)), toFloat(widenedIm(v))); }, z...);
}

template <class... S>
void phasesAsFloats(Count len, Kpl32f* pDst, const S*... pSrc) {
  const auto phases = [](auto... z) { return onFloats([](Floats re, Floats im) { return phase(re, im); }, z...); };
  const auto work = [=] { mapSideBySide<4 / sizeof...(S)>(phases, len, pDst, pSrc...); };
  clearingFlags(mxcsr::kInvalid, mxcsr::kInvalid | mxcsr::kUnderflow, work);
}

/// For the factors at which a scaled phase outgrows the 32-bit conversion. Halves round away from zero.
Kpl16s hugelyScaledPhase(Kpl16sc z, float factor) {
  const float scaled = static_cast<float>(j5_kplsAtan2One(z.im, z.re)) * factor;
  return static_cast<Kpl16s>(std::clamp<float>(scaled + (scaled < 0 ? -0.5f : 0.5f), kMin<Kpl16s>, kMax<Kpl16s>));
}

Kpl16sc elementAt(Count i, const Kpl16sc* pSrc) { return loadOne(pSrc + i); }
Kpl16sc elementAt(Count i, const Kpl16s* pRe, const Kpl16s* pIm) { return {loadOne(pRe + i), loadOne(pIm + i)}; }

void roundAngles(auto angle, Count len, Kpl16s* pDst, const auto*... pSrc) {
  const auto op = [angle](auto... z) { return roundInRange<Kpl16s>(onFloats(angle, z...)); };
  mapSideBySide<2>(op, len, pDst, pSrc...);
}

template <class... S>
void coarsePhases(Count len, Kpl16s* pDst, const S*... pSrc) {
  roundAngles([](Floats re, Floats im) { return coarsePhase(re, im); }, len, pDst, pSrc...);
}

template <class... S>
void finePhases(Count len, float factor, Kpl16s* pDst, const S*... pSrc) {
  roundAngles([factor](Floats re, Floats im) { return phase(re, im) * factor; }, len, pDst, pSrc...);
}

template <auto coarse, auto fine, class... S>
KplStatus scaledPhases(int len, int scaleFactor, Kpl16s* pDst, const S*... pSrc) {
  if (const KplStatus error = check(pSrc..., pDst, Length{len})) return error;
  if (scaleFactor > 2) {
    zeroElements(pDst, len);  // pi/8 < 1/2
  } else if (scaleFactor == 0) {
    coarse(len, pDst, pSrc...);
  } else if (scaleFactor >= -28) {
    fine(len, powerOfTwo<float>(-scaleFactor), pDst, pSrc...);
  } else {
    const float factor = powerOfTwo<float>(-std::max(scaleFactor, -32));  // there every phase but 0 has saturated
    for (Count i = 0; i < len; ++i) storeOne(pDst + i, hugelyScaledPhase(elementAt(i, pSrc...), factor));
  }
  return kplStatusOk;
}

constexpr auto j5_Pase_16s32f_B4 = phasesAsFloats<Kpl16s, Kpl16s>;
constexpr auto j5_Pase_16sc32f_B4 = phasesAsFloats<Kpl16sc>;
constexpr auto j5_Pase_16sf0_B4 = coarsePhases<Kpl16s, Kpl16s>;
constexpr auto j5_Pase_16scf0_B4 = coarsePhases<Kpl16sc>;
constexpr auto j5_Pase_16s_B4 = finePhases<Kpl16s, Kpl16s>;
constexpr auto j5_Pase_16sc_B4 = finePhases<Kpl16sc>;

}  // namespace

KplStatus j5_kplsPhase_16s32f(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl32f* pDst, int len) {
  return checked(j5_Pase_16s32f_B4, Length{len}, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsPhase_16sc32f(const Kpl16sc* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_Pase_16sc32f_B4, Length{len}, pDst, pSrc);
}
KplStatus j5_kplsPhase_16s_Sfs(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl16s* pDst, int len, int scaleFactor) {
  return scaledPhases<j5_Pase_16sf0_B4, j5_Pase_16s_B4>(len, scaleFactor, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsPhase_16sc_Sfs(const Kpl16sc* pSrc, Kpl16s* pDst, int len, int scaleFactor) {
  return scaledPhases<j5_Pase_16scf0_B4, j5_Pase_16sc_B4>(len, scaleFactor, pDst, pSrc);
}

}  // namespace kpl
