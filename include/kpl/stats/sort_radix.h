// Radix sorts: stable, and linear in time on all data.
//
// Floating-point values are ordered by their bits, whatever the floating-point modes: negative NaNs, -Inf, the negative
// numbers, -0, +0, the positive numbers, +Inf, positive NaNs. Descend gives the mirror image.
//
// pBuffer is a work buffer of the queried size. It overlaps no other array, needs no initialisation, and also serves
// shorter arrays of the same type.
//
// A size query checks the pointer, the length, that the type has such a sort (kplStatusDataType, with the size 0), and
// that the size fits (kplStatusSizeOverflow).
#pragma once

#include <kpl/core/types.h>

/// The bytes of pBuffer for kplsSortRadixAscend and kplsSortRadixDescend.
KPL_API KplStatus kplsSortRadixGetBufferSize(int len, KplDataType dataType, int* pBufferSize);

/// Sorts pSrcDst from the least value up (Ascend) or from the greatest down (Descend).
KPL_API KplStatus kplsSortRadixAscend_8u_I(Kpl8u* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_16u_I(Kpl16u* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_16s_I(Kpl16s* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_32u_I(Kpl32u* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_32s_I(Kpl32s* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_32f_I(Kpl32f* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_64u_I(Kpl64u* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_64s_I(Kpl64s* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_64f_I(Kpl64f* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_8u_I(Kpl8u* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_16u_I(Kpl16u* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_16s_I(Kpl16s* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_32u_I(Kpl32u* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_32s_I(Kpl32s* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_32f_I(Kpl32f* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_64u_I(Kpl64u* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_64s_I(Kpl64s* pSrcDst, int len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_64f_I(Kpl64f* pSrcDst, int len, Kpl8u* pBuffer);

/// The same with 64-bit lengths. These forms have a size query of their own.
KPL_API KplStatus kplsSortRadixGetBufferSize_L(Kpl64s len, KplDataType dataType, Kpl64s* pBufferSize);
KPL_API KplStatus kplsSortRadixAscend_32s_I_L(Kpl32s* pSrcDst, Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_32f_I_L(Kpl32f* pSrcDst, Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_64u_I_L(Kpl64u* pSrcDst, Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_64s_I_L(Kpl64s* pSrcDst, Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixAscend_64f_I_L(Kpl64f* pSrcDst, Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_32s_I_L(Kpl32s* pSrcDst, Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_32f_I_L(Kpl32f* pSrcDst, Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_64u_I_L(Kpl64u* pSrcDst, Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_64s_I_L(Kpl64s* pSrcDst, Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixDescend_64f_I_L(Kpl64f* pSrcDst, Kpl64s len, Kpl8u* pBuffer);

/// The bytes of pBuffer for kplsSortRadixIndexAscend and kplsSortRadixIndexDescend.
KPL_API KplStatus kplsSortRadixIndexGetBufferSize(int len, KplDataType dataType, int* pBufferSize);

/// Lists in pDstIndx the numbers 0 to len - 1 of the values in sorted order, and leaves the values alone. Equal values
/// keep increasing numbers in both directions.
///
/// Value i lies i * srcStrideBytes bytes from pSrc. The stride may be negative; one whose magnitude is below the size
/// of a value, or the most negative one, gives kplStatusSize.
KPL_API KplStatus kplsSortRadixIndexAscend_8u(const Kpl8u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                              Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexAscend_16u(const Kpl16u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                               Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexAscend_16s(const Kpl16s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                               Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexAscend_32u(const Kpl32u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                               Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexAscend_32s(const Kpl32s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                               Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexAscend_32f(const Kpl32f* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                               Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexAscend_64u(const Kpl64u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                               Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexAscend_64s(const Kpl64s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                               Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexAscend_64f(const Kpl64f* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                               Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_8u(const Kpl8u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                               Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_16u(const Kpl16u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                                Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_16s(const Kpl16s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                                Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_32u(const Kpl32u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                                Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_32s(const Kpl32s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                                Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_32f(const Kpl32f* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                                Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_64u(const Kpl64u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                                Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_64s(const Kpl64s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                                Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_64f(const Kpl64f* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                                Kpl8u* pBuffer);

/// The same with 64-bit lengths, strides and indices. These forms have a size query of their own.
KPL_API KplStatus kplsSortRadixIndexGetBufferSize_L(Kpl64s len, KplDataType dataType, Kpl64s* pBufferSize);
KPL_API KplStatus kplsSortRadixIndexAscend_64u_L(const Kpl64u* pSrc, Kpl64s srcStrideBytes, Kpl64s* pDstIndx,
                                                 Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexAscend_64s_L(const Kpl64s* pSrc, Kpl64s srcStrideBytes, Kpl64s* pDstIndx,
                                                 Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_64u_L(const Kpl64u* pSrc, Kpl64s srcStrideBytes, Kpl64s* pDstIndx,
                                                  Kpl64s len, Kpl8u* pBuffer);
KPL_API KplStatus kplsSortRadixIndexDescend_64s_L(const Kpl64s* pSrc, Kpl64s srcStrideBytes, Kpl64s* pDstIndx,
                                                  Kpl64s len, Kpl8u* pBuffer);
