// Norms of 16-bit data. They are exact until the result is converted or scaled.
#include "j5/stats/norm.h"
#include "stats/exact_sum.h"
#include "stats/order.h"

namespace kpl {
namespace {

using namespace stats;

/// |x - y|, which needs all 16 bits.
Vec<Kpl16u> distance(Vec<Kpl16s> x, Vec<Kpl16s> y = Vec<Kpl16s>{}) {
  // Wrapping modulo 2^16 leaves the unsigned result exact: 32767 and -32768 give 0x7FFF - 0x8000 =
  // 0xFFFF = 65535. Without y it is the magnitude, 32768 for -32768.
  return as<Kpl16u>(max(x, y)) - as<Kpl16u>(min(x, y));
}

// The range starts from the first element, so len must be at least 1.
Kpl32s j5_ownqn_Norm_Inf_16s32s(Count len, const Kpl16s* pSrc) { return largestMagnitude(pSrc, len); }

Kpl32s j5_ownqn_NormDiff_Inf_16s32s(Count len, const Kpl16s* pSrc1, const Kpl16s* pSrc2) {
  const auto step = [](auto& largest, auto x, auto y) { largest = Largest::keep(distance(x, y), largest); };
  // Zero is a neutral start, as no distance is below it, and the unsigned lanes keep 65535 from
  // turning into -1.
  return extremeLane<Largest>(reduce(step, Vec<Kpl16u>{}, len, pSrc1, pSrc2));
}

/// For one block.
template <class... T>
Kpl32u sumOfDistances(Count len, const T*... pSrc) {
  // Each 32-bit lane of pairs holds two distances, so a step adds at most 131070 to it. The total
  // fits for up to 65537 elements, as 65537 * 65535 = 2^32 - 1; longer input must come in blocks.
  const auto step = [](Vec<Kpl32u>& sum, auto... x) {
    const auto pairs = as<Kpl32u>(distance(x...));
    sum += (pairs & 0xFFFF) + (pairs >> 16);
  };
  return sumLanes(reduce(step, Vec<Kpl32u>{}, len, pSrc...));
}

constexpr auto j5_ownqn_Norm_L1_16s32u = sumOfDistances<Kpl16s>;
constexpr auto j5_ownqn_NormDiff_L1_16s32u = sumOfDistances<Kpl16s, Kpl16s>;

// Block totals are added in 64 bits, where even 2^31 - 1 distances of 65535 stay below 2^47.
template <auto kernel>
constexpr auto inBlocks = [](Count len, auto*... pSrc) { return sumBlocks<Kpl64s>(kernel, len, pSrc...); };

Kpl64s j5_ownqn_Norm_L2_16s64s(Count len, const Kpl16s* pSrc) {
  return exactSum<WideSum>([](auto& sum, auto x) { sum.add(squaredMagnitudes(x)); }, len, pSrc);
}

Kpl64s j5_ownqn_NormDiff_L2_16s64s(Count len, const Kpl16s* pSrc1, const Kpl16s* pSrc2) {
  const auto step = [](WideSum& sum, auto x, auto y) {
    const auto d = distance(x, y);
    // The two halves of each product are put side by side as one 32-bit square: 300 * 300 = 90000
    // comes as 24464 and 1, since 65536 + 24464 = 90000.
    const auto [low, high] = interleave(d * d, productHigh(d, d));
    sum.add(as<Kpl32u>(low));
    sum.add(as<Kpl32u>(high));
  };
  // Even 2^31 - 1 squares of 65535 add up to less than 2^63.
  return exactSum<WideSum>(step, len, pSrc1, pSrc2);
}

/// min(floor(x 2^-scaleFactor), the largest T) for x >= 0.
template <class T>
T floorScaled(std::integral auto x, int scaleFactor) {
  // The right shift rounds down: 7 at factor 1 gives 3. Shifts of 64 or more are undefined, and 63
  // already gives 0.
  if (scaleFactor >= 0) return saturate<T>(Kpl64s{x} >> std::min(scaleFactor, 63));
  // The limit comes before the sign change, as negating the smallest int overflows. A factor of -4
  // turns 3 into 48.
  return saturate<T>(ShiftLeft{-std::max(scaleFactor, -63)}(Kpl64s{x}));
}
template <class T>
T floorScaled(Kpl64f x, int scaleFactor) {
  // The cast drops the fraction but is undefined beyond T, so the limit comes first. kMax<T> must
  // be exact in double, as it is for Kpl32s but not for Kpl64s.
  return static_cast<T>(std::min<Kpl64f>(scaled(x, scaleFactor), kMax<T>));
}

template <class T>
KplStatus scaledNorm(T* pNorm, int scaleFactor, auto kernel, auto... args) {
  // Scaling joins the kernel so that reduceInto checks the arguments before any work and stores
  // just the final value.
  const auto scaledKernel = [=](auto... a) { return floorScaled<T>(kernel(a...), scaleFactor); };
  return reduceInto(pNorm, scaledKernel, args...);
}

}  // namespace

KplStatus j5_kplsNorm_Inf_16s32f(const Kpl16s* pSrc, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, j5_ownqn_Norm_Inf_16s32s, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_Inf_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pNorm, int scaleFactor) {
  return scaledNorm(pNorm, scaleFactor, j5_ownqn_Norm_Inf_16s32s, Length{len}, pSrc);
}

KplStatus j5_kplsNormDiff_Inf_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, j5_ownqn_NormDiff_Inf_16s32s, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_Inf_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32s* pNorm,
                                         int scaleFactor) {
  return scaledNorm(pNorm, scaleFactor, j5_ownqn_NormDiff_Inf_16s32s, Length{len}, pSrc1, pSrc2);
}

