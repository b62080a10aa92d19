// The loops of searches: for the first hit, and for every one.
#pragma once

#include "core/simd/block.h"

namespace kpl {

/// The index of the first element for which `test`, on a vector or a number, holds; `len` if there is none.
template <class T>
Count findFirst(auto test, const T* pSrc, Count len) {
  constexpr int n = 4 * kLanes<T>;
  Count i = 0;
  while (i + n <= len && !anyLane(test, loadBlock<n>(pSrc, i))) i += n;
  while (i < len && !test(loadOne(pSrc + i))) ++i;
  return i;
}

/// Calls `visit(i)`, in ascending order, for every index i at which `marks`, given a vector, sets a lane. Hits are
/// rare where this serves: a block without one costs a test, and one with a hit is looked at again element by element.
template <class T>
void forEachMarked(auto marks, const T* pSrc, Count len, auto visit) {
  constexpr int n = 4 * kLanes<T>;
  const auto look = [&](Count from, Count to) {
    for (Count k = from; k < to; ++k) {
      if (any(marks(splat(loadOne(pSrc + k))))) visit(k);
    }
  };
  Count i = 0;
  for (; i + n <= len; i += n) {
    if (anyLane(marks, loadBlock<n>(pSrc, i))) [[unlikely]]
      look(i, i + n);
  }
  look(i, len);
}

/// Neither -0 nor a NaN is negative.
bool anyNegative(const auto* pSrc, Count len) {
  return findFirst([](auto x) { return x < 0; }, pSrc, len) < len;
}

}  // namespace kpl
