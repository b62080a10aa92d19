// The prime-factor method on complex data. The first stage gathers the source into an intermediate array, the middle
// stages work on that in place, and the last one writes the destination.
#pragma once

#include "dft/butterfly/kernels.h"
#include "dft/butterfly/twiddle_layout.h"
#include "dft/spec.h"

namespace kpl::dft {

template <Direction dir, class T>
const ComplexKernels<T>& complexKernels() {
  return *kernelFor<T, dir>(&kComplexForward32f, &kComplexInverse32f, &kComplexForward64f, &kComplexInverse64f);
}

/// Turns blocks into interleaved values, in place.
template <class T>
void interleaveBlocks(T* pData, Count len) {
  for (Count i = 0; i < len; i += kLanes<T>) Interleaved<T>{pData}.storeBlock(i, Blocked<T>{pData}.loadBlock(i));
}
inline constexpr auto j5_ownscDftReord_32fc = interleaveBlocks<Kpl32f>;

/// The stages of one call.
template <class T>
struct ComplexStages {
  const DFTSpec<T>& spec;
  const ComplexKernels<T>& kernels;
  void* pScratch;

  /// Leaves in `out` the spectra that record 0 merges.
  void computeRows(auto src, Interleaved<T> out) const {
    if (spec.goesDepthFirst(0)) return step(1, src, out);
    first(src, out);
    for (int i = spec.factorsMinus2; i > 0; --i) middle(spec.factors[i], out);
  }

  /// Computes one spectrum of the record of `level` in each row of record 0. The rows advance in step because their
  /// inputs are neighbours: a cache line of the source is used up before it can be evicted.
  void step(int level, auto src, Interleaved<T> out) const {
    const DFTFactorRec<T>& record = spec.factors[level];
    const DFTFactorRec<T>& top = spec.factors[0];
    const bool depthFirst = spec.goesDepthFirst(level);
    for (Count k = 0; depthFirst && k < record.radix; ++k) {
      step(level + 1, src + k * record.stride, out + k * record.subLen);
    }
    for (Count row = 0; row < top.radix; ++row, out = out + top.subLen) {
      if (!depthFirst) first(src + row, out);
      for (int i = depthFirst ? level : spec.factorsMinus2; i >= level; --i) middle(spec.factors[i], out);
    }
  }

  template <template <class> class Layout>
  void first(Layout<const T> src, Interleaved<T> out) const {
    const auto kernelOf = [](const auto& ofRadix) {
      if constexpr (std::same_as<Layout<T>, Interleaved<T>>) {
        return ofRadix.first;
      } else {
        return ofRadix.splitFirst;
      }
    };
    const DFTFactorRec<T>& next = spec.factors[spec.factorsMinus2];
    const DFTFactorRec<T>& own = spec.factors[spec.factorsMinus2 + 1];
    if (!isGeneric(own.radix)) {
      return kernelOf(kernels.fixed[own.radix])(src, next.stride, out, next.radix, next.count, spec.primePerm);
    }
    for (Count j = 0; j < next.count; ++j) {
      kernelOf(kernels.generic)(src + spec.primePerm[j], next.stride, out + j * next.groupLength(), own.radix,
                                next.radix, own.radixDirTable, pScratch);
    }
  }

  void middle(const DFTFactorRec<T>& record, Interleaved<T> data) const {
    const auto& [p, M, stride, count, pDir, pTw] = record;
    if (!isGeneric(p)) return kernels.fixed[p].twiddled(data.parts, data.parts, M, count, pTw);
    for (Count g = 0; g < count; ++g, data = data + record.groupLength()) {
      kernels.generic.twiddled(data.parts, data, p, M, pDir, pTw, pScratch);
    }
  }

  void last(const T* pRows, Interleaved<T> dst) const {
    const auto& [p, M, stride, count, pDir, pTw] = spec.factors[0];
    if (!isGeneric(p)) return kernels.fixed[p].twiddled(pRows, dst.parts, M, liesInBlocks<T>(M) ? 0 : 1, pTw);
    kernels.generic.twiddled(pRows, dst, p, M, pDir, pTw, pScratch);
    if (liesInBlocks<T>(M)) byPrecision<T>(j5_ownscDftReord_32fc, interleaveBlocks<Kpl64f>)(dst.parts, Count{p} * M);
  }

  void last(const T* pRows, SplitArrays<T> dst) const {
    const auto& [p, M, stride, count, pDir, pTw] = spec.factors[0];
    if (!isGeneric(p)) return kernels.fixed[p].splitLast(pRows, dst, M, pTw);
    kernels.generic.splitLast(pRows, dst, p, M, pDir, pTw, pScratch);
  }
};

template <Direction dir, template <class> class Layout, class T>
void primeFactor(const DFTSpec<T>& spec, Layout<const T> src, Layout<T> dst, Kpl8u* pWork) {
  Interleaved<T> rows{reinterpret_cast<T*>(pWork)};
  const ComplexStages<T> stages{spec, complexKernels<dir, T>(), alignUp((rows + spec.factors[0].groupLength()).parts)};
  if constexpr (std::same_as<Layout<T>, Interleaved<T>>) {
    if (dst.parts != src.parts) rows = dst;  // one array less in the cache
  }
  stages.computeRows(src, rows);
  stages.last(rows.parts, dst);
}

inline constexpr auto j5_ownscDftFwd_PrimeFact_32fc = primeFactor<kForward, Interleaved, Kpl32f>;
inline constexpr auto j5_ownscDftInv_PrimeFact_32fc = primeFactor<kInverse, Interleaved, Kpl32f>;
inline constexpr auto j5_ownscDftFwd_PrimeFact_64fc = primeFactor<kForward, Interleaved, Kpl64f>;
inline constexpr auto j5_ownscDftInv_PrimeFact_64fc = primeFactor<kInverse, Interleaved, Kpl64f>;
inline constexpr auto j5_ownscrDftFwd_PrimeFact_32f = primeFactor<kForward, SplitArrays, Kpl32f>;
inline constexpr auto j5_ownscrDftInv_PrimeFact_32f = primeFactor<kInverse, SplitArrays, Kpl32f>;
inline constexpr auto j5_ownscrDftFwd_PrimeFact_64f = primeFactor<kForward, SplitArrays, Kpl64f>;
inline constexpr auto j5_ownscrDftInv_PrimeFact_64f = primeFactor<kInverse, SplitArrays, Kpl64f>;

}  // namespace kpl::dft
