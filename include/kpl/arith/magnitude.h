// Magnitudes of complex values, and their squares. The values are interleaved, or split into two arrays of parts.
// The destination may be a source of its own type.
#pragma once

#include <kpl/core/types.h>

/// sqrt(re^2 + im^2). The sum of squares is not guarded against overflow and underflow. Single-precision roots are
/// refined from the processor's estimate: they may be a few units in the last place off, and for floating-point
/// sources their last bits depend on where an element lies.
KPL_API KplStatus kplsMagnitude_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDst, int len);
KPL_API KplStatus kplsMagnitude_32fc(const Kpl32fc* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsMagnitude_16s32f(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl32f* pDst, int len);
KPL_API KplStatus kplsMagnitude_16sc32f(const Kpl16sc* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsMagnitude_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDst, int len);

/// The same to 50 bits, with no overflow or underflow on the way. The length is checked before the pointers.
KPL_API KplStatus kplsMagnitude_64fc(const Kpl64fc* pSrc, Kpl64f* pDst, int len);

/// The magnitude times 2^-scaleFactor, rounded half to even and saturated. The 16-bit forms are exact; the 32-bit one
/// computes in double precision.
KPL_API KplStatus kplsMagnitude_16s_Sfs(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl16s* pDst, int len,
                                        int scaleFactor);
KPL_API KplStatus kplsMagnitude_16sc_Sfs(const Kpl16sc* pSrc, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsMagnitude_32sc_Sfs(const Kpl32sc* pSrc, Kpl32s* pDst, int len, int scaleFactor);

/// re^2 + im^2. Floating-point squares are rounded before they are added; the sum of integer squares is rounded once.
KPL_API KplStatus kplsPowerSpectr_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDst, int len);
KPL_API KplStatus kplsPowerSpectr_32fc(const Kpl32fc* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsPowerSpectr_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDst, int len);
KPL_API KplStatus kplsPowerSpectr_64fc(const Kpl64fc* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsPowerSpectr_16s32f(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl32f* pDst, int len);
KPL_API KplStatus kplsPowerSpectr_16sc32f(const Kpl16sc* pSrc, Kpl32f* pDst, int len);

/// The exact sum times 2^-scaleFactor, truncated and saturated.
KPL_API KplStatus kplsPowerSpectr_16s_Sfs(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl16s* pDst, int len,
                                          int scaleFactor);
KPL_API KplStatus kplsPowerSpectr_16sc_Sfs(const Kpl16sc* pSrc, Kpl16s* pDst, int len, int scaleFactor);
