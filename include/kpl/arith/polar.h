// Conversion between Cartesian and polar form. Phases are in radians.
#pragma once

#include <kpl/core/types.h>

/// Magnitude (<kpl/arith/magnitude.h>) and then Phase (<kpl/arith/phase.h>) of the same type, so the magnitudes must
/// not overwrite a source. The status is the first that is not 0. Both always run: if only one destination is null, the
/// other is written.
KPL_API KplStatus kplsCartToPolar_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDstMagn, Kpl32f* pDstPhase,
                                      int len);
KPL_API KplStatus kplsCartToPolar_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDstMagn, Kpl64f* pDstPhase,
                                      int len);
KPL_API KplStatus kplsCartToPolar_32fc(const Kpl32fc* pSrc, Kpl32f* pDstMagn, Kpl32f* pDstPhase, int len);
KPL_API KplStatus kplsCartToPolar_64fc(const Kpl64fc* pSrc, Kpl64f* pDstMagn, Kpl64f* pDstPhase, int len);

/// The same with a scale factor for each destination. If Magnitude fails, Phase does not run.
KPL_API KplStatus kplsCartToPolar_16sc_Sfs(const Kpl16sc* pSrc, Kpl16s* pDstMagn, Kpl16s* pDstPhase, int len,
                                           int magnScaleFactor, int phaseScaleFactor);

/// re = magnitude cos(phase), im = magnitude sin(phase). The sine and the cosine are within 2.4e-7 max(1, |phase|); a
/// phase that is not finite gives NaNs, and no warning. The destinations of the split form may be its sources.
KPL_API KplStatus kplsPolarToCart_32f(const Kpl32f* pSrcMagn, const Kpl32f* pSrcPhase, Kpl32f* pDstRe, Kpl32f* pDstIm,
                                      int len);
KPL_API KplStatus kplsPolarToCart_32fc(const Kpl32f* pSrcMagn, const Kpl32f* pSrcPhase, Kpl32fc* pDst, int len);

/// The same with 50 bits of sine and cosine at every finite phase. No destination may be the array of magnitudes.
KPL_API KplStatus kplsPolarToCart_64f(const Kpl64f* pSrcMagn, const Kpl64f* pSrcPhase, Kpl64f* pDstRe, Kpl64f* pDstIm,
                                      int len);
KPL_API KplStatus kplsPolarToCart_64fc(const Kpl64f* pSrcMagn, const Kpl64f* pSrcPhase, Kpl64fc* pDst, int len);

/// The magnitude is pSrcMagn[i] 2^-magnScaleFactor and the phase pSrcPhase[i] 2^-phaseScaleFactor; factors beyond +-126
/// count as +-126. The parts are computed in single precision, rounded half to even and saturated.
KPL_API KplStatus kplsPolarToCart_16sc_Sfs(const Kpl16s* pSrcMagn, const Kpl16s* pSrcPhase, Kpl16sc* pDst, int len,
                                           int magnScaleFactor, int phaseScaleFactor);
