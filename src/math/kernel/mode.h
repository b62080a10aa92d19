// The floating-point mode of the vector kernels.
#pragma once

#include "core/fp_mode.h"

namespace kpl::math {

/// For its scope: round to nearest, subnormals honoured, every exception masked.
///
/// A caller in another SSE mode gets its MXCSR back exactly. One that was in this mode already finds all flags but the
/// precision flag cleared, and every caller finds the x87 flags cleared. Writing a control register is slow and many
/// calls are for one element, so a register is written only when it must change.
class KernelMode {
 public:
  KernelMode() : x87_(qn_get_cw_fpu()), mxcsr_(qn_set_ssx(mxcsr::kDefault, mxcsr::kControls)) {
    if (x87Traps()) {
      clearX87Flags();
      kpl_set_cw_fpu(x87_ | x87::kMasks);
    }
  }

  KernelMode(const KernelMode&) = delete;

  ~KernelMode() {
    clearX87Flags();
    if (x87Traps()) kpl_set_cw_fpu(x87_);
    if ((mxcsr_ & mxcsr::kControls) == mxcsr::kDefault) {
      qn_set_ssx(0, kErrorFlags);
    } else {
      kpl_set_cw_ssx(mxcsr_);
    }
  }

 private:
  static constexpr Kpl32u kErrorFlags = 0x1F;

  bool x87Traps() const { return (x87_ & x87::kMasks) != x87::kMasks; }

  static void clearX87Flags() {
    Kpl16u status;
    asm volatile("fnstsw %0" : "=a"(status));
    if (status & 0xFF) asm volatile("fnclex");
  }

  Kpl32u x87_, mxcsr_;
};

}  // namespace kpl::math
