// Taking complex vectors apart and putting them together. Values move as bits.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = the real part of pSrc[i].
KPL_API KplStatus kplsReal_16sc(const Kpl16sc* pSrc, Kpl16s* pDst, int len);
KPL_API KplStatus kplsReal_32fc(const Kpl32fc* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsReal_64fc(const Kpl64fc* pSrc, Kpl64f* pDst, int len);

/// pDst[i] = the imaginary part of pSrc[i].
KPL_API KplStatus kplsImag_16sc(const Kpl16sc* pSrc, Kpl16s* pDst, int len);
KPL_API KplStatus kplsImag_32fc(const Kpl32fc* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsImag_64fc(const Kpl64fc* pSrc, Kpl64f* pDst, int len);

/// Both parts of each element.
KPL_API KplStatus kplsCplxToReal_16sc(const Kpl16sc* pSrc, Kpl16s* pDstRe, Kpl16s* pDstIm, int len);
KPL_API KplStatus kplsCplxToReal_32fc(const Kpl32fc* pSrc, Kpl32f* pDstRe, Kpl32f* pDstIm, int len);
KPL_API KplStatus kplsCplxToReal_64fc(const Kpl64fc* pSrc, Kpl64f* pDstRe, Kpl64f* pDstIm, int len);

/// pDst[i] = (pSrcRe[i], pSrcIm[i]). A source that is null counts as zeros; if both are, the status is
/// kplStatusNullPointer, after the length has been checked.
KPL_API KplStatus kplsRealToCplx_16s(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsRealToCplx_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsRealToCplx_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64fc* pDst, int len);
