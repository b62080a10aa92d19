/*
 * Asks the processor what it can do and reads its time-stamp counter. Each Field says where a
 * value lies in a CPUID answer, and the feature tests read their Fields anew on each call, so no
 * results are kept here. The AVX tests also ask which register sets the operating system has
 * enabled. The identification function gathers the same Fields into one structure. The timing
 * functions pair a counter read with CPUID, which comes before the read at the start of an
 * interval and after it at the end.
 */
#include "core/processor.h"

#include "core/fp_mode.h"

namespace kpl {
namespace {

/// Bits of an answer of CPUID.
struct Field {
  Kpl32u leaf;
  Kpl32u CpuidAnswer::*reg;
  int bit, width = 1;

  // Moves the field down to bit 0 and masks off what lies above. If leaf 1 gives eax = 0x000906EA,
  // kStepping reads 10, kModel 14, kFamily 6 and kExtModel 9.
  int read() const { return (cpuid(leaf).*reg >> bit) & ((1 << width) - 1); }
};

constexpr auto kEax = &CpuidAnswer::eax, kEbx = &CpuidAnswer::ebx, kEcx = &CpuidAnswer::ecx, kEdx = &CpuidAnswer::edx;
constexpr Field kStepping{1, kEax, 0, 4}, kModel{1, kEax, 4, 4}, kFamily{1, kEax, 8, 4}, kType{1, kEax, 12, 2};
constexpr Field kExtModel{1, kEax, 16, 4}, kExtFamily{1, kEax, 20, 8}, kLogicalCpus{1, kEbx, 16, 8};
constexpr Field kSse3{1, kEcx, 0}, kSsse3{1, kEcx, 9}, kSse41{1, kEcx, 19}, kSse42{1, kEcx, 20}, kMovbe{1, kEcx, 22};
constexpr Field kOsxsave{1, kEcx, 27}, kAvx{1, kEcx, 28};
constexpr Field kTsc{1, kEdx, 4}, kMmx{1, kEdx, 23}, kSse{1, kEdx, 25}, kSse2{1, kEdx, 26}, kThreads{1, kEdx, 28};
constexpr Field kLongMode{0x80000001, kEdx, 29};

/// Whether the operating system saves all register sets of a mask.
bool enabled(Kpl32u sets) {
  // XGETBV raises an invalid-opcode fault unless this bit is set, so the test must come first.
  if (!kOsxsave.read()) return false;
  Kpl32u xcr0;
  asm volatile("xgetbv" : "=a"(xcr0) : "c"(0) : "edx");
  // Every set in the mask must be enabled: an XCR0 of 0x07 satisfies 0x06 but not 0xE0.
  return (xcr0 & sets) == sets;
}

Kpl64u readTscp() {
  unsigned processor;
  return __builtin_ia32_rdtscp(&processor);
}

// CPUID serialises, so work before the call has finished when the counter is read.
Kpl64u afterSerialising(Kpl64u read()) {
  cpuid(0);
  return read();
}

// The time is taken first, so the cost of CPUID falls outside the interval, as it does at the
// start.
Kpl64u beforeSerialising(Kpl64u read()) {
  const Kpl64u time = read();
  cpuid(0);
  return time;
}

}  // namespace

int kpl_has_cpuid() { return 1; }  // every 64-bit processor has it
int kpl_has_rdtsc() { return kTsc.read(); }
int kpl_is_mmx_extension() { return kMmx.read(); }
int kpl_is_ssx_extension() { return kSse.read(); }
int kpl_is_zva_extension() { return kSse2.read(); }
int kpl_is_zvb_extension() { return kSse3.read(); }
int kpl_is_zvc_extension() { return kSsse3.read(); }
// The count of logical processors means something only if the kThreads bit is set.
int kpl_is_qlk_extension() { return kThreads.read() && kLogicalCpus.read() > 1; }
// Leaf 0x80000000 answers with the highest extended leaf, which must reach kLongMode's before that
// one is read.
int kpl_is_xr64q_extension() { return cpuid(0x80000000).eax >= kLongMode.leaf && kLongMode.read(); }
int kpl_is_sse41_extension() { return kSse41.read(); }
int kpl_is_sse42_extension() { return kSse42.read(); }
int kpl_is_movbe() { return kMovbe.read(); }
int kpl_is_avx_extension() { return kAvx.read() && enabled(0x06); }
int kpl_is_avx512_extension() { return enabled(0xE0); }

int kpl_tst_daz_ssx() {
  constexpr int kMxcsrMaskWord = 7;
  // FXSAVE writes 512 bytes, here 128 words of 4, and faults if they are not on a 16-byte
  // boundary.
  alignas(16) Kpl32u image[128] = {};
  asm volatile("fxsave %0" : "+m"(image));
  // This word is the mask of MXCSR bits that the processor supports, so the answer is whether the
  // mode can be set, not whether it is on.
  return (image[kMxcsrMaskWord] & mxcsr::kDenormalsAreZero) != 0;
}

// The new value is built in full before it is assigned, which lets `reserved` carry over from the
// old one. Family and model stay raw, without their extensions added, and hasAvx is the bare CPUID
// bit, unlike kpl_is_avx_extension.
void kpl_get_vendral_ident(KplCpuIdent* pIdent) {
  *pIdent = {.family = kFamily.read(),
             .stepping = kStepping.read(),
             .model = kModel.read(),
             .cpuType = kType.read(),
             .featuresEdx = static_cast<Kpl32s>(cpuid(1).edx),
             .cacheEax = static_cast<Kpl32s>(cpuid(2).eax),
             .cacheEdx = static_cast<Kpl32s>(cpuid(2).edx),
             .hasMmx = kMmx.read(),
             .reserved = pIdent->reserved,
             .hasSse = kSse.read(),
             .hasSse2 = kSse2.read(),
             .hasLogicalCpus = kpl_is_qlk_extension(),
             .hasSse3 = kSse3.read(),
             .hasLongMode = kpl_is_xr64q_extension(),
             .hasSsse3 = kSsse3.read(),
             .coreCount = kpl_get_cores_on_die(),
             .hasSse41 = kSse41.read(),
             .hasSse42 = kSse42.read(),
             .extFamily = kExtFamily.read(),
             .extModel = kExtModel.read(),
             .hasMovbe = kMovbe.read(),
             .hasAvx = kAvx.read(),
             .hasOsxsave = kOsxsave.read()};
}

Kpl64u kpl_get_vendral_counter() { return __builtin_ia32_rdtsc(); }
Kpl64u kplStartTsc() { return afterSerialising(kpl_get_vendral_counter); }
Kpl64u kplStopTsc() { return beforeSerialising(kpl_get_vendral_counter); }
Kpl64u kplStartTscp() { return afterSerialising(readTscp); }
Kpl64u kplStopTscp() { return beforeSerialising(readTscp); }

}  // namespace kpl
