/*
 * Checks the library's version record, its typed allocators with their shared release function,
 * and the helpers for pointer alignment and for the flush modes of the SSE control register. The
 * allocator helper runs the int and the 64-bit length form of a type side by side, so both must
 * agree on alignment and on refused lengths. The last test changes processor state and has to put
 * it back.
 */
#include <kpl/core/library.h>

#include <kplcore.h>

#include "core/fp_mode.h"
#include "core/unaligned.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

TEST(Library, VersionRecord) {
  // Pins the binary layout at compile time, so a field added or moved before libName breaks the
  // build.
  static_assert(sizeof(KplLibVersion) == 48 && offsetof(KplLibVersion, libName) == 24);
  const KplLibVersion& version = *kplsGetLibVersion();
  // Both strings get an explicit length of 4, so the two trailing zero bytes are compared too.
  EXPECT_EQ(std::string(version.cpuVariant, 4), std::string("j5\0\0", 4));
  EXPECT_STREQ(version.libName, "kplSP SSE3 (j5)");
  EXPECT_EQ(version.versionText, show(version.versionMajor) + "." + show(version.versionMinor) + "." +
                                     show(version.buildMajor) + "." + show(version.buildNumber));
  EXPECT_EQ(std::strlen(version.buildDate), std::strlen("YYYY-MM-DD"));
}

template <class T>
void expectAllocation(T* plain(int), T* large(Kpl64s)) {
  for (T* vector : {plain(100), large(100)}) {
    ASSERT_NE(vector, nullptr);
    EXPECT_TRUE(isAligned(vector, 64));
    // Touches all 100 elements before the release, so a block that is too short has a chance to
    // show.
    std::memset(vector, 1, 100 * sizeof(T));
    kplsFree(vector);
  }
  for (const int len : {0, -1, kMin<int>}) {
    EXPECT_EQ(plain(len), nullptr);
    EXPECT_EQ(large(len), nullptr);
  }
  // One-byte types are left out because their limits don't fit the length parameters: kMax<int> +
  // 1 would turn negative.
  if constexpr (sizeof(T) > 1) {
    // One element more than an int can count in bytes: for 8-byte elements 268'435'456, which
    // makes 2^31 bytes.
    EXPECT_EQ(plain(kMax<int> / sizeof(T) + 1), nullptr);
    EXPECT_EQ(large(kMax<Kpl64u> / sizeof(T)), nullptr);      // rounding the bytes up would wrap
    // For 8-byte elements this is 2^61 + 1, and times 8 it is 2^64 + 8, which wraps to 8. Without
    // an overflow check the call would return a tiny block for a huge length.
    EXPECT_EQ(large(kMax<Kpl64u> / sizeof(T) + 2), nullptr);  // the bytes wrap to one element
  }
}

TEST(Library, Malloc) {
  expectAllocation(kplsMalloc_8u, kplsMalloc_8u_L);
  expectAllocation(kplsMalloc_8s, kplsMalloc_8s_L);
  expectAllocation(kplsMalloc_8sc, kplsMalloc_8sc_L);
  expectAllocation(kplsMalloc_16u, kplsMalloc_16u_L);
  expectAllocation(kplsMalloc_16s, kplsMalloc_16s_L);
  expectAllocation(kplsMalloc_16sc, kplsMalloc_16sc_L);
  expectAllocation(kplsMalloc_32u, kplsMalloc_32u_L);
  expectAllocation(kplsMalloc_32s, kplsMalloc_32s_L);
  expectAllocation(kplsMalloc_32f, kplsMalloc_32f_L);
  expectAllocation(kplsMalloc_32sc, kplsMalloc_32sc_L);
  expectAllocation(kplsMalloc_32fc, kplsMalloc_32fc_L);
  expectAllocation(kplsMalloc_64s, kplsMalloc_64s_L);
  expectAllocation(kplsMalloc_64f, kplsMalloc_64f_L);
  expectAllocation(kplsMalloc_64sc, kplsMalloc_64sc_L);
  expectAllocation(kplsMalloc_64fc, kplsMalloc_64fc_L);
  kplsFree(nullptr);
}

TEST(CoreLibrary, AlignsPointersAndSwitchesFlushModes) {
  // The 33rd byte keeps bytes + 32 inside the array. An aligned pointer must stay where it is, and
  // bytes + 1 must go up to the next boundary.
  alignas(32) char bytes[33];
  EXPECT_EQ(kplAlignPtr(bytes, 32), bytes);
  EXPECT_EQ(kplAlignPtr(bytes + 1, 32), bytes + 32);

  const auto controls = [] { return qn_get_ssx() & mxcsr::kControls; };
  // The mode is 2 to show that a nonzero value other than 1 also switches on. Flush-to-zero adds
  // 0x8000 to the default 0x1F80, and denormals-are-zero then adds 0x40.
  kplSetFlushToZero(2, nullptr);
  EXPECT_EQ(controls(), 0x9F80u);
  kplSetDenormAreZeros(2);
  EXPECT_EQ(controls(), 0x9FC0u);
  // Both modes go off again, or later tests in this process would compute with denormals flushed.
  kplSetFlushToZero(0, nullptr);
  kplSetDenormAreZeros(0);
  EXPECT_EQ(controls(), 0x1F80u);
}

}  // namespace
}  // namespace kpl::test
