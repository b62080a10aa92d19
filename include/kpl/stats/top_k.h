// The largest values of a stream, with their positions.
//
// The caller keeps the running list: dstLen values in descending order and the stream position of each. Query the size
// of the buffer for the longest block, initialise the list, then pass the stream block by block. Among equal values
// the earlier one ranks higher.
//
// `hint` chooses the method, and any other value gives kplStatusBadArgument:
//
// - 0 or kplHintFast scans the block once for each value that enters the list, which suits short lists. NaNs never
//   enter. -0 and +0 count as equal, and the zeros of a block are stored with the sign of its first zero.
// - kplHintAccurate sorts the block, at a cost that does not depend on dstLen. It ranks values by their bits, as
//   kplsSortRadixDescend does: positive NaNs above +Inf, +0 above -0.
#pragma once

#include <kpl/core/types.h>

/// The bytes of pBuffer for blocks of up to srcLen samples. The buffer may lie at any address and keeps nothing.
///
/// Checks srcLen, the pointer, dstLen, that the type is kpl32s or kpl32f (kplStatusDataType), the hint
/// (kplStatusBadArgument), and that the size fits (kplStatusSize).
KPL_API KplStatus kplsTopKGetBufferSize(Kpl64s srcLen, Kpl64s dstLen, KplDataType dataType, KplHint hint,
                                        Kpl64s* pBufferSize);

/// Fills the list with placeholders: the value INT32_MIN or -FLT_MAX at position -1. Only a sample that ranks above
/// that value displaces one.
KPL_API KplStatus kplsTopKInit_32s(Kpl32s* pDstValue, Kpl64s* pDstIndex, Kpl64s dstLen);
KPL_API KplStatus kplsTopKInit_32f(Kpl32f* pDstValue, Kpl64s* pDstIndex, Kpl64s dstLen);

/// Merges srcLen samples into the list. Sample i lies i * srcStrideBytes bytes after pSrc, and its position is
/// srcIndex + i.
///
/// A length or a stride below 1 gives kplStatusSize. With kplHintAccurate, so does srcLen + min(srcLen, dstLen) above
/// INT32_MAX.
KPL_API KplStatus kplsTopK_32s(const Kpl32s* pSrc, Kpl64s srcIndex, Kpl64s srcStrideBytes, Kpl64s srcLen,
                               Kpl32s* pDstValue, Kpl64s* pDstIndex, Kpl64s dstLen, KplHint hint, Kpl8u* pBuffer);
KPL_API KplStatus kplsTopK_32f(const Kpl32f* pSrc, Kpl64s srcIndex, Kpl64s srcStrideBytes, Kpl64s srcLen,
                               Kpl32f* pDstValue, Kpl64s* pDstIndex, Kpl64s dstLen, KplHint hint, Kpl8u* pBuffer);
