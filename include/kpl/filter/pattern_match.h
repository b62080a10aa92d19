// Hamming distances between rows of bytes.
//
// Both functions give kplStatusSize for a count of rows below 1 or a patternSize outside 1 to 65535, and then
// kplStatusBadArgument for a hint other than 0, kplHintFast and kplHintAccurate. The hint changes nothing.
#pragma once

#include <kpl/core/types.h>

/// The bytes of the buffer.
KPL_API KplStatus kplsPatternMatchGetBufferSize(int srcLen, int patternLen, int patternSize, KplHint hint,
                                                int* pBufferSize);

/// pDst[p * srcLen + s] = the number of bits, at most 65535, in which the patternSize bytes at pPattern + p *
/// patternStep differ from those at pSrc + s * srcStep. Rows may overlap. A step below 1 gives kplStatusStep, which is
/// checked right after the pointers. pBuffer must not be null.
KPL_API KplStatus kplsPatternMatch_8u16u(const Kpl8u* pSrc, int srcStep, int srcLen, const Kpl8u* pPattern,
                                         int patternStep, int patternLen, int patternSize, Kpl16u* pDst, KplHint hint,
                                         Kpl8u* pBuffer);
