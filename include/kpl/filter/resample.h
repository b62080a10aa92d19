// Polyphase resampling: every output is the input around its instant, weighted by a Kaiser-windowed sinc.
//
// `cutoff` is the edge of that lowpass as a share of the lower Nyquist frequency, above 0 and at most 1. `alpha` is the
// parameter of the window, from 1 to about 713. Other values give kplStatusBadArgument. Under any hint but
// kplHintAccurate, 16-bit data gets 16-bit coefficients; a size query and its init need the same hint.
//
// *pTime is the instant of the next output, in input samples from pSrc[0]. A run writes the outputs before the instant
// len + trunc(*pTime), each multiplied by `norm`, stores their number in *pOutlen and advances *pTime past them. A
// caller that then moves its source on subtracts that from the time. 16-bit outputs are rounded half away from zero and
// saturated.
//
// A run READS AROUND its instants, also before pSrc[0] and from pSrc[len] on: the caller provides that history and
// look-ahead. The time must fit an int before the run and after it. pDst needs room for len times the ratio of the
// rates, rounded up, and one more; from a negative time, for len + 1 times that ratio.
//
// A spec begins at pSpec, at any alignment, and cannot be copied or moved. Runs only read it.
#pragma once

#include <kpl/core/types.h>

// ---- Any factor, chosen at each call. The lowpass is `window` input samples wide and tabulated nStep times a sample:
// its right half is L = trunc(nStep window / 2) + 1 values, the product rounded to nearest in single precision.

typedef struct ResamplePolyphaseSpec_32f ResamplePolyphaseSpec_32f;
typedef struct ResamplePolyphaseSpec_16s ResamplePolyphaseSpec_16s;

/// The bytes of the spec. Checks the pointer, nStep (kplStatusSize), and that window is at least 2 / nStep and the size
/// fits (kplStatusBadArgument).
KPL_API KplStatus kplsResamplePolyphaseGetSize_32f(Kpl32f window, int nStep, int* pSize, KplHint hint);
KPL_API KplStatus kplsResamplePolyphaseGetSize_16s(Kpl32f window, int nStep, int* pSize, KplHint hint);

/// Builds the spec, after the same checks.
KPL_API KplStatus kplsResamplePolyphaseInit_32f(Kpl32f window, int nStep, Kpl32f cutoff, Kpl32f alpha,
                                                ResamplePolyphaseSpec_32f* pSpec, KplHint hint);
KPL_API KplStatus kplsResamplePolyphaseInit_16s(Kpl32f window, int nStep, Kpl32f cutoff, Kpl32f alpha,
                                                ResamplePolyphaseSpec_16s* pSpec, KplHint hint);

/// `factor` is the output rate over the input rate. It gives kplStatusSize if it is 0 or less, or not finite, or if
/// len factor or (L - 1) / (factor nStep) exceeds 2^31 - 1. Then a time that is not finite, or whose trunc or trunc
/// plus len does not fit an int, gives kplStatusBadArgument, as does a time so far from 0 that its rounded steps
/// could add outputs: where (max(-time, end) + 1 / factor) 2^-53 factor max((end - time) factor, 1) exceeds 1/4, with
/// end = trunc(time) + len.
///
/// An output at instant t reads from x[floor(t) - R] to x[floor(t) + 1 + R], with
/// R = ceil((L - 1e-5) / (nStep min(factor, 1))) - 1. From a time in [0, 1), that is R samples before pSrc[0] and R + 1
/// from pSrc[len] on.
KPL_API KplStatus kplsResamplePolyphase_32f(const Kpl32f* pSrc, int len, Kpl32f* pDst, Kpl64f factor, Kpl32f norm,
                                            Kpl64f* pTime, int* pOutlen, const ResamplePolyphaseSpec_32f* pSpec);
KPL_API KplStatus kplsResamplePolyphase_16s(const Kpl16s* pSrc, int len, Kpl16s* pDst, Kpl64f factor, Kpl32f norm,
                                            Kpl64f* pTime, int* pOutlen, const ResamplePolyphaseSpec_16s* pSpec);

