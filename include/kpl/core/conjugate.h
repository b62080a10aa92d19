// Complex conjugation, and full spectra from packed ones. The destination may be the source.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = conj(pSrc[i]). Floating-point forms flip one sign bit; the integer form saturates, so -32768 gives 32767.
KPL_API KplStatus kplsConj_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsConj_16sc_I(Kpl16sc* pSrcDst, int len);
KPL_API KplStatus kplsConj_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsConj_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsConj_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsConj_64fc_I(Kpl64fc* pSrcDst, int len);

/// pDst[i] = conj(pSrc[len - 1 - i]).
KPL_API KplStatus kplsConjFlip_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsConjFlip_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsConjFlip_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);

/// The three families below expand the packed spectrum of `len` real samples into all `len` complex bins, by
/// X[len - k] = conj(X[k]). In place, the packed values stand at the front of the vector.
///
/// Pack is X0, Re X1, Im X1, ..., and for an even length X[len / 2] at the end: `len` values.
KPL_API KplStatus kplsConjPack_32fc(const Kpl32f* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsConjPack_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsConjPack_64fc(const Kpl64f* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsConjPack_64fc_I(Kpl64fc* pSrcDst, int len);

/// Perm is X0, X[len / 2], Re X1, Im X1, ... for an even length, and Pack for an odd one: `len` values.
KPL_API KplStatus kplsConjPerm_32fc(const Kpl32f* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsConjPerm_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsConjPerm_64fc(const Kpl64f* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsConjPerm_64fc_I(Kpl64fc* pSrcDst, int len);

/// CCS is the complex bins 0 to len / 2, which are copied as they stand.
KPL_API KplStatus kplsConjCcs_32fc(const Kpl32f* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsConjCcs_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsConjCcs_64fc(const Kpl64f* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsConjCcs_64fc_I(Kpl64fc* pSrcDst, int len);
