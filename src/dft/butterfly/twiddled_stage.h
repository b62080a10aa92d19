// The later stages of a complex transform. Each merges p spectra of M bins, the rows of a group, into one spectrum: it
// multiplies every column by its twiddle factors and transforms it. Results go where the inputs were, so a stage may
// work in place.
#pragma once

#include "dft/butterfly/odd.h"
#include "fft/butterfly.h"

namespace kpl::dft {

template <Direction dir>
void stageButterfly(auto radix, auto x, auto put) {
  complexButterfly<dir>(radix, x, put);
}

template <Direction dir, class T, int p>
void stageButterfly(FixedRadix<T, p>, auto x, auto put) requires(p % 2 == 0) {
  const auto y = fft::dft<p, dir>(x);
  unrolled<p>([&](int k) { put(k, y[k]); });
}

/// The factors of a run, from a table on a 16-byte boundary.
template <Run run, class T>
auto loadTwiddles(const T* pTw) {
  if constexpr (run == Run::kBlock) {
    return Block<T>{loadAligned(pTw), loadAligned(pTw + kLanes<T>)};
  } else {
    return loadRun<run>(Interleaved<const T>{pTw}, 0);
  }
}

/// One group. Only a source in blocks is sure to consist of whole runs.
template <Direction dir, Run run, class Source, class T>
void mergeGroup(auto radix, Source src, auto dst, Count M, const T* pTw) {
  const TwiddleLayout layout{radix.size, run};
  Count m = 0;
  if constexpr (std::same_as<Source, Interleaved<const T>>) {
    if ((m = layout.firstColumn(M)) > 0) {
      stageButterfly<dir>(
          radix, [&](int k) { return loadRun<Run::kOne>(src, k * M); },
          [&](int k, auto y) { storeRun<Run::kOne>(dst, k * M, y); });
    }
  }
  // A block is read once, into registers, even where two sums use it. Interleaved values are better left to the
  // compiler: their loads also duplicate parts.
  const auto loaded = [](auto z) {
    if constexpr (run == Run::kBlock) return inRegisters(z);
    return z;
  };
  for (; m < M; m += widthOf<T>(run)) {
    const auto twiddled = [&](int k) {
      const auto x = loaded(loadRun<run>(src + m, k * M));
      if (k == 0) return x;
      return twiddle<dir>(x, loaded(loadTwiddles<run>(pTw + 2 * layout.entry<T>(k, m))));
    };
    stageButterfly<dir>(radix, twiddled, [&](int k, auto y) { storeRun<run>(dst + m, k * M, y); });
  }
}

template <int p, Direction dir, template <class> class From, class T>
[[gnu::flatten, gnu::noinline]] void mergeGroups(From<const T> src, auto dst, Count M, Count count, const T* pTw) {
  constexpr Run run = std::same_as<From<T>, Blocked<T>> ? Run::kBlock : interleavedRun<T>(p);
  for (Count g = 0; g < count; ++g, src = src + p * M, dst = dst + p * M) {
    mergeGroup<dir, run>(FixedRadix<T, p>{}, src, dst, M, pTw);
  }
}

/// `count` groups, which keep their form. The count 0 is for a last stage on blocks: one group, written interleaved.
template <int p, Direction dir, class T>
void twiddledStage(const T* pSrc, T* pDst, Count M, Count count, const T* pTw) {
  if constexpr (p % 2 == 1) {
    if (!liesInBlocks<T>(M)) return mergeGroups<p, dir, Interleaved, T>({pSrc}, Interleaved<T>{pDst}, M, count, pTw);
  }
  if (count == 0) return mergeGroups<p, dir, Blocked, T>({pSrc}, Interleaved<T>{pDst}, M, 1, pTw);
  mergeGroups<p, dir, Blocked, T>({pSrc}, Blocked<T>{pDst}, M, count, pTw);
}

/// The last stage of split data: one group.
template <int p, Direction dir, class T>
void splitLastStage(const T* pSrc, SplitArrays<T> dst, Count M, const T* pTw) {
  if constexpr (p % 2 == 1) {
    if (!liesInBlocks<T>(M)) return mergeGroups<p, dir, Interleaved, T>({pSrc}, dst, M, 1, pTw);
  }
  mergeGroups<p, dir, Blocked, T>({pSrc}, dst, M, 1, pTw);
}

/// One group of the generic radix p. It keeps its form, even in a last stage, unless the destination is split.
template <Direction dir, template <class> class Layout, class T>
[[gnu::flatten]] void genericStage(const T* pSrc, Layout<T> dst, int p, Count M, const DFTDirTable<T>* pDir,
                                   const T* pTw, void* pWork) {
  if (!isGeneric(p)) __builtin_unreachable();
  const GenericRadix<T, Summation::kHeadLast> blockRadix{p, pDir, pWork};
  if (!liesInBlocks<T>(M)) {
    const GenericRadix<T, kPackedSummation<T>> radix{p, pDir, pWork};
    mergeGroup<dir, Run::kOne>(radix, Interleaved<const T>{pSrc}, dst, M, pTw);
  } else if constexpr (std::same_as<Layout<T>, SplitArrays<T>>) {
    mergeGroup<dir, Run::kBlock>(blockRadix, Blocked<const T>{pSrc}, dst, M, pTw);
  } else {
    mergeGroup<dir, Run::kBlock>(blockRadix, Blocked<const T>{pSrc}, Blocked<T>{dst.parts}, M, pTw);
  }
}

}  // namespace kpl::dft
