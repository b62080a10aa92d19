// Sums of elements, of their logarithms and of sliding windows.
#pragma once

#include <kpl/core/types.h>

/// The exact sum times 2^-scaleFactor, rounded and saturated. The 32s form rounds half to even; the 16-bit forms round
/// in the caller's rounding mode, which by default is the same.
KPL_API KplStatus kplsSum_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16s* pSum, int scaleFactor);
KPL_API KplStatus kplsSum_16sc_Sfs(const Kpl16sc* pSrc, int len, Kpl16sc* pSum, int scaleFactor);
KPL_API KplStatus kplsSum_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pSum, int scaleFactor);
KPL_API KplStatus kplsSum_16sc32sc_Sfs(const Kpl16sc* pSrc, int len, Kpl32sc* pSum, int scaleFactor);
KPL_API KplStatus kplsSum_32s_Sfs(const Kpl32s* pSrc, int len, Kpl32s* pSum, int scaleFactor);

/// The sum, accumulated in double precision; kplHintFast accumulates runs of 32768 values in single precision instead.
/// The last bits may depend on the address of pSrc.
KPL_API KplStatus kplsSum_32f(const Kpl32f* pSrc, int len, Kpl32f* pSum, KplHint hint);
KPL_API KplStatus kplsSum_32fc(const Kpl32fc* pSrc, int len, Kpl32fc* pSum, KplHint hint);
KPL_API KplStatus kplsSum_64f(const Kpl64f* pSrc, int len, Kpl64f* pSum);
KPL_API KplStatus kplsSum_64fc(const Kpl64fc* pSrc, int len, Kpl64fc* pSum);

/// The sum of the natural logarithms. The first element without a real logarithm decides the result: +0 gives -infinity
/// and the warning kplStatusLnZeroArg; an element with its sign bit set (-0 too) gives NaN and the warning
/// kplStatusLnNegArg; any other NaN gives NaN and no warning.
KPL_API KplStatus kplsSumLn_32f(const Kpl32f* pSrc, int len, Kpl32f* pSum);
KPL_API KplStatus kplsSumLn_32f64f(const Kpl32f* pSrc, int len, Kpl64f* pSum);
KPL_API KplStatus kplsSumLn_64f(const Kpl64f* pSrc, int len, Kpl64f* pSum);
KPL_API KplStatus kplsSumLn_16s32f(const Kpl16s* pSrc, int len, Kpl32f* pSum);

/// pDst[i] = pSrc[i] + ... + pSrc[i + maskSize - 1] for i < len; pSrc holds len + maskSize - 1 elements. The sums are
/// exact within +-2^24, beyond which a single-precision running sum rounds. A maskSize below 1 gives kplStatusMaskSize.
KPL_API KplStatus kplsSumWindow_8u32f(const Kpl8u* pSrc, Kpl32f* pDst, int len, int maskSize);
KPL_API KplStatus kplsSumWindow_16s32f(const Kpl16s* pSrc, Kpl32f* pDst, int len, int maskSize);
