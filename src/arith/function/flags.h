// The exception flags of MXCSR that estimates raise in passing, and that some kernels take back.
#pragma once

#include "core/fp_mode.h"

namespace kpl::function {

inline constexpr Kpl32u kInvalidFlag = mxcsr::kInvalid, kDenormalFlag = 0x02, kZeroDivideFlag = 0x04;
inline constexpr Kpl32u kUnderflowFlag = 0x10, kInexactFlag = 0x20;

/// Calls `work`, and then clears the flags `cleared` if one of `triggers` is set.
void clearingFlags(Kpl32u triggers, Kpl32u cleared, auto work) {
  outOfLine(work);
  if (qn_get_ssx() & triggers) qn_set_ssx(0, cleared);
}

}  // namespace kpl::function
