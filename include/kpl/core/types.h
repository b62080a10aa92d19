// Element types, statuses and shared codes.
//
// Conventions of the whole library, unless a family's header says otherwise:
//
// - A name is kpls<Family>_<types>[_<modifiers>]. Several types are those of the sources and then of the destination.
//   `_I` works in place, `_L` takes 64-bit lengths, and `_Sfs` (in place `_ISfs`) multiplies the exact result by
//   2^-scaleFactor, rounds it half to even and saturates it.
// - `len` counts elements; a complex value is one element. Every "size" that a query reports counts bytes.
// - Arrays may start at any byte address, and no byte outside them is read or written. A destination must not overlap
//   a source in part.
// - A null pointer gives kplStatusNullPointer, then a length below 1 gives kplStatusSize, then the function checks its
//   own arguments. Where a comment says "Checks ...", it lists all checks in their order; a pointer or a length without
//   a status in brackets gets the usual one. After an error nothing is written; after a warning the result is complete.
// - Records and work buffers are the caller's memory, of the size that the family's query reports and at any address.
//   An init builds the record: a "spec" holds tables, a "state" also the past of one stream. A work buffer needs
//   no initialisation and serves one call at a time.
// - Every function is reentrant. All but kplsFFTInit_C_16fc give the caller's floating-point controls back as they
//   found them. "The caller's rounding mode" is that of the SSE unit, by default to nearest with ties to even.
#pragma once

#include <stdint.h>

/// Begins the declaration of every exported function. The build makes the entry table from these declarations.
#ifdef __cplusplus
#define KPL_API extern "C" __attribute__((visibility("default")))
#else
#define KPL_API __attribute__((visibility("default")))
#endif

typedef uint8_t Kpl8u;
typedef int8_t Kpl8s;
typedef uint16_t Kpl16u;
typedef int16_t Kpl16s;
typedef uint32_t Kpl32u;
typedef int32_t Kpl32s;
typedef uint64_t Kpl64u;
typedef int64_t Kpl64s;
typedef uint16_t Kpl16f;  ///< the bits of an IEEE 754 half-precision number
typedef float Kpl32f;
typedef double Kpl64f;

// clang-format off
/// Complex values.
typedef struct Kpl8sc { Kpl8s re, im; } Kpl8sc;
typedef struct Kpl16sc { Kpl16s re, im; } Kpl16sc;
typedef struct Kpl32sc { Kpl32s re, im; } Kpl32sc;
typedef struct Kpl64sc { Kpl64s re, im; } Kpl64sc;
typedef struct Kpl16fc { Kpl16f re, im; } Kpl16fc;
typedef struct Kpl32fc { Kpl32f re, im; } Kpl32fc;
typedef struct Kpl64fc { Kpl64f re, im; } Kpl64fc;

/// Packed 24-bit integers, least significant byte first.
typedef struct Kpl24u { Kpl8u bytes[3]; } Kpl24u;
typedef struct Kpl24s { Kpl8u bytes[3]; } Kpl24s;
// clang-format on

/// 0 is success, a negative value an error, a positive one a warning.
typedef Kpl32s KplStatus;
enum {
  kplStatusOk = 0,