// ---- A fixed ratio. In lowest terms it is P outputs to I inputs, and each of the P phases has a filter of its own.

typedef struct ResamplePolyphaseFixedSpec_32f ResamplePolyphaseFixedSpec_32f;
typedef struct ResamplePolyphaseFixedSpec_16s ResamplePolyphaseFixedSpec_16s;

/// The bytes of the spec for filters of `len` input samples. *pFilterLen becomes len rounded up to a multiple of 4, and
/// *pFilterCount P. The filter of phase 0 has one tap more.
///
/// Checks the pointers, that the three numbers are at least 1 (kplStatusSize), and that the size fits
/// (kplStatusBadArgument).
KPL_API KplStatus kplsResamplePolyphaseFixedGetSize_32f(int inRate, int outRate, int len, int* pSize, int* pFilterLen,
                                                        int* pFilterCount, KplHint hint);
KPL_API KplStatus kplsResamplePolyphaseFixedGetSize_16s(int inRate, int outRate, int len, int* pSize, int* pFilterLen,
                                                        int* pFilterCount, KplHint hint);

/// Builds the spec, after the same checks.
KPL_API KplStatus kplsResamplePolyphaseFixedInit_32f(int inRate, int outRate, int len, Kpl32f cutoff, Kpl32f alpha,
                                                     ResamplePolyphaseFixedSpec_32f* pSpec, KplHint hint);
KPL_API KplStatus kplsResamplePolyphaseFixedInit_16s(int inRate, int outRate, int len, Kpl32f cutoff, Kpl32f alpha,
                                                     ResamplePolyphaseFixedSpec_16s* pSpec, KplHint hint);

/// The instants are rounded to the nearest phase. An output reads up to filterLen / 2 samples on either side, and is
/// multiplied by P / I if that is below 1. Under kplHintAccurate the sums are formed in double precision. A time that
/// is not finite, or whose trunc or trunc plus len does not fit an int, gives kplStatusBadArgument.
KPL_API KplStatus kplsResamplePolyphaseFixed_32f(const Kpl32f* pSrc, int len, Kpl32f* pDst, Kpl32f norm, Kpl64f* pTime,
                                                 int* pOutlen, const ResamplePolyphaseFixedSpec_32f* pSpec);
KPL_API KplStatus kplsResamplePolyphaseFixed_16s(const Kpl16s* pSrc, int len, Kpl16s* pDst, Kpl32f norm, Kpl64f* pTime,
                                                 int* pOutlen, const ResamplePolyphaseFixedSpec_16s* pSpec);

/// Copies out the first filterCount filters, into an array of filterStep filterCount + 1 elements. Filter 0 begins at
/// element 0 and filter i at 1 + i filterStep, or at i filterStep if filterStep is filterLen + 4. 16-bit coefficients
/// are scaled by 2^14.
///
/// A filterStep or filterCount below 1, or a filterCount above P, gives kplStatusSize. The 16-bit form gives
/// kplStatusContextMismatch for a spec that was built under kplHintAccurate.
KPL_API KplStatus kplsResamplePolyphaseGetFixedFilter_32f(Kpl32f* pDst, int filterStep, int filterCount,
                                                          const ResamplePolyphaseFixedSpec_32f* pSpec);
KPL_API KplStatus kplsResamplePolyphaseGetFixedFilter_16s(Kpl16s* pDst, int filterStep, int filterCount,
                                                          const ResamplePolyphaseFixedSpec_16s* pSpec);

/// Replaces the first filterCount filters by those of such an array, after the same checks.
KPL_API KplStatus kplsResamplePolyphaseSetFixedFilter_32f(const Kpl32f* pSrc, int filterStep, int filterCount,
                                                          ResamplePolyphaseFixedSpec_32f* pSpec);
KPL_API KplStatus kplsResamplePolyphaseSetFixedFilter_16s(const Kpl16s* pSrc, int filterStep, int filterCount,
                                                          ResamplePolyphaseFixedSpec_16s* pSpec);
