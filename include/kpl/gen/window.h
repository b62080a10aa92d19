// Windows: pDst[n] = pSrc[n] w(n), with real weights that are symmetric about the middle.
// In the formulas below, x = 2 pi n / (len - 1).
//
// The destination may be the source, which gives the result of the in-place form. The weights are of double precision
// for 64f and 64fc data and of single precision otherwise. Except for Kaiser's they follow from recurrences, whose
// error grows with len. 16-bit results are rounded in the caller's rounding mode and saturated. A len below 3 gives
// kplStatusSize, unless the window says otherwise.
#pragma once

#include <kpl/core/types.h>

/// The triangle: w = 2n / (len - 1) up to the middle.
KPL_API KplStatus kplsWinBartlett_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len);
KPL_API KplStatus kplsWinBartlett_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsWinBartlett_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsWinBartlett_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsWinBartlett_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsWinBartlett_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsWinBartlett_16s_I(Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsWinBartlett_16sc_I(Kpl16sc* pSrcDst, int len);
KPL_API KplStatus kplsWinBartlett_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsWinBartlett_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsWinBartlett_64f_I(Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsWinBartlett_64fc_I(Kpl64fc* pSrcDst, int len);

/// w = 0.5 - 0.5 cos x.
KPL_API KplStatus kplsWinHann_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len);
KPL_API KplStatus kplsWinHann_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsWinHann_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsWinHann_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsWinHann_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsWinHann_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsWinHann_16s_I(Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsWinHann_16sc_I(Kpl16sc* pSrcDst, int len);
KPL_API KplStatus kplsWinHann_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsWinHann_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsWinHann_64f_I(Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsWinHann_64fc_I(Kpl64fc* pSrcDst, int len);

/// w = 0.54 - 0.46 cos x. The two end samples of 16-bit data are truncated.
KPL_API KplStatus kplsWinHamming_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len);
KPL_API KplStatus kplsWinHamming_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsWinHamming_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsWinHamming_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsWinHamming_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsWinHamming_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsWinHamming_16s_I(Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsWinHamming_16sc_I(Kpl16sc* pSrcDst, int len);
KPL_API KplStatus kplsWinHamming_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsWinHamming_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsWinHamming_64f_I(Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsWinHamming_64fc_I(Kpl64fc* pSrcDst, int len);

/// w = (alpha + 1) / 2 - cos(x) / 2 - alpha cos(2x) / 2. Between distinct arrays, the weights of 32f and 32fc data are
/// symmetric only up to rounding.
KPL_API KplStatus kplsWinBlackman_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinBlackman_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinBlackman_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinBlackman_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinBlackman_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f alpha);
KPL_API KplStatus kplsWinBlackman_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f alpha);
KPL_API KplStatus kplsWinBlackman_16s_I(Kpl16s* pSrcDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinBlackman_16sc_I(Kpl16sc* pSrcDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinBlackman_32f_I(Kpl32f* pSrcDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinBlackman_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinBlackman_64f_I(Kpl64f* pSrcDst, int len, Kpl64f alpha);
KPL_API KplStatus kplsWinBlackman_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f alpha);

/// The Blackman window with alpha = -0.16: w = 0.42 - 0.5 cos x + 0.08 cos 2x.
KPL_API KplStatus kplsWinBlackmanStd_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_16s_I(Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_16sc_I(Kpl16sc* pSrcDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_64f_I(Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsWinBlackmanStd_64fc_I(Kpl64fc* pSrcDst, int len);

/// The Blackman window with alpha = -(0.5 / cos(pi / (len - 1)))^2. A len below 4 gives kplStatusSize, and that is
/// checked before the pointers.
KPL_API KplStatus kplsWinBlackmanOpt_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_16s_I(Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_16sc_I(Kpl16sc* pSrcDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_32f_I(Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_32fc_I(Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_64f_I(Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsWinBlackmanOpt_64fc_I(Kpl64fc* pSrcDst, int len);

/// w = I0(alpha sqrt(n (len - 1 - n))) / I0(beta), where beta = |alpha| (len - 1) / 2 and the Bessel function I0 is
/// good to about five digits. Any len from 1 on will do. A beta above 308, or above 38 for 32f and 32fc data, gives
/// kplStatusKaiserAlpha.
KPL_API KplStatus kplsWinKaiser_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinKaiser_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinKaiser_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinKaiser_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinKaiser_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f alpha);
KPL_API KplStatus kplsWinKaiser_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f alpha);
KPL_API KplStatus kplsWinKaiser_16s_I(Kpl16s* pSrcDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinKaiser_16sc_I(Kpl16sc* pSrcDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinKaiser_32f_I(Kpl32f* pSrcDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinKaiser_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f alpha);
KPL_API KplStatus kplsWinKaiser_64f_I(Kpl64f* pSrcDst, int len, Kpl64f alpha);
KPL_API KplStatus kplsWinKaiser_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f alpha);
