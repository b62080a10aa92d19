// The record of the resampler of a fixed ratio.
//
// Instants are counted in steps of 1 / outRate input samples, and the remainder of that count is the phase. The window
// of an output at instant t begins at sample ceil(t) - halfLen.
#pragma once

#include "filter/fir/resampling.h"

namespace kpl::fir {

/// It lies at any address, as do its tables, so it is copied in and out whole.
struct FixedResampleSpec {
  int inRate, outRate;  ///< in lowest terms
  Kpl32f gain;
  int halfLen;
  Accuracy filterKind;
  Kpl16s* pStepTable;  ///< for each phase, how much more than inRate / outRate the window then moves on
  void** pFilters;     ///< for each phase, its slot; the slots follow one another

  /// An instant of phase 0 lies on a sample, so its window has one more.
  Count tapsOf(Count phase) const { return 2 * halfLen + (phase == 0); }

  template <class Coef>
  Coef* filter(Count phase) const {
    return static_cast<Coef*>(loadOne(pFilters + phase));
  }
};

}  // namespace kpl::fir
