// Zero-phase filtering: a whole signal goes through an arbitrary-order filter forward and then backward, which squares
// the magnitude response and cancels the phase.
//
// Against transients, both ends are extended by 3 * order samples, mirrored through the end points, and each pass
// starts as if its first sample had always been applied: from that sample times the start-up vector, the delay line
// that a constant input of 1 leaves unchanged. Names, taps and delay lines are as in <kpl/filter/iir.h>.
#pragma once

#include <kpl/filter/iir.h>

typedef IIRState IIRIIRState;

/// The bytes of a state. An order below 1 gives kplStatusIIROrder, here and in the inits; one whose size does not fit
/// kplStatusSizeOverflow.
KPL_API KplStatus kplsIIRIIRGetStateSize_32f(int order, int* pBufferSize);
KPL_API KplStatus kplsIIRIIRGetStateSize64f_32f(int order, int* pBufferSize);
KPL_API KplStatus kplsIIRIIRGetStateSize_64f(int order, int* pBufferSize);

/// Builds a state in pBuf and stores its address in *ppState. pTaps holds b0 ... bn, a0 ... an. pDlyLine is null, or
/// `order` values that replace the start-up vector in the forward pass of the next call. a0 = 0 and a0 + ... + an = 0
/// give kplStatusDivideByZero; that state must not be used.
KPL_API KplStatus kplsIIRIIRInit_32f(IIRIIRState** ppState, const Kpl32f* pTaps, int order, const Kpl32f* pDlyLine,
                                     Kpl8u* pBuf);
KPL_API KplStatus kplsIIRIIRInit64f_32f(IIRIIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                        Kpl8u* pBuf);
KPL_API KplStatus kplsIIRIIRInit_64f(IIRIIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                     Kpl8u* pBuf);

/// Each call is complete in itself, and leaves the start-up vector in the delay line. A state that is not from the init
/// of the same types gives kplStatusContextMismatch, then any `len` up to 3 * order kplStatusIIRIIRLength.
KPL_API KplStatus kplsIIRIIR_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRIIRState* pState);
KPL_API KplStatus kplsIIRIIR_32f_I(Kpl32f* pSrcDst, int len, IIRIIRState* pState);
KPL_API KplStatus kplsIIRIIR64f_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRIIRState* pState);
KPL_API KplStatus kplsIIRIIR64f_32f_I(Kpl32f* pSrcDst, int len, IIRIIRState* pState);
KPL_API KplStatus kplsIIRIIR_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, IIRIIRState* pState);
KPL_API KplStatus kplsIIRIIR_64f_I(Kpl64f* pSrcDst, int len, IIRIIRState* pState);

/// Copies the `order` values of the delay line out.
KPL_API KplStatus kplsIIRIIRGetDlyLine_32f(const IIRIIRState* pState, Kpl32f* pDlyLine);
KPL_API KplStatus kplsIIRIIRGetDlyLine64f_32f(const IIRIIRState* pState, Kpl64f* pDlyLine);
KPL_API KplStatus kplsIIRIIRGetDlyLine_64f(const IIRIIRState* pState, Kpl64f* pDlyLine);

/// Replaces the delay line, like the init's pDlyLine; null puts the start-up vector back.
KPL_API KplStatus kplsIIRIIRSetDlyLine_32f(IIRIIRState* pState, const Kpl32f* pDlyLine);
KPL_API KplStatus kplsIIRIIRSetDlyLine64f_32f(IIRIIRState* pState, const Kpl64f* pDlyLine);
KPL_API KplStatus kplsIIRIIRSetDlyLine_64f(IIRIIRState* pState, const Kpl64f* pDlyLine);
