// Cascades whose memory is the last two inputs and outputs of each section.
#pragma once

#include "filter/iir/cascade.h"

namespace kpl::iir {

/// Single precision runs the plain recursion, so its results do not depend on how a stream is cut.
void filterDirectForm1_32f(const Kpl32f* pSrc, Kpl32f* pDst, Count len, const State<Kpl32f>& state, int);

/// Integers go through the transposed cascade, which starts from the history and keeps it up to date.
template <class Tap, class Sample>
void filterFromHistory(const Sample* pSrc, Sample* pDst, Count len, const State<Tap>& state, int scaleFactor) {
  for (Count s = 0; s < state.numBq; ++s) {
    const auto [b0, b1, b2, c1, c2] = state.pOneCoef[s];
    const auto [x2, x1, y2, y1] = state.pHistory[s];
    state.pDlyLine[2 * s] = b1 * x1 + b2 * x2 + c1 * y1 + c2 * y2;
    state.pDlyLine[2 * s + 1] = b2 * x1 + c2 * y1;
  }
  filterCascade<Tap, Sample, stepCascade<Tap, Sample, true>>(pSrc, pDst, len, state, scaleFactor);
}

}  // namespace kpl::iir
