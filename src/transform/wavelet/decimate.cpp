// The windows of neighbouring outputs lie two samples apart, so four samples times (a, b, a, b) apply two taps to each
// of two outputs. An output in this "pair form" is the sum over the even places of its window plus that over the odd
// ones. A few outputs at the ends of a call are plain running sums instead; which ones is part of the result.
#include "transform/wavelet/decimate.h"

#include "core/copy.h"
#include "core/simd/map.h"
#include "core/simd/transpose.h"
#include "core/specialise.h"

namespace kpl::wavelet {
namespace {

Kpl32f runningSum(const Kpl32f* pWindow, const Kpl32f* pTaps, Count tapsLen) {
  Kpl32f sum = 0;
  for (Count j = 0; j < tapsLen; ++j) sum += loadOne(pWindow + j) * pTaps[tapsLen - 1 - j];
  return sum;
}

/// The even and the odd sums of two outputs in each vector. `samplesAt(i)` reads from place i of the first window.
template <int vectors>
[[gnu::always_inline]] inline auto pairSums(auto samplesAt, const Floats* pTable, Count tapPairs) {
  auto sums = tabulate<vectors>([&](int v) { return samplesAt(4 * v) * pTable[0]; });
  for (Count i = 1; i < tapPairs; ++i) {
    unrolled<vectors>([&](int v) { sums[v] += samplesAt(4 * v + 2 * i) * pTable[i]; });
  }
  return sums;
}

/// Outputs from k on in the pair form, `width` at a time. Returns the first that is left.
template <int width>
[[gnu::always_inline]] inline Count pairForm(const Kpl32f* pWindows, Kpl32f* __restrict pDst, Count k, Count end,
                                             const Floats* __restrict pTable, Count tapPairs) {
  for (; k + width <= end; k += width) {
    const Kpl32f* const pWindow = pWindows + 2 * k;
    if constexpr (width == 1) {
      const auto twoSamples = [=](Count i) { return splat(loadAs<Kpl32fc>(pWindow + i)); };
      const Floats sums = pairSums<1>(twoSamples, pTable, tapPairs)[0];
      storeOne(pDst + k, sums[0] + sums[1]);
    } else {
      auto sums = pairSums<width / 2>([=](Count i) { return load(pWindow + i); }, pTable, tapPairs);
      unrolled<width / 4>([&](int v) {
        Pair four{sums[2 * v], sums[2 * v + 1]};
        store(pDst + k + 4 * v, evenLanes(four) + oddLanes(four));
      });
    }
  }
  return k;
}

void j5_ownsConvDown2_32f_J5(const Kpl32f* pSrc, Kpl32f* pDst, Count len, const Kpl32f* pTaps, Count tapsLen,
                             const Floats* pTable) {
  const Kpl32f* const pWindows = pSrc - (tapsLen - 1);
  const Count head = isAligned(pDst, sizeof(Kpl32f)) ? headLength(pDst, len) : len;
  // The zero that completes an odd filter would meet a sample beyond the last window.
  const bool lastRuns = tapsLen % 2 == 1 || (tapsLen >= 6 && (len - head) % 2 == 1);
  const Count end = std::max(head, len - lastRuns);

  for (Count k = 0; k < head; ++k) storeOne(pDst + k, runningSum(pWindows + 2 * k, pTaps, tapsLen));
  specialise<1, 2>((tapsLen + 1) / 2, [=](auto tapPairs) {
    Count k = pairForm<16>(pWindows, pDst, head, end, pTable, tapPairs);
    k = pairForm<4>(pWindows, pDst, k, end, pTable, tapPairs);
    pairForm<1>(pWindows, pDst, k, end, pTable, tapPairs);
  });
  if (end < len) storeOne(pDst + end, runningSum(pWindows + 2 * end, pTaps, tapsLen));
}

void j5_ownsConvDown2SetFiltTaps_32f(ConvDown2Spec_32f* pSpec, const Kpl32f* pTaps) {
  const Kpl32f* const h = pSpec->pTaps;
  copyElements(pTaps, pSpec->pTaps, pSpec->tapsLen);
  for (Count i = 0, j = pSpec->tapsLen - 1; j >= 0; ++i, j -= 2) {
    pSpec->pTable[i] = splat(Kpl32fc{h[j], j > 0 ? h[j - 1] : 0});
  }
}

}  // namespace

Count j5_ownsConvDown2Init_32f_new(ConvDown2Spec_32f* pSpec, const Kpl32f* pTaps, int tapsLen) {
  const Count bytes = layOutContext(pSpec, tapsLen, roundUp(tapsLen, 2) / 2);
  if (pSpec) j5_ownsConvDown2SetFiltTaps_32f(pSpec, pTaps);
  return bytes;
}

void j5_ownsConvDown2_32f(const ConvDown2Spec_32f* pSpec, const Kpl32f* pSrc, Kpl32f* pDst, Count len) {
  if (pSpec->tapsLen > 1) return j5_ownsConvDown2_32f_J5(pSrc, pDst, len, pSpec->pTaps, pSpec->tapsLen, pSpec->pTable);
  const Kpl32f tap = pSpec->pTaps[0];
  const Count last = len - 1;  // no odd sample follows its own
  map([tap](Pair<Floats> x) { return evenLanes(x) * tap; }, last, pDst, reinterpret_cast<const Kpl32fc*>(pSrc));
  storeOne(pDst + last, loadOne(pSrc + 2 * last) * tap);
}

}  // namespace kpl::wavelet
