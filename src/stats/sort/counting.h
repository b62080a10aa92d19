// Equal bytes cannot be told apart, so an array of bytes is sorted by writing it anew from its histogram.
#pragma once

#include "core/copy.h"
#include "stats/sort/order.h"

namespace kpl::sorting {

inline constexpr int kByteValues = 256;

/// `pCounters` is scratch memory for kByteValues counters.
inline void countingSort(Order order, Kpl8u* pSrcDst, Count len, Kpl32u* pCounters) {
  zeroElements(pCounters, kByteValues);
  for (Count i = 0; i < len; ++i) ++unaligned(pCounters)[pSrcDst[i]].value;
  for (int rank = 0; rank < kByteValues; ++rank) {
    const Kpl8u value = order == Order::kAscending ? rank : kByteValues - 1 - rank;
    const Count run = loadOne(pCounters + value);
    if (run > 0) fillElements(value, pSrcDst, run);
    pSrcDst += run;
  }
}

}  // namespace kpl::sorting
