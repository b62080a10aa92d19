// Multiply-accumulate, element by element. A destination may be one of the sources.
#pragma once

#include <kpl/core/types.h>

/// pSrcDst[i] += pSrc1[i] * pSrc2[i], with the product rounded before it is added.
KPL_API KplStatus kplsAddProduct_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsAddProduct_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pSrcDst, int len);

/// The same for complex vectors. In single precision the order of the additions, and so the last bit, depends on len
/// and on where the arrays lie.
KPL_API KplStatus kplsAddProduct_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsAddProduct_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pSrcDst, int len);

/// pSrcDst[i] = (pSrcDst[i] + pSrc1[i] * pSrc2[i]) * 2^-scaleFactor, rounded half to even and saturated: the factor
/// scales the accumulator too. The 32s form rounds the product and the sum to 53 bits first, and gives zeros from
/// factor 63 on.
KPL_API KplStatus kplsAddProduct_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pSrcDst, int len,
                                         int scaleFactor);
KPL_API KplStatus kplsAddProduct_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32s* pSrcDst, int len,
                                            int scaleFactor);
KPL_API KplStatus kplsAddProduct_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, Kpl32s* pSrcDst, int len,
                                         int scaleFactor);

/// pSrcDst[i] += pSrc[i] * val, with the product rounded before it is added.
KPL_API KplStatus kplsAddProductC_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsAddProductC_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pSrcDst, int len);
