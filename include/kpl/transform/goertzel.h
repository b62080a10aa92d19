// One Fourier coefficient of a whole vector, at any frequency.
//
// rFreq is in cycles per sample. At k / len every function gives bin k of the unscaled DFT. After the pointers and the
// length, a frequency below 0 or from 1 on gives kplStatusGoertzFreq; a NaN passes, and so makes the result NaN.
#pragma once

#include <kpl/core/types.h>

/// *pVal = sum of x[n] exp(-2 pi i rFreq n), in single precision. Nearly all samples of a real source enter with the
/// imaginary part 1e-7 in place of 0.
KPL_API KplStatus kplsGoertz_32f(const Kpl32f* pSrc, int len, Kpl32fc* pVal, Kpl32f rFreq);
KPL_API KplStatus kplsGoertz_32fc(const Kpl32fc* pSrc, int len, Kpl32fc* pVal, Kpl32f rFreq);

/// The same, then scaled, saturated and rounded. The scale factor is limited to [-127, 126], and a NaN gives 32767.
KPL_API KplStatus kplsGoertz_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16sc* pVal, Kpl32f rFreq, int scaleFactor);
KPL_API KplStatus kplsGoertz_16sc_Sfs(const Kpl16sc* pSrc, int len, Kpl16sc* pVal, Kpl32f rFreq, int scaleFactor);

/// *pVal = sum of x[n] exp(-2 pi i rFreq (n - len)): here the phase refers to the sample after the last.
KPL_API KplStatus kplsGoertz_64f(const Kpl64f* pSrc, int len, Kpl64fc* pVal, Kpl64f rFreq);
KPL_API KplStatus kplsGoertz_64fc(const Kpl64fc* pSrc, int len, Kpl64fc* pVal, Kpl64f rFreq);
