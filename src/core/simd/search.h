// The loop of a search, which stops at the first hit.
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

/// Neither -0 nor a NaN is negative.
bool anyNegative(const auto* pSrc, Count len) {
  return findFirst([](auto x) { return x < 0; }, pSrc, len) < len;
}

}  // namespace kpl
