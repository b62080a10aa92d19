// Changing between little-endian and big-endian byte order. The destination may be the source.
#pragma once

#include <kpl/core/types.h>

/// Reverses the bytes within each element.
KPL_API KplStatus kplsSwapBytes_16u(const Kpl16u* pSrc, Kpl16u* pDst, int len);
KPL_API KplStatus kplsSwapBytes_16u_I(Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsSwapBytes_24u(const Kpl24u* pSrc, Kpl24u* pDst, int len);
KPL_API KplStatus kplsSwapBytes_24u_I(Kpl24u* pSrcDst, int len);
KPL_API KplStatus kplsSwapBytes_32u(const Kpl32u* pSrc, Kpl32u* pDst, int len);
KPL_API KplStatus kplsSwapBytes_32u_I(Kpl32u* pSrcDst, int len);
KPL_API KplStatus kplsSwapBytes_64u(const Kpl64u* pSrc, Kpl64u* pDst, int len);
KPL_API KplStatus kplsSwapBytes_64u_I(Kpl64u* pSrcDst, int len);
