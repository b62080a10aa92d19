// The first stage of a real transform of odd length, between subsequences of the signal and their spectra.
//
// The spectrum of an odd number of real values takes as many: X_0, Re X_1, Im X_1, Re X_2 and so on.
#pragma once

#include "dft/butterfly/odd.h"
#include "dft/butterfly/subsequences.h"

namespace kpl::dft {

/// One spectrum, from real values that lie `step` apart.
template <class T>
void realTransform(auto radix, const T* pSrc, Count step, T* pDst, Count binStep = 1) {
  realButterfly(
      radix, [&](int n) { return loadOne(pSrc + n * step); }, [&](T head) { storeOne(pDst, head); },
      [&](int m, T re, T im) {
        storeOne(pDst + 2 * m * binStep - 1, re);
        storeOne(pDst + 2 * m * binStep, im);
      });
}

/// The way back. Like `realTransform` it can skip bins, and can work in place.
template <class T>
void realInverseTransform(auto radix, const T* pSrc, T* pDst, Count step, Count binStep = 1) {
  const auto bin = [&](int m) {
    return std::pair{loadOne(pSrc + 2 * m * binStep - 1), loadOne(pSrc + 2 * m * binStep)};
  };
  realInverseButterfly(radix, loadOne(pSrc), bin, [&](int n, T x) { storeOne(pDst + n * step, x); });
}

template <class T, std::size_t n>
Vec<T> gatherLanes(const T* p, std::array<Count, n> places) {
  return tabulateLanes<T>([&](int lane) { return loadOne(p + places[lane]); });
}

template <class T, std::size_t n>
void scatterLanes(T* p, std::array<Count, n> places, Vec<T> v) {
  unrolled<n>([&](int lane) { storeOne(p + places[lane], v[lane]); });
}

/// Forward from the signal to the spectra, inverse from the spectra to the signal. A lane serves a subsequence.
template <int radix, Direction dir, class T>
[[gnu::flatten]] void realFirstStage(const T* pSrc, Count P, T* pDst, Count p, Count count, const DFTPrimePerm* pPerm) {
  const Count step = P * p;
  forEachBatch<kLanes<T>>(P, p, count, pPerm, [&](Batch<kLanes<T>> batch) {
    const auto spectra = tabulate<kLanes<T>>([&](int lane) { return batch.number[lane] * radix; });
    if constexpr (dir == kForward) {
      const auto putBin = [&](int m, Vec<T> re, Vec<T> im) {
        const auto bins = std::bit_cast<std::array<ComplexOf<T>, kLanes<T>>>(interleave(re, im));
        unrolled<kLanes<T>>([&](int lane) { storeAs(pDst + spectra[lane] + 2 * m - 1, bins[lane]); });
      };
      realButterfly(
          FixedRadix<T, radix>{}, [&](int n) { return gatherLanes(pSrc + n * step, batch.start); },
          [&](Vec<T> head) { scatterLanes(pDst, spectra, head); }, putBin);
    } else {
      const auto bin = [&](int m) {
        return std::pair{gatherLanes(pSrc + 2 * m - 1, spectra), gatherLanes(pSrc + 2 * m, spectra)};
      };
      realInverseButterfly(FixedRadix<T, radix>{}, gatherLanes(pSrc, spectra), bin,
                           [&](int n, Vec<T> x) { scatterLanes(pDst + n * step, batch.start, x); });
    }
  });
}

/// X_0 + 2 Re X_1 + ... + 2 Re X_h, the first value of an inverse transform, in eight partial sums as far as they go.
template <class T>
T sumOfSpectrum(const T* pSpectrum, int h) {
  const auto term = [&](int k) { return 2 * loadOne(pSpectrum + 2 * k + 1); };
  T sum = loadOne(pSpectrum);
  std::array<T, 8> partial{sum};
  int k = 0;
  for (; k + 8 <= h; k += 8) unrolled<8>([&](int i) { partial[i] += term(k + i); });
  const auto lane = [&](int i) { return partial[i] + partial[i + 4]; };
  sum = (lane(0) + lane(2)) + (lane(1) + lane(3));
  for (; k < h; ++k) sum += term(k);
  return sum;
}

/// One group of the generic radix n.
template <Direction dir, class T>
[[gnu::flatten]] void genericRealFirstStage(const T* pSrc, Count P, T* pDst, int n, Count p, const DFTDirTable<T>* pDir,
                                            void* pWork) {
  const GenericRadix<T, Summation::kHeadFirst> radix{n, pDir, pWork};
  for (Count r = 0; r < p; ++r) {
    if constexpr (dir == kForward) {
      realTransform(radix, pSrc + r * P, P * p, pDst + r * n);
    } else {
      realInverseTransform(radix, pSrc + r * n, pDst + r * P, P * p);
      storeOne(pDst + r * P, sumOfSpectrum(pSrc + r * n, n / 2));  // this stage has an order of its own for x_0
    }
  }
}

}  // namespace kpl::dft
