// The first pass of the radix-4 kernels. It needs no twiddle factors, and brings the input into the work area: group g
// becomes the transform of the samples rev(g) + q len / radix, where rev reverses the bits of a group number.
#pragma once

#include "fft/butterfly.h"
#include "fft/layout.h"
#include "fft/traversal.h"

namespace kpl::fft {

/// Stores a transform of whole double values as blocks.
template <std::size_t radix>
[[gnu::always_inline]] inline void storeGroup(WorkArea<Kpl64f> group, const std::array<Packed<Kpl64f>, radix>& y) {
  unrolled<radix / 2>([&](int k) {
    storeTransposed(reinterpret_cast<Kpl64f*>((group + 2 * k).blocks), y[2 * k].parts, y[2 * k + 1].parts);
  });
}

/// Stores the two 4-point transforms of single values that ran side by side as a block each.
inline void storeGroups(WorkArea<Kpl32f> first, WorkArea<Kpl32f> second, const std::array<Packed<Kpl32f>, 4>& y) {
  auto parts = transpose(tabulate<4>([&](int k) { return y[k].parts; }));
  first.storeBlock(0, {parts[0], parts[1]});
  second.storeBlock(0, {parts[2], parts[3]});
}

/// From interleaved values in natural order. table[k] is 2 rev(k) for the groups of a radix-4 pass, which makes
/// radix / 2 table[k] the place of a group.
///
/// The steps take their first samples in order, so that the source arrives as `radix` even streams that the processor
/// fetches ahead; each step stores whole cache lines, which no later step waits for. Once the source and the work area
/// outgrow the first-level cache, this pass takes a fifth to a half less time than in the order of
/// forEachSparingCache. As bit reversal is its own inverse, the table that gives a group's first sample also gives the
/// group of a sample.
template <int radix, Direction dir, class T>
[[gnu::flatten]] void gatherPass(Interleaved<const T> src, WorkArea<T> area, Count len, const Kpl32u* table) {
  const auto transform = [&](Count first) {
    return dft<radix, dir, AddFirstRotation<T>>([&](int q) { return src.loadPacked(first + q * (len / radix)); });
  };
  if constexpr (Packed<T>::kCount == 1) {
    for (Count first = 0; first < len / radix; ++first) {
      storeGroup(area + radix / 2 * table[first * (radix / 4)], transform(first));
    }
  } else {
    // Groups 2 p and 2 p + 1, p = table[4 k] / 2, begin at samples 2 k and 2 k + len / 8; the next samples go half the
    // area on.
    for (Count k = 0; k < len / 16; ++k) {
      WorkArea<T> groups = area + 4 * table[4 * k];
      storeGroups(groups, groups + len / 2, transform(2 * k));
      storeGroups(groups + 4, groups + 4 + len / 2, transform(2 * k + len / 8));
    }
  }
}

/// From split arrays in natural order. The lanes read neighbouring samples, so their groups lie far apart. Here the
/// order that spares the cache measures faster than that of the source.
template <int radix, Direction dir, class T>
[[gnu::flatten]] void gatherPass(SplitArrays<const T> src, WorkArea<T> area, Count len, const Kpl32u* table) {
  constexpr int lanes = kLanes<T>;
  forEachSparingCache<1, 4>(len / (radix * lanes), [&](Count g) {
    const Count first = table[g * (radix / 4)] / 2;
    auto y = dft<radix, dir, MultiplyFirstRotation<T>>([&](int q) { return src.loadBlock(first + q * (len / radix)); });
    unrolled<radix / lanes>([&](int part) {
      auto blocks = transposeBlocks<T>([&](int k) { return y[part * lanes + k]; });
      unrolled<lanes>([&](int lane) {
        area.storeBlock(radix * g + part * lanes + reversed<lanes>(lane) * (len / lanes), blocks[lane]);
      });
    });
  });
}

/// From either layout in bit-reversed order, where a group is made of neighbours. The source may be the work area.
template <int radix, Direction dir, class T>
[[gnu::flatten]] void neighbourPass(auto src, WorkArea<T> area, Count len) {
  for (Count i = 0; i < len; i += radix * Packed<T>::kCount) {
    if constexpr (Packed<T>::kCount == 1) {
      const auto sample = [&](int q) { return src.loadPacked(i + reversed<radix>(q)); };
      storeGroup(area + i, dft<radix, dir, AddFirstRotation<T>>(sample));
    } else {  // two groups side by side; sample q is element rev(q) of each
      auto x = tabulate<2>(
          [&](int half) { return regroup(src.loadPacked(i + 2 * half), src.loadPacked(i + 2 * half + 4)); });
      storeGroups(area + i, area + i + 4, dft4<dir>([&](int q) { return x[q % 2][q / 2]; }));
    }
  }
}

}  // namespace kpl::fft
