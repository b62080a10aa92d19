// The index tables of the bit reversal. rev(k, b) is k with its b low bits reversed. Each builder returns the first
// 64-byte boundary behind its table.
#pragma once

#include "core/types.h"

namespace kpl::fft {

/// 2 rev(k, order - 2) for k below 2^order / 4, and a closing 0.
Kpl8u* j5_owns_initTabBitRevNorm(int order, Kpl32u* pTab);

/// The swap list, over k = 1 to 2^order / 4 - 1 with j = rev(k, order - 2): the pairs 4k, 4j with k < j; a 0; the fixed
/// points 4k with k = j, descending; a 0.
Kpl8u* j5_owns_initTabBitRev(int order, Kpl32u* pTab);

/// For tiles of 2^lvl by 2^lvl values: where the partner of each tile begins, then the swap list for within a tile.
Kpl8u* j5_owns_initTabBitRevLarge(int order, int lvl, Kpl32u* pTab);

}  // namespace kpl::fft