KplStatus j5_kplsNorm_L1_16s32f(const Kpl16s* pSrc, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, inBlocks<j5_ownqn_Norm_L1_16s32u>, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_L1_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pNorm, int scaleFactor) {
  // The shift acts on the 64-bit sum before saturation: a sum of 2^32 at factor 2 gives 2^30, not
  // the largest Kpl32s.
  return scaledNorm(pNorm, scaleFactor, inBlocks<j5_ownqn_Norm_L1_16s32u>, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_L1_16s64s_Sfs(const Kpl16s* pSrc, int len, Kpl64s* pNorm, int scaleFactor) {
  return scaledNorm(pNorm, scaleFactor, inBlocks<j5_ownqn_Norm_L1_16s32u>, Length{len}, pSrc);
}

KplStatus j5_kplsNormDiff_L1_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, inBlocks<j5_ownqn_NormDiff_L1_16s32u>, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_L1_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32s* pNorm,
                                        int scaleFactor) {
  return scaledNorm(pNorm, scaleFactor, inBlocks<j5_ownqn_NormDiff_L1_16s32u>, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_L1_16s64s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl64s* pNorm,
                                        int scaleFactor) {
  return scaledNorm(pNorm, scaleFactor, inBlocks<j5_ownqn_NormDiff_L1_16s32u>, Length{len}, pSrc1, pSrc2);
}

KplStatus j5_kplsNorm_L2_16s32f(const Kpl16s* pSrc, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, rootOf<j5_ownqn_Norm_L2_16s64s>, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_L2_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pNorm, int scaleFactor) {
  // The root keeps its fraction until it is scaled: a sum of 10 at factor -1 gives floor(6.32) =
  // 6, not 2 * 3.
  return scaledNorm(pNorm, scaleFactor, rootOf<j5_ownqn_Norm_L2_16s64s>, Length{len}, pSrc);
}

KplStatus j5_kplsNormDiff_L2_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, rootOf<j5_ownqn_NormDiff_L2_16s64s>, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_L2_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32s* pNorm,
                                        int scaleFactor) {
  return scaledNorm(pNorm, scaleFactor, rootOf<j5_ownqn_NormDiff_L2_16s64s>, Length{len}, pSrc1, pSrc2);
}

KplStatus j5_kplsNorm_L2Sqr_16s64s_Sfs(const Kpl16s* pSrc, int len, Kpl64s* pNorm, int scaleFactor) {
  return scaledNorm(pNorm, scaleFactor, j5_ownqn_Norm_L2_16s64s, Length{len}, pSrc);
}

KplStatus j5_kplsNormDiff_L2Sqr_16s64s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl64s* pNorm,
                                           int scaleFactor) {
  return scaledNorm(pNorm, scaleFactor, j5_ownqn_NormDiff_L2_16s64s, Length{len}, pSrc1, pSrc2);
}

}  // namespace kpl
