// What the sparse FIR filter shares with the feed-forward part of the sparse IIR filter.
#pragma once

#include "core/types.h"

namespace kpl {

/// pDst[i] += pTaps[k] * pSrcBase[pOffsets[k] + i] for i < len, one tap after another. Either count may be 0.
void j5_ownFIRSparse_32f(const Kpl32f* pTaps, const Kpl32s* pOffsets, const Kpl32f* pSrcBase, Kpl32f* pDst,
                         int nzTapsLen, int len);

namespace fir {

/// Whether the positions rise strictly, from `lowest` or above.
bool positionsRise(const Kpl32s* pPositions, int count, int lowest);

/// The offsets of the taps in a window that ends with the current sample, largest delay first.
void positionsToOffsets(const Kpl32s* pPositions, Kpl32s* pOffsets, int count);

}  // namespace fir
}  // namespace kpl
