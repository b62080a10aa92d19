// Magnitudes of complex values.
#include "j5/arith/magnitude.h"

#include "arith/function/complex_source.h"
#include "arith/function/integer_root.h"
#include "arith/function/sqrt_real.h"
#include "core/check.h"
#include "core/chunks.h"
#include "core/convert/rounding.h"
#include "core/copy.h"
#include "core/simd/groups.h"
#include "math/elementary.h"

namespace kpl {
namespace {

using namespace function;

/// The sums of a chunk are rooted while they are still in the cache.
void j5_ownkplsMagn_32f(Count len, Kpl32f* pDst, const Kpl32f* pSrcRe, const Kpl32f* pSrcIm) {
  // The destination doubles as the scratch array: it receives the sums of squares, then their
  // roots in place.
  const auto chunk = [=](Count start, int count) {
    j5_kplsPowerSpectr_32f(pSrcRe + start, pSrcIm + start, pDst + start, count);
    j5_ownkplsSqrt_32f(pDst + start, pDst + start, count);
  };
  // A short first chunk brings the destination to a 16-byte boundary. The later ones stay on it,
  // as 1024 floats are 4096 bytes. A destination 4 bytes past a boundary has a head of 3 elements.
  const Count head = headLength(pDst, len);
  if (head) chunk(0, head);
  forEachChunk(1024, len - head, [=](Count start, int count) { chunk(head + start, count); });
}

// The square root instruction handles zero, subnormal and infinite sums itself, so no range check
// or second path is needed here.
void j5_ownkplsMagn_64f(Count len, Kpl64f* pDst, const Kpl64f* pSrcRe, const Kpl64f* pSrcIm) {
  map([](Doubles re, Doubles im) { return sqrt(sumOfSquares(re, im)); }, len, pDst, pSrcRe, pSrcIm);
}

/// Refined roots if all sums of the block are finite and have at least the pattern `smallest`, else exact ones.
template <Kpl32u smallest>
auto rootsOfSums(auto sums) {
  // Refinement would multiply a sum of 0 by an infinite estimate, or an infinite sum by an
  // estimate of 0, and give NaN. One such lane sends the whole block to the exact roots, so the
  // last bit of an element can depend on its neighbours.
  if (anyLane([](Floats s) { return math::outside(s, smallest, math::bits(kInfinity<float>)); }, sums)) [[unlikely]] {
    return each([](Floats s) { return sqrt(s); }, sums);
  }
  return each([](Floats s) { return math::refinedRoot(s); }, sums);
}

// Elements before the boundary and the groups of eight after it differ in one case: a sum of
// exactly 2^-126 is refined in the former but takes the exact root in the latter. Moving the split
// between them can thus change results.
void j5_ownkplsMagn_32fc32f(Count len, Kpl32f* pDst, const Kpl32fc* pSrc) {
  constexpr Kpl32u kSmallestNormal = math::bits(0x1p-126f);
  const auto single = [](Pair<Floats> z) { return rootsOfSums<kSmallestNormal>(sumOfSquares(z)); };
  const auto group = [](Pair<Pair<Floats>> z) { return rootsOfSums<kSmallestNormal + 1>(sumOfSquares(z)); };
  const Count head = headLength(pDst, len);
  mapSingly(single, 0, head, pDst, pSrc);
  mapGroups<8>(group, head, len, pDst, pSrc);
}

// Two parts of -32768 sum to 2^31, one more than a signed 32-bit integer holds, so the sum must be
// converted as unsigned. Sums are whole and finite, which leaves 0 as the only special case, and
// the root for whole numbers covers it.
template <class... S>
void magnitudesAsFloats(Count len, Kpl32f* pDst, const S*... pSrc) {
  const auto root = [](Words sum) { return math::refinedRootOfWhole(floatsOf(sum)); };
  map([root](auto... z) { return each(root, sumOfSquares(z...)); }, len, pDst, pSrc...);
}

// Expects a factor from -14 to 16; `scaledMagnitudes` answers the others before it gets here.
template <class... S>
void roundedMagnitudes(Count len, int scaleFactor, Kpl16s* pDst, const S*... pSrc) {
  const RoundedRoot<Kpl16s> root(scaleFactor);
  mapSideBySide<2>([root](auto... z) { return narrow<Kpl16s>(each(root, sumOfSquares(z...))); }, len, pDst, pSrc...);
}

/// Answers the factors outside the range of `kernel`.
template <auto kernel, class... S>
void scaledMagnitudes(Count len, int scaleFactor, Kpl16s* pDst, const S*... pSrc) {
  // The largest magnitude is sqrt(2^31) = 46341. At factor 17 it scales to 0.35 and rounds to 0,
  // while at 16 it is 0.71 and still gives 1.
  if (scaleFactor > 16) return zeroElements(pDst, len);
  // At factor -15 the smallest nonzero magnitude, 1, becomes 32768 and saturates. Only 0 and the
  // maximum remain as results, so the sum decides without a root.
  if (scaleFactor < -14) {
    return map([](auto... z) { return scaleTo<Kpl16s>(Bound{}, sumOfSquares(z...)); }, len, pDst, pSrc...);
  }
  kernel(len, scaleFactor, pDst, pSrc...);
}

constexpr auto j5_ownkplsMagn_16s32f = magnitudesAsFloats<Kpl16s, Kpl16s>;
constexpr auto j5_ownkplsMagn_16sc32f = magnitudesAsFloats<Kpl16sc>;
constexpr auto j5_ownkplsMagn_16s_Sfs_ASM = roundedMagnitudes<Kpl16s, Kpl16s>;
constexpr auto j5_ownkplsMagn_16sc16s_Sfs_ASM = roundedMagnitudes<Kpl16sc>;
// Separate parts arrive as two Kpl16s arrays, interleaved ones as a single Kpl16sc array; both
// share the templates above. The public functions must use these guarded forms, not the kernels
// they wrap.
constexpr auto j5_ownkplsMagn_16s_Sfs = scaledMagnitudes<j5_ownkplsMagn_16s_Sfs_ASM, Kpl16s, Kpl16s>;
constexpr auto j5_ownkplsMagn_16sc16s_Sfs = scaledMagnitudes<j5_ownkplsMagn_16sc16s_Sfs_ASM, Kpl16sc>;

// The squares are summed as doubles because two parts of -2^31 reach 2^63, beyond a signed 64-bit
// integer. Scaling follows the root, so the factor is 2^-scaleFactor itself and not its square.
// The rounding mode is set once around the whole loop.
void j5_ownkplsMagn_32sc32s_Sfs_ASM(Count len, int scaleFactor, Kpl32s* pDst, const Kpl32sc* pSrc) {
  const auto magnitudes = [scale = Times<Kpl64f>{powerOfTwo<double>(-scaleFactor)}](Pair<Ints> z) {
    return roundLimited<Kpl32s>(each([scale](Doubles sum) { return scale(sqrt(sum)); }, sumOfSquares(toDouble(z))));
  };
  withRounding(mxcsr::kNearest, [=] { map<1>(magnitudes, len, pDst, pSrc); });
}

// The limits follow from the range of magnitudes, up to 2^31 sqrt(2): at factor 33 the largest
// scales to 0.35 and rounds to 0, and at -31 even 1 becomes 2^31 and saturates.
void j5_ownkplsMagn_32sc32s_Sfs(Count len, int scaleFactor, Kpl32s* pDst, const Kpl32sc* pSrc) {
  if (scaleFactor > 32) return zeroElements(pDst, len);
  if (scaleFactor < -30) {
    // The OR of the parts is 0 only if both are. The comparison yields a mask of all ones or
    // zeros, which the AND turns into 2147483647 or 0.
    return map([](Pair<Ints> z) { return ((evenLanes(z) | oddLanes(z)) != 0) & kMax<Kpl32s>; }, len, pDst, pSrc);
  }
  j5_ownkplsMagn_32sc32s_Sfs_ASM(len, scaleFactor, pDst, pSrc);
}

}  // namespace

KplStatus j5_kplsMagnitude_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsMagn_32f, Length{len}, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsMagnitude_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDst, int len) {
  return checked(j5_ownkplsMagn_64f, Length{len}, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsMagnitude_32fc(const Kpl32fc* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsMagn_32fc32f, Length{len}, pDst, pSrc);
}
// The one entry point without a kernel here: the elementary absolute value gets the arguments
// unchecked and its status is returned as it is.
KplStatus j5_kplsMagnitude_64fc(const Kpl64fc* pSrc, Kpl64f* pDst, int len) {
  return j5_kplsAbs_64fc_A50(pSrc, pDst, len);
}
KplStatus j5_kplsMagnitude_16s32f(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsMagn_16s32f, Length{len}, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsMagnitude_16sc32f(const Kpl16sc* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsMagn_16sc32f, Length{len}, pDst, pSrc);
}
KplStatus j5_kplsMagnitude_16s_Sfs(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsMagn_16s_Sfs, Length{len}, scaleFactor, pDst, pSrcRe, pSrcIm);
}
KplStatus j5_kplsMagnitude_16sc_Sfs(const Kpl16sc* pSrc, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsMagn_16sc16s_Sfs, Length{len}, scaleFactor, pDst, pSrc);
}
// A positive factor divides and a negative one multiplies: (3, 4) gives 5 at factor 0 and 10 at
// factor -1.
KplStatus j5_kplsMagnitude_32sc_Sfs(const Kpl32sc* pSrc, Kpl32s* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsMagn_32sc32s_Sfs, Length{len}, scaleFactor, pDst, pSrc);
}

}  // namespace kpl
