// Transposed direct form II, one sample after another: for short blocks, and for the start of long ones.
#pragma once

#include "filter/iir/samples.h"

namespace kpl::iir {

/// y = B(0) x + d(0), then d(i) = (B(i + 1) x - A(i + 1) y) + d(i + 1).
template <class Tap, class Sample>
[[gnu::flatten]] void stepArbitrary(const Sample* pSrc, Count count, const State<Tap>& state,
                                    Writer<Tap, Sample> writer) {
  const Count order = state.dlyLineLen;
  const Tap *const pB = state.pTaps, *const pA = pB + order;
  Tap *const pD = state.pDlyLine, *const pY = writer.exactOutputs(state);

  // d(0) is formed once more by itself, so that the next output need not wait for it to pass through memory.
  One<Tap> d0 = read(pD);
  for (Count k = 0; k < count; ++k) {
    const One<Tap> x = readAs<Tap>(pSrc + k), y = read(pB) * x + d0;
    const auto delayed = [&](Count i) { return (x * read(pB + i + 1) - y * read(pA + i + 1)) + read(pD + i + 1); };
    d0 = delayed(0);

    // Each vector is loaded as it was stored and shifted in a register; a load across two stores would stall.
    const Weight<Tap> xs = weightOf(spread<Tap>(x)), ys = weightOf(spread<Tap>(y));
    Count i = 0;
    for (; i + kLanes<Tap> <= order; i += kLanes<Tap>) {
      const Lanes<Tap> next = shiftIn<Tap>(loadLanes(pD + i), read(pD + i + kLanes<Tap>));
      storeLanes(pD + i, (xs * loadLanes(pB + i + 1) - ys * loadLanes(pA + i + 1)) + next);
    }
    for (Count left = order % kLanes<Tap>; left > 0; --left, ++i) write(pD + i, delayed(i));

    write(pY + k, y);
    writer.putOne(k, y);
  }
}

/// Each sample through all sections. `withHistory` is for direct form 1 on integers.
template <class Tap, class Sample, bool withHistory = false>
[[gnu::flatten]] void stepCascade(const Sample* pSrc, Count count, const State<Tap>& state,
                                  Writer<Tap, Sample> writer) {
  const Count sections = state.numBq;
  const SectionWeights<Tap>* const pSections = state.pOneCoef;
  Tap *const pD = state.pDlyLine, *const pY = writer.exactOutputs(state);

  for (Count k = 0; k < count; ++k) {
    One<Tap> x = readAs<Tap>(pSrc + k);
    for (Count s = 0; s < sections; ++s) {
      const auto [b0, b1, b2, c1, c2] = pSections[s];
      const One<Tap> d0 = read(pD + 2 * s), d1 = read(pD + 2 * s + 1);
      const One<Tap> y = std::same_as<Tap, Kpl64fc> ? addProduct(d0, b0, x) : b0 * x + d0;
      constexpr bool kFeedbackFirst = std::same_as<Tap, Kpl64f> && !withHistory;
      write(pD + 2 * s, kFeedbackFirst ? b1 * x + (c1 * y + d1) : (b1 * x + d1) + c1 * y);
      write(pD + 2 * s + 1, b2 * x + c2 * y);
      if constexpr (withHistory) {
        History<Tap>& history = state.pHistory[s];
        history = {history.x1, x, history.y1, y};
      }
      x = y;
    }
    write(pY + k, x);
    writer.putOne(k, x);
  }
}

}  // namespace kpl::iir
