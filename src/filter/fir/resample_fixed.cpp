// Resampling by a fixed ratio: one short dot product for each output.
#include "filter/fir/resample_fixed.h"

#include "core/check.h"
#include "core/simd/reduce.h"
#include "core/simd/transpose.h"
#include "j5/filter/resample.h"

namespace kpl {
namespace {

using namespace fir;

template <class T, std::size_t ways>
using Windows = std::array<const T*, ways>;

/// Deals one filter and several windows to an array of partial sums, one for each window.
template <int width, class T, std::size_t ways>
[[gnu::always_inline]] inline auto filterDealer(auto addProducts, Windows<T, ways> windows, auto* pFilter, Count len) {
  const auto step = [=](auto& sums, auto taps, auto... samples) {
    auto* pSum = sums.data();
    (addProducts(*pSum++, samples, taps), ...);
  };
  return std::apply([&](auto... pWindow) { return dealerOf<width>(step, len, pFilter, pWindow...); }, windows);
}

/// For each window, the `total` of what `addProducts` makes of groups of four samples and taps. A filter has whole
/// groups and perhaps one more tap.
template <class Partial, class T, std::size_t ways>
[[gnu::always_inline]] inline auto sumGroups(auto addProducts, auto total, Windows<T, ways> windows,
                                             const Kpl32f* pFilter, Count len) {
  auto dealer = filterDealer<4>(addProducts, windows, pFilter, len);
  std::array<Partial, ways> a{}, b{};
  dealer.rounds(a, b, a, b);
  dealer.rounds(a);
  dealer.template once<1>(b);
  return tabulate<ways>([&](int j) { return total(a[j] + b[j]); });
}

using WideSums = Pair<Vec<Kpl64f>>;

constexpr auto dotsInSingle = [](auto windows, const Kpl32f* pFilter, Count len) {
  const auto addProducts = [](Vec<Kpl32f>& sum, auto x, auto h) { sum += x * h; };
  return sumGroups<Vec<Kpl32f>>(
      addProducts, [](auto sums) { return sumLanes(sums); }, windows, pFilter, len);
};

constexpr auto dotsInDouble = [](auto windows, const Kpl32f* pFilter, Count len) {
  const auto addProducts = [](WideSums& sum, auto x, auto h) { sum = sum + widen(x) * widen(h); };
  const auto total = [](WideSums sums) { return sumLanes(sums.low + sums.high); };
  return sumGroups<WideSums>(addProducts, total, windows, pFilter, len);
};

/// The products and the total are rounded to single precision, the sums between them are not.
constexpr auto dotsOfConverted = [](auto windows, const Kpl32f* pFilter, Count len) {
  const auto addProducts = [](WideSums& sum, auto x, auto h) { sum = sum + widen(toFloat(x).low * h); };
  const auto total = [](WideSums sums) -> Kpl32f { return sumLanes(sums.low + sums.high); };
  return sumGroups<WideSums>(addProducts, total, windows, pFilter, len);
};

/// Exact. The one sum of two products that does not fit 32 bits is 2^31, so they are widened as their negatives.
constexpr auto j5_ownDotProd16_16s64s_J5 = []<std::size_t ways>(Windows<Kpl16s, ways> windows, const Kpl16s* pFilter,
                                                                Count len) {
  const auto addProducts = [](Vec<Kpl64s>& sum, auto x, auto h) {
    const auto [low, high] = widen(subWrapping(Vec<Kpl32s>{}, multiplyAddPairs(x, h)));
    sum -= low + high;
  };
  std::array<Vec<Kpl64s>, ways> sums{};
  auto dealer = filterDealer<8>(addProducts, windows, pFilter, len);
  dealer.rounds(sums, sums);
  dealer.rest(sums);
  return tabulate<ways>([&](int j) { return sumLanes(sums[j]); });
};

/// A period of outRate outputs passes through all phases and moves the window on by inRate samples. So `mostWays`
/// periods can run side by side and share the loads of each filter; an output has the same bits either way.
template <auto dots, int mostWays, class Coef, class T>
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
  const auto runSideBySide = [&]<int ways>(Count from, Count to) {
    for (Count n = from; n < to; ++n) {
      const auto windows = tabulate<ways>([&](Count j) { return pSrc + (start + j * spec.inRate); });
      const auto sums = dots(windows, spec.filter<Coef>(phase), spec.tapsOf(phase));
      unrolled<ways>([&](int j) { storeOne(pDst + n + j * phases, fromDouble<T>(sums[j] * scale)); });
      start += wholeStep + loadOne(spec.pStepTable + phase);
      phase += phaseStep;
      if (phase >= phases) phase -= phases;
    }
  };
  // Outputs that replace the input must come in order.
  const bool inPlace = overlap(pSrc + start, len + spec.tapsOf(0), pDst, count);
  Count done = 0;
  for (; !inPlace && done + mostWays * phases <= count; done += mostWays * phases) {
    runSideBySide.template operator()<mostWays>(done, done + phases);
    start += (mostWays - 1) * Count{spec.inRate};
  }
  runSideBySide.template operator()<1>(done, count);
  storeOne(pOutlen, count);
  storeOne(pTime, fraction + Kpl64f(phases * origin + count * spec.inRate) / phases);
}

template <auto fast, auto accurate, class T>
KplStatus run(const T* pSrc, int len, T* pDst, Kpl32f norm, Kpl64f* pTime, int* pOutlen, const void* pSpec) {
  if (const KplStatus error = check(pSpec, pSrc, pDst, pOutlen, pTime, Length{len})) return error;
  if (!isAddressable(loadOne(pTime), len)) return kplStatusBadArgument;
  const auto spec = loadAs<FixedResampleSpec>(pSpec);
  const auto kernel = spec.filterKind == Accuracy::kFast ? resample<fast, 4, T, T> : resample<accurate, 2, Kpl32f, T>;
  kernel(spec, pSrc, len, pDst, norm, pTime, pOutlen);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsResamplePolyphaseFixed_32f(const Kpl32f* pSrc, int len, Kpl32f* pDst, Kpl32f norm, Kpl64f* pTime,
                                            int* pOutlen, const ResamplePolyphaseFixedSpec_32f* pSpec) {
  return run<dotsInSingle, dotsInDouble>(pSrc, len, pDst, norm, pTime, pOutlen, pSpec);
}
KplStatus j5_kplsResamplePolyphaseFixed_16s(const Kpl16s* pSrc, int len, Kpl16s* pDst, Kpl32f norm, Kpl64f* pTime,
                                            int* pOutlen, const ResamplePolyphaseFixedSpec_16s* pSpec) {
  return run<j5_ownDotProd16_16s64s_J5, dotsOfConverted>(pSrc, len, pDst, norm, pTime, pOutlen, pSpec);
}

}  // namespace kpl
