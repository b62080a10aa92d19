// Long blocks through real sections, with the feed-forward pass and the look-ahead pass in one loop. The operations and
// their order are those of the two passes.
#pragma once

#include "filter/iir/kernels.h"

namespace kpl::iir {

/// `steps` times four samples through one section, from and to its last two inputs and outputs at pPast. The earlier
/// inputs come from registers: loads that straddle the stores of the section before would have to wait for them.
template <class T>
void wholeSteps(const T* pX, T* pY, Count steps, const State<T>& state, SectionGroup<T, 1> section, History<T>* pPast) {
  constexpr int lanes = kLanes<T>, vectors = kStepVectors<T>;
  const Weight<T>* const b = state.pXCoef + 3 * section.first;
  const Row<T>* const g = state.pYCoef + lookAheadRows<T>(2) * section.first;

  Vec<T> lastX = shiftIn<T>(splat(pPast->x2), splat(pPast->x1)), y2 = splat(pPast->y2), y1 = splat(pPast->y1);
  for (Count k = 0; k < 4 * steps; k += 4) {
    const auto w = tabulate<vectors>([&](int v) {
      const Vec<T> x = load(pX + k + v * lanes);
      const auto [x2, x1] = delayed(std::exchange(lastX, x), x);
      return (b[2] * x2 + b[1] * x1) + b[0] * x;
    });
    const Step<T> forced = forcedResponse<T>(w, g + 2);
    const auto y = tabulate<vectors>([&](int v) { return (g[1][v] * y2 + g[0][v] * y1) + forced[v]; });
    unrolled<vectors>([&](int v) { store(pY + k + v * lanes, y[v]); });
    y2 = spreadLane<T, lanes - 2>(y.back()), y1 = spreadLane<T, lanes - 1>(y.back());
  }
  *pPast = {lastX[lanes - 2], lastX[lanes - 1], y2[0], y1[0]};
}

/// The same with a section in each lane, and a vector for each sample of a step.
template <class T, int size>
[[gnu::flatten, gnu::noinline]] void wholeSteps(const T* pX, T* pY, Count steps, const State<T>& state,
                                                SectionGroup<T, size> group, History<T>* pPast) {
  const auto lookAheadRow = [&](int i) {
    return group.template gather<4>([&](Count s) { return state.pYCoef + lookAheadRows<T>(2) * s + i; });
  };
  const auto b = group.template gather<3>([&](Count s) { return state.pOneCoef + s; });
  const auto g1 = lookAheadRow(0), g2 = lookAheadRow(1);  // g1 is also the impulse response from h(1) on

  const auto pastOf = [&](Count s) { return pPast + (s - group.first); };
  auto past = group.template gather<4>(pastOf);
  group.template run<4, 2>(
      pX, pY, steps, past, [&](auto& memory, auto x) __attribute__((always_inline)) {
        const Vec<T> window[] = {memory[0], memory[1], x[0], x[1], x[2], x[3]}, y2 = memory[2], y1 = memory[3];
        const auto w = tabulate<4>([&](int m) { return (b[2] * window[m] + b[1] * window[m + 1]) + b[0] * x[m]; });
        const auto forced = forcedResponseByLane<T>(w, g1);
        const auto y = tabulate<4>([&](int m) { return (g2[m] * y2 + g1[m] * y1) + forced[m]; });
        memory = {x[2], x[3], y[2], y[3]};
        return y;
      });
  group.scatter(past, pastOf);
}

/// A long block through the sections of a group, in a filter on `Sample`s. pY may be pX.
template <class Sample, class T, int size>
[[gnu::flatten, gnu::noinline]] void filterGroup(const T* pX, T* pY, Count count, const State<T>& state,
                                                 SectionGroup<T, size> group) {
  History<T> past[size];
  T x0 = read(pX), x1 = read(pX + 1);
  group.forEach([&](Count s, int lane) {
    past[lane] = SectionEnds<T, Sample>::open(state, s, x0, x1);
    x0 = past[lane].y2, x1 = past[lane].y1;
  });
  write(pY, x0);
  write(pY + 1, x1);

  wholeSteps(pX + 2, pY + 2, (count - 2) / 4, state, group, past);

  for (Count k = count - (count - 2) % 4; k < count; ++k) {
    T x = read(pX + k);
    group.forEach([&](Count s, int lane) {
      const auto [b0, b1, b2, c1, c2] = state.pOneCoef[s];
      const History<T> h = past[lane];
      const T w = (b2 * h.x2 + b1 * h.x1) + b0 * x, older = c2 * h.y2, newer = c1 * h.y1;
      const T y = Kernels<T, Sample>::kHasSectionKernels ? (w + older) + newer : ((0 + older) + newer) + w;
      past[lane] = {h.x1, x, h.y1, y};
      x = y;
    });
    write(pY + k, x);
  }
  group.forEach([&](Count s, int lane) { SectionEnds<T, Sample>::close(state, s, past[lane]); });
}

}  // namespace kpl::iir
