// Angles in radians: arctangents, and the phases of complex values that are interleaved or split into two arrays.
// The destination may be a source of its own type.
#pragma once

#include <kpl/core/types.h>

/// The arctangent, in [-pi/2, pi/2], to 21 or 50 bits.
KPL_API KplStatus kplsArctan_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsArctan_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsArctan_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsArctan_64f_I(Kpl64f* pSrcDst, int len);

/// The angle of the point (re, im), in [-pi, pi], to within 6e-7 in single and 4e-15 in double precision. Zeros,
/// infinities and NaNs give what atan2(im, re) does, except that two zeros, or a real part of +Inf with a finite
/// imaginary one, always give +0. The last bits may depend on an element's place and on its neighbours.
KPL_API KplStatus kplsPhase_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDst, int len);
KPL_API KplStatus kplsPhase_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDst, int len);
KPL_API KplStatus kplsPhase_64fc(const Kpl64fc* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsPhase_16s32f(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl32f* pDst, int len);
KPL_API KplStatus kplsPhase_16sc32f(const Kpl16sc* pSrc, Kpl32f* pDst, int len);

/// atan2(im, re) to 21 bits, special values included.
KPL_API KplStatus kplsPhase_32fc(const Kpl32fc* pSrc, Kpl32f* pDst, int len);

/// The angle times 2^-scaleFactor, rounded in the caller's rounding mode (below factor -28: half away from zero) and
/// saturated. Factor 0 rounds a coarse angle, which is up to 0.072 off.
KPL_API KplStatus kplsPhase_16s_Sfs(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsPhase_16sc_Sfs(const Kpl16sc* pSrc, Kpl16s* pDst, int len, int scaleFactor);
