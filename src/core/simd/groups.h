// The loops that `map` does not offer. Where the elements of a group share a path or a division, the grouping decides
// the last bits, so a kernel spells it out.
#pragma once

#include "core/simd/map.h"
#include "core/simd/partial.h"
#include "core/simd/transpose.h"

namespace kpl {

/// `mapBlocks` with groups of n elements, which may span several vectors. Returns the index after the last.
template <int n>
[[gnu::always_inline]] inline Count mapWholeGroups(auto&& op, Count from, Count to, auto* pDst, auto... sources) {
  Count i = from;
  for (; i + n <= to; i += n) storeBlock<n>(pDst + i, op(loadBlock<n>(sources, i)...));
  return i;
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

/// Passes the elements from a source to a destination in groups, front to back. An operation takes and returns a block
/// of `width` elements; a smaller group is repeated to fill it, so the idle lanes decide nothing that the others don't.
template <int width, class T>
class Groups {
 public:
  Groups(const T* pSrc, T* pDst, Count len) : pSrc_(pSrc), pDst_(pDst), left_(len) {}

  const T* destination() const { return pDst_; }

  /// One group of n elements, if that many are left. Returns whether they were.
  template <int n>
  [[gnu::always_inline, gnu::flatten]] bool once(auto&& op) {
    if (left_ < n) return false;
    storeFirst<n>(pDst_, op(loadRepeated<width, n>(pSrc_, 0)));
    pSrc_ += n;
    pDst_ += n;
    left_ -= n;
    return true;
  }

  /// Whole blocks while they last.
  [[gnu::always_inline]] void blocks(auto&& op) {
    while (once<width>(op)) {
    }
  }

  /// What is left after the blocks: a group of n elements, one of n / 2 and so on, each if it can be filled.
  template <int n = width / 2>
  [[gnu::always_inline]] void halves(auto&& op) {
    once<n>(op);
    if constexpr (n > 1) halves<n / 2>(op);
  }

 private:
  const T* pSrc_;
  T* pDst_;
  Count left_;
};

}  // namespace kpl
