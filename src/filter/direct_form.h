// The sliding dot product behind every direct filter, convolution and correlation:
//
//     pDst[i] = sum of tapAt(j) pSrc[i + j] over j < tapsLen
//
// The lanes of a vector are neighbouring outputs, so one broadcast tap serves all the vectors that the registers hold.
// An output receives its own products and no others, in the order of j, wherever it lies in the call.
#pragma once

#include "core/simd/block.h"
#include "core/simd/complex.h"
#include "core/simd/transpose.h"

namespace kpl::filter {

/// A vector of sums of samples, real or complex, times real taps.
template <class Tap>
struct TapSums {
  static constexpr int kMostVectors = 12;
  Vec<Tap> sum;

  void add(Vec<Tap> samples, Tap tap) { sum += samples * tap; }
  Vec<Tap> total() const { return sum; }
};

/// With complex taps, the products with their two parts stay apart until the end, which keeps shuffles out of the loop.
template <Complex Tap>
struct TapSums<Tap> {
  static constexpr int kMostVectors = 6;
  Vec<Tap> byReal, byImaginary;

  void add(Vec<Tap> samples, Tap tap) {
    byReal += samples * tap.re;
    byImaginary += samples * tap.im;
  }
  Vec<Tap> total() const { return subtractAdd(byReal, swapPairs(byImaginary)); }
};

/// The sums of tapAt(j) samplesAt(j, v) over j, for each v < vectors.
template <int vectors>
[[gnu::always_inline]] inline auto windowSums(auto tapAt, Count tapsLen, auto samplesAt) {
  std::array<TapSums<decltype(tapAt(0))>, vectors> sums{};
#pragma GCC unroll 1
  for (Count j = 0; j < tapsLen; ++j) {
    const auto tap = tapAt(j);
    unrolled<vectors>([&](int v) { sums[v].add(samplesAt(j, v), tap); });
  }
  return tabulate<vectors>([&](int v) { return sums[v].total(); });
}

/// Works in the widest blocks that `len` allows; the last one lies flush with the end and repeats some outputs.
template <int vectors, class T>
void directFormInBlocks(auto tapAt, Count tapsLen, const T* pSrc, T* pDst, Count len) {
  constexpr int n = kLanes<T>, width = vectors * n;
  if constexpr (vectors == 0) {
    for (Count i = 0; i < len; ++i) {
      storeSingle(pDst + i, windowSums<1>(tapAt, tapsLen, [=](Count j, int) { return loadSingle<n>(pSrc, i + j); })[0]);
    }
  } else if (len < width) {
    directFormInBlocks<vectors / 2>(tapAt, tapsLen, pSrc, pDst, len);
  } else {
    for (Count next = 0; next < len; next += width) {
      const Count i = std::min(next, len - width);
      const auto sums = windowSums<vectors>(tapAt, tapsLen, [=](Count j, int v) { return load(pSrc + i + j + v * n); });
      unrolled<vectors>([&](int v) { store(pDst + i + v * n, sums[v]); });
    }
  }
}

/// `tapAt` may read its array backwards or conjugate it. The destination must overlap neither the taps nor the source.
template <class T>
void directForm(auto tapAt, Count tapsLen, const T* pSrc, T* pDst, Count len) {
  directFormInBlocks<TapSums<decltype(tapAt(0))>::kMostVectors>(tapAt, tapsLen, pSrc, pDst, len);
}

}  // namespace kpl::filter
