// Tones: pDst[n] = magn cos(phase + 2 pi rFreq n). The complex forms have the sine as their imaginary part.
//
// rFreq is in cycles per sample and *pPhase in radians. A call replaces the latter by the phase of the next sample, so
// successive calls continue one tone. The samples follow from a recurrence, whose error grows with its length.
// kplHintFast starts it afresh every 1024 samples (2048 of double precision), runs it in the precision of rFreq and
// writes floating-point data around the cache; any other hint runs one recurrence in double precision. 16-bit samples
// are truncated, except that kplHintFast rounds all but the first 16 (complex: 8) of each block.
//
// The checks, in this order, all of which a NaN passes:
//
//     kplStatusNullPointer  pPhase is null
//     kplStatusToneMagn     magn <= 0
//     kplStatusToneFreq     rFreq lies outside [0, 0.5), or outside [0, 1) for complex data
//     kplStatusTonePhase    *pPhase lies outside [0, 2 pi)
//     kplStatusNullPointer  pDst is null
//     kplStatusSize         len < 1
#pragma once

#include <kpl/core/types.h>

KPL_API KplStatus kplsTone_16s(Kpl16s* pDst, int len, Kpl16s magn, Kpl32f rFreq, Kpl32f* pPhase, KplHint hint);
KPL_API KplStatus kplsTone_16sc(Kpl16sc* pDst, int len, Kpl16s magn, Kpl32f rFreq, Kpl32f* pPhase, KplHint hint);
KPL_API KplStatus kplsTone_32f(Kpl32f* pDst, int len, Kpl32f magn, Kpl32f rFreq, Kpl32f* pPhase, KplHint hint);
KPL_API KplStatus kplsTone_32fc(Kpl32fc* pDst, int len, Kpl32f magn, Kpl32f rFreq, Kpl32f* pPhase, KplHint hint);
KPL_API KplStatus kplsTone_64f(Kpl64f* pDst, int len, Kpl64f magn, Kpl64f rFreq, Kpl64f* pPhase, KplHint hint);
KPL_API KplStatus kplsTone_64fc(Kpl64fc* pDst, int len, Kpl64f magn, Kpl64f rFreq, Kpl64f* pPhase, KplHint hint);
