// Copying strings of bits.
//
// A string is given by its first byte and an offset into that byte. Offsets count modulo 8 and never advance the
// pointer; a negative one gives kplStatusSize. `len` counts bits. The bits around the destination keep their values.
// The two strings are the same or do not overlap.
#pragma once

#include <kpl/core/types.h>

/// Bits run from the most significant of a byte to the least: offset 0 is 0x80.
KPL_API KplStatus kplsCopyLE_1u(const Kpl8u* pSrc, int srcBitOffset, Kpl8u* pDst, int dstBitOffset, int len);

/// Bits run from the least significant of a byte to the most: offset 0 is 0x01.
KPL_API KplStatus kplsCopyBE_1u(const Kpl8u* pSrc, int srcBitOffset, Kpl8u* pDst, int dstBitOffset, int len);
