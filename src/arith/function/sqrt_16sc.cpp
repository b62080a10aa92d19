// Scaled principal square roots of complex 16-bit integers: (sqrt((|z| + re) / 2), +-sqrt((|z| - re) / 2)).
#include "j5/arith/root.h"

#include "arith/function/complex_source.h"
#include "arith/function/integer_root.h"
#include "core/check.h"
#include "core/copy.h"
#include "core/in_place.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

using namespace function;

/// Above the first factor every part rounds to 0. At the second, and so below it, every part but 0 saturates.
constexpr int kLargestFactor = 8, kSaturatingFactor = -24;

/// The root of z, from the magnitudes of its parts.
Vec<Kpl16s> assembled(Vec<Kpl16s> z, Ints re, Ints im) {
  return narrow<Kpl16s>(interleave(re, negatedWhere(widenedIm(z) >> 31, im)));
}

/// The conversion reads the one sum 2^31 as its negative.
Pair<Doubles> magnitudes(Vec<Kpl16s> z) {
  return each([](Doubles norm) { return sqrt(abs(norm)); }, toDouble(sumOfSquares(z)));
}

/// Factor 0 needs no doubles, as it rounds the magnitude and the radicands to integers.
void j5_ownkplsSqrt_16sc_ASM_ZR(const Kpl16sc* pSrc, Kpl16sc* pDst, Count len) {
  const auto roots = [](Vec<Kpl16s> z) {
    const auto rootOfHalf = [](Ints x) { return roundToInt(math::refinedRootOfWhole(toFloat((x + 1) >> 1))); };
    const Ints magnitude = RoundedRoot<Kpl16u>(0)(sumOfSquares(z)), re = widenedRe(z);
    return assembled(z, rootOfHalf(magnitude + re), rootOfHalf(magnitude - re));
  };
  map<1>(roots, len, pDst, pSrc);
}

void j5_ownkplsSqrt_16sc_ASM_SF(const Kpl16sc* pSrc, Kpl16sc* pDst, Count len, int scaleFactor) {
  const auto rootOfHalf = [c = powerOfTwo<double>(-1 - 2 * scaleFactor)](Doubles x) { return sqrt(x * c); };
  const auto roots = [rootOfHalf](Vec<Kpl16s> z) {
    const Pair<Doubles> magnitude = magnitudes(z), re = toDouble(widenedRe(z));
    return assembled(z, roundToInt(each(rootOfHalf, magnitude + re)), roundToInt(each(rootOfHalf, magnitude - re)));
  };
  map<1>(roots, len, pDst, pSrc);
}

/// Only the zeros are left to find: a part of the root vanishes where z lies on the real axis, on the other side.
void j5_ownkplsSqrt_16sc_ASM_SF_S(const Kpl16sc* pSrc, Kpl16sc* pDst, Count len) {
  const auto roots = [](Vec<Kpl16s> z) {
    const Ints re = widenedRe(z), offAxis = widenedIm(z) != 0;
    return assembled(z, (offAxis | (re > 0)) & kMax<Kpl32s>, (offAxis | (re < 0)) & kMax<Kpl32s>);
  };
  map(roots, len, pDst, pSrc);
}

void j5_ownkplsSqrt_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, Count len, int scaleFactor) {
  if (scaleFactor == 0) return j5_ownkplsSqrt_16sc_ASM_ZR(pSrc, pDst, len);
  if (scaleFactor > kLargestFactor) return zeroElements(pDst, len);
  if (scaleFactor <= kSaturatingFactor) return j5_ownkplsSqrt_16sc_ASM_SF_S(pSrc, pDst, len);
  j5_ownkplsSqrt_16sc_ASM_SF(pSrc, pDst, len, scaleFactor);
}
constexpr auto j5_ownkplsSqrt_16sc_I = inPlace<j5_ownkplsSqrt_16sc>;

}  // namespace

KplStatus j5_kplsSqrt_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqrt_16sc, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSqrt_16sc_ISfs(Kpl16sc* pSrcDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqrt_16sc_I, pSrcDst, Length{len}, scaleFactor);
}

}  // namespace kpl
