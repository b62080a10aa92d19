// Changing the sample rate by a whole factor, without filtering. Samples keep their bits.
//
// After the pointers and srcLen, these check that factor is at least 1 (kplStatusSampleFactor) and that *pPhase lies
// from 0 to factor - 1 (kplStatusSamplePhase).
#pragma once

#include <kpl/core/types.h>

/// pDst[*pPhase + i factor] = pSrc[i], with zeros between. *pDstLen becomes srcLen factor, which must fit an int.
KPL_API KplStatus kplsSampleUp_16s(const Kpl16s* pSrc, int srcLen, Kpl16s* pDst, int* pDstLen, int factor, int* pPhase);
KPL_API KplStatus kplsSampleUp_16sc(const Kpl16sc* pSrc, int srcLen, Kpl16sc* pDst, int* pDstLen, int factor,
                                    int* pPhase);
KPL_API KplStatus kplsSampleUp_32f(const Kpl32f* pSrc, int srcLen, Kpl32f* pDst, int* pDstLen, int factor, int* pPhase);
KPL_API KplStatus kplsSampleUp_32fc(const Kpl32fc* pSrc, int srcLen, Kpl32fc* pDst, int* pDstLen, int factor,
                                    int* pPhase);
KPL_API KplStatus kplsSampleUp_64f(const Kpl64f* pSrc, int srcLen, Kpl64f* pDst, int* pDstLen, int factor, int* pPhase);
KPL_API KplStatus kplsSampleUp_64fc(const Kpl64fc* pSrc, int srcLen, Kpl64fc* pDst, int* pDstLen, int factor,
                                    int* pPhase);

/// pDst[i] = pSrc[*pPhase + i factor]. *pDstLen becomes the number of these samples, which may be 0, and *pPhase the
/// phase with which the next block of the stream goes on.
KPL_API KplStatus kplsSampleDown_16s(const Kpl16s* pSrc, int srcLen, Kpl16s* pDst, int* pDstLen, int factor,
                                     int* pPhase);
KPL_API KplStatus kplsSampleDown_16sc(const Kpl16sc* pSrc, int srcLen, Kpl16sc* pDst, int* pDstLen, int factor,
                                      int* pPhase);
KPL_API KplStatus kplsSampleDown_32f(const Kpl32f* pSrc, int srcLen, Kpl32f* pDst, int* pDstLen, int factor,
                                     int* pPhase);
KPL_API KplStatus kplsSampleDown_32fc(const Kpl32fc* pSrc, int srcLen, Kpl32fc* pDst, int* pDstLen, int factor,
                                      int* pPhase);
KPL_API KplStatus kplsSampleDown_64f(const Kpl64f* pSrc, int srcLen, Kpl64f* pDst, int* pDstLen, int factor,
                                     int* pPhase);
KPL_API KplStatus kplsSampleDown_64fc(const Kpl64fc* pSrc, int srcLen, Kpl64fc* pDst, int* pDstLen, int factor,
                                      int* pPhase);
