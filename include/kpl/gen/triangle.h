// Triangle waves, sampled at the phases phase + 2 pi rFreq n.
//
// rFreq is in cycles per sample; asym and *pPhase are in radians. The wave falls from magn at phase 0 to -magn at
// pi + asym, and rises back until 2 pi; asym = -pi gives a rising sawtooth. The imaginary part of the complex forms is
// the same wave, ahead by (3 pi + asym) / 2. 16-bit samples are truncated. A call replaces *pPhase by the phase of the
// next sample, so successive calls continue one wave.
//
// The checks, in this order, all of which a NaN passes:
//
//     kplStatusNullPointer    pPhase is null
//     kplStatusTriangleMagn   magn <= 0
//     kplStatusTriangleFreq   rFreq lies outside [0, 0.5)
//     kplStatusTriangleAsym   asym lies outside [-pi, pi)
//     kplStatusTrianglePhase  *pPhase lies outside [0, 2 pi)
//     kplStatusNullPointer    pDst is null
//     kplStatusSize           len < 1
#pragma once

#include <kpl/core/types.h>

KPL_API KplStatus kplsTriangle_16s(Kpl16s* pDst, int len, Kpl16s magn, Kpl32f rFreq, Kpl32f asym, Kpl32f* pPhase);
KPL_API KplStatus kplsTriangle_16sc(Kpl16sc* pDst, int len, Kpl16s magn, Kpl32f rFreq, Kpl32f asym, Kpl32f* pPhase);
KPL_API KplStatus kplsTriangle_32f(Kpl32f* pDst, int len, Kpl32f magn, Kpl32f rFreq, Kpl32f asym, Kpl32f* pPhase);
KPL_API KplStatus kplsTriangle_32fc(Kpl32fc* pDst, int len, Kpl32f magn, Kpl32f rFreq, Kpl32f asym, Kpl32f* pPhase);
KPL_API KplStatus kplsTriangle_64f(Kpl64f* pDst, int len, Kpl64f magn, Kpl64f rFreq, Kpl64f asym, Kpl64f* pPhase);
KPL_API KplStatus kplsTriangle_64fc(Kpl64fc* pDst, int len, Kpl64f magn, Kpl64f rFreq, Kpl64f asym, Kpl64f* pPhase);
