// Shifts of every element by one count. The destination may be the source.
//
// A negative count gives kplStatusShift. A count of the element's width or more shifts every bit out.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = pSrc[i] << count. Bits that leave the element are lost; nothing saturates.
KPL_API KplStatus kplsLShiftC_8u(const Kpl8u* pSrc, int count, Kpl8u* pDst, int len);
KPL_API KplStatus kplsLShiftC_8u_I(int count, Kpl8u* pSrcDst, int len);
KPL_API KplStatus kplsLShiftC_16u(const Kpl16u* pSrc, int count, Kpl16u* pDst, int len);
KPL_API KplStatus kplsLShiftC_16u_I(int count, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsLShiftC_16s(const Kpl16s* pSrc, int count, Kpl16s* pDst, int len);
KPL_API KplStatus kplsLShiftC_16s_I(int count, Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsLShiftC_32s(const Kpl32s* pSrc, int count, Kpl32s* pDst, int len);
KPL_API KplStatus kplsLShiftC_32s_I(int count, Kpl32s* pSrcDst, int len);

/// pDst[i] = pSrc[i] >> count. Signed elements keep their sign, so they round toward minus infinity.
KPL_API KplStatus kplsRShiftC_8u(const Kpl8u* pSrc, int count, Kpl8u* pDst, int len);
KPL_API KplStatus kplsRShiftC_8u_I(int count, Kpl8u* pSrcDst, int len);
KPL_API KplStatus kplsRShiftC_16u(const Kpl16u* pSrc, int count, Kpl16u* pDst, int len);
KPL_API KplStatus kplsRShiftC_16u_I(int count, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsRShiftC_16s(const Kpl16s* pSrc, int count, Kpl16s* pDst, int len);
KPL_API KplStatus kplsRShiftC_16s_I(int count, Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsRShiftC_32s(const Kpl32s* pSrc, int count, Kpl32s* pDst, int len);
KPL_API KplStatus kplsRShiftC_32s_I(int count, Kpl32s* pSrcDst, int len);
