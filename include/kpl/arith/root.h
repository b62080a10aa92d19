// Square roots and cube roots, element by element. The destination may be the source, if they have one type.
#pragma once

#include <kpl/core/types.h>

/// The square root. An element below zero gives a NaN and the warning kplStatusSqrtNegArg; -0 and NaN give themselves.
/// The bulk of a vector is refined from the processor's estimate and may be a few units in the last place off, even
/// for a perfect square; the last bits depend on where an element lies.
KPL_API KplStatus kplsSqrt_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsSqrt_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsSqrt_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsSqrt_64f_I(Kpl64f* pSrcDst, int len);

/// The principal root, whose real part is not negative. The squared magnitude must not overflow or underflow. In
/// single precision the last bits, and the side of the cut on which an imaginary part of -0 falls, depend on where an
/// element lies.
KPL_API KplStatus kplsSqrt_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsSqrt_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsSqrt_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsSqrt_64fc_I(Kpl64fc* pSrcDst, int len);

/// The exact root times 2^-scaleFactor, rounded half to even and saturated. An element below zero gives 0 and the
/// warning kplStatusSqrtNegArg.
KPL_API KplStatus kplsSqrt_8u_Sfs(const Kpl8u* pSrc, Kpl8u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqrt_16u_Sfs(const Kpl16u* pSrc, Kpl16u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqrt_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqrt_8u_ISfs(Kpl8u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqrt_16u_ISfs(Kpl16u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqrt_16s_ISfs(Kpl16s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqrt_32s16s_Sfs(const Kpl32s* pSrc, Kpl16s* pDst, int len, int scaleFactor);

/// The principal root times 2^-scaleFactor, rounded in the caller's rounding mode and saturated. At factor 0 the
/// magnitude is rounded to an integer first, so a part may be one off.
KPL_API KplStatus kplsSqrt_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsSqrt_16sc_ISfs(Kpl16sc* pSrcDst, int len, int scaleFactor);

/// The real cube root, to 21 bits.
KPL_API KplStatus kplsCubrt_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);

/// That root times 2^-scaleFactor, rounded half to even and saturated.
KPL_API KplStatus kplsCubrt_32s16s_Sfs(const Kpl32s* pSrc, Kpl16s* pDst, int len, int scaleFactor);
