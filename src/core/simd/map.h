// The loop of every element-wise function: pDst[i] = op(sources[i]...).
//
// A source is an array or `repeat(constant)`; the operation takes and returns blocks (see block.h). The destination may
// be one of the sources. No access leaves the arrays, and they may lie at any byte address.
//
// g++ ignores `flatten` on a function that is always inlined, as these are. A kernel whose operation is so large that
// it would stay a call says `flatten` itself.
#pragma once

#include "core/simd/block.h"

namespace kpl {

/// Elements `from` to `to` - 1, one at a time in ascending order.
template <class T, class... Sources>
[[gnu::always_inline, gnu::flatten]] inline void mapSingly(auto&& op, Count from, Count to, T* pDst,
                                                           Sources... sources) {
  constexpr int n = kBlockLength<T*, Sources...>;
#pragma GCC unroll 1
  for (Count i = from; i < to; ++i) storeSingle(pDst + i, op(loadSingle<n>(sources, i)...));
}

/// The whole blocks between `from` and `to`, in ascending order. Returns the index after the last. With `mapSingly` it
/// serves the functions in which an element's place in a block, or the order of the elements, decides the result.
template <Stores stores = Stores::kCached, class T, class... Sources>
[[gnu::always_inline, gnu::flatten]] inline Count mapBlocks(auto&& op, Count from, Count to, T* pDst,
                                                            Sources... sources) {
  constexpr int n = kBlockLength<T*, Sources...>;
  Count i = from;
  for (; i + n <= to; i += n) storeBlock<n, stores>(pDst + i, op(loadBlock<n>(sources, i)...));
  return i;
}

/// All `len` elements. The operation may see an element twice and in any order, so its result must not depend on that.
///
/// The loop runs `unroll` blocks a turn from the destination's first 16-byte boundary. Two more blocks, flush with the
/// ends, cover the rest; they are computed first and stored last, so that they read no result when working in place.
template <int unroll = 2, class T, class... Sources>
[[gnu::always_inline, gnu::flatten]] inline void map(auto&& op, Count len, T* pDst, Sources... sources) {
  constexpr int n = kBlockLength<T*, Sources...>;
  if (len < n) return mapSingly(op, 0, len, pDst, sources...);

  const Count lastStart = len - n;
  const auto first = op(loadBlock<n>(sources, 0)...);
  const auto last = op(loadBlock<n>(sources, lastStart)...);
  const auto step = [&](Count i) { storeBlock<n>(pDst + i, op(loadBlock<n>(sources, i)...)); };

  Count i = n - (-elementsToBoundary(pDst) & (Packing<T>::kLength - 1));
  if constexpr (unroll > 1) {
    for (; i + (unroll - 1) * n < lastStart; i += unroll * n) unrolled<unroll>([&](int k) { step(i + k * n); });
  }
#pragma GCC unroll 1
  for (; i < lastStart; i += n) step(i);
  storeBlock<n>(pDst, first);
  storeBlock<n>(pDst + lastStart, last);
}

/// The usual rule for streaming: the arrays of a call together hold more than a cache can be expected to.
constexpr bool exceedsCache(Count bytes) { return bytes > 2 * 1024 * 1024; }

/// `map`, with stores that bypass the cache if `streaming` is set and the destination can reach a 16-byte boundary.
template <int unroll = 2, class T, class... Sources>
[[gnu::always_inline, gnu::flatten]] inline void mapStreaming(bool streaming, auto&& op, Count len, T* pDst,
                                                              Sources... sources) {
  if (streaming) [[unlikely]] {
    const Count head = elementsToBoundary(pDst);
    if (head <= len && isAligned(pDst + head)) {
      mapSingly(op, 0, head, pDst, sources...);
      const Count done = mapBlocks<Stores::kStreaming>(op, head, len, pDst, sources...);
      streamFence();
      return mapSingly(op, done, len, pDst, sources...);
    }
  }
  map<unroll>(op, len, pDst, sources...);
}

}  // namespace kpl
