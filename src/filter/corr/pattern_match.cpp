// Hamming distances. SSE3 has no population count, so bits are summed in parallel: in pairs, nibbles, then bytes.
#include "j5/filter/pattern_match.h"

#include <algorithm>

#include "core/check.h"
#include "core/simd/vec.h"

namespace kpl {
namespace {

/// In each byte, the number of bits in which it differs. Word is a 64-bit integer or a vector of them.
template <class Word>
Word differingBits(Word a, Word b) {
  Word x = a ^ b;
  // A pair of bits less its upper bit is its count: 11 becomes 3 - 1 = 2. For a byte FF the steps
  // give AA, 44 and at last 08.
  x -= x >> 1 & 0x5555555555555555u;
  x = (x & 0x3333333333333333u) + (x >> 2 & 0x3333333333333333u);
  // Two nibble counts add up to at most 8, which fits a nibble, so one mask after the addition is
  // enough.
  return (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
}

Kpl64u distance(const Kpl8u* pA, const Kpl8u* pB, Count size) {
  const auto vectorAt = [=](Count i) { return differingBits(loadAs<Longs>(pA + i), loadAs<Longs>(pB + i)); };
  // The sum of absolute differences from zero adds up the eight bytes of each 64-bit half.
  const auto sumBytes = [](Longs bytes) { return as<Kpl64u>(_mm_sad_epu8(raw(bytes), __m128i{})); };

  Count i = 0;
  Longs sums{};
  for (; i + 64 <= size; i += 64) {
    // Four counts of at most 8 make 32 in a byte, so the vectors can be added before the bytes are
    // summed.
    sums += sumBytes(vectorAt(i) + vectorAt(i + 16) + vectorAt(i + 32) + vectorAt(i + 48));
  }
  for (; i + 16 <= size; i += 16) sums += sumBytes(vectorAt(i));

  Kpl64u bytes = 0;
  if (i + 8 <= size) {
    bytes = differingBits(loadAs<Kpl64u>(pA + i), loadAs<Kpl64u>(pB + i));
    i += 8;
  }
  if (i < size) {
    Kpl64u rest = 0;
    // The last 1 to 7 bytes are gathered singly, so that nothing past the end is read. Their order
    // does not matter to the count.
    for (; i < size; ++i) rest = rest << 8 | (pA[i] ^ pB[i]);
    bytes += differingBits<Kpl64u>(rest, 0);
  }
  // The product collects the sum of all eight bytes in the top one. At most 15 bytes get here, so
  // the sum is no more than 120 and cannot overflow.
  return sums[0] + sums[1] + (bytes * 0x0101010101010101u >> 56);
}

void j5_ownPatternMatch_8u16u(const Kpl8u* pPattern, Count patternStep, Count patternLen, const Kpl8u* pSrc,
                              Count srcStep, Count srcLen, Count patternSize, Kpl16u* pDst) {
  for (Count p = 0; p < patternLen; ++p) {
    for (Count s = 0; s < srcLen; ++s) {
      // Outputs go pattern by pattern: pDst[p * srcLen + s]. From 8192 bytes on, a distance can
      // exceed 65535 and is held there.
      storeOne(pDst++,
               std::min<Kpl64u>(distance(pPattern + p * patternStep, pSrc + s * srcStep, patternSize), kMax<Kpl16u>));
    }
  }
}

KplStatus j5_ownPatternMatchGetBufferSize(int* pBufferSize) {
  storeOne(pBufferSize, 4);
  return kplStatusOk;
}

// Both entry points use this check, so they accept the same shapes.
KplStatus checkShape(int srcLen, int patternLen, int patternSize, KplHint hint) {
  if (srcLen < 1 || patternLen < 1 || patternSize < 1 || patternSize > kMax<Kpl16u>) return kplStatusSize;
  return hint < 0 || hint > kplHintAccurate ? kplStatusBadArgument : kplStatusOk;
}

}  // namespace

KplStatus j5_kplsPatternMatchGetBufferSize(int srcLen, int patternLen, int patternSize, KplHint hint,
                                           int* pBufferSize) {
  if (!pBufferSize) return kplStatusNullPointer;
  if (const KplStatus error = checkShape(srcLen, patternLen, patternSize, hint)) return error;
  return j5_ownPatternMatchGetBufferSize(pBufferSize);
}

KplStatus j5_kplsPatternMatch_8u16u(const Kpl8u* pSrc, int srcStep, int srcLen, const Kpl8u* pPattern, int patternStep,
                                    int patternLen, int patternSize, Kpl16u* pDst, KplHint hint, Kpl8u* pBuffer) {
  if (anyNull(pSrc, pPattern, pDst, pBuffer)) return kplStatusNullPointer;
  // Steps are in bytes and may be smaller than patternSize, in which case neighbouring candidates
  // overlap.
  if (srcStep < 1 || patternStep < 1) return kplStatusStep;
  if (const KplStatus error = checkShape(srcLen, patternLen, patternSize, hint)) return error;
  j5_ownPatternMatch_8u16u(pPattern, patternStep, patternLen, pSrc, srcStep, srcLen, patternSize, pDst);
  return kplStatusOk;
}

}  // namespace kpl
