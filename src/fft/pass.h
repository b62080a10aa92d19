// One stage of decimation in time over a sequence of blocks, with a butterfly in every lane.
//
// A pass of radix r finds groups of r transforms of `span` points each, in bit-reversed order, and makes each group one
// transform of r span points. Its table holds, for each block of positions j, the factors exp(-2 pi i q j / (r span))
// for q = 1 to r - 1.
#pragma once

#include "fft/butterfly.h"
#include "fft/layout.h"

namespace kpl::fft {

/// The butterflies of one block of positions. It reads all its inputs before it writes, so `dst` may be the source.
template <int radix, Direction dir, class Rotation, class T>
[[gnu::always_inline]] inline void butterflies(WorkArea<T> src, auto dst, Count span, const Block<T>* twiddles) {
  auto y = dft<radix, dir, Rotation>([&](int q) {
    Block<T> x = src.loadBlock(reversed<radix>(q) * span);
    return q == 0 ? x : twiddle<dir>(x, inRegisters(twiddles[q - 1]));
  });
  unrolled<radix / 2>([&](int k) {
    dst.storeBlock(k * span, y[k]);
    dst.storeBlock((k + radix / 2) * span, y[k + radix / 2]);
  });
}

/// A pass over one group, into any layout.
template <int radix, Direction dir, class Rotation, class T>
[[gnu::flatten]] void groupPass(WorkArea<T> src, auto dst, Count span, const Block<T>* twiddles) {
  for (Count j = 0; j < span; j += kLanes<T>, twiddles += radix - 1) {
    butterflies<radix, dir, Rotation>(src + j, dst + j, span, twiddles);
  }
}

/// A pass over all groups, in place.
template <int radix, Direction dir, class Rotation, class T>
[[gnu::flatten]] void pass(WorkArea<T> area, Count span, Count groups, const Block<T>* twiddles) {
  if (span == kLanes<T>) {  // one set of factors serves the whole pass
    auto factors = tabulate<radix - 1>([&](int q) { return twiddles[q]; });
    for (; groups > 0; --groups, area = area + radix * kLanes<T>) {
      butterflies<radix, dir, Rotation>(area, area, kLanes<T>, factors.data());
    }
  }
  for (; groups > 0; --groups, area = area + radix * span) groupPass<radix, dir, Rotation>(area, area, span, twiddles);
}

/// The number of blocks in the table of a pass.
template <class T>
constexpr Count twiddleBlocks(int radix, Count span) {
  return (radix - 1) * span / kLanes<T>;
}

}  // namespace kpl::fft
