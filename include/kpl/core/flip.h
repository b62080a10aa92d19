// Reversing a vector. The destination may be the source.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = pSrc[len - 1 - i].
KPL_API KplStatus kplsFlip_8u(const Kpl8u* pSrc, Kpl8u* pDst, int len);
KPL_API KplStatus kplsFlip_8u_I(Kpl8u* pSrcDst, int len);
// Only the order of elements changes, not the bytes within them: {0x1234, 0x5678} becomes {0x5678,
// 0x1234}.
KPL_API KplStatus kplsFlip_16u(const Kpl16u* pSrc, Kpl16u* pDst, int len);
KPL_API KplStatus kplsFlip_16u_I(Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsFlip_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsFlip_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsFlip_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsFlip_64f_I(Kpl64f* pSrcDst, int len);
// Each complex value moves whole, with its signs kept: {(1, 2), (3, 4)} becomes {(3, 4), (1, 2)}.
// kplsConjFlip_32fc also negates the imaginary parts.
KPL_API KplStatus kplsFlip_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsFlip_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsFlip_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsFlip_64fc_I(Kpl64fc* pSrcDst, int len);