  kplStatusSizeOverflow = -4,             ///< a size to report does not fit 32 bits
  kplStatusBadArgument = -5,              ///< an argument is outside its range
  kplStatusSize = -6,                     ///< a length is below 1 or too large
  kplStatusZCType = -7,                   ///< unknown kind of zero-crossing measure
  kplStatusNullPointer = -8,              ///< a required pointer is null
  kplStatusIndexOverflow = -9,            ///< an index would not fit its type
  kplStatusDivideByZero = -10,            ///< a constant divisor or a leading tap is zero
  kplStatusContextMismatch = -13,         ///< the record is of another kind, or not initialised
  kplStatusRoundMode = -14,               ///< unknown rounding mode
  kplStatusStep = -16,                    ///< bad step between elements or rows
  kplStatusFftOrder = -17,                ///< FFT order out of range
  kplStatusFftFlag = -18,                 ///< unknown normalisation flag
  kplStatusThreshLevels = -19,            ///< the lower level lies above the upper one
  kplStatusThreshNegLevel = -20,          ///< negative magnitude level
  kplStatusIIROrder = -25,                ///< bad IIR order or number of sections
  kplStatusFIRLen = -26,                  ///< bad number of FIR taps
  kplStatusGoertzFreq = -27,              ///< Goertzel frequency out of range
  kplStatusFIRMRPhase = -28,              ///< multi-rate phase out of range
  kplStatusFIRMRFactor = -29,             ///< multi-rate factor out of range
  kplStatusSamplePhase = -30,             ///< sampling phase out of range
  kplStatusSampleFactor = -31,            ///< sampling factor below 1
  kplStatusShift = -32,                   ///< negative shift count
  kplStatusMaskSize = -33,                ///< mask size out of range
  kplStatusWtOffset = -35,                ///< wavelet filter offset out of range
  kplStatusJaehneMagn = -38,              ///< bad magnitude of the Jaehne signal
  kplStatusKaiserAlpha = -39,             ///< Kaiser parameter too large
  kplStatusTriangleAsym = -40,            ///< triangle asymmetry out of range
  kplStatusTrianglePhase = -41,           ///< triangle phase out of range
  kplStatusTriangleFreq = -42,            ///< triangle frequency out of range
  kplStatusTriangleMagn = -43,            ///< triangle magnitude not positive
  kplStatusTonePhase = -44,               ///< tone phase out of range
  kplStatusToneFreq = -45,                ///< tone frequency out of range
  kplStatusToneMagn = -46,                ///< tone magnitude not positive
  kplStatusChannelCountSfs = -47,         ///< bad number of channels, scaled-integer forms
  kplStatusChannelCount = -53,            ///< bad number of channels
  kplStatusDataType = -59,                ///< the function does not serve this data type
  kplStatusSparsePosition = -194,         ///< bad positions of sparse taps
  kplStatusIIRGenOrder = -206,            ///< IIR design order out of range
  kplStatusFilterFrequency = -208,        ///< cut-off frequency out of range
  kplStatusRipple = -209,                 ///< pass-band ripple out of range
  kplStatusRoundModeNotSupported = -213,  ///< the function does not serve this rounding mode
  kplStatusAlgType = -228,                ///< unknown algorithm or normalisation code
  kplStatusFIRMRSize = -232,              ///< the multi-rate filter would be too large
  kplStatusIIRIIRLength = -234,           ///< the signal is too short for zero-phase filtering

  kplStatusZeroDivisor = 2,   ///< an element of the divisor was zero
  kplStatusSqrtNegArg = 3,    ///< root of a negative element
  kplStatusInvZero = 4,       ///< reciprocal of a zero element
  kplStatusEvenMaskSize = 5,  ///< an even median mask was reduced by one
  kplStatusLnZeroArg = 7,     ///< logarithm of zero
  kplStatusLnNegArg = 8,      ///< logarithm of a negative element
  kplStatusNonFinite = 9,     ///< an element was infinite or not a number
  kplStatusOverflow = 12,     ///< a result overflowed
  kplStatusUnderflow = 17,    ///< a result underflowed
  kplStatusSingularity = 18,  ///< an argument lay at a pole
  kplStatusDomain = 19        ///< an argument lay outside the domain
};

/// How a function that takes `rndMode` rounds.
typedef Kpl32s KplRoundMode;
enum {
  kplRoundTowardZero = 0,
  kplRoundNearestEven = 1,  ///< to nearest, ties to even
  kplRoundHalfAway = 2      ///< to nearest, ties away from zero
};

/// Names an element type to a size query.
typedef Kpl32s KplDataType;
enum {
  kpl8u = 1,
  kpl16u = 5,
  kpl16s = 7,
  kpl32u = 9,
  kpl32s = 11,
  kpl32f = 13,
  kpl32fc = 14,
  kpl64u = 15,
  kpl64s = 17,
  kpl64f = 19,
  kpl64fc = 20
};

/// Chooses between a faster and a more accurate method, where a family has both.
typedef Kpl32s KplHint;
enum { kplHintFast = 1, kplHintAccurate = 2 };

/// The method of a correlation, a convolution or a single-rate FIR filter. The correlations take it combined with a
/// normalisation, as in kplAlgorithmAuto | kplCorrNormBiased.
typedef Kpl32s KplAlgorithmCode;
typedef Kpl32s KplCorrNormCode;
enum {
  kplAlgorithmAuto = 0,
  kplAlgorithmDirect = 1,
  kplAlgorithmFft = 2,

  kplCorrNormNone = 0,
  kplCorrNormBiased = 0x100,   ///< every sum is divided by the length of the (shorter) source
  kplCorrNormUnbiased = 0x200  ///< by the number of its terms; single-precision quotients may be off in their last bits
};

/// The normalisation of an FFT or DFT of N points.
typedef Kpl32s KplTransformFlag;
enum {
  kplTransformScaleFwd = 1,   ///< the forward result is divided by N
  kplTransformScaleInv = 2,   ///< the inverse result is divided by N
  kplTransformScaleSqrt = 4,  ///< both are divided by the square root of N
  kplTransformScaleNone = 8   ///< neither is, so that the two in turn multiply by N
};
