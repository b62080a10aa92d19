// The Jaehne test signal, a chirp from frequency 0 to half the sampling rate: pDst[n] = magn sin(pi n^2 / (2 len)).
//
// The unsigned forms add magn to it. Integers are rounded half to even and saturated. The 32s and 64f forms compute in
// double precision; the others in single precision, where the phase loses accuracy as len grows. A negative magn gives
// kplStatusJaehneMagn.
#pragma once

#include <kpl/core/types.h>

KPL_API KplStatus kplsVectorJaehne_8u(Kpl8u* pDst, int len, Kpl8u magn);
KPL_API KplStatus kplsVectorJaehne_16u(Kpl16u* pDst, int len, Kpl16u magn);
KPL_API KplStatus kplsVectorJaehne_16s(Kpl16s* pDst, int len, Kpl16s magn);
KPL_API KplStatus kplsVectorJaehne_32s(Kpl32s* pDst, int len, Kpl32s magn);
KPL_API KplStatus kplsVectorJaehne_32f(Kpl32f* pDst, int len, Kpl32f magn);
KPL_API KplStatus kplsVectorJaehne_64f(Kpl64f* pDst, int len, Kpl64f magn);
