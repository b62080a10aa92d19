// Subtracting an offset and dividing by a constant.
#include "j5/stats/normalize.h"

#include "core/check.h"
#include "core/fp_mode.h"
#include "core/scale.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

template <class T>
void normalize(const T* pSrc, T* pDst, Count len, T vSub, PartOf<T> vDiv) {
  // Multiplying by the reciprocal rounds more than once, so a quotient can differ from a true
  // division in its last bits. For complex T the divisor is real and scales both parts alike.
  const auto offset = splat(vSub), reciprocal = splat(1 / vDiv);
  map<4>([=](Vec<T> x) { return (x - offset) * reciprocal; }, len, pDst, pSrc);
}

template <class T>
void normalizeScaled(const T* pSrc, T* pDst, Count len, T vSub, int vDiv, Kpl32f scale) {
  // The conversion turns all that is too large into -2^31, which is right only for negative values.
  constexpr Kpl32f kLargestConvertible = 2147483520.0f;
  const Kpl32f reciprocal = 1 / static_cast<Kpl32f>(vDiv);
  const auto quotient = [=](Vec<Kpl32s> difference) {
    // The cap matters for large positive quotients alone: 40000 / 1 * 2^20 is about 4.2 * 10^10
    // and becomes 2147483520, which keeps its sign for the narrowing.
    return roundToInt(min(toFloat(difference) * reciprocal * scale, splat(kLargestConvertible)));
  };
  const auto offset = widen(splat(vSub));
  // The difference can need 17 bits, as in 32767 - (-32768) = 65535, so both operands are widened
  // first. A complex offset alternates its parts like the data, which lets one lambda serve both.
  map<1>([=](Vec<T> x) { return narrow<Kpl16s>(each(quotient, widen(x) - offset)); }, len, pDst, pSrc);
}

constexpr auto j5_kplsNrmlz_32f_J5 = normalize<Kpl32f>;
constexpr auto j5_kplsNrmlz_32fc_J5 = normalize<Kpl32fc>;
constexpr auto j5_kplsNrmlz_64f_J5 = normalize<Kpl64f>;
constexpr auto j5_kplsNrmlz_64fc_J5 = normalize<Kpl64fc>;
constexpr auto j5_kplsNrmlz_16s_J5 = normalizeScaled<Kpl16s>;
constexpr auto j5_kplsNrmlz_16sc_J5 = normalizeScaled<Kpl16sc>;

template <class T>
KplStatus floatingForm(auto kernel, const T* pSrc, T* pDst, int len, T vSub, PartOf<T> vDiv) {
  // Zero and any subnormal divisor, of either sign, count as zero: 1 / 10^-39 would overflow in
  // single precision. A NaN compares false and is not reported here.
  const bool tiny = abs(splat(vDiv))[0] < std::numeric_limits<PartOf<T>>::min();
  return checkedUnless(tiny ? kplStatusDivideByZero : kplStatusOk, kernel, pSrc, pDst, Length{len}, vSub, vDiv);
}

template <class T>
KplStatus scaledForm(auto kernel, const T* pSrc, T* pDst, int len, T vSub, int vDiv, int scaleFactor) {
  if (const KplStatus error = check(pSrc, pDst, Length{len})) return error;
  // Argument errors win over a zero divisor, which must be caught before the kernel forms 1 /
  // vDiv. Negative divisors are allowed.
  if (vDiv == 0) return kplStatusDivideByZero;
  // The limits keep the multiplier finite: 2^128 is beyond single precision, and infinity times a
  // difference of 0 would be a NaN.
  const Kpl32f scale = multiplierOf<Kpl32f>(scaleFactor, -127, 127);
  // The caller's flags come back as they were, but for the invalid-operation flag.
  qn_set_ssx(0, mxcsr::kInvalid);
  // Out-of-range conversions raise the invalid-operation flag and rounding the inexact one, so the
  // kernel runs under the guard.
  MxcsrGuard(0, 0, mxcsr::kFlags).run([=] { kernel(pSrc, pDst, len, vSub, vDiv, scale); });
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsNormalize_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f vSub, Kpl32f vDiv) {
  return floatingForm(j5_kplsNrmlz_32f_J5, pSrc, pDst, len, vSub, vDiv);
}
KplStatus j5_kplsNormalize_32f_I(Kpl32f* pSrcDst, int len, Kpl32f vSub, Kpl32f vDiv) {
  // Each result depends on the element at the same index alone, so source and destination can be
  // one array.
  return j5_kplsNormalize_32f(pSrcDst, pSrcDst, len, vSub, vDiv);
}
KplStatus j5_kplsNormalize_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f vSub, Kpl64f vDiv) {
  return floatingForm(j5_kplsNrmlz_64f_J5, pSrc, pDst, len, vSub, vDiv);
}
KplStatus j5_kplsNormalize_64f_I(Kpl64f* pSrcDst, int len, Kpl64f vSub, Kpl64f vDiv) {
  return j5_kplsNormalize_64f(pSrcDst, pSrcDst, len, vSub, vDiv);
}
KplStatus j5_kplsNormalize_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32fc vSub, Kpl32f vDiv) {
  // Here len counts complex elements: 5+3i less 1+1i, divided by 2, gives 2+1i.
  return floatingForm(j5_kplsNrmlz_32fc_J5, pSrc, pDst, len, vSub, vDiv);
}
KplStatus j5_kplsNormalize_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32fc vSub, Kpl32f vDiv) {
  return j5_kplsNormalize_32fc(pSrcDst, pSrcDst, len, vSub, vDiv);
}
KplStatus j5_kplsNormalize_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64fc vSub, Kpl64f vDiv) {
  return floatingForm(j5_kplsNrmlz_64fc_J5, pSrc, pDst, len, vSub, vDiv);
}
KplStatus j5_kplsNormalize_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64fc vSub, Kpl64f vDiv) {
  return j5_kplsNormalize_64fc(pSrcDst, pSrcDst, len, vSub, vDiv);
}
KplStatus j5_kplsNormalize_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s vSub, int vDiv, int scaleFactor) {
  // With vSub 10, vDiv 4 and scaleFactor 1, an element of 100 gives 90 / 4 / 2 = 11.25, which
  // rounds to 11 in the nearest mode.
  return scaledForm(j5_kplsNrmlz_16s_J5, pSrc, pDst, len, vSub, vDiv, scaleFactor);
}
KplStatus j5_kplsNormalize_16s_ISfs(Kpl16s* pSrcDst, int len, Kpl16s vSub, int vDiv, int scaleFactor) {
  return j5_kplsNormalize_16s_Sfs(pSrcDst, pSrcDst, len, vSub, vDiv, scaleFactor);
}
KplStatus j5_kplsNormalize_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16sc vSub, int vDiv,
                                    int scaleFactor) {
  return scaledForm(j5_kplsNrmlz_16sc_J5, pSrc, pDst, len, vSub, vDiv, scaleFactor);
}
KplStatus j5_kplsNormalize_16sc_ISfs(Kpl16sc* pSrcDst, int len, Kpl16sc vSub, int vDiv, int scaleFactor) {
  return j5_kplsNormalize_16sc_Sfs(pSrcDst, pSrcDst, len, vSub, vDiv, scaleFactor);
}

}  // namespace kpl
