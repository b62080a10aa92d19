// Real sections side by side, one in each lane.
//
// A section alone waits for its own last outputs most of the time. Here each lane runs one step behind the lane below
// and takes that lane's outputs as its inputs. Every section still does the operations that it would do alone, in
// their order, so the results are the same.
#pragma once

#include "core/simd/transpose.h"
#include "filter/iir/section.h"

namespace kpl::iir {

/// Takes `steps` times `depth` samples from pX through all lanes to pY, which may be pX. `advance(memory, x)` makes
/// one step and gives its outputs; `memory` is an array of vectors.
template <int depth, class T>
[[gnu::always_inline]] inline void runPipeline(const T* pX, T* pY, Count steps, auto& memory, auto advance) {
  constexpr int lag = kLanes<T> - 1;
  const auto rotated = [](Vec<T> v) {
    if constexpr (lag == 3) {
      return as<T>(shuffle<3, 0, 1, 2>(as<Kpl32u>(v)));
    } else {
      return swapPairs(v);
    }
  };

  // The outputs of the last step, each moved up a lane. Those of the top lane wrap around and make way for new samples.
  std::array<Vec<T>, depth> passed = {};
  const auto step = [&](Count t, bool takesInput, bool givesOutput) __attribute__((always_inline)) {
    if (takesInput) unrolled<depth>([&](int j) { passed[j][0] = read(pX + depth * t + j); });
    const std::array<Vec<T>, depth> y = advance(memory, passed);
    unrolled<depth>([&](int j) { passed[j] = rotated(y[j]); });
    if (givesOutput) unrolled<depth>([&](int j) { write(pY + depth * (t - lag) + j, passed[j][0]); });
  };

  // While the pipeline fills and drains, lanes without a step to make keep their memory.
  const auto partialStep = [&](Count t) __attribute__((always_inline)) {
    const auto before = memory;
    step(t, t < steps, t >= lag);
    const auto busy = firstLanes<T>(t + 1) & ~firstLanes<T>(t + 1 - steps);
    unrolled<sizeof(memory) / sizeof(Vec<T>)>([&](int i) { memory[i] = select(busy, memory[i], before[i]); });
  };

  Count t = 0;
  for (; t < lag; ++t) partialStep(t);
  for (; t < steps; ++t) step(t, true, true);
  for (; t < steps + lag; ++t) partialStep(t);
}

/// The sections from `first` on, as many as there are and as fit. Spare lanes pass their input on.
template <class T>
class SectionGroup {
 public:
  SectionGroup(const State<T>& state, Count first)
      : state_(state), first_(first), size_(std::min<Count>(state.numBq - first, kLanes<T>)) {}

  /// A short block, one sample in each step.
  [[gnu::flatten, gnu::noinline]] void filterShort(const T* pX, T* pY, Count count) const {
    T* const pD = state_.pDlyLine + 2 * first_;
    auto delays = tabulate<2>([&](int i) { return gather([&](int l) { return pD[2 * l + i]; }); });
    runPipeline<1>(pX, pY, count, delays, [taps = gatherTaps()](auto& d, auto x) {
      return std::array{stepSection<T>(taps, x[0], d[0], d[1])};
    });
    forEachSection([&](int l) { unrolled<2>([&](int i) { pD[2 * l + i] = delays[i][l]; }); });
  }

