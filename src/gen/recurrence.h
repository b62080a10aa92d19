// Sampled sinusoids without trigonometry: cos(a + d) = 2 cos d cos a - cos(a - d), and the same holds for the sine.
#pragma once

namespace kpl::gen {

/// y(n + 2) = factor y(n + 1) - y(n), where factor = 2 cos d. Each lane of V is a sequence of its own.
template <class V>
struct Recurrence {
  V current, following, factor;

  /// Returns y(n) and moves on to n + 1.
  V next() {
    const V y = current;
    current = following;
    following = factor * following - y;
    return y;
  }
};

/// The rest of a scalar sequence, with its even terms in one lane of V and its odd ones in the other. That halves the
/// chain of dependent operations. `doubleStepFactor` is 2 cos 2d.
template <class V>
Recurrence<V> inTwoLanes(Recurrence<double> y, double doubleStepFactor) {
  return {V{y.next(), y.next()}, V{y.next(), y.next()}, V{doubleStepFactor, doubleStepFactor}};
}

}  // namespace kpl::gen
