// Means and standard deviations.
//
// A deviation needs len >= 2 and gives kplStatusSize otherwise. Integer results are multiplied by 2^-scaleFactor,
// rounded and saturated; those of 16-bit data round in the caller's rounding mode.
#pragma once

#include <kpl/core/types.h>

/// The arithmetic mean. The hint is that of kplsSum.
KPL_API KplStatus kplsMean_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16s* pMean, int scaleFactor);
KPL_API KplStatus kplsMean_16sc_Sfs(const Kpl16sc* pSrc, int len, Kpl16sc* pMean, int scaleFactor);
KPL_API KplStatus kplsMean_32f(const Kpl32f* pSrc, int len, Kpl32f* pMean, KplHint hint);
KPL_API KplStatus kplsMean_32fc(const Kpl32fc* pSrc, int len, Kpl32fc* pMean, KplHint hint);
KPL_API KplStatus kplsMean_64f(const Kpl64f* pSrc, int len, Kpl64f* pMean);
KPL_API KplStatus kplsMean_64fc(const Kpl64fc* pSrc, int len, Kpl64fc* pMean);

/// The mean, rounded half to even. A positive scale factor then rounds its magnitude again, half up. A negative one
/// scales before the division if the sum fits 32 bits, and after it otherwise.
KPL_API KplStatus kplsMean_32s_Sfs(const Kpl32s* pSrc, int len, Kpl32s* pMean, int scaleFactor);

/// The sample standard deviation sqrt((n S2 - S1^2) / (n (n - 1))), where S1 is the sum and S2 the sum of squares. The
/// formula takes one pass, but loses accuracy when the mean dwarfs the deviation. A NaN or an infinity in the data
/// gives NaN. kplHintFast accumulates in single precision.
KPL_API KplStatus kplsStdDev_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16s* pStdDev, int scaleFactor);
KPL_API KplStatus kplsStdDev_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pStdDev, int scaleFactor);
KPL_API KplStatus kplsStdDev_32f(const Kpl32f* pSrc, int len, Kpl32f* pStdDev, KplHint hint);
KPL_API KplStatus kplsStdDev_64f(const Kpl64f* pSrc, int len, Kpl64f* pStdDev);

/// The mean and the deviation from one pass. The hint has no effect.
KPL_API KplStatus kplsMeanStdDev_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16s* pMean, Kpl16s* pStdDev, int scaleFactor);
KPL_API KplStatus kplsMeanStdDev_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pMean, Kpl32s* pStdDev,
                                            int scaleFactor);
KPL_API KplStatus kplsMeanStdDev_32f(const Kpl32f* pSrc, int len, Kpl32f* pMean, Kpl32f* pStdDev, KplHint hint);
KPL_API KplStatus kplsMeanStdDev_64f(const Kpl64f* pSrc, int len, Kpl64f* pMean, Kpl64f* pStdDev);
