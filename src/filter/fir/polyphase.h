// The state of a multi-rate filter whose factors are not both 1.
//
// The delay line and the input form one line of samples. Of the up-sampled signal only every upFactor-th value is not
// zero, so an output is the dot product of a stretch of the line with every upFactor-th tap. Stretches and taps repeat
// after a cycle of four iterations, and the tables describe one cycle.
#pragma once

#include "core/types.h"

namespace kpl::fir {

inline constexpr Count kCycleIters = 4;

/// In-place calls stage this many outputs at a time, or one iteration if that has more.
inline constexpr Count kStagedOutputs = 4096;

enum class FIRMRStateKind : Kpl32s {
  /// Four neighbouring outputs share one window, and each of its samples has a quadruple of coefficients. The start
  /// table has an entry for each such group. It pays when the filter is long compared with the step between outputs.
  kDirect = 1,
  /// There is no up-sampling, so every output applies row 0.
  kDecimating = 2,
  /// Every output has its own start and its own row of coefficients. Complex data is always of this kind.
  kIndexed = 3
};

template <class Tap, class Sample>
struct FIRMRState {
  /// Complex taps v have two tables, of (re v, -im v) and of (im v, re v), with rows of an even length.
  static constexpr bool kTwoTables = Complex<Tap>;
  /// Real taps for complex data are stored as (v, 0), with the rows of four outputs interleaved.
  static constexpr bool kInterleaved = !std::same_as<Tap, Sample>;

  FIRMRStateKind kind;
  Count upFactor, downFactor;
  Count tapsPerPhase;  ///< also the length of the delay line
  Count coefsPerOutput;
  Count bufLen;                   ///< how many input samples the work buffer holds behind the delay line
  Count bufCycles;                ///< the cycles after which no output reaches into the delay line
  Kpl32s* pStartTable = nullptr;  ///< indices in the line
  Sample* pCoefTable = nullptr;
  Sample* pWorkArea = nullptr;

  Count cycleInputs() const { return kCycleIters * downFactor; }
  Count cycleOutputs() const { return kCycleIters * upFactor; }
  Count tableLen() const { return cycleOutputs() * coefsPerOutput; }

  /// For output n of a cycle: its entry in the start table, its first coefficient, and the step to its next one.
  Count startEntry(Count n) const { return kind == FIRMRStateKind::kDirect ? n / 4 : n; }
  Sample* coefsOf(Count n) const {
    return pCoefTable + (coefStep() == 4 ? (n & ~3) * coefsPerOutput + (n & 3) : n * coefsPerOutput);
  }
  Count coefStep() const { return kInterleaved || kind == FIRMRStateKind::kDirect ? 4 : 1; }
};

}  // namespace kpl::fir
