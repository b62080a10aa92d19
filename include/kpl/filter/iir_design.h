// Design of Butterworth and Chebyshev lowpass and highpass filters, by the bilinear transform.
#pragma once

#include <kpl/core/types.h>

/// The analog filter that a design starts from.
typedef Kpl32s IIRGenPrototype;
enum {
  kplButterworth = 0,  ///< maximally flat; the gain at the cut-off is the square root of 1/2
  kplChebyshev1 = 1    ///< ripples in the pass band, which ends at the cut-off; the highest gain is 1
};

/// The bytes of a design's work buffer, at any address. An order outside 1 to 12 gives kplStatusIIRGenOrder.
KPL_API KplStatus kplsIIRGenGetBufferSize(int order, int* pBufferSize);

/// Writes the 2 * (order + 1) taps that kplsIIRInit_64f takes, with a0 = 1. Checks the pointers, and then that:
///
/// - `freq`, the cut-off in cycles per sample, lies strictly between 0 and 0.5 (kplStatusFilterFrequency);
/// - `order` is 1 to 12 (kplStatusIIRGenOrder);
/// - for Chebyshev, `ripple` is at most 29 dB and so far above 0 that 10^(ripple / 10) is not 1 (kplStatusRipple);
/// - `prototype` is known, and the poles can be found (kplStatusBadArgument).
///
/// At high orders and cut-offs near 0 or 0.5 the poles crowd together, and taps of this form cannot hold them well.
KPL_API KplStatus kplsIIRGenLowpass_64f(int order, Kpl64f* pTaps, IIRGenPrototype prototype, Kpl8u* pBuf, Kpl64f freq,
                                        Kpl64f ripple);
KPL_API KplStatus kplsIIRGenHighpass_64f(int order, Kpl64f* pTaps, IIRGenPrototype prototype, Kpl8u* pBuf, Kpl64f freq,
                                         Kpl64f ripple);
