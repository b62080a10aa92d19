// The floating-point state beyond what the kernels need, partly in a portable encoding: a means of diagnosis.
#pragma once

#include "core/fp_mode.h"

namespace kpl {

int kpl_isnan(double x);
int kpl_finite(double x);

/// These return the word as it was.
Kpl32u kpl_clear_ssx();
Kpl32u qn_get_sw_fpu();
Kpl32u qn_clear_fpu();
Kpl32u kpl_set_rcpc_fpu(Kpl32u value, Kpl32u mask);

/// The x87 words in the portable encoding: inexact 0x01, underflow 0x02, overflow 0x04, zero-divide 0x08, invalid 0x10,
/// denormal 0x80000; rounding 0x300; precision 0x30000 (0 extended, 0x10000 double, 0x20000 single); infinity 0x40000.
Kpl32u kpl_control87(Kpl32u word, Kpl32u mask);
Kpl32u kpl_status87();
Kpl32u kpl_clear87();

/// Fills every vector register with ones, to expose code that relies on their contents.
void qn_destroy_ssx();

/// Runs qn_set_cw_fpu (1), qn_get_cw_fpu, qn_get_sw_fpu, qn_clear_fpu, qn_set_ssx, qn_get_ssx or qn_destroy_ssx (7).
Kpl32u kplFpuSsx4TS(int operation, Kpl32u value, Kpl32u mask);

}  // namespace kpl
