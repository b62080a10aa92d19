// The running median: pDst[i] is the median of pSrc[i] and the m - 1 samples before it.
//
// m is maskSize. An even one is reduced by 1, with the warning kplStatusEvenMaskSize; m outside 1 to 134217727 gives
// kplStatusMaskSize. The destination may be the source. A window without a NaN has its exact median; for m >= 7 a NaN
// counts as the greatest value.
//
// The delay lines hold m - 1 samples, oldest first. pDlySrc precedes the block; null stands for copies of pSrc[0].
// pDlyDst, unless null, receives the line for the next block. For m >= 7 it must overlap no other array; for smaller
// masks it may be pDlySrc.
#pragma once

#include <kpl/core/types.h>

/// The bytes of the work buffer. A type that has no filter gives kplStatusDataType.
KPL_API KplStatus kplsFilterMedianGetBufferSize(int maskSize, KplDataType dataType, int* pBufferSize);

/// Filters the next len samples. pBuffer must not be null; it is checked last.
KPL_API KplStatus kplsFilterMedian_8u(const Kpl8u* pSrc, Kpl8u* pDst, int len, int maskSize, const Kpl8u* pDlySrc,
                                      Kpl8u* pDlyDst, Kpl8u* pBuffer);
KPL_API KplStatus kplsFilterMedian_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, int maskSize, const Kpl16s* pDlySrc,
                                       Kpl16s* pDlyDst, Kpl8u* pBuffer);
KPL_API KplStatus kplsFilterMedian_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, int maskSize, const Kpl32s* pDlySrc,
                                       Kpl32s* pDlyDst, Kpl8u* pBuffer);
KPL_API KplStatus kplsFilterMedian_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, int maskSize, const Kpl32f* pDlySrc,
                                       Kpl32f* pDlyDst, Kpl8u* pBuffer);
KPL_API KplStatus kplsFilterMedian_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, int maskSize, const Kpl64f* pDlySrc,
                                       Kpl64f* pDlyDst, Kpl8u* pBuffer);

KPL_API KplStatus kplsFilterMedian_8u_I(Kpl8u* pSrcDst, int len, int maskSize, const Kpl8u* pDlySrc, Kpl8u* pDlyDst,
                                        Kpl8u* pBuffer);
KPL_API KplStatus kplsFilterMedian_16s_I(Kpl16s* pSrcDst, int len, int maskSize, const Kpl16s* pDlySrc, Kpl16s* pDlyDst,
                                         Kpl8u* pBuffer);
KPL_API KplStatus kplsFilterMedian_32s_I(Kpl32s* pSrcDst, int len, int maskSize, const Kpl32s* pDlySrc, Kpl32s* pDlyDst,
                                         Kpl8u* pBuffer);
KPL_API KplStatus kplsFilterMedian_32f_I(Kpl32f* pSrcDst, int len, int maskSize, const Kpl32f* pDlySrc, Kpl32f* pDlyDst,
                                         Kpl8u* pBuffer);
KPL_API KplStatus kplsFilterMedian_64f_I(Kpl64f* pSrcDst, int len, int maskSize, const Kpl64f* pDlySrc, Kpl64f* pDlyDst,
                                         Kpl8u* pBuffer);
