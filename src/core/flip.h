// Reversing the order of elements.
#pragma once

#include "core/simd/block.h"

namespace kpl {

/// pDst[i] = op(pSrc[len - 1 - i]). It works from both ends to the middle, so the destination may be the source.
template <class T>
void mapReversed(auto op, const T* pSrc, T* pDst, Count len) {
  constexpr int n = kLanes<T>;
  Count front = 0, back = len;
  for (; back - front >= n; front += n, back -= n) {
    const Vec<T> first = load(pSrc + front), last = load(pSrc + back - n);
    store(pDst + front, op(reverse<T>(last)));
    store(pDst + back - n, op(reverse<T>(first)));
  }
  for (--back; front <= back; ++front, --back) {
    const Vec<T> first = loadSingle<n>(pSrc, front), last = loadSingle<n>(pSrc, back);
    storeSingle(pDst + front, op(last));
    storeSingle(pDst + back, op(first));
  }
}

template <class T>
void flipElements(const T* pSrc, T* pDst, Count len) {
  mapReversed([](Vec<T> v) { return v; }, pSrc, pDst, len);
}

}  // namespace kpl
