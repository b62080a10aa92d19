// The prime-factor method on real data of odd length. Every intermediate result is the spectrum of a real subsequence,
// so it takes half the work of a complex transform. The inverse runs the same stages in the opposite order.
//
// No real stage works in place. A sub-transform of n values has 2n at the start of its part of the work buffer, between
// whose halves its stages alternate. One that goes depth first keeps the first half and lends the other to its rows.
#pragma once

#include "dft/butterfly/kernels.h"
#include "dft/butterfly/twiddle_layout.h"
#include "dft/spec.h"

namespace kpl::dft {

/// The stages of one call.
template <Direction dir, class T>
struct RealStages {
  const DFTSpec<T>& spec;
  const RealKernels<T>& kernels;
  void* pScratch;

  /// From the signal to the spectrum of the record of `level`.
  void analyse(int level, const T* pSignal, T* pSpectrum, T* pArea) const {
    const DFTFactorRec<T>& record = spec.factors[level];
    if (spec.goesDepthFirst(level)) {
      for (Count k = 0; k < record.radix; ++k) {
        analyse(level + 1, pSignal + k * record.stride, pArea + k * record.subLen, pArea + record.groupLength());
      }
    } else {
      const auto rowsOf = [&](int i) { return pArea + (i - level) % 2 * record.groupLength(); };
      first(pSignal, rowsOf(spec.factorsMinus2));
      for (int i = spec.factorsMinus2; i > level; --i) twiddled(spec.factors[i], rowsOf(i), rowsOf(i - 1));
    }
    twiddled(record, pArea, pSpectrum);
  }

  /// From the spectrum of the record of `level` to the signal.
  void synthesise(int level, const T* pSpectrum, T* pSignal, T* pArea) const {
    const DFTFactorRec<T>& record = spec.factors[level];
    twiddled(record, pSpectrum, pArea);
    if (spec.goesDepthFirst(level)) {
      for (Count k = 0; k < record.radix; ++k) {
        synthesise(level + 1, pArea + k * record.subLen, pSignal + k * record.stride, pArea + record.groupLength());
      }
    } else {
      const auto rowsOf = [&](int i) { return pArea + (i - level) % 2 * record.groupLength(); };
      for (int i = level + 1; i <= spec.factorsMinus2; ++i) twiddled(spec.factors[i], rowsOf(i - 1), rowsOf(i));
      first(rowsOf(spec.factorsMinus2), pSignal);
    }
  }

  void first(const T* pSrc, T* pDst) const {
    const DFTFactorRec<T>& next = spec.factors[spec.factorsMinus2];
    const DFTFactorRec<T>& own = spec.factors[spec.factorsMinus2 + 1];
    if (!isGeneric(own.radix)) {
      return kernels.fixed[own.radix / 2].first(pSrc, next.stride, pDst, next.radix, next.count, spec.primePerm);
    }
    for (Count j = 0; j < next.count; ++j) {
      const Count inSignal = spec.primePerm[j], inSpectra = j * next.groupLength();
      const auto [from, to] = dir == kForward ? std::pair{inSignal, inSpectra} : std::pair{inSpectra, inSignal};
      kernels.generic.first(pSrc + from, next.stride, pDst + to, own.radix, next.radix, own.radixDirTable, pScratch);
    }
  }

  void twiddled(const DFTFactorRec<T>& record, const T* pSrc, T* pDst) const {
    const auto& [p, M, stride, count, pDir, pTw] = record;
    if (!isGeneric(p)) return kernels.fixed[p / 2].twiddled(pSrc, pDst, M, count, pTw);
    for (Count g = 0; g < count; ++g) {
      kernels.generic.twiddled(pSrc + g * p * M, pDst + g * p * M, p, M, pDir, pTw, pScratch);
    }
  }
};

template <Direction dir, class T>
void realPrimeFactor(const DFTSpec<T>& spec, const T* pSrc, T* pDst, Kpl8u* pWork) {
  T* const pArea = reinterpret_cast<T*>(pWork);
  const RealKernels<T>* const pKernels =
      kernelFor<T, dir>(&kRealForward32f, &kRealInverse32f, &kRealForward64f, &kRealInverse64f);
  const RealStages<dir, T> stages{spec, *pKernels, alignUp(pArea + 2 * Count{spec.len})};
  if constexpr (dir == kForward) {
    stages.analyse(0, pSrc, pDst, pArea);
  } else {
    stages.synthesise(0, pSrc, pDst, pArea);
  }
}

inline constexpr auto j5_ownsrDftFwd_PrimeFact_32f = realPrimeFactor<kForward, Kpl32f>;
inline constexpr auto j5_ownsrDftInv_PrimeFact_32f = realPrimeFactor<kInverse, Kpl32f>;
inline constexpr auto j5_ownsrDftFwd_PrimeFact_64f = realPrimeFactor<kForward, Kpl64f>;
inline constexpr auto j5_ownsrDftInv_PrimeFact_64f = realPrimeFactor<kInverse, Kpl64f>;

}  // namespace kpl::dft
