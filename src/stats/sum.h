// The sums on which the means build.
#pragma once

#include "stats/exact_sum.h"

namespace kpl::stats {

/// Exact.
Kpl64f j5_ownkplsSum_16s64f(const Kpl16s* pSrc, Count len);
Kpl64fc j5_ownkplsSum_16sc64fc(const Kpl16sc* pSrc, Count len);
Kpl64s sumOfWords(const Kpl32s* pSrc, Count len);

Kpl32f j5_ownkplsSum_32f(const Kpl32f* pSrc, Count len, KplHint hint);
Kpl64fc j5_ownkplsSum_32fc(const Kpl32fc* pSrc, Count len, KplHint hint);
Kpl64f j5_ownkplsSum_64f(const Kpl64f* pSrc, Count len);

/// Each part times 2^-scaleFactor, saturated to T and rounded in the current mode.
template <Complex T>
T roundPartsScaled(Kpl64fc z, int scaleFactor) {
  return {roundScaled<PartOf<T>>(z.re, scaleFactor), roundScaled<PartOf<T>>(z.im, scaleFactor)};
}

inline Kpl32fc toSingle(Kpl64fc z) { return {static_cast<Kpl32f>(z.re), static_cast<Kpl32f>(z.im)}; }

}  // namespace kpl::stats
