/*
 * Checks how the cache size is derived from CPUID answers, the feature queries against the
 * compiler's own detection, the time stamp counter, and the access to the x87 and SSE control and
 * status words. The cache rule takes its CPUID function as an argument, so it can be tested on an
 * invented processor, while the rest runs on the real one. The steps of the control word test
 * build on each other, because each setter returns the word its predecessor left.
 */
#include "core/processor.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>

#include "core/fp_state.h"

namespace kpl::test {
namespace {

/// A processor with 4 cores that lists caches of 512 KiB and 6 MiB, and one of 24 MiB in a register marked invalid.
template <char lastLetter, int count>
CpuidAnswer pretend(Kpl32u leaf) {
  if (leaf == 2) return {0x2200 | count, 0x800000EC, 0, 0x004A0000};
  // The top six bits hold the number of cores less one, so 3 means 4 cores.
  if (leaf == 4) return {3u << 26, 0, 0, 0};
  const char vendor[] = {'G', 'e', 'n', 'u', 'a', 'r', 'k', lastLetter, 'i', 'n', 'e', 'V'};
  CpuidAnswer answer = {4, 0, 0, 0};
  // The twelve letters go behind the first 4-byte field, into the three registers that carry the
  // vendor name.
  std::memcpy(reinterpret_cast<char*>(&answer) + 4, vendor, sizeof vendor);
  return answer;
}

TEST(Processor, CacheSizeRule) {
  EXPECT_EQ(ownStreamCacheSize(CacheShare::kWhole, pretend<'o', 1>), 6 << 20);
  // 6 MiB shared by 4 cores is 1.5 MiB, or 6 << 18.
  EXPECT_EQ(ownStreamCacheSize(CacheShare::kPerCore, pretend<'o', 1>), 6 << 18);
  // One different letter in the vendor name is enough to make the size unknown, and so is a count
  // other than 1 in the low byte of leaf 2.
  EXPECT_EQ(ownStreamCacheSize(CacheShare::kWhole, pretend<'a', 1>), kUnknownCacheSize);
  EXPECT_EQ(ownStreamCacheSize(CacheShare::kWhole, pretend<'o', 2>), kUnknownCacheSize);
}

TEST(Processor, FeaturesAgreeWithTheCompilersRuntime) {
  EXPECT_TRUE(kpl_has_cpuid() && kpl_has_rdtsc() && kpl_is_mmx_extension() && kpl_is_ssx_extension() &&
              kpl_is_zva_extension() && kpl_is_zvb_extension() && kpl_is_xr64q_extension() && kpl_tst_daz_ssx());
  // The builtin may return any nonzero value for a supported feature, so !! reduces it to 0 or 1
  // before the comparison.
  EXPECT_EQ(kpl_is_zvc_extension(), !!__builtin_cpu_supports("ssse3"));
  EXPECT_EQ(kpl_is_sse41_extension(), !!__builtin_cpu_supports("sse4.1"));
  EXPECT_EQ(kpl_is_sse42_extension(), !!__builtin_cpu_supports("sse4.2"));
  EXPECT_EQ(kpl_is_avx_extension(), !!__builtin_cpu_supports("avx"));
  EXPECT_EQ(kpl_is_avx512_extension(), !!__builtin_cpu_supports("avx512f"));

  KplCpuIdent ident{};
  // A marker that the call must leave alone.
  ident.reserved = 77;
  kpl_get_vendral_ident(&ident);
  EXPECT_EQ(ident.reserved, 77);
  EXPECT_EQ(ident.family << 8 | ident.model << 4 | ident.stepping, static_cast<int>(cpuid(1).eax & 0xFFF));
}

// The counters of two cores need not agree, and the thread may move from one to the other between its two readings.
TEST(Processor, TimeStampsAdvance) {
  int advances = 0;
  for (int i = 0; i < 100; ++i) {
    const Kpl64u start = kplStartTsc();
    advances += start < kplStopTsc();
  }
  EXPECT_GT(advances, 50);
}

TEST(Processor, ControlWords) {
  // Restored below, as precision and rounding would otherwise stay changed for later x87 code. The
  // checks between are EXPECTs, which don't return early, so the restoring line is reached.
  const Kpl32u caller = qn_get_cw_fpu();
  kpl_set_cw_fpu(0x27F);
  // A mask of 0 changes nothing and just reads the word, in a different encoding from the
  // hardware's 0x27F.
  EXPECT_EQ(kpl_control87(0, 0), 0x9001Fu);
  // Only the masked bits change: 0x9001F without 0x30300 is 0x8001F, and adding 0x20200 gives
  // 0xA021F.
  EXPECT_EQ(kpl_control87(0x20200, 0x30300), 0xA021Fu);
  EXPECT_EQ(qn_get_cw_fpu() & 0x1F3F, 0x083Fu);  // single precision, upward
  // The result is the word before the change: 0x800 from the step above. The next call then
  // returns the 0x300 written here.
  EXPECT_EQ(kplFpuSsx4TS(1, 0x300, 0xF00) & 0xF00, 0x800u);
  EXPECT_EQ(kpl_set_rcpc_fpu(0x200, 0x300) & 0xF00, 0x300u);
  kpl_set_cw_fpu(caller);

  kpl_clear87();
  // volatile makes the division happen at run time, and long double puts it on the x87 unit, whose
  // flags are read next. The flags were cleared first so that only this division shows.
  volatile long double zero = 0;
  zero = 1 / zero;
  EXPECT_EQ(kpl_clear87(), 0x08u);
  EXPECT_EQ(kpl_status87(), 0u);

  kpl_clear_ssx();
  EXPECT_EQ(kpl_set_rc_ssx(0x6000), 0x1F80u);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST) << "the x87 word is another register";
  // Returns the word with the rounding bits set before, 0x1F80 | 0x6000 = 0x7F80. The argument has
  // those bits clear, which brings back rounding to nearest.
  EXPECT_EQ(kpl_set_rc_ssx(0x1F80), 0x7F80u);
  EXPECT_EQ(kplFpuSsx4TS(6, 0, 0), 0x1F80u);
  EXPECT_EQ(kplFpuSsx4TS(7, 0, 0), 0u);
  EXPECT_TRUE(kpl_isnan(NAN) && !kpl_isnan(-INFINITY) && !kpl_finite(INFINITY) && kpl_finite(-kMax<double>));
}

}  // namespace
}  // namespace kpl::test
