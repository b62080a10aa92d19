// Hamming distances between rows of bytes.
//
// Both functions give kplStatusSize for a count of rows below 1 or a patternSize outside 1 to 65535, and then
// kplStatusBadArgument for a hint other than 0, kplHintFast and kplHintAccurate. The hint changes nothing.
#pragma once

#include <kpl/core/types.h>

/// The bytes of the work buffer.
KPL_API KplStatus kplsPatternMatchGetBufferSize(int srcLen, int patternLen, int patternSize, KplHint hint,
                                                int* pBufferSize);

/// Compares each of srcLen rows with each of patternLen patterns, all of patternSize bytes. Row s begins at
/// pSrc + s * srcStep and pattern p at pPattern + p * patternStep; they may overlap. pDst[p * srcLen + s] becomes the
/// number of bits, at most 65535, in which the two differ. A step below 1 gives kplStatusStep, which is checked right
/// after the pointers. pBuffer must not be null.
KPL_API KplStatus kplsPatternMatch_8u16u(const Kpl8u* pSrc, int srcStep, int srcLen, const Kpl8u* pPattern,
                                         int patternStep, int patternLen, int patternSize, Kpl16u* pDst, KplHint hint,
                                         Kpl8u* pBuffer);
