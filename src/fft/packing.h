// The three layouts of the spectrum of n real samples. The transforms compute in Perm.
//
//     Perm  X[0], X[n/2], Re X[1], Im X[1], ...      Pack  X[0], Re X[1], Im X[1], ..., X[n/2]
//     CCS   X[0], 0, Re X[1], Im X[1], ..., X[n/2], 0
//
// An odd n has no bin X[n/2], so Pack is Perm.
#pragma once

#include "core/copy.h"

namespace kpl::fft {

enum class Spectrum { kPerm, kPack, kCcs };

/// Where the real bin X[n/2] stands.
constexpr Count nyquistPosition(Spectrum layout, Count n) {
  return layout == Spectrum::kPerm ? 1 : layout == Spectrum::kPack ? n - 1 : n;
}

template <Spectrum layout, class T>
void fromPerm(T* data, Count n) {
  if (n % 2 == 1) {
    if (layout == Spectrum::kCcs) moveElements(data + 1, data + 2, n - 1);
  } else if (layout != Spectrum::kPerm) {
    const T nyquist = loadOne(data + 1);
    if (layout == Spectrum::kPack) moveElements(data + 2, data + 1, n - 2);
    if (layout == Spectrum::kCcs) storeOne(data + n + 1, 0);
    storeOne(data + nyquistPosition(layout, n), nyquist);
  }
  if (layout == Spectrum::kCcs) storeOne(data + 1, 0);
}

/// The arrays are the same or disjoint.
template <Spectrum layout, class T>
void toPerm(const T* pSrc, T* pDst, Count n) {
  storeOne(pDst, loadOne(pSrc));
  const T* const pComplexBins = pSrc + (layout == Spectrum::kPack ? 1 : 2);
  if (n % 2 == 1) return moveElements(pComplexBins, pDst + 1, n - 1);
  const T nyquist = loadOne(pSrc + nyquistPosition(layout, n));
  moveElements(pComplexBins, pDst + 2, n - 2);
  storeOne(pDst + 1, nyquist);
}

}  // namespace kpl::fft