  /// A long block, with the feed-forward pass and the look-ahead pass of four samples in each step. `forwardFirst`
  /// tells whether an output that fills no step starts from its feed-forward sum or ends with it.
  template <class Sample, bool forwardFirst>
  [[gnu::flatten, gnu::noinline]] void filterLong(const T* pX, T* pY, Count count) const {
    History<T> past[kLanes<T>] = {};
    T x0 = read(pX), x1 = read(pX + 1);
    forEachSection([&](int l) {
      past[l] = SectionEnds<T, Sample>::open(state_, first_ + l, x0, x1);
      x0 = past[l].y2, x1 = past[l].y1;
    });
    write(pY, x0);
    write(pY + 1, x1);

    wholeSteps(pX + 2, pY + 2, (count - 2) / 4, past);

    for (Count k = count - (count - 2) % 4; k < count; ++k) {
      T x = read(pX + k);
      forEachSection([&](int l) {
        const auto [b0, b1, b2, c1, c2] = state_.pOneCoef[first_ + l];
        const History<T> h = past[l];
        const T w = (b2 * h.x2 + b1 * h.x1) + b0 * x;
        past[l] = {h.x1, x, h.y1, forwardFirst ? (w + c2 * h.y2) + c1 * h.y1 : (c2 * h.y2 + c1 * h.y1) + w};
        x = past[l].y1;
      });
      write(pY + k, x);
    }
    forEachSection([&](int l) { SectionEnds<T, Sample>::close(state_, first_ + l, past[l]); });
  }

 private:
  [[gnu::flatten, gnu::noinline]] void wholeSteps(const T* pX, T* pY, Count steps, History<T>* pPast) const {
    const auto lookAheadRow = [&](int i) {
      const auto row = [&](int l) {
        return reinterpret_cast<const T*>(state_.pYCoef + lookAheadRows<T>(2) * (first_ + l) + i);
      };
      return tabulate<4>([&](int m) { return gather([&](int l) { return row(l)[m]; }); });
    };
    const Biquad<Vec<T>> taps = gatherTaps();
    const auto g1 = lookAheadRow(0), g2 = lookAheadRow(1);  // g1 is also the impulse response from h(1) on

    static constexpr T History<T>::*kFields[] = {&History<T>::x2, &History<T>::x1, &History<T>::y2, &History<T>::y1};
    auto past = tabulate<4>([&](int i) { return gather([&](int l) { return pPast[l].*kFields[i]; }); });
    runPipeline<4>(
        pX, pY, steps, past, [&](auto& memory, auto x) __attribute__((always_inline)) {
          const Vec<T> window[] = {memory[0], memory[1], x[0], x[1], x[2], x[3]}, y2 = memory[2], y1 = memory[3];
          const auto w =
              tabulate<4>([&](int m) { return (taps.b2 * window[m] + taps.b1 * window[m + 1]) + taps.b0 * x[m]; });
          const Vec<T> forced[] = {w[0], g1[0] * w[0] + w[1], (g1[1] * w[0] + g1[0] * w[1]) + w[2],
                                   (g1[2] * w[0] + g1[1] * w[1]) + (g1[0] * w[2] + w[3])};
          const auto y = tabulate<4>([&](int m) { return (g2[m] * y2 + g1[m] * y1) + forced[m]; });
          memory = {x[2], x[3], y[2], y[3]};
          return y;
        });
    forEachSection([&](int l) { pPast[l] = {past[0][l], past[1][l], past[2][l], past[3][l]}; });
  }

  void forEachSection(auto f) const {
    unrolled<kLanes<T>>([&](int l) {
      if (l < size_) f(l);
    });
  }

  Vec<T> gather(auto valueOfLane, T spare = 0) const {
    const auto lane = [&](int l) { return l < size_ ? valueOfLane(l) : spare; };
    if constexpr (kLanes<T> == 4) {
      return Vec<T>{lane(0), lane(1), lane(2), lane(3)};
    } else {
      return Vec<T>{lane(0), lane(1)};
    }
  }

  Biquad<Vec<T>> gatherTaps() const {
    const auto tap = [&](T Biquad<T>::*field, T spare = 0) {
      return gather([&](int l) { return state_.pOneCoef[first_ + l].*field; }, spare);
    };
    return {tap(&Biquad<T>::b0, 1), tap(&Biquad<T>::b1), tap(&Biquad<T>::b2), tap(&Biquad<T>::c1), tap(&Biquad<T>::c2)};
  }

  const State<T>& state_;
  Count first_, size_;
};

}  // namespace kpl::iir
