/*
 * Checks the plain, moving, zeroing and filling exports for eleven element types against one-line
 * references, then byte moves with overlap, the streaming loops and the bit-string copies. The
 * typed exports pass through one helper that hands them to the sweeps, while the other tests build
 * guarded arrays themselves and compare whole arrays, so a byte changed beside the target counts
 * as an error too.
 */
#include "core/copy.h"

#include <kpl/core/copy.h>
#include <kpl/core/copy_bits.h>

#include "support/sweep.h"

namespace kpl::test {
namespace {

// T is deduced from the set argument alone, as the other three parameters are auto. This is why
// the calls below need no explicit type.
template <class T>
void expectCopyAndFill(auto copy, auto move, auto zero, KplStatus set(T, T*, int)) {
  // Four-byte elements alone ask for the long length, 300'000 elements or 1.2 million bytes. The
  // other types pass 0.
  const SweepOptions bits = {.exactNaN = true, .longLength = sizeof(T) == 4 ? 300'000 : 0};
  sweep<T(T)>(copy, std::identity{}, bits);
  sweep<T(T)>(move, std::identity{}, bits);
  sweepInPlace<T(T)>(
      zero, [](T) { return T{}; }, bits);
  // Sixteen bytes are enough for the widest element, a complex of two doubles. Read little-endian,
  // the first four give 0xFF830201 and the first eight 0x7FF70605FF830201: the exponent is all
  // ones and the top mantissa bit is clear. The literal is split because a hex escape takes every
  // hex digit that follows, so \x7F would swallow "abcdef".
  const T value = loadAs<T>(
      "\x01\x02\x83\xFF\x05\x06\xF7\x7F"
      "abcdefgh");  // a signalling NaN in both precisions
  sweepInPlace<T(T)>(
      std::bind_front(set, value), [&](T) { return value; }, bits);
}

TEST(Copy, EveryType) {
  expectCopyAndFill(kplsCopy_8u, kplsMove_8u, kplsZero_8u, kplsSet_8u);
  expectCopyAndFill(kplsCopy_16s, kplsMove_16s, kplsZero_16s, kplsSet_16s);
  expectCopyAndFill(kplsCopy_16sc, kplsMove_16sc, kplsZero_16sc, kplsSet_16sc);
  expectCopyAndFill(kplsCopy_32s, kplsMove_32s, kplsZero_32s, kplsSet_32s);
  expectCopyAndFill(kplsCopy_32sc, kplsMove_32sc, kplsZero_32sc, kplsSet_32sc);
  expectCopyAndFill(kplsCopy_32f, kplsMove_32f, kplsZero_32f, kplsSet_32f);
  expectCopyAndFill(kplsCopy_32fc, kplsMove_32fc, kplsZero_32fc, kplsSet_32fc);
  expectCopyAndFill(kplsCopy_64s, kplsMove_64s, kplsZero_64s, kplsSet_64s);
  expectCopyAndFill(kplsCopy_64sc, kplsMove_64sc, kplsZero_64sc, kplsSet_64sc);
  expectCopyAndFill(kplsCopy_64f, kplsMove_64f, kplsZero_64f, kplsSet_64f);
  expectCopyAndFill(kplsCopy_64fc, kplsMove_64fc, kplsZero_64fc, kplsSet_64fc);
}

TEST(Copy, MoveServesEveryOverlap) {
  const auto before = uniformValues<Kpl8u>(500, 0, 255);
  for (int len = 1; len <= 300; ++len) {
    for (const int distance : {-70, -17, -8, -1, 1, 3, 16, 63, 70}) {
      // The start cycles through 80 to 95 to vary the alignment. The range stays inside the 500
      // bytes: the lowest byte touched is 80 - 70 = 10, and the highest lies below 95 + 70 + 300 =
      // 465.
      const int from = 80 + len % 16;
      const Guarded array(before);
      auto expected = before;
      std::memmove(&expected[from + distance], &expected[from], len);
      kplsMove_8u(array + from, array + from + distance, len);
      ASSERT_EQ(array.values(), expected) << len << " bytes by " << distance;
    }
  }
}

// Whether the exports stream depends on the processor, so the streaming loops are called directly.
TEST(Copy, StreamingLoops) {
  // Both sizes are multiples of 4, so the fill below covers whole 32-bit elements, and both leave
  // 4 bytes after the last full 16.
  for (const int bytes : {132, 600'004}) {
    for (const Placement placement : {0, 1, 6, kAtEnd}) {
      const Guarded source(uniformValues<Kpl8u>(bytes, 0, 255));
      const Guarded<> copy(bytes, placement);
      copyStreaming(source, copy, bytes);
      EXPECT_TRUE(identical(copy.values(), source.values()));

      const Guarded<Kpl32u> filled(bytes / 4, placement);
      fillStreaming(as<Kpl8u>(splat(0x01020304)), reinterpret_cast<Kpl8u*>(filled.data()), bytes);
      EXPECT_TRUE(identical(filled.values(), std::vector<Kpl32u>(bytes / 4, 0x01020304)));
    }
  }
}

TEST(Copy, BitStrings) {
  // For a position p from 0 to 7, p ^ 7 equals 7 - p. With mirror 7 the string starts at the top
  // bit of a byte, with mirror 0 at the lowest.
  for (const auto& [copy, mirror] : {std::pair{&kplsCopyLE_1u, 7}, std::pair{&kplsCopyBE_1u, 0}}) {
    for (int len = 1; len <= 200; ++len) {
      // One counter encodes both bit offsets: 19 means from 2 and to 3.
      for (int offsets = 0; offsets < 64; ++offsets) {
        const int from = offsets / 8, to = offsets % 8;
        const auto source = uniformValues<Kpl8u>((from + len + 7) / 8, 0, 255, len);
        // The destination starts with random bits, so the comparison also shows that bits before
        // and after the copied string keep their values.
        auto expected = uniformValues<Kpl8u>((to + len + 7) / 8, 0, 255, offsets);
        const Guarded src(source), dst(expected);
        for (int i = 0; i < len; ++i) {
          const int bit = source[(from + i) / 8] >> ((from + i) % 8 ^ mirror) & 1, place = (to + i) % 8 ^ mirror;
          expected[(to + i) / 8] = (expected[(to + i) / 8] & ~(1 << place)) | bit << place;
        }
        // Extra multiples of 8 go into the offsets, but the expected bytes ignore them: for len 5
        // the call gets from + 8 and to + 16. The export must therefore use an offset modulo 8 and
        // not step to a later byte.
        ASSERT_EQ(copy(src, from + len % 2 * 8, dst, to + len % 3 * 8, len), kplStatusOk);
        ASSERT_EQ(dst.values(), expected) << len << " bits from " << from << " to " << to;
      }
    }
    const Guarded<> byte(1);
    // The length is 0 here as well, so this fixes the order of the checks: null pointers come
    // before sizes.
    EXPECT_EQ(copy(nullptr, 0, byte, 0, 0), kplStatusNullPointer);
    EXPECT_EQ(copy(byte, 0, byte, 0, 0), kplStatusSize);
    EXPECT_EQ(copy(byte, -1, byte, 0, 1), kplStatusSize);
    EXPECT_EQ(copy(byte, 0, byte, -1, 1), kplStatusSize);
  }
}

}  // namespace
}  // namespace kpl::test
