// Transposed direct form II, one sample after another: for short blocks, and for the start of long ones.
#pragma once

#include "filter/iir/pipeline.h"
#include "filter/iir/samples.h"
#include "filter/iir/section.h"

namespace kpl::iir {

/// y = B(0) x + d(0), then d(i) = (B(i + 1) x - A(i + 1) y) + d(i + 1). The first `vectors` vectors of the delay line
/// stay in registers; if there is `more`, it stays in memory.
template <int vectors, bool more, class Tap, class Sample>
[[gnu::flatten]] void stepDelayLine(const Sample* pSrc, Count count, const State<Tap>& state,
                                    Writer<Tap, Sample> writer) {
  constexpr int lanes = kLanes<Tap>;
  const Count order = state.dlyLineLen, lastStart = (order - 1) / lanes * lanes;
  const Tap *const pB = state.pTaps, *const pA = pB + order;
  const Weight<Tap>* const pXCoef = state.pXCoef;
  [[maybe_unused]] const One<Tap> a1 = read(pA + 1);
  Tap *const pD = state.pDlyLine, *const pY = writer.exactOutputs(state);

  // The lanes beyond the order must stay 0, also when a sample is not finite.
  const auto withinOrder = [mask = firstLanes<Tap>(order - lastStart)](Lanes<Tap> values) {
    return lanesOf<Tap>(bitAnd(vectorOf(values), mask));
  };

  // Real filters also keep d(0) in every lane of `first`, which takes a shuffle out of the recursion.
  auto d = tabulate<vectors>([&](int v) { return loadLanes(pD + v * lanes); });
  Lanes<Tap> first = spread<Tap>(read(pD));
  for (Count k = 0; k < count; ++k) {
    const Lanes<Tap> x = spread<Tap>(readAs<Tap>(pSrc + k)), y = pXCoef[0] * x + first;
    if constexpr (!Complex<Tap>) first = (pXCoef[1] * x - a1 * y) + spreadLane<Tap, 1>(d[0]);
    const auto advanced = [&, xs = weightOf(x), ys = weightOf(y)](Count i, Lanes<Tap> own, Lanes<Tap> next) {
      const Lanes<Tap> forward = xs * loadLanes(pB + i + 1), a = loadLanes(pA + i + 1);
      return (std::same_as<Tap, Kpl64fc> ? forward + ys * -a : forward - ys * a) + shiftIn<Tap>(own, next);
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
    if constexpr (Complex<Tap>) first = spreadLane<Tap, 0>(d[0]);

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

/// Each sample through `size` sections from `first` on, whose delay values stay in registers. Direct form 1 on integers
/// also keeps its history.
template <int size, bool directForm1, class Tap>
[[gnu::always_inline]] inline void stepSections(const Tap* pX, Tap* pY, Count count, const State<Tap>& state,
                                                Count first) {
  const auto* const pTaps = state.pOneCoef + first;
  Tap* const pD = state.pDlyLine + 2 * first;
  auto d = tabulate<2 * size>([&](int i) { return read(pD + i); });
  for (Count k = 0; k < count; ++k) {
    One<Tap> x = read(pX + k);
    unrolled<size>([&](int i) {
      const One<Tap> y = stepSection<Tap, directForm1>(pTaps[i], x, d[2 * i], d[2 * i + 1]);
      if constexpr (directForm1) {
        History<Tap>& history = state.pHistory[first + i];
        history = {history.x1, x, history.y1, y};
      }
      x = y;
    });
    write(pY + k, x);
  }
  unrolled<2 * size>([&](int i) { write(pD + i, d[i]); });
}

/// The same with a section in each lane.
template <class T, int size>
[[gnu::flatten, gnu::noinline]] void stepGroup(const T* pX, T* pY, Count count, const State<T>& state,
                                               SectionGroup<T, size> group) {
  const auto delaysOf = [pD = state.pDlyLine](Count s) { return pD + 2 * s; };
  const auto taps =
      std::bit_cast<Biquad<Vec<T>>>(group.template gather<5>([&](Count s) { return state.pOneCoef + s; }));
  auto delays = group.template gather<2>(delaysOf);
  group.template run<1, 1>(pX, pY, count, delays,
                           [&](auto& d, auto x) { return std::array{stepSection<T>(taps, x[0], d[0], d[1])}; });
  group.scatter(delays, delaysOf);
}

/// A short block through all sections, a few at a time.
template <class Tap, class Sample, bool directForm1 = false>
[[gnu::flatten]] void stepCascade(const Sample* pSrc, Count count, const State<Tap>& state,
                                  Writer<Tap, Sample> writer) {
  const Count sections = state.numBq;
  Tap* const pY = writer.exactOutputs(state);
  const Tap* pX = pY;
  if constexpr (std::same_as<Sample, Tap>) {
    pX = pSrc;
  } else {
    for (Count k = 0; k < count; ++k) write(pY + k, readAs<Tap>(pSrc + k));  // too few for `widenSamples` to pay
  }
  Count s = 0;
  if constexpr (kLanes<Tap> == 4) {
    // Fewer samples or fewer sections do not pay for filling and draining the lanes.
    for (; count >= 8 && s + 4 <= sections; s += 4) {
      stepGroup(std::exchange(pX, pY), pY, count, state, SectionGroup<Tap, 4>{s});
    }
  }
  for (; s + 2 <= sections; s += 2) stepSections<2, directForm1>(std::exchange(pX, pY), pY, count, state, s);
  if (s < sections) stepSections<1, directForm1>(pX, pY, count, state, s);
  writer.putBlock(pY, count);
}

}  // namespace kpl::iir
