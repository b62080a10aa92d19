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

/// Writes the 2 * (order + 1) taps of an arbitrary-order filter, b0 ... bn, a0 ... an with a0 = 1, as kplsIIRInit_64f
/// takes them; for single-precision data give them to kplsIIRInit64f_32f. Checks the pointers, and then that:
///
/// - `freq`, the cut-off in cycles per sample, lies strictly between 0 and 0.5 (kplStatusFilterFrequency);
/// - `order` is 1 to 12 (kplStatusIIRGenOrder);
/// - for Chebyshev, `ripple` is at most 29 dB and so far above 0 that 10^(ripple / 10) is not 1 (kplStatusRipple);
///   a Butterworth design ignores `ripple`;
/// - `prototype` is known, and the poles can be found (kplStatusBadArgument).
///
/// At high orders and cut-offs near 0 or 0.5 the poles crowd together, and taps of this form cannot hold them well.
/// The taps are those of a stable filter only from about these cut-offs on (for a highpass, this far below 0.5):
///
///     order                       6        8        10       12
///     Butterworth                 0.0007   0.003    0.0075   0.014
///     Chebyshev, 1 dB of ripple   0.0011   0.0051   0.0131   0.024
///
/// Rounded to single precision for kplsIIRInit_32f, they fail much sooner: below about 0.018 for a Butterworth of order
/// 6, and 0.035 for order 8.
KPL_API KplStatus kplsIIRGenLowpass_64f(int order, Kpl64f* pTaps, IIRGenPrototype prototype, Kpl8u* pBuf, Kpl64f freq,
                                        Kpl64f ripple);
KPL_API KplStatus kplsIIRGenHighpass_64f(int order, Kpl64f* pTaps, IIRGenPrototype prototype, Kpl8u* pBuf, Kpl64f freq,
                                         Kpl64f ripple);
