// What the sparse FIR filter shares with the two halves of the sparse IIR filter.
#pragma once

#include "core/flip.h"
#include "filter/history.h"

namespace kpl {

/// pDst[i] += pTaps[k] * pSrcBase[pOffsets[k] + i] for i < len, one tap after another. Either count may be 0.
void j5_ownFIRSparse_32f(const Kpl32f* pTaps, const Kpl32s* pOffsets, const Kpl32f* pSrcBase, Kpl32f* pDst,
                         int nzTapsLen, int len);

namespace fir {

/// Whether the positions rise strictly, from `lowest` or above.
bool positionsRise(const Kpl32s* pPositions, int count, int lowest);

/// A few taps, and the signal that they look back on.
template <class T>
struct FIRSparseState {
  T* taps;          ///< largest delay first
  Kpl32s* offsets;  ///< of the taps in a window that ends with the current sample
  T* delayLine;     ///< the history, oldest first, and room for as many new samples
  int nzTapsLen, order;

  /// The last position is the order.
  void setTaps(const T* pTaps, const Kpl32s* pPositions) const {
    flipElements(pTaps, taps, nzTapsLen);
    mapReversed([this](Vec<Kpl32s> positions) { return order - positions; }, pPositions, offsets, nzTapsLen);
  }

  /// Callers keep the newest sample first. Null stands for zeros.
  void setDelayLine(const T* pDlyLine) const {
    pDlyLine ? flipElements(pDlyLine, delayLine, order) : zeroElements(delayLine, order);
  }

  /// Filters the next block of the signal, which must not overlap the destination.
  template <auto kernel>
  void run(const T* pSrc, T* pDst, Count len) const {
    zeroElements(pDst, len);
    filter::slideOverBlock(delayLine, order, pSrc, len, [&](const T* pWindow, Count first, Count count) {
      kernel(taps, offsets, pWindow, pDst + first, nzTapsLen, count);
    });
    filter::advanceHistory(delayLine, pSrc, len, delayLine, order);
  }
};

}  // namespace fir
}  // namespace kpl
