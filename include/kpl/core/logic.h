// Bitwise logic. A destination may be one of the sources.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = pSrc1[i] & pSrc2[i]; in place, pSrcDst[i] &= pSrc[i].
KPL_API KplStatus kplsAnd_8u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len);
// The vector that is only read comes first and the one that changes second. An element 0x3C under
// a source of 0xF0 becomes 0x30.
KPL_API KplStatus kplsAnd_8u_I(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len);
KPL_API KplStatus kplsAnd_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len);
KPL_API KplStatus kplsAnd_16u_I(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsAnd_32u(const Kpl32u* pSrc1, const Kpl32u* pSrc2, Kpl32u* pDst, int len);
KPL_API KplStatus kplsAnd_32u_I(const Kpl32u* pSrc, Kpl32u* pSrcDst, int len);

/// pDst[i] = pSrc[i] & val.
KPL_API KplStatus kplsAndC_8u(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len);
// The constant is a mask of the bits to keep: 0x0F turns 0xA7 into 0x07, while 0xFF leaves every
// element as it was and 0 clears it.
KPL_API KplStatus kplsAndC_8u_I(Kpl8u val, Kpl8u* pSrcDst, int len);
// The mask applies to the value of the whole 16-bit element, whatever its byte order in memory:
// 0xFF00 turns 0x1234 into 0x1200.
KPL_API KplStatus kplsAndC_16u(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len);
KPL_API KplStatus kplsAndC_16u_I(Kpl16u val, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsAndC_32u(const Kpl32u* pSrc, Kpl32u val, Kpl32u* pDst, int len);
KPL_API KplStatus kplsAndC_32u_I(Kpl32u val, Kpl32u* pSrcDst, int len);

/// pDst[i] = pSrc1[i] | pSrc2[i]; in place, pSrcDst[i] |= pSrc[i].
KPL_API KplStatus kplsOr_8u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len);
// Bits already set in the destination stay set: 0x50 with a source of 0x0F becomes 0x5F.
KPL_API KplStatus kplsOr_8u_I(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len);
KPL_API KplStatus kplsOr_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len);
KPL_API KplStatus kplsOr_16u_I(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsOr_32u(const Kpl32u* pSrc1, const Kpl32u* pSrc2, Kpl32u* pDst, int len);
KPL_API KplStatus kplsOr_32u_I(const Kpl32u* pSrc, Kpl32u* pSrcDst, int len);

/// pDst[i] = pSrc[i] | val.
KPL_API KplStatus kplsOrC_8u(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len);
// The bits set in the constant are forced to 1 and the others are kept: 0x0F turns 0xA5 into 0xAF.
// Repeating the call changes nothing more.
KPL_API KplStatus kplsOrC_8u_I(Kpl8u val, Kpl8u* pSrcDst, int len);
KPL_API KplStatus kplsOrC_16u(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len);
KPL_API KplStatus kplsOrC_16u_I(Kpl16u val, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsOrC_32u(const Kpl32u* pSrc, Kpl32u val, Kpl32u* pDst, int len);
KPL_API KplStatus kplsOrC_32u_I(Kpl32u val, Kpl32u* pSrcDst, int len);

/// pDst[i] = pSrc1[i] ^ pSrc2[i]; in place, pSrcDst[i] ^= pSrc[i].
KPL_API KplStatus kplsXor_8u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len);
// A second call with the same source undoes the first: 0x5A with 0x0F gives 0x55, and 0x55 with
// 0x0F gives 0x5A again.
KPL_API KplStatus kplsXor_8u_I(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len);
// Passing one array as both sources gives zeros, since every bit meets itself.
KPL_API KplStatus kplsXor_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len);
KPL_API KplStatus kplsXor_16u_I(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsXor_32u(const Kpl32u* pSrc1, const Kpl32u* pSrc2, Kpl32u* pDst, int len);
KPL_API KplStatus kplsXor_32u_I(const Kpl32u* pSrc, Kpl32u* pSrcDst, int len);

/// pDst[i] = pSrc[i] ^ val.
KPL_API KplStatus kplsXorC_8u(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len);
// The bits set in the constant are toggled, so 0xFF does the same as kplsNot_8u_I and 0 changes
// nothing.
KPL_API KplStatus kplsXorC_8u_I(Kpl8u val, Kpl8u* pSrcDst, int len);
KPL_API KplStatus kplsXorC_16u(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len);
KPL_API KplStatus kplsXorC_16u_I(Kpl16u val, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsXorC_32u(const Kpl32u* pSrc, Kpl32u val, Kpl32u* pDst, int len);
KPL_API KplStatus kplsXorC_32u_I(Kpl32u val, Kpl32u* pSrcDst, int len);

/// pDst[i] = ~pSrc[i].
KPL_API KplStatus kplsNot_8u(const Kpl8u* pSrc, Kpl8u* pDst, int len);
KPL_API KplStatus kplsNot_8u_I(Kpl8u* pSrcDst, int len);
// The result stays 16 bits wide: 0x00FF gives 0xFF00. The ~ of C works on a promoted int and would
// give 0xFFFFFF00 until narrowed.
KPL_API KplStatus kplsNot_16u(const Kpl16u* pSrc, Kpl16u* pDst, int len);
KPL_API KplStatus kplsNot_16u_I(Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsNot_32u(const Kpl32u* pSrc, Kpl32u* pDst, int len);
// A second call restores the vector: 0 becomes 0xFFFFFFFF and then 0 again.
KPL_API KplStatus kplsNot_32u_I(Kpl32u* pSrcDst, int len);
