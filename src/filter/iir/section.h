// The formulas of one section of a cascade. Callers can read every bit that they produce, and the order of their
// additions is fixed for each tap type and sample type.
#pragma once

#include "filter/iir/state.h"

namespace kpl::iir {

/// One sample through a section in transposed direct form II, or through one in each lane. Gives the output.
template <class Tap, bool directForm1 = false, class V>
V stepSection(const auto& taps, V x, V& d0, V& d1) {
  const V y = std::same_as<Tap, Kpl64fc> ? addProduct(d0, taps.b0, x) : taps.b0 * x + d0;
  if constexpr (std::same_as<Tap, Kpl32fc>) {
    d0 = (taps.b1 * x + d1) - taps.c1 * -y;  // subtracts A y; adding c y could give a zero of the other sign
    d1 = taps.b2 * x - taps.c2 * -y;
  } else if constexpr (std::same_as<Tap, Kpl32f>) {
    d0 = (taps.b1 * x + d1) + taps.c1 * y;
    d1 = (taps.b2 * x + V{}) + taps.c2 * y;  // 0 + -0 is +0
  } else {
    constexpr bool kFeedbackFirst = std::same_as<Tap, Kpl64f> && !directForm1;
    d0 = kFeedbackFirst ? taps.b1 * x + (taps.c1 * y + d1) : (taps.b1 * x + d1) + taps.c1 * y;
    d1 = taps.b2 * x + taps.c2 * y;
  }
  return y;
}

/// Between the two ends of a long block a section needs no delay values, only its last inputs and outputs.
template <class Tap, class Sample>
struct SectionEnds {
  using Value = One<Tap>;
  static constexpr bool kTermByTerm = Complex<Tap> && std::floating_point<PartOf<Sample>>;

  /// Section s after the first two inputs of the block.
  static History<Value> open(const State<Tap>& state, Count s, Value x0, Value x1) {
    const Biquad<OneWeight<Tap>>& taps = state.pOneCoef[s];
    const Tap* const pD = state.pDlyLine + 2 * s;
    const bool newerFirst =
        !kTermByTerm && (s == 0 || std::same_as<Sample, Tap> || std::same_as<PartOf<Sample>, Kpl32s>);
    const Value y0 = taps.b0 * x0 + read(pD), carried = read(pD + 1) - read(state.pTaps + 5 * s + 3) * y0;
    const Value newer = taps.b0 * x1, older = taps.b1 * x0;
    return {x0, x1, y0, newerFirst ? (carried + newer) + older : (carried + older) + newer};
  }

  /// Leaves the delay values that the one-sample recursion would have left.
  static void close(const State<Tap>& state, Count s, History<Value> last) {
    const Biquad<OneWeight<Tap>>& taps = state.pOneCoef[s];
    Tap* const pD = state.pDlyLine + 2 * s;
    const Value forward = taps.b2 * last.x2 + taps.b1 * last.x1;
    if constexpr (kTermByTerm) {
      const Value a1 = read(state.pTaps + 5 * s + 3), a2 = read(state.pTaps + 5 * s + 4);
      write(pD, (forward - a2 * last.y2) - a1 * last.y1);
      write(pD + 1, taps.b2 * last.x1 - a2 * last.y1);
    } else {
      write(pD, forward + (taps.c2 * last.y2 + taps.c1 * last.y1));
      write(pD + 1, taps.b2 * last.x1 + taps.c2 * last.y1);
    }
    if constexpr (std::same_as<Sample, Kpl32s>) {
      if (state.pHistory) state.pHistory[s] = last;
    }
  }
};

}  // namespace kpl::iir
