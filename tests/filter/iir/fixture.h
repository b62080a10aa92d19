// Stable filters to test with, and their recursion in long double.
#pragma once

#include <kpl/kpls.h>

#include "support/calls.h"
#include "support/exact.h"
#include "support/values.h"

namespace kpl::test {

using Signal = std::vector<Exact>;

/// Random taps of a cascade, none of them negligible. a0 is not 1, and outweighs the rest of its denominator.
template <class Tap>
std::vector<Tap> stableTaps(int sections, int order) {
  std::vector<Tap> taps = uniformValues<Tap>(sections * 2 * (order + 1), -1, 1, order + sections);
  for (int s = 0; s < sections; ++s) {
    Tap* const pSection = &taps[s * 2 * (order + 1)];
    *parts(pSection) = *parts(pSection + order + 1) = 1.5 * order + 0.3;
  }
  return taps;
}

/// A cascade of filters of one order, in transposed direct form II.
struct Reference {
  int order;
  Signal taps, delay;

  Signal operator()(Signal signal) {
    for (std::size_t s = 0; s < delay.size() / order; ++s) {
      const Exact *const b = &taps[s * 2 * (order + 1)], *const a = b + order + 1, r = 1.0L / a[0];
      Exact* const d = &delay[s * order];
      for (Exact& x : signal) {
        const Exact y = b[0] * r * x + d[0];
        for (int i = 1; i <= order; ++i) d[i - 1] = (b[i] * x - a[i] * y) * r + (i < order ? d[i] : 0);
        x = y;
      }
    }
    return signal;
  }
};

/// A state in a buffer of exactly the queried size.
class GuardedState {
 public:
  template <class Tap, class Delay>
  GuardedState(KplStatus (*getSize)(int, int*), KplStatus (*init)(IIRState**, const Tap*, int, const Delay*, Kpl8u*),
               const std::vector<Tap>& taps, int order, const std::vector<Delay>& delay = {}, Placement placement = 1)
      : buffer_(sizeFrom(getSize, order), placement) {
    const Guarded<Delay> guardedDelay(delay, 3);
    status = init(&pState_, Guarded(taps, 1), order, delay.empty() ? nullptr : guardedDelay.data(), buffer_);
  }

  IIRState* get() const { return pState_; }
  operator IIRState*() const { return pState_; }

  template <class Delay>
  std::vector<Delay> delayLine(KplStatus (*get)(const IIRState*, Delay*), int len) const {
    const Guarded<Delay> delay(len, 1);
    EXPECT_EQ(get(pState_, delay), kplStatusOk);
    return delay.values();
  }

  KplStatus status;

 private:
  Guarded<> buffer_;
  IIRState* pState_ = nullptr;
};

}  // namespace kpl::test
