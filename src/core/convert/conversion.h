// What the conversions share.
#pragma once

#include "core/fp_mode.h"
#include "core/scale.h"
#include "core/simd/map.h"

namespace kpl {

template <class Src, class Dst>
bool outgrowsCache(const Src*, const Dst*, Count len) {
  return exceedsCache(len * (kSizeOf<Src> + kSizeOf<Dst>));
}

/// `map`, but arrays that overlap are converted one element after another from the front.
template <class Src, class Dst>
[[gnu::always_inline]] inline void mapFromFront(auto op, Count len, Dst* pDst, const Src* pSrc) {
  constexpr int kUnroll = sizeof(Src) >= 4 * sizeof(Dst) ? 1 : 2;  // such blocks are long enough as they are
  const bool inStep = sizeof(Src) == sizeof(Dst) && static_cast<const void*>(pSrc) == pDst;
  if (len < kBlockLength<Dst*, Src*> || (overlap(pSrc, len, pDst, len) && !inStep)) {
    mapSingly(op, 0, len, pDst, pSrc);
  } else {
    map<kUnroll>(op, len, pDst, pSrc);
  }
}

}  // namespace kpl
