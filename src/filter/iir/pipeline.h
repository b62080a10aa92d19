// Real sections side by side, one in each lane.
//
// A section alone waits for its own last outputs most of the time. Here each lane runs a little behind the lane below
// and takes that lane's outputs as its inputs. Every section still does the operations that it would do alone, in
// their order, so the results are the same.
#pragma once

#include "core/simd/transpose.h"
#include "filter/iir/state.h"

namespace kpl::iir {

/// `size` consecutive sections of a cascade, in the first lanes. What the other lanes compute is never used.
template <class T, int size>
struct SectionGroup {
  Count first;

  /// Calls f(section, lane).
  void forEach(auto f) const {
    unrolled<size>([&](int lane) { f(first + lane, lane); });
  }

  /// `count` vectors, of which the ith holds the ith value at `address(section)` of each section.
  template <int count>
  std::array<Vec<T>, count> gather(auto address) const {
    return tabulate<count>([&](int i) {
      return tabulateLanes<T>(
          [&](int lane) { return reinterpret_cast<const T*>(address(first + std::min(lane, size - 1)))[i]; });
    });
  }

  void scatter(const auto& vectors, auto address) const {
    forEach([&](Count s, int lane) {
      unrolled<sizeof(vectors) / sizeof(Vec<T>)>(
          [&](int i) { reinterpret_cast<T*>(address(s))[i] = vectors[i][lane]; });
    });
  }

  /// Takes `steps` times `depth` samples from pX through all sections to pY, which may be pX. `advance(memory, x)`
  /// makes one step and gives its outputs; `memory` is an array of vectors. Each lane runs `skew` steps behind the one
  /// below: with 2, a step need not wait for all outputs of the step before, but filling and draining take longer.
  template <int depth, int skew>
  [[gnu::always_inline]] void run(const T* pX, T* pY, Count steps, auto& memory, auto advance) const {
    static_assert(skew == 1 || skew == 2);
    constexpr int lag = skew * (size - 1);

    // The outputs of the last steps, oldest first.
    std::array<std::array<Vec<T>, depth>, skew> passed = {};
    const auto step = [&](Count t, bool takesInput, bool givesOutput) __attribute__((always_inline)) {
      if (takesInput) unrolled<depth>([&](int j) { passed[0][j][0] = read(pX + depth * t + j); });
      const std::array<Vec<T>, depth> y = advance(memory, passed[0]);
      unrolled<depth>([&](int j) {
        passed[0][j] = passed.back()[j];
        passed.back()[j] = rotated(y[j]);
      });
      if (givesOutput) unrolled<depth>([&](int j) { write(pY + depth * (t - lag) + j, passed.back()[j][0]); });
    };

    // While the pipeline fills and drains, lanes without a step to make keep their memory.
    const auto partialStep = [&](Count t) __attribute__((always_inline)) {
      const auto before = memory;
      step(t, t < steps, t >= lag);
      const auto start = skew * (kLanes<T> == 4 ? Vec<Kpl32s>{0, 1, 2, 3} : Vec<Kpl32s>{0, 0, 1, 1});
      const auto idle = (start > static_cast<int>(std::min<Count>(t, lag))) | (start < static_cast<int>(t + 1 - steps));
      unrolled<sizeof(memory) / sizeof(Vec<T>)>([&](int i) { memory[i] = select(idle, before[i], memory[i]); });
    };

    Count t = 0;
    for (; t < lag; ++t) partialStep(t);
    for (; t < steps; ++t) step(t, true, true);
    for (; t < steps + lag; ++t) partialStep(t);
  }

 private:
  /// Each section's value moved up a lane. That of the last one comes down to lane 0, where new samples go.
  static Vec<T> rotated(Vec<T> v) {
    if constexpr (kLanes<T> == 4) {
      return as<T>(shuffle<size - 1, 0, 1, 2>(as<Kpl32u>(v)));
    } else {
      return swapPairs(v);
    }
  }
};

/// Calls f(group) on full groups, and on what remains unless that is a single section. Gives the sections covered.
template <class T>
Count forEachGroup(Count sections, auto f) {
  Count s = 0;
  for (; s + kLanes<T> <= sections; s += kLanes<T>) f(SectionGroup<T, kLanes<T>>{s});
  if (sections - s < 2) return s;
  if constexpr (kLanes<T> == 4) sections - s == 2 ? f(SectionGroup<T, 2>{s}) : f(SectionGroup<T, 3>{s});
  return sections;
}

}  // namespace kpl::iir
