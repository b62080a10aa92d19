// The first stage of a complex transform: short transforms, without twiddles, of subsequences of the source.
#pragma once

#include "dft/butterfly/even.h"
#include "dft/butterfly/odd.h"
#include "dft/butterfly/subsequences.h"

namespace kpl::dft {

template <class T, int radix, Direction dir>
auto firstButterfly(auto x) {
  if constexpr (radix % 2 == 1) {
    std::array<Packed<T>, radix> y;
    complexButterfly<dir>(FixedRadix<T, radix>{}, x, [&](int k, Packed<T> value) { y[k] = value; });
    return y;
  } else if constexpr (radix == 6) {
    return dft6<T, dir>(x);
  } else if constexpr (radix == 8) {
    return dft8<T, dir>(x);
  } else if constexpr (radix == 16) {
    return dft16<T, dir>(x);
  } else {
    return fft::dft<radix, dir>(x);
  }
}

/// As many subsequences as a vector holds values, side by side.
template <int radix, Direction dir, class T>
void transformSideBySide(auto src, Count step, Interleaved<T> dst, Batch<Packed<T>::kCount> batch) {
  constexpr int n = Packed<T>::kCount;
  // Not const, for the reason that even.h gives.
  auto y = firstButterfly<T, radix, dir>([&](int m) { return gather(src + m * step, batch.start); });

  // Transposing the vectors of a block's worth of bins gives the block of each subsequence, and transposing those of a
  // vector's worth gives its interleaved values.
  constexpr int bins = liesInBlocks<T>(radix) ? kLanes<T> : n;
  const auto place = [&](int lane, int k) { return (dst + (batch.number[lane] * radix + k)).parts; };
  unrolled<radix / bins>([&](int piece) {
    if constexpr (bins == 2 && n == 1) {  // a block of two double bins
      storeTransposed(place(0, piece * 2), y[piece * 2].parts, y[piece * 2 + 1].parts);
    } else {
      const auto rows = transpose(tabulate<bins>([&](int k) { return y[piece * bins + k].parts; }));
      unrolled<bins>([&](int i) { store(place(i / (bins / n), piece * bins) + i % (bins / n) * kLanes<T>, rows[i]); });
    }
  });
  if constexpr (radix % bins == 1) {
    storeLow(place(0, radix - 1), y[radix - 1].parts);
    storeHigh(place(1, radix - 1), y[radix - 1].parts);
  }
}

/// One subsequence of 8 or 16 single values.
template <int radix, Direction dir>
void transformAcrossLanes(auto src, Count step, Blocked<Kpl32f> dst) {
  auto y = dftAcrossLanes<radix, dir>([&](int m) { return gather(src + m * step, std::array{Count{0}, step}); });
  unrolled<radix / 4>([&](int i) { dst.storeBlock(4 * i, y[i]); });
}

/// Writes blocks if the radix fills them, else interleaved values.
template <int radix, Direction dir, template <class> class Layout, class T>
[[gnu::flatten]] void firstStage(Layout<const T> src, Count P, Interleaved<T> dst, Count p, Count count,
                                 const DFTPrimePerm* pPerm) {
  const Count step = P * p;
  if constexpr (!kSingle<T> || radix % 8 != 0) {
    forEachBatch<Packed<T>::kCount>(P, p, count, pPerm,
                                    [&](auto batch) { transformSideBySide<radix, dir>(src, step, dst, batch); });
  } else {
    // The two methods round differently, and which subsequence gets which is part of the result.
    constexpr bool inPairs = radix == 8 && std::same_as<Layout<T>, Interleaved<T>>;
    for (Count j = 0; j < count; ++j) {
      const Layout<const T> group = src + pPerm[j];
      Count r = 0;
      if constexpr (inPairs) {
        for (; r + 1 < p; r += 2, dst = dst + 2 * radix) {
          transformSideBySide<radix, dir>(group + r * P, step, dst, {{0, P}, {0, 1}});
        }
      }
      for (; r < p; ++r, dst = dst + radix) transformAcrossLanes<radix, dir>(group + r * P, step, {dst.parts});
    }
  }
}

/// One transform of n values that lie `step` apart. It may work in place.
template <Direction dir, class T>
[[gnu::flatten]] void genericTransform(auto src, Count step, auto dst, int n, const DFTDirTable<T>* pDir, void* pWork) {
  complexButterfly<dir>(
      GenericRadix<T, kPackedSummation<T>>{n, pDir, pWork}, [&](int m) { return loadRun<Run::kOne>(src, m * step); },
      [&](int k, Packed<T> y) { storeRun<Run::kOne>(dst, k, y); });
}

/// One group of a first stage of the generic radix n.
template <Direction dir, template <class> class Layout, class T>
void genericFirstStage(Layout<const T> src, Count P, Interleaved<T> dst, int n, Count p, const DFTDirTable<T>* pDir,
                       void* pWork) {
  for (Count r = 0; r < p; ++r) genericTransform<dir>(src + r * P, P * p, dst + r * n, n, pDir, pWork);
}

}  // namespace kpl::dft
