// Transposed direct form II, one sample after another: for short blocks, and for the start of long ones.
#pragma once

#include "filter/iir/pipeline.h"
#include "filter/iir/samples.h"

namespace kpl::iir {

/// y = B(0) x + d(0), then d(i) = (B(i + 1) x - A(i + 1) y) + d(i + 1). The first `vectors` vectors of the delay line
/// stay in registers; if there is `more`, it stays in memory.
template <int vectors, bool more, class Tap, class Sample>
[[gnu::flatten]] void stepDelayLine(const Sample* pSrc, Count count, const State<Tap>& state,
                                    Writer<Tap, Sample> writer) {
  constexpr int lanes = kLanes<Tap>;
  const Count order = state.dlyLineLen, lastStart = (order - 1) / lanes * lanes;
  const Tap *const pB = state.pTaps, *const pA = pB + order;
  Tap *const pD = state.pDlyLine, *const pY = writer.exactOutputs(state);

  // The lanes beyond the order must stay 0, also when a sample is not finite.
  const auto withinOrder = [mask = firstLanes<Tap>(order - lastStart)](Lanes<Tap> values) {
    return lanesOf<Tap>(bitAnd(vectorOf(values), mask));
  };

  auto d = tabulate<vectors>([&](int v) { return loadLanes(pD + v * lanes); });
  for (Count k = 0; k < count; ++k) {
    const Lanes<Tap> x = spread<Tap>(readAs<Tap>(pSrc + k)), y = state.pXCoef[0] * x + spreadLane<Tap, 0>(d[0]);
    const auto advanced = [&, xs = weightOf(x), ys = weightOf(y)](Count i, Lanes<Tap> own, Lanes<Tap> next) {
      return (xs * loadLanes(pB + i + 1) - ys * loadLanes(pA + i + 1)) + shiftIn<Tap>(own, next);
    };

    unrolled<vectors - 1>([&](int v) { d[v] = advanced(v * lanes, d[v], d[v + 1]); });
    if constexpr (more) {
      Count i = vectors * lanes;
      d.back() = advanced(i - lanes, d.back(), loadLanes(pD + i));
      for (; i < lastStart; i += lanes) storeLanes(pD + i, advanced(i, loadLanes(pD + i), loadLanes(pD + i + lanes)));
      storeLanes(pD + i, withinOrder(advanced(i, loadLanes(pD + i), Lanes<Tap>{})));
    } else {
      d.back() = withinOrder(advanced((vectors - 1) * lanes, d.back(), Lanes<Tap>{}));
    }

    write(pY + k, oneOf<Tap>(y));
    writer.putOne(k, oneOf<Tap>(y));
  }
  unrolled<vectors>([&](int v) { storeLanes(pD + v * lanes, d[v]); });
}

template <class Tap, class Sample>
void stepArbitrary(const Sample* pSrc, Count count, const State<Tap>& state, Writer<Tap, Sample> writer) {
  switch ((state.dlyLineLen - 1) / kLanes<Tap>) {
    case 0: return stepDelayLine<1, false>(pSrc, count, state, writer);
    case 1: return stepDelayLine<2, false>(pSrc, count, state, writer);
    case 2: return stepDelayLine<3, false>(pSrc, count, state, writer);
    case 3: return stepDelayLine<4, false>(pSrc, count, state, writer);
    default: return stepDelayLine<4, true>(pSrc, count, state, writer);
  }
}

/// Each sample through all sections. Direct form 1 on integers also keeps its history.
template <class Tap, class Sample, bool directForm1 = false>
void stepCascade(const Sample* pSrc, Count count, const State<Tap>& state, Writer<Tap, Sample> writer) {
  const Count sections = state.numBq;
  const auto* const pSections = state.pOneCoef;
  Tap *const pD = state.pDlyLine, *const pY = writer.exactOutputs(state);

  if constexpr (!Complex<Tap> && !directForm1) {
    // Fewer samples do not pay for filling and draining a pipeline.
    if (count >= 8) {
      const Tap* pX = widened(pSrc, pY, count);
      for (Count s = 0; s < sections; s += kLanes<Tap>, pX = pY) {
        SectionGroup(state, s).filterShort(pX, pY, count);
      }
      return writer.putBlock(pY, count);
    }
  }

  for (Count k = 0; k < count; ++k) {
    One<Tap> x = readAs<Tap>(pSrc + k);
    for (Count s = 0; s < sections; ++s) {
      One<Tap> d0 = read(pD + 2 * s), d1 = read(pD + 2 * s + 1);
      const One<Tap> y = stepSection<Tap, directForm1>(pSections[s], x, d0, d1);
      write(pD + 2 * s, d0);
      write(pD + 2 * s + 1, d1);
      if constexpr (directForm1) {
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
