// Sums of vectors and constants, element by element. A destination may be one of the sources.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = pSrc1[i] + pSrc2[i]. In place (_I), pSrcDst is the second source and the destination.
KPL_API KplStatus kplsAdd_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len);
KPL_API KplStatus kplsAdd_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsAdd_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len);
KPL_API KplStatus kplsAdd_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len);

/// The same into a type that holds every sum.
KPL_API KplStatus kplsAdd_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32f* pDst, int len);

/// The same for complex vectors. These test len before the pointers and accept fewer than 2^30 elements.
KPL_API KplStatus kplsAdd_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsAdd_32fc_I(const Kpl32fc* pSrc, Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsAdd_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsAdd_64fc_I(const Kpl64fc* pSrc, Kpl64fc* pSrcDst, int len);

/// pDst[i] = pSrc[i] + val. A real constant of either zero copies the bits.
KPL_API KplStatus kplsAddC_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len);
KPL_API KplStatus kplsAddC_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsAddC_32fc(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsAddC_32fc_I(Kpl32fc val, Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsAddC_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, int len);
KPL_API KplStatus kplsAddC_64f_I(Kpl64f val, Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsAddC_64fc(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsAddC_64fc_I(Kpl64fc val, Kpl64fc* pSrcDst, int len);
