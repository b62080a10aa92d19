// Linear-phase FIR filters, designed as the ideal impulse response of a band under a window.
//
// Frequencies are in cycles per sample. After the pointers, a design checks that tapsLen is at least 5, that each
// frequency lies strictly between 0 and 0.5, and that the lower lies below the upper; each gives kplStatusSize. A NaN
// frequency gives NaN taps.
#pragma once

#include <kpl/core/types.h>

/// The window of a design. Any other value applies none. The Blackman window takes its parameter from the length.
typedef Kpl32s FIRGenWindow;
enum { kplWindowBartlett = 0, kplWindowBlackman = 1, kplWindowHamming = 2, kplWindowHann = 3 };

/// Unless it is 0, the taps are scaled to a gain of magnitude 1 at frequency 0 (lowpass and bandstop), at 0.5
/// (highpass) or at the centre of the band (bandpass).
typedef Kpl32s FIRGenNormFlag;

/// The bytes of the work buffer of any design, which may lie at any address. Checks the pointer, tapsLen
/// (kplStatusSize), and that the size fits (kplStatusSizeOverflow).
KPL_API KplStatus kplsFIRGenGetBufferSize(int tapsLen, int* pBufferSize);

/// Writes tapsLen symmetric taps that pass the frequencies below rFreq.
KPL_API KplStatus kplsFIRGenLowpass_64f(Kpl64f rFreq, Kpl64f* pTaps, int tapsLen, FIRGenWindow winType,
                                        FIRGenNormFlag doNormal, Kpl8u* pBuffer);

/// The same for the frequencies above rFreq. An even number of taps is antisymmetric, since a symmetric one could not
/// pass the frequency 0.5.
KPL_API KplStatus kplsFIRGenHighpass_64f(Kpl64f rFreq, Kpl64f* pTaps, int tapsLen, FIRGenWindow winType,
                                         FIRGenNormFlag doNormal, Kpl8u* pBuffer);

/// The same for passing or stopping the band from rLowFreq to rHighFreq. The taps are symmetric, so an even number of
/// them stops the frequency 0.5 as well.
KPL_API KplStatus kplsFIRGenBandpass_64f(Kpl64f rLowFreq, Kpl64f rHighFreq, Kpl64f* pTaps, int tapsLen,
                                         FIRGenWindow winType, FIRGenNormFlag doNormal, Kpl8u* pBuffer);
KPL_API KplStatus kplsFIRGenBandstop_64f(Kpl64f rLowFreq, Kpl64f rHighFreq, Kpl64f* pTaps, int tapsLen,
                                         FIRGenWindow winType, FIRGenNormFlag doNormal, Kpl8u* pBuffer);
