// Products of the spectra of real signals, each held in len real values. A destination may be one of the sources.
//
// Both layouts begin with the real term X0 and hold X1, X2, ... as (re, im) pairs. An even len has a second real term,
// X(len/2), which comes last in the Pack layout and right after X0 in the Perm layout.
#pragma once

#include <kpl/core/types.h>

/// pDst = pSrc1 * pSrc2 in the Pack layout. In place (_I), pSrcDst is the second source and the destination.
KPL_API KplStatus kplsMulPack_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len);
KPL_API KplStatus kplsMulPack_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsMulPack_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len);
KPL_API KplStatus kplsMulPack_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len);

/// The same in the Perm layout.
KPL_API KplStatus kplsMulPerm_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len);
KPL_API KplStatus kplsMulPerm_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsMulPerm_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len);
KPL_API KplStatus kplsMulPerm_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len);

/// pSrcDst = pSrc * conj(pSrcDst) in the Pack layout. With one array for both, this is the power spectrum.
KPL_API KplStatus kplsMulPackConj_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsMulPackConj_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len);
