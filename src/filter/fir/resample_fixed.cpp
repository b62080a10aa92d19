// Resampling by a fixed ratio: one short dot product for each output.
#include "filter/fir/resample_fixed.h"

#include "core/check.h"
#include "core/simd/reduce.h"
#include "j5/filter/resample.h"

namespace kpl {
namespace {

using namespace fir;

/// The sum of what `addProducts` makes of groups of four samples and taps. A filter has whole groups and perhaps one
/// tap.
template <class Partial, class T>
[[gnu::always_inline]] inline Partial sumGroups(auto addProducts, const T* pWindow, const Kpl32f* pFilter, Count len) {
  auto dealer = dealerOf<4>(addProducts, len, pWindow, pFilter);
  Partial a{}, b{};
  dealer.rounds(a, b, a, b);
  dealer.rounds(a);
  dealer.template once<1>(b);
  return a + b;
}

using WideSums = Pair<Vec<Kpl64f>>;

[[gnu::always_inline]] inline Kpl64f dotInSingle(const Kpl32f* pWindow, const Kpl32f* pFilter, Count len) {
  return sumLanes(sumGroups<Vec<Kpl32f>>([](auto& sum, auto x, auto h) { sum += x * h; }, pWindow, pFilter, len));
}

[[gnu::always_inline]] inline Kpl64f dotInDouble(const Kpl32f* pWindow, const Kpl32f* pFilter, Count len) {
  const auto addProducts = [](WideSums& sum, auto x, auto h) { sum = sum + widen(x) * widen(h); };
  const auto [low, high] = sumGroups<WideSums>(addProducts, pWindow, pFilter, len);
  return sumLanes(low + high);
}

/// The products and the total are rounded to single precision, the sums between them are not.
[[gnu::always_inline]] inline Kpl64f dotOfConverted(const Kpl16s* pWindow, const Kpl32f* pFilter, Count len) {
  const auto addProducts = [](WideSums& sum, auto x, auto h) { sum = sum + widen(toFloat(x).low * h); };
  const auto [low, high] = sumGroups<WideSums>(addProducts, pWindow, pFilter, len);
  return static_cast<Kpl32f>(sumLanes(low + high));
}

/// Exact. The one sum of two products that does not fit 32 bits is 2^31, so they are widened as their negatives.
[[gnu::always_inline]] inline Kpl64s j5_ownDotProd16_16s64s_J5(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Count len) {
  const auto addProducts = [](Vec<Kpl64s>& sum, auto x, auto h) {
    const auto [low, high] = widen(subWrapping(Vec<Kpl32s>{}, multiplyAddPairs(x, h)));
    sum -= low + high;
  };
  return sumLanes(reduce(addProducts, Vec<Kpl64s>{}, len, pSrc1, pSrc2));
}

template <auto dot, class Coef, class T>
[[gnu::flatten]] void resample(FixedResampleSpec spec, const T* pSrc, int len, T* pDst, Kpl32f norm, Kpl64f* pTime,
                               int* pOutlen) {
  const Count phases = spec.outRate, wholeStep = spec.inRate / phases, phaseStep = spec.inRate % phases;
  const Kpl64f scale = Kpl64f{norm} * spec.gain * std::min(1.0, Kpl64f(spec.outRate) / spec.inRate);

  // The first instant is `offset` phases from the sample `origin`, and at most one sample.
  const Count origin = truncated(loadOne(pTime));
  const Kpl64f fraction = loadOne(pTime) - origin;
  const Count offset = floored(phases * fraction + 0.5);
  const Count count = (phases * len - offset + spec.inRate - 1) / spec.inRate;

  Count start = origin + (offset > 0) - (offset == -phases) - spec.halfLen, phase = (offset + phases) % phases;
  for (Count n = 0; n < count; ++n) {
    storeOne(pDst + n, fromDouble<T>(dot(pSrc + start, spec.filter<Coef>(phase), spec.tapsOf(phase)) * scale));
    start += wholeStep + loadOne(spec.pStepTable + phase);
    phase += phaseStep;
    if (phase >= phases) phase -= phases;
  }
  storeOne(pOutlen, count);
  storeOne(pTime, fraction + Kpl64f(phases * origin + count * spec.inRate) / phases);
}

template <auto fast, auto accurate, class T>
KplStatus run(const T* pSrc, int len, T* pDst, Kpl32f norm, Kpl64f* pTime, int* pOutlen, const void* pSpec) {
  if (const KplStatus error = check(pSpec, pSrc, pDst, pOutlen, pTime, Length{len})) return error;
  const auto spec = loadAs<FixedResampleSpec>(pSpec);
  const auto kernel = spec.filterKind == Accuracy::kFast ? resample<fast, T, T> : resample<accurate, Kpl32f, T>;
  kernel(spec, pSrc, len, pDst, norm, pTime, pOutlen);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsResamplePolyphaseFixed_32f(const Kpl32f* pSrc, int len, Kpl32f* pDst, Kpl32f norm, Kpl64f* pTime,
                                            int* pOutlen, const ResamplePolyphaseFixedSpec_32f* pSpec) {
  return run<dotInSingle, dotInDouble>(pSrc, len, pDst, norm, pTime, pOutlen, pSpec);
}
KplStatus j5_kplsResamplePolyphaseFixed_16s(const Kpl16s* pSrc, int len, Kpl16s* pDst, Kpl32f norm, Kpl64f* pTime,
                                            int* pOutlen, const ResamplePolyphaseFixedSpec_16s* pSpec) {
  return run<j5_ownDotProd16_16s64s_J5, dotOfConverted>(pSrc, len, pDst, norm, pTime, pOutlen, pSpec);
}

}  // namespace kpl
