// The phase that the caller of a periodic generator keeps between calls.
#pragma once

#include "core/unaligned.h"

namespace kpl::gen {

inline constexpr double kTurnsPerRadian = 0.15915494309189535;

constexpr bool outsidePeriod(double phase) { return phase < 0 || phase >= kTwoPi; }

/// Stores a reduced phase. Rounding may push it just out of the period, and the next call would refuse that.
template <class Real>
void storePhase(Real* pPhase, double reduced) {
  const auto phase = static_cast<Real>(reduced);
  storeOne(pPhase, outsidePeriod(phase) ? 0 : phase);
}

}  // namespace kpl::gen
