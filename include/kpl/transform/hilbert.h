// The analytic signal of a real vector of any length: its real part is the vector, and its imaginary part the Hilbert
// transform. The vector counts as one period, so a cosine of whole periods gains the matching sine.
//
// Ask GetSize for the bytes of the spec and of a buffer, which may lie at any address, and let Init build the spec. It
// cannot be copied or moved. Transforms only read it, so threads may share one if each has its own buffer.
#pragma once

#include <kpl/core/types.h>

typedef struct HilbertSpec_32f32fc HilbertSpec_32f32fc;
typedef struct HilbertSpec_64f64fc HilbertSpec_64f64fc;

/// The bytes of the spec, and of the work buffer of the init and of a transform. Checks the pointers and the length,
/// passes on the error of a length that the DFT refuses, and checks that the sizes fit (kplStatusSizeOverflow). `hint`
/// has no effect.
KPL_API KplStatus kplsHilbertGetSize_32f32fc(int len, KplHint hint, int* pSpecSize, int* pBufferSize);
KPL_API KplStatus kplsHilbertGetSize_64f64fc(int len, KplHint hint, int* pSpecSize, int* pBufferSize);

/// Builds the spec in the block pSpec, and checks the pointers and the length in the same way. The buffer is free again
/// afterwards.
KPL_API KplStatus kplsHilbertInit_32f32fc(int len, KplHint hint, HilbertSpec_32f32fc* pSpec, Kpl8u* pBuffer);
KPL_API KplStatus kplsHilbertInit_64f64fc(int len, KplHint hint, HilbertSpec_64f64fc* pSpec, Kpl8u* pBuffer);

/// Transforms len values. The arrays must not overlap. Checks all four pointers, and then that an init of its own
/// precision built the spec (kplStatusContextMismatch).
KPL_API KplStatus kplsHilbert_32f32fc(const Kpl32f* pSrc, Kpl32fc* pDst, const HilbertSpec_32f32fc* pSpec,
                                      Kpl8u* pBuffer);
KPL_API KplStatus kplsHilbert_64f64fc(const Kpl64f* pSrc, Kpl64fc* pDst, const HilbertSpec_64f64fc* pSpec,
                                      Kpl8u* pBuffer);
