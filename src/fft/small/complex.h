// Straight-line complex transforms of 1 to 32 points, for interleaved and for split data. A kernel takes its scale
// factor, if it has one, as the last argument. All work in place.
#pragma once

#include "fft/layout.h"
#include "fft/small/packed.h"

namespace kpl::fft {

template <class T, int n, Direction dir, class... Scale>
[[gnu::flatten]] void smallInterleaved(const ComplexOf<T>* pSrc, ComplexOf<T>* pDst, Scale... scale) {
  Interleaved<const T> src = interleaved(pSrc);
  Interleaved<T> dst = interleaved(pDst);
  if constexpr (n >= 8) {
    packedTransform<n, dir>(src, dst, scale...);
  } else if constexpr (Packed<T>::kCount == 1) {
    auto y = dft<n, dir>([&](int i) { return src.loadPacked(i); });
    unrolled<n>([&](int k) { dst.storePacked(k, scaled(y[k], scale...)); });
  } else {
    auto y = dft<n, dir>([&](int i) { return Packed<T>{loadLow(src.parts + 2 * i)}; });
    unrolled<n>([&](int k) { storeLow(dst.parts + 2 * k, scaled(y[k], scale...).parts); });
  }
}

/// 16 or 32 single points, four to a vector: a radix-4 step of decimation in frequency, a transposition, and four
/// transforms of n / 4 points side by side.
template <int n>
[[gnu::always_inline]] inline void blockTransform(SplitArrays<const Kpl32f> src, SplitArrays<Kpl32f> dst,
                                                  auto... scale) {
  auto z = tabulate<n / 16>([&](auto part) {
    constexpr int j = 4 * part;
    auto y = dft4<kForward>([&](int m) { return src.loadBlock(j + m * n / 4); });
    unrolled<3>([&](auto i) { y[i + 1] = twiddle<kForward>(y[i + 1], kRoots<Kpl32f, n, i + 1, j>); });
    return transposeBlocks<Kpl32f>([&](int k) { return y[k]; });
  });
  auto bins = dft<n / 4, kForward, NearestRotation<Kpl32f>>([&](int j) { return z[j / 4][j % 4]; });
  unrolled<n / 4>([&](int k) { dst.storeBlock(4 * k, scaled(bins[k], scale...)); });
}

template <class T, int n, class... Scale>
[[gnu::flatten]] void smallSplit(const T* pSrcRe, const T* pSrcIm, T* pDstRe, T* pDstIm, Scale... scale) {
  SplitArrays<const T> src{pSrcRe, pSrcIm};
  SplitArrays<T> dst{pDstRe, pDstIm};
  if constexpr (n <= 4) {
    auto y = dft<n, kForward>([&](int i) { return Split<T>{loadOne(pSrcRe + i), loadOne(pSrcIm + i)}; }, scale...);
    unrolled<n>([&](int k) {
      storeOne(pDstRe + k, y[k].re);
      storeOne(pDstIm + k, y[k].im);
    });
  } else if constexpr (kLanes<T> == 4 && n >= 16) {
    blockTransform<n>(src, dst, scale...);
  } else {
    packedTransform<n, kForward>(src, dst, scale...);
  }
}

template <class T, int n, class... Scale>
void smallSplitInverse(const T* pSrcRe, const T* pSrcIm, T* pDstRe, T* pDstIm, Scale... scale) {
  smallSplit<T, n>(pSrcIm, pSrcRe, pDstIm, pDstRe, scale...);
}

}  // namespace kpl::fft
