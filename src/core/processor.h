// The processor's features and counters, and its floating-point state in a portable encoding. Nothing in the library
// depends on these; they are its means of diagnosis. Feature tests answer 0 or 1.
#pragma once

#include "core/cache.h"
#include "core/fp_mode.h"

namespace kpl {

int kpl_has_cpuid();
int kpl_has_rdtsc();
int kpl_is_mmx_extension();
int kpl_is_ssx_extension();    ///< SSE
int kpl_is_zva_extension();    ///< SSE2
int kpl_is_zvb_extension();    ///< SSE3
int kpl_is_zvc_extension();    ///< SSSE3
int kpl_is_qlk_extension();    ///< several logical processors in the package
int kpl_is_xr64q_extension();  ///< 64-bit mode
int kpl_is_sse41_extension();
int kpl_is_sse42_extension();
int kpl_is_movbe();
int kpl_is_avx_extension();     ///< AVX, with its registers enabled
int kpl_is_avx512_extension();  ///< the 512-bit registers are enabled
int kpl_tst_daz_ssx();          ///< denormals-are-zero

struct KplCpuIdent {
  Kpl32s family, stepping, model, cpuType, featuresEdx, cacheEax, cacheEdx, hasMmx;
  Kpl32s reserved;  ///< left as it is
  Kpl32s hasSse, hasSse2, hasLogicalCpus, hasSse3, hasLongMode, hasSsse3, coreCount, hasSse41, hasSse42;
  Kpl32s extFamily, extModel, hasMovbe, hasAvx, hasOsxsave;
};
void kpl_get_vendral_ident(KplCpuIdent* pIdent);

/// The time-stamp counter: as it is, after all earlier instructions have finished, or before any later one begins.
Kpl64u kpl_get_vendral_counter();
Kpl64u kplStartTsc();
Kpl64u kplStopTsc();
Kpl64u kplStartTscp();
Kpl64u kplStopTscp();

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
