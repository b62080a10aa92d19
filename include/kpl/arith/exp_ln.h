// The exponential and the natural logarithm, element by element. The destination may be the source.
#pragma once

#include <kpl/core/types.h>

/// e^x, to 21 or 50 bits. The last result that overflows or falls below the normal range decides the warning,
/// kplStatusOverflow or kplStatusUnderflow.
KPL_API KplStatus kplsExp_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsExp_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsExp_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsExp_64f_I(Kpl64f* pSrcDst, int len);

/// e^x 2^-scaleFactor, rounded half up and saturated. For factors beyond +-127 it may be one off.
KPL_API KplStatus kplsExp_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsExp_32s_Sfs(const Kpl32s* pSrc, Kpl32s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsExp_16s_ISfs(Kpl16s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsExp_32s_ISfs(Kpl32s* pSrcDst, int len, int scaleFactor);

/// ln x, to 21 or 50 bits. Zero gives -Inf and kplStatusLnZeroArg, an element below zero a NaN and kplStatusLnNegArg.
/// The last such element decides the warning.
KPL_API KplStatus kplsLn_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsLn_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsLn_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsLn_64f_I(Kpl64f* pSrcDst, int len);

/// ln(x) 2^-scaleFactor, rounded and saturated. Zero and elements below it give the most negative integer and the same
/// warnings, but here the first such element decides.
///
/// Negative factors compute in single precision and round in the caller's rounding mode, and the 32s forms then
/// saturate at 2147483520. At positive factors the 32s forms round the logarithm first and then shift it right.
KPL_API KplStatus kplsLn_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsLn_32s_Sfs(const Kpl32s* pSrc, Kpl32s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsLn_16s_ISfs(Kpl16s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsLn_32s_ISfs(Kpl32s* pSrcDst, int len, int scaleFactor);
