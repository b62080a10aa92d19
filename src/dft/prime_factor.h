// The prime-factor method on complex data. The first stage gathers the source into an intermediate array, the middle
// stages work on that in place, and the last one writes the destination.
#pragma once

#include <algorithm>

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

/// The bytes of the first-level data cache.
inline constexpr Count kFirstLevelCache = 32 * 1024;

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
  ///
  /// In a large signal, the first stage under the first spectrum of record 1 also does the work of its siblings, whose
  /// inputs fill the rest of the cache lines (`siblings` is then the radix of record 1, and 0 under the others). Its
  /// results wait in place until the siblings' later stages come.
  void step(int level, auto src, Interleaved<T> out, Count siblings = 1) const {
    const DFTFactorRec<T>& record = spec.factors[level];
    const DFTFactorRec<T>& top = spec.factors[0];
    const bool depthFirst = spec.goesDepthFirst(level);
    for (Count k = 0; depthFirst && k < record.radix; ++k) {
      step(level + 1, src + k * record.stride, out + k * record.subLen, siblingsUnder(level, k, siblings));
    }
    const bool byGroups = !depthFirst && gathersWidely();
    if (byGroups && siblings > 0) first(src, out, top.radix, siblings);
    for (Count row = 0; row < top.radix; ++row, out = out + top.subLen) {
      if (!depthFirst && !byGroups) first(src + row, out);
      for (int i = depthFirst ? level : spec.factorsMinus2; i >= level; --i) middle(spec.factors[i], out);
    }
  }

  /// The `siblings` of the step under spectrum k of `level`: below record 1 they are passed on; under record 1 the
  /// first spectrum takes all of them in a large signal, and the others none.
  Count siblingsUnder(int level, Count k, Count siblings) const {
    if (level > 1) return siblings;
    if (!gathersWidely()) return 1;
    return k == 0 ? spec.factors[level].radix : 0;
  }

  /// Whether the first stage reads a signal larger than the first-level cache.
  bool gathersWidely() const { return spec.factors[0].groupLength() * kSizeOf<ComplexOf<T>> > kFirstLevelCache; }

  /// The first stage of `rows` rows of record 0, for `siblings` spectra of record 1. Several rows come only from a
  /// signal larger than the first-level cache. Their inputs are neighbours, but those of one row lie far apart, at
  /// places that share few cache sets, so the rows take each group in turn while its cache lines are at hand.
  template <template <class> class Layout>
  void first(Layout<const T> src, Interleaved<T> out, Count rows = 1, Count siblings = 1) const {
    const auto kernelOf = [](const auto& ofRadix) {
      if constexpr (std::same_as<Layout<T>, Interleaved<T>>) {
        return ofRadix.first;
      } else {
        return ofRadix.splitFirst;
      }
    };
    const DFTFactorRec<T>& next = spec.factors[spec.factorsMinus2];
    const DFTFactorRec<T>& own = spec.factors[spec.factorsMinus2 + 1];
    // Single values go two to a vector, so an odd radix would leave a lane idle at the end of each group.
    const Count chunk = rows == 1 ? next.count : kSingle<T> && next.radix % 2 == 1 ? 2 : 1;
    for (Count j = 0; j < next.count; j += chunk) {
      const Count groups = std::min(chunk, next.count - j);
      for (Count sibling = 0; sibling < siblings; ++sibling) {
        for (Count row = 0; row < rows; ++row) {
          const Layout<const T> from = src + sibling * spec.factors[1].stride + row;
          const Interleaved<T> at =
              out + sibling * spec.factors[1].subLen + row * spec.factors[0].subLen + j * next.groupLength();
          if (!isGeneric(own.radix)) {
            kernelOf(kernels.fixed[own.radix])(from, next.stride, at, next.radix, groups, spec.primePerm + j);
            continue;
          }
          for (Count g = 0; g < groups; ++g) {
            kernelOf(kernels.generic)(from + spec.primePerm[j + g], next.stride, at + g * next.groupLength(), own.radix,
                                      next.radix, own.radixDirTable, pScratch);
          }
        }
      }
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
