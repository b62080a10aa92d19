// One level of the Haar wavelet.
//
// `len` is the length of the signal in both directions. The low band has (len + 1) / 2 values, the last of them being
// the unpaired sample of an odd length. The high band has len / 2, and needs a pointer even if it is empty.
//
// The bands must not overlap the signal, except in the integer forms with a scale factor other than 0, which then take
// the pairs in order.
#pragma once

#include <kpl/core/types.h>

/// high[i] = (x[2i + 1] - x[2i]) / 2 and low[i] = x[2i] + high[i]. In floating point, that is the rounded high[i],
/// which may have overflowed. The integer form scales and rounds both exact values.
KPL_API KplStatus kplsWTHaarFwd_32f(const Kpl32f* pSrc, int len, Kpl32f* pDstLow, Kpl32f* pDstHigh);
KPL_API KplStatus kplsWTHaarFwd_64f(const Kpl64f* pSrc, int len, Kpl64f* pDstLow, Kpl64f* pDstHigh);
KPL_API KplStatus kplsWTHaarFwd_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16s* pDstLow, Kpl16s* pDstHigh,
                                        int scaleFactor);

/// y[2i] = low[i] - high[i] and y[2i + 1] = low[i] + high[i].
KPL_API KplStatus kplsWTHaarInv_32f(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, Kpl32f* pDst, int len);
KPL_API KplStatus kplsWTHaarInv_64f(const Kpl64f* pSrcLow, const Kpl64f* pSrcHigh, Kpl64f* pDst, int len);
KPL_API KplStatus kplsWTHaarInv_16s_Sfs(const Kpl16s* pSrcLow, const Kpl16s* pSrcHigh, Kpl16s* pDst, int len,
                                        int scaleFactor);
