// Recursive filters: of arbitrary order, and cascades of second-order sections (biquads).
//
//     int size;
//     IIRState* pState;
//     kplsIIRGetStateSize_BiQuad_32f(numBq, &size);
//     Kpl8u* pBuf = kplsMalloc_8u(size);
//     kplsIIRInit_BiQuad_32f(&pState, pTaps, numBq, NULL, pBuf);
//     while (...) kplsIIR_32f(pSrc, pDst, len, pState);  // each call continues the stream
//     kplsFree(pBuf);
//
// A name ends in the type of the samples. If the taps are of another type, it stands before: kplsIIRInit64f_16s takes
// Kpl64f taps for Kpl16s samples. The arithmetic and the delay line are of the tap type; only what goes to the
// destination is narrowed. A state serves the functions of its own two types, and others answer it with
// kplStatusContextMismatch. It cannot be moved or copied, and serves one thread at a time.
//
// With all taps multiplied by 1 / a0, a filter of order n and its delay line d follow transposed direct form II:
//
//     y = b0 x + d[0],   then   d[i] = b(i+1) x - a(i+1) y + d[i+1]   for i = 0 ... n - 1, where d[n] is 0.
//
// Calls longer than 4 * order (4 * numBq) samples compute several outputs at once, so the rounding depends on how a
// stream is cut. At high orders it costs accuracy too, in single precision most: a Butterworth lowpass of order 8 at
// 0.05, run by kplsIIR_32f in one call of 100,000 samples, strays from the recursion above by more than the size of
// its output, where calls of 4 * order samples track it. Double-precision taps (kplsIIRInit64f_32f) stray so only at
// higher orders and lower cut-offs, such as order 12 at 0.02. Cascades of biquads keep their accuracy; use them there.
//
// No filter sets flush-to-zero, although a decaying output becomes subnormal and then slow.
#pragma once

#include <kpl/core/types.h>

typedef struct IIRState IIRState;

// ---- Arbitrary order.

