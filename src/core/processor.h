// The processor's features and counters. Nothing in the library depends on these; they are its means of diagnosis.
// Feature tests answer 0 or 1.
#pragma once

#include "core/cache.h"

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

}  // namespace kpl
