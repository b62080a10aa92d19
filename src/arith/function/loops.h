// The loops that `map` does not offer: groups of a fixed size, chunks for a scratch array, and a search.
#pragma once

#include <functional>

#include "arith/groups.h"
#include "core/simd/map.h"
#include "core/simd/transpose.h"
#include "math/lanes.h"

namespace kpl::function {

using arith::mapWholeGroups;

/// The result of a comparison, hidden from g++, which would combine those of doubles lane by lane in integer registers.
Vec<Kpl32s> maskOf(Vector auto comparison) { return math::opaque(as<Kpl32s>(comparison)); }

/// Combines the vectors of a block into one.
auto fold(auto op, auto block) {
  if constexpr (Paired<decltype(block)>) {
    return op(fold(op, block.low), fold(op, block.high));
  } else {
    return block;
  }
}

/// Whether `test` marks a lane of the block.
bool anyLane(auto test, auto block) { return any(fold(std::bit_or{}, each(test, block))); }

/// A block of the `count` < n elements at p. The idle lanes repeat the last one, so they sway no choice of path.
template <int n, class T>
auto loadPartial(const T* p, Count count) {
  T elements[n];
  for (Count k = 0; k < n; ++k) elements[k] = loadOne(p + std::min(k, count - 1));
  return loadBlock<n>(elements, 0);
}

template <int n, class T>
void storePartial(T* p, Count count, auto block) {
  T elements[n];
  storeBlock<n>(elements, block);
  unrolled<n - 1>([&](int k) {
    if (k < count) storeOne(p + k, elements[k]);
  });
}

/// `mapWholeGroups`, and what is left as one partial group.
template <int n>
[[gnu::always_inline, gnu::flatten]] inline void mapGroups(auto&& op, Count from, Count to, auto* pDst,
                                                           const auto*... pSources) {
  const Count i = mapWholeGroups<n>(op, from, to, pDst, pSources...);
  if (i < to) storePartial<n>(pDst + i, to - i, op(loadPartial<n>(pSources + i, to - i)...));
}

/// `map` for operations that are long chains. It computes several blocks before it stores one, so that their chains can
/// be interleaved.
template <int blocks, class T, class... S>
[[gnu::always_inline, gnu::flatten]] inline void mapSideBySide(auto&& op, Count len, T* pDst, const S*... pSources) {
  constexpr int n = kBlockLength<T*, const S*...>;
  Count i = 0;
  for (; i + blocks * n <= len; i += blocks * n) {
    const auto results = tabulate<blocks>([&](int k) { return op(loadBlock<n>(pSources, i + k * n)...); });
    unrolled<blocks>([&](int k) { storeBlock<n>(pDst + i + k * n, results[k]); });
  }
  mapGroups<n>(op, i, len, pDst, pSources...);
}

/// How many of `len` elements lie before the destination's first 16-byte boundary.
Count headLength(const auto* pDst, Count len) { return std::min(elementsToBoundary(pDst), len); }

/// Calls work(start, count) for consecutive chunks of at most `size` elements.
void forEachChunk(Count size, Count len, auto work) {
  for (Count start = 0; start < len; start += size) work(start, static_cast<int>(std::min(size, len - start)));
}

/// The index of the first element for which `test`, on a vector or a number, holds; `len` if there is none.
template <class T>
Count findFirst(auto test, const T* pSrc, Count len) {
  constexpr int n = 4 * kLanes<T>;
  Count i = 0;
  while (i + n <= len && !anyLane(test, loadBlock<n>(pSrc, i))) i += n;
  while (i < len && !test(loadOne(pSrc + i))) ++i;
  return i;
}

/// Neither -0 nor a NaN is negative.
bool anyNegative(const auto* pSrc, Count len) {
  return findFirst([](auto x) { return x < 0; }, pSrc, len) < len;
}

}  // namespace kpl::function
