// Squared magnitudes.
#include "j5/arith/magnitude.h"

#include "arith/function/complex_source.h"
#include "arith/function/integer_root.h"
#include "core/check.h"
#include "core/copy.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

using namespace function;

// The pack holds either two pointers to real and imaginary parts or one pointer to complex
// elements, and sumOfSquares takes both forms. The parts 3 and 4 give 25.
template <class T, class... S>
void powers(Count len, T* pDst, const S*... pSrc) {
  map([](auto... z) { return sumOfSquares(z...); }, len, pDst, pSrc...);
}

template <class... S>
void powersAsFloats(Count len, Kpl32f* pDst, const S*... pSrc) {
  // The squares are added as integers and only the sum becomes a float, so nothing is rounded
  // before the conversion. The largest sum, from two parts of -32768, is 2^31.
  map([](auto... z) { return each(floatsOf, sumOfSquares(z...)); }, len, pDst, pSrc...);
}

/// Positive factors truncate.
template <class... S>
void scaledPowers(Count len, int scaleFactor, Kpl16s* pDst, const S*... pSrc) {
  // The limits follow from the sums. 2^31 >> 31 is still 1, while one more bit leaves 0. On the
  // other side 1 << 14 fits 16 signed bits, and 1 << 15 = 32768 does not.
  withScale<31, 14>(scaleFactor, [=]<class Scale>(Scale scale) {
    if constexpr (std::same_as<Scale, Vanish>) {
      zeroElements(pDst, len);
    } else if constexpr (Scale::kRounds) {
      // The shift is done on unsigned lanes, since 2^31 would be negative in a signed one. A sum
      // of 7 at factor 1 gives 3, not 4. Once shifted by a bit or more, every sum fits a signed
      // lane for the narrowing.
      const auto truncate = [scale](Words sum) { return Ints(sum >> scale.bits); };
      map([=](auto... z) { return narrow<Kpl16s>(each(truncate, sumOfSquares(z...))); }, len, pDst, pSrc...);
    } else {
      map([=](auto... z) { return scaleTo<Kpl16s>(scale, sumOfSquares(z...)); }, len, pDst, pSrc...);
    }
  });
}

// Each constant picks one instance for the entry points below. The destination type comes first,
// then one source type for complex input or two for separate parts.
constexpr auto j5_kplsPwrStr_32f_J5 = powers<Kpl32f, Kpl32f, Kpl32f>;
constexpr auto j5_kplsPwrStr_64f_J5 = powers<Kpl64f, Kpl64f, Kpl64f>;
constexpr auto j5_kplsPwrStr_32fc_J5 = powers<Kpl32f, Kpl32fc>;
constexpr auto j5_kplsPwrStr_64fc_J5 = powers<Kpl64f, Kpl64fc>;
constexpr auto j5_kplsPwrStr_16s32f_J5 = powersAsFloats<Kpl16s, Kpl16s>;
constexpr auto j5_kplsPwrStr_16sc32f_J5 = powersAsFloats<Kpl16sc>;
constexpr auto j5_kplsPwrStr_16s_J5 = scaledPowers<Kpl16s, Kpl16s>;
constexpr auto j5_kplsPwrStr_16sc_J5 = scaledPowers<Kpl16sc>;

}  // namespace

KplStatus j5_kplsPowerSpectr_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDst, int len) {
  return checked(j5_kplsPwrStr_32f_J5, Length{len}, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsPowerSpectr_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDst, int len) {
  return checked(j5_kplsPwrStr_64f_J5, Length{len}, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsPowerSpectr_32fc(const Kpl32fc* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_kplsPwrStr_32fc_J5, Length{len}, pDst, pSrc);
}
KplStatus j5_kplsPowerSpectr_64fc(const Kpl64fc* pSrc, Kpl64f* pDst, int len) {
  return checked(j5_kplsPwrStr_64fc_J5, Length{len}, pDst, pSrc);
}
KplStatus j5_kplsPowerSpectr_16s32f(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl32f* pDst, int len) {
  return checked(j5_kplsPwrStr_16s32f_J5, Length{len}, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsPowerSpectr_16sc32f(const Kpl16sc* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_kplsPwrStr_16sc32f_J5, Length{len}, pDst, pSrc);
}
KplStatus j5_kplsPowerSpectr_16s_Sfs(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl16s* pDst, int len,
                                     int scaleFactor) {
  // The length and the factor go ahead of the pointers because the kernel ends in a pack of
  // sources, from which their types and number are deduced.
  return checked(j5_kplsPwrStr_16s_J5, Length{len}, scaleFactor, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsPowerSpectr_16sc_Sfs(const Kpl16sc* pSrc, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(j5_kplsPwrStr_16sc_J5, Length{len}, scaleFactor, pDst, pSrc);
}

}  // namespace kpl
