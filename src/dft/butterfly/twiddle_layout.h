// The order of a stage's twiddle factors, as the planner writes them and the kernels read them.
//
// A stage of radix p on M columns multiplies row k of column m by exp(-2 pi i km / pM). Its table holds these factors
// run after run, and within a run row after row, in the form in which the butterfly holds the data.
#pragma once

#include "dft/butterfly/access.h"

namespace kpl::dft {

/// Whether a radix has no straight-line butterfly.
constexpr bool isGeneric(int radix) { return radix > 16; }

/// Whether complex data lies in blocks between the stages. Any of the stages' column counts may stand for the length.
template <class T>
constexpr bool liesInBlocks(Count len) {
  return len % kLanes<T> == 0;
}

/// The run of a complex stage whose data lies interleaved.
template <class T>
constexpr Run interleavedRun(int radix) {
  if (isGeneric(radix)) return Run::kOne;
  return kSingle<T> ? Run::kPair : radix <= 5 ? Run::kBlock : Run::kOne;
}

struct TwiddleLayout {
  int radix;
  Run run;  ///< for real data always Run::kOne

  /// Column 0 needs no products, and is left out wherever the other columns make whole runs.
  constexpr Count firstColumn(Count columns) const { return run == Run::kOne ? 1 : columns % 2; }

  /// The table of a generic radix has room for row 0, although nothing reads it.
  constexpr Count entriesPerColumn() const { return isGeneric(radix) ? radix : radix - 1; }

  /// The complex entry at which row k of the run that begins with column m begins.
  template <class T>
  constexpr Count entry(Count k, Count m) const {
    return m * entriesPerColumn() + (isGeneric(radix) ? k : k - 1) * widthOf<T>(run);
  }
};

}  // namespace kpl::dft