/// The bytes of a state at any address. In all size queries and inits, an order or a number of sections below 1 gives
/// kplStatusIIROrder, and one whose size does not fit an int kplStatusSizeOverflow.
KPL_API KplStatus kplsIIRGetStateSize_32f(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize32f_16s(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize_32fc(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize32fc_16sc(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize_64f(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64f_32f(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64f_32s(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64f_16s(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize_64fc(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64fc_32fc(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64fc_32sc(int order, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64fc_16sc(int order, int* pSize);

/// Builds a state in pBuf and stores its address in *ppState. pTaps holds b0 ... bn, a0 ... an; pDlyLine holds `order`
/// values, or is null for zeros. a0 = 0 gives kplStatusDivideByZero; *ppState is then written, but the state must not
/// be used.
KPL_API KplStatus kplsIIRInit_32f(IIRState** ppState, const Kpl32f* pTaps, int order, const Kpl32f* pDlyLine,
                                  Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit32f_16s(IIRState** ppState, const Kpl32f* pTaps, int order, const Kpl32f* pDlyLine,
                                     Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit_32fc(IIRState** ppState, const Kpl32fc* pTaps, int order, const Kpl32fc* pDlyLine,
                                   Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit32fc_16sc(IIRState** ppState, const Kpl32fc* pTaps, int order, const Kpl32fc* pDlyLine,
                                       Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit_64f(IIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                  Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64f_32f(IIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                     Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64f_32s(IIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                     Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64f_16s(IIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                     Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit_64fc(IIRState** ppState, const Kpl64fc* pTaps, int order, const Kpl64fc* pDlyLine,
                                   Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64fc_32fc(IIRState** ppState, const Kpl64fc* pTaps, int order, const Kpl64fc* pDlyLine,
                                       Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64fc_32sc(IIRState** ppState, const Kpl64fc* pTaps, int order, const Kpl64fc* pDlyLine,
                                       Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64fc_16sc(IIRState** ppState, const Kpl64fc* pTaps, int order, const Kpl64fc* pDlyLine,
                                       Kpl8u* pBuf);

// ---- Cascades of biquads.

/// The bytes of a state for numBq sections.
KPL_API KplStatus kplsIIRGetStateSize_BiQuad_32f(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize32f_BiQuad_16s(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize_BiQuad_32fc(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize32fc_BiQuad_16sc(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize_BiQuad_64f(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64f_BiQuad_32f(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64f_BiQuad_32s(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64f_BiQuad_16s(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize_BiQuad_64fc(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64fc_BiQuad_32fc(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64fc_BiQuad_32sc(int numBq, int* pSize);
KPL_API KplStatus kplsIIRGetStateSize64fc_BiQuad_16sc(int numBq, int* pSize);

/// Builds a state in the same way. pTaps holds b0, b1, b2, a0, a1, a2 for each section; pDlyLine two values for each,
/// or is null for zeros. Here b0 = 0 gives kplStatusDivideByZero as well.
KPL_API KplStatus kplsIIRInit_BiQuad_32f(IIRState** ppState, const Kpl32f* pTaps, int numBq, const Kpl32f* pDlyLine,
                                         Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit32f_BiQuad_16s(IIRState** ppState, const Kpl32f* pTaps, int numBq, const Kpl32f* pDlyLine,
                                            Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit_BiQuad_32fc(IIRState** ppState, const Kpl32fc* pTaps, int numBq, const Kpl32fc* pDlyLine,
                                          Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit32fc_BiQuad_16sc(IIRState** ppState, const Kpl32fc* pTaps, int numBq,
                                              const Kpl32fc* pDlyLine, Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit_BiQuad_64f(IIRState** ppState, const Kpl64f* pTaps, int numBq, const Kpl64f* pDlyLine,
                                         Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64f_BiQuad_32f(IIRState** ppState, const Kpl64f* pTaps, int numBq, const Kpl64f* pDlyLine,
                                            Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64f_BiQuad_32s(IIRState** ppState, const Kpl64f* pTaps, int numBq, const Kpl64f* pDlyLine,
                                            Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64f_BiQuad_16s(IIRState** ppState, const Kpl64f* pTaps, int numBq, const Kpl64f* pDlyLine,
                                            Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit_BiQuad_64fc(IIRState** ppState, const Kpl64fc* pTaps, int numBq, const Kpl64fc* pDlyLine,
                                          Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64fc_BiQuad_32fc(IIRState** ppState, const Kpl64fc* pTaps, int numBq,
                                              const Kpl64fc* pDlyLine, Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64fc_BiQuad_32sc(IIRState** ppState, const Kpl64fc* pTaps, int numBq,
                                              const Kpl64fc* pDlyLine, Kpl8u* pBuf);
KPL_API KplStatus kplsIIRInit64fc_BiQuad_16sc(IIRState** ppState, const Kpl64fc* pTaps, int numBq,
                                              const Kpl64fc* pDlyLine, Kpl8u* pBuf);

// ---- Cascades in direct form 1, whose delay line is x[k-2], x[k-1], y[k-2], y[k-1] of each section.

/// For kplsIIR_32f and its delay-line functions. b0 may be 0, and the results do not depend on how a stream is cut.
KPL_API KplStatus kplsIIRGetStateSize_BiQuad_DF1_32f(int numBq, int* pSize);
KPL_API KplStatus kplsIIRInit_BiQuad_DF1_32f(IIRState** ppState, const Kpl32f* pTaps, int numBq, const Kpl32f* pDlyLine,
                                             Kpl8u* pBuf);

/// For kplsIIR64f_32s_Sfs. b0 must not be 0. The state keeps the unscaled values in double precision; reading them
/// rounds half to even and saturates, so setting them back loses the fractions. Setting null sets zeros.
KPL_API KplStatus kplsIIRGetStateSize64f_BiQuad_DF1_32s(int numBq, int* pSize);
KPL_API KplStatus kplsIIRInit64f_BiQuad_DF1_32s(IIRState** ppState, const Kpl64f* pTaps, int numBq,
                                                const Kpl32s* pDlyLine, Kpl8u* pBuf);
KPL_API KplStatus kplsIIRGetDlyLine64f_DF1_32s(const IIRState* pState, Kpl32s* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine64f_DF1_32s(IIRState* pState, const Kpl32s* pDlyLine);

// ---- Filtering, in whichever form the state has.

/// Filters the next len samples. The destination may be the source.
KPL_API KplStatus kplsIIR_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR_32f_I(Kpl32f* pSrcDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR_32fc_I(Kpl32fc* pSrcDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR_64f_I(Kpl64f* pSrcDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR64f_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR64f_32f_I(Kpl32f* pSrcDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR_64fc_I(Kpl64fc* pSrcDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR64fc_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, IIRState* pState);
KPL_API KplStatus kplsIIR64fc_32fc_I(Kpl32fc* pSrcDst, int len, IIRState* pState);

/// The output times 2^-scaleFactor is rounded in the caller's rounding mode and saturated; the recursion sees none of
/// that. The scale factor is limited to [-127, 127], and with single-precision taps 127 gives zeros.
KPL_API KplStatus kplsIIR32f_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR32f_16s_ISfs(Kpl16s* pSrcDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR32fc_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR32fc_16sc_ISfs(Kpl16sc* pSrcDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR64f_32s_Sfs(const Kpl32s* pSrc, Kpl32s* pDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR64f_32s_ISfs(Kpl32s* pSrcDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR64f_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR64f_16s_ISfs(Kpl16s* pSrcDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR64fc_32sc_Sfs(const Kpl32sc* pSrc, Kpl32sc* pDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR64fc_32sc_ISfs(Kpl32sc* pSrcDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR64fc_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, IIRState* pState, int scaleFactor);
KPL_API KplStatus kplsIIR64fc_16sc_ISfs(Kpl16sc* pSrcDst, int len, IIRState* pState, int scaleFactor);

/// Several channels, each with its own state. All states must be of one form, here a cascade of either kind. Fewer than
/// one channel gives kplStatusChannelCount. An error at one channel leaves those before it filtered.
KPL_API KplStatus kplsIIR_32f_P(const Kpl32f* const* ppSrc, Kpl32f* const* ppDst, int len, int numChannels,
                                IIRState* const* ppState);
KPL_API KplStatus kplsIIR_32f_IP(Kpl32f* const* ppSrcDst, int len, int numChannels, IIRState* const* ppState);

/// The same for any of the three forms, with a scale factor for each channel and kplStatusChannelCountSfs.
KPL_API KplStatus kplsIIR64f_32s_PSfs(const Kpl32s* const* ppSrc, Kpl32s* const* ppDst, int len, int numChannels,
                                      IIRState* const* ppState, const int* pScaleFactors);
KPL_API KplStatus kplsIIR64f_32s_IPSfs(Kpl32s* const* ppSrcDst, int len, int numChannels, IIRState* const* ppState,
                                       const int* pScaleFactors);

// ---- The delay line: as many values as the init takes.

/// Copies the delay line out.
KPL_API KplStatus kplsIIRGetDlyLine_32f(const IIRState* pState, Kpl32f* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine32f_16s(const IIRState* pState, Kpl32f* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine_32fc(const IIRState* pState, Kpl32fc* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine32fc_16sc(const IIRState* pState, Kpl32fc* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine_64f(const IIRState* pState, Kpl64f* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine64f_32f(const IIRState* pState, Kpl64f* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine64f_32s(const IIRState* pState, Kpl64f* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine64f_16s(const IIRState* pState, Kpl64f* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine_64fc(const IIRState* pState, Kpl64fc* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine64fc_32fc(const IIRState* pState, Kpl64fc* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine64fc_32sc(const IIRState* pState, Kpl64fc* pDlyLine);
KPL_API KplStatus kplsIIRGetDlyLine64fc_16sc(const IIRState* pState, Kpl64fc* pDlyLine);

/// Replaces the delay line; by zeros if pDlyLine is null.
KPL_API KplStatus kplsIIRSetDlyLine_32f(IIRState* pState, const Kpl32f* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine32f_16s(IIRState* pState, const Kpl32f* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine_32fc(IIRState* pState, const Kpl32fc* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine32fc_16sc(IIRState* pState, const Kpl32fc* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine_64f(IIRState* pState, const Kpl64f* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine64f_32f(IIRState* pState, const Kpl64f* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine64f_32s(IIRState* pState, const Kpl64f* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine64f_16s(IIRState* pState, const Kpl64f* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine_64fc(IIRState* pState, const Kpl64fc* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine64fc_32fc(IIRState* pState, const Kpl64fc* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine64fc_32sc(IIRState* pState, const Kpl64fc* pDlyLine);
KPL_API KplStatus kplsIIRSetDlyLine64fc_16sc(IIRState* pState, const Kpl64fc* pDlyLine);
