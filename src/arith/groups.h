// The loop for operations in which a group of elements shares a path or a division, so that the grouping decides the
// result.
#pragma once

#include "core/simd/block.h"

namespace kpl::arith {

/// `mapBlocks` with groups of n elements, which may span several vectors. Returns the index after the last.
template <int n>
[[gnu::always_inline]] inline Count mapWholeGroups(auto&& op, Count from, Count to, auto* pDst, auto... sources) {
  Count i = from;
  for (; i + n <= to; i += n) storeBlock<n>(pDst + i, op(loadBlock<n>(sources, i)...));
  return i;
}

}  // namespace kpl::arith
