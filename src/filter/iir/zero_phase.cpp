// Forward-backward filtering, on an arbitrary-order state with three areas of its own behind it.
#include "core/flip.h"
#include "filter/iir/build.h"
#include "j5/filter/iir.h"
#include "j5/filter/iir_zero_phase.h"

namespace kpl {
namespace {

using namespace iir;

/// The delay line that a constant input of 1 leaves unchanged. Fails if there is none: with a pole at z = 1.
template <class T>
KplStatus findSteadyState(const T* pNormalised, Count n, T* pSteady) {
  // Starting a at pNormalised + n makes a[1] the first feedback tap A(1), so both arrays are
  // indexed by delay. The code reads index 1 of each unconditionally, so n must be at least 1.
  const T *const b = pNormalised, *const a = pNormalised + n;
  const auto c = [&](Count k) { return b[k] - b[0] * a[k]; };
  // Adding up the n equations of the unchanged delay line cancels every value but the first, which
  // leaves first * (1 + A(1) + ... + A(n)) = c(1) + ... + c(n). With B = {0.25, 0.25} and A(1) =
  // -0.5, c(1) is 0.375 and the first value is 0.375 / 0.5 = 0.75; the output then stays at 0.25 +
  // 0.75 = 1.
  T sumOfC = c(1), sumOfA = a[1] + 1;
  for (Count k = 2; k <= n; ++k) {
    sumOfC += c(k);
    sumOfA += a[k];
  }
  // The test is exact, so a sum that is merely close to zero passes and gives very large values.
  if (sumOfA == 0) return kplStatusDivideByZero;

  const T first = pSteady[0] = sumOfC / sumOfA;
  if (n >= 2) pSteady[1] = first * (1 + a[1]) - c(1);
  // These are only the terms of each equation itself. The next loop adds the following delay value
  // to each, and must run downwards because that value has to be complete first.
  for (Count k = 2; k < n; ++k) pSteady[k] = c(k + 1) - first * a[k + 1];
  for (Count k = n - 2; k >= 2; --k) pSteady[k] += pSteady[k + 1];
  return kplStatusOk;
}

/// `plainInit` and `pass` are the init and the filter of the arbitrary-order form.
template <class Tap, class Sample, auto plainInit, auto pass>
class ZeroPhase {
 public:
  static KplStatus getSize(int order, int* pSize) { return Builder<size, build>::getSize(kId, order, pSize); }

  static KplStatus init(IIRState** ppState, const Tap* pTaps, int order, const Tap* pDlyLine, Kpl8u* pBuf) {
    return Builder<size, build>::init(kId, ppState, pTaps, order, pDlyLine, pBuf);
  }

  static KplStatus getDlyLine(const IIRState* pState, Tap* pDlyLine) {
    if (anyNull(pState, pDlyLine)) return kplStatusNullPointer;
    if (idOf(pState) != kId) return kplStatusContextMismatch;
    copyElements(stateOf<Tap>(pState).pDlyLine, pDlyLine, stateOf<Tap>(pState).dlyLineLen);
    return kplStatusOk;
  }

  static KplStatus setDlyLine(IIRState* pState, const Tap* pDlyLine) {
    if (!pState) return kplStatusNullPointer;
    if (idOf(pState) != kId) return kplStatusContextMismatch;
    State<Tap>& state = stateOf<Tap>(pState);
    // The steady state exists only once the mark is set. Before that, null is passed on and clears
    // the delay line.
    setDelayLine(state, !pDlyLine && state.zeroPhaseMark == 1 ? state.pZeroPhaseStart : pDlyLine);
    return kplStatusOk;
  }

  /// Both extensions are made before anything is filtered, so pDst may be pSrc.
  static KplStatus filter(const Sample* pSrc, Sample* pDst, int len, IIRState* pState) {
    if (anyNull(pSrc, pDst, pState)) return kplStatusNullPointer;
    // The plain filter of the same types has the same id, so only the mark tells that the three
    // extra areas are there.
    if (idOf(pState) != kId || stateOf<Tap>(pState).zeroPhaseMark != 1) return kplStatusContextMismatch;
    State<Tap>& state = stateOf<Tap>(pState);
    const int margin = 3 * state.dlyLineLen;
    // The extensions read pSrc[margin] at the front and pSrc[len - 1 - margin] at the back, so len
    // must be at least margin + 1. For order 2 the margin is 6 and the shortest signal has 7
    // samples.
    if (len <= margin) return kplStatusIIRIIRLength;

    auto* const pIn = static_cast<Sample*>(state.pZeroPhaseWork1);
    auto* const pOut = static_cast<Sample*>(state.pZeroPhaseWork2);
    const bool fitsWorkArea = len <= kBlock;
    // A short signal is copied between its two extensions to form one run. For a long one the
    // extensions lie side by side and the signal stays where it is.
    Sample* const pEnd = pIn + margin + (fitsWorkArea ? len : 0);
    for (Count k = 0; k < margin; ++k) {
      // Each extension is the signal turned by half a circle about its end sample, so that it
      // continues without a jump. With a margin of 3, a signal that starts 1, 2, 4, 8 gets -6, -2,
      // 0 before it.
      pIn[k] = 2 * read(pSrc) - read(pSrc + margin - k);
      pEnd[k] = 2 * read(pSrc + len - 1) - read(pSrc + len - 2 - k);
    }
    const auto startFrom = [&](const Tap* pUnitState, Tap firstSample) {
      for (Count i = 0; i < state.dlyLineLen; ++i) state.pDlyLine[i] = pUnitState[i] * firstSample;
    };

    // The delay line is scaled in place: it holds the state for an input of 1, and becomes the
    // state for an input that has always been pIn[0]. A delay line set by the caller is therefore
    // also taken per unit of input, and serves the forward pass only.
    startFrom(state.pDlyLine, pIn[0]);
    if (fitsWorkArea) {
      const int extended = len + 2 * margin;
      copyElements(pSrc, pIn + margin, len);
      pass(pIn, pOut, extended, pState);
      // Reversing the output lets the same causal filter run backwards in time, which cancels the
      // phase shift of the first pass.
      flipElements(pOut, pIn, extended);
      startFrom(state.pZeroPhaseStart, pIn[0]);
      pass(pIn, pOut, extended, pState);
      // Both margins have the same length, so the wanted samples start at `margin` in the reversed
      // run too.
      flipElements(pOut + margin, pDst, len);
    } else {
      // The delay line carries over from call to call, so these three passes filter one continuous
      // signal. The outputs of the front extension are not needed, and the last pass overwrites
      // them.
      pass(pIn, pOut, margin, pState);
      pass(pSrc, pDst, len, pState);
      pass(pEnd, pOut, margin, pState);
      flipElements(pOut, pOut, margin);
      flipElements(pDst, pDst, len);
      startFrom(state.pZeroPhaseStart, pOut[0]);
      // This pass only brings the delay line to the start of the reversed signal; its outputs are
      // dropped. The front extension would come last in this direction, after all the wanted
      // outputs, so it is not filtered again.
      pass(pOut, pIn, margin, pState);
      pass(pDst, pDst, len, pState);
      flipElements(pDst, pDst, len);
    }
    // Each call ends with the steady state restored, so nothing carries over from one signal to
    // the next, not even a delay line that the caller had set.
    setDelayLine(state, state.pZeroPhaseStart);
    return kplStatusOk;
  }

 private:
  static constexpr IIRStateId kId = kArbitraryId<Tap, Sample>;

  // Room for a block of kBlock samples and two margins of 3 n: 1036 samples for order 2.
  static constexpr Count workLength(Count n) { return kBlock + 6 * n; }

  static constexpr Count size(Count n, IIRStateId id) {
    return arbitrarySize<Tap>(n, id) + n * kSizeOf<Tap> + 2 * workLength(n) * kSizeOf<Sample>;
  }

  static KplStatus build(IIRState** ppState, const Tap* pTaps, int order, const Tap* pDlyLine, Kpl8u* pBuf,
                         IIRStateId id) {
    const KplStatus status = plainInit(ppState, pTaps, order, pDlyLine, pBuf);
    State<Tap>& state = stateOf<Tap>(loadOne(ppState));

    // The areas start at the last 16-byte boundary of the plain state, whose end is unused.
    Carver carver(pBuf + arbitrarySize<Tap>(order, id) - 15, 16);
    // An alignment of 1 packs the areas without gaps, as size() counts no padding between them.
    state.pZeroPhaseStart = carver.take<Tap>(order, 1);
    state.pZeroPhaseWork1 = carver.take<Sample>(workLength(order), 1);
    state.pZeroPhaseWork2 = carver.take<Sample>(workLength(order), 1);
    if (status) return status;

    if (const KplStatus error = findSteadyState(state.pTaps, order, state.pZeroPhaseStart)) return error;
    if (!pDlyLine) setDelayLine(state, state.pZeroPhaseStart);
    // Set last, so that a state without a valid steady state is not marked as ready.
    state.zeroPhaseMark = 1;
    return kplStatusOk;
  }
};

using Single = ZeroPhase<Kpl32f, Kpl32f, j5_kplsIIRInit_32f, j5_kplsIIR_32f>;
using Mixed = ZeroPhase<Kpl64f, Kpl32f, j5_kplsIIRInit64f_32f, j5_kplsIIR64f_32f>;
using Double = ZeroPhase<Kpl64f, Kpl64f, j5_kplsIIRInit_64f, j5_kplsIIR_64f>;

}  // namespace

KplStatus j5_kplsIIRIIRGetStateSize_32f(int order, int* pBufferSize) { return Single::getSize(order, pBufferSize); }
KplStatus j5_kplsIIRIIRInit_32f(IIRIIRState** ppState, const Kpl32f* pTaps, int order, const Kpl32f* pDlyLine,
                                Kpl8u* pBuf) {
  return Single::init(ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRIIR_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRIIRState* pState) {
  return Single::filter(pSrc, pDst, len, pState);
}
KplStatus j5_kplsIIRIIR_32f_I(Kpl32f* pSrcDst, int len, IIRIIRState* pState) {
  return Single::filter(pSrcDst, pSrcDst, len, pState);
}
KplStatus j5_kplsIIRIIRGetDlyLine_32f(const IIRIIRState* pState, Kpl32f* pDlyLine) {
  return Single::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRIIRSetDlyLine_32f(IIRIIRState* pState, const Kpl32f* pDlyLine) {
  return Single::setDlyLine(pState, pDlyLine);
}

KplStatus j5_kplsIIRIIRGetStateSize64f_32f(int order, int* pBufferSize) { return Mixed::getSize(order, pBufferSize); }
KplStatus j5_kplsIIRIIRInit64f_32f(IIRIIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                   Kpl8u* pBuf) {
  return Mixed::init(ppState, pTaps, order, pDlyLine, pBuf);
}
// The result of the forward pass is stored as Kpl32f before the backward pass reads it, although
// the taps and the delay line are Kpl64f.
KplStatus j5_kplsIIRIIR64f_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRIIRState* pState) {
  return Mixed::filter(pSrc, pDst, len, pState);
}
KplStatus j5_kplsIIRIIR64f_32f_I(Kpl32f* pSrcDst, int len, IIRIIRState* pState) {
  return Mixed::filter(pSrcDst, pSrcDst, len, pState);
}
KplStatus j5_kplsIIRIIRGetDlyLine64f_32f(const IIRIIRState* pState, Kpl64f* pDlyLine) {
  return Mixed::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRIIRSetDlyLine64f_32f(IIRIIRState* pState, const Kpl64f* pDlyLine) {
  return Mixed::setDlyLine(pState, pDlyLine);
}

KplStatus j5_kplsIIRIIRGetStateSize_64f(int order, int* pBufferSize) { return Double::getSize(order, pBufferSize); }
KplStatus j5_kplsIIRIIRInit_64f(IIRIIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                Kpl8u* pBuf) {
  return Double::init(ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRIIR_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, IIRIIRState* pState) {
  return Double::filter(pSrc, pDst, len, pState);
}
KplStatus j5_kplsIIRIIR_64f_I(Kpl64f* pSrcDst, int len, IIRIIRState* pState) {
  return Double::filter(pSrcDst, pSrcDst, len, pState);
}
// After a filter call this gives the steady state for an input of 1, not what the signal left
// behind.
KplStatus j5_kplsIIRIIRGetDlyLine_64f(const IIRIIRState* pState, Kpl64f* pDlyLine) {
  return Double::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRIIRSetDlyLine_64f(IIRIIRState* pState, const Kpl64f* pDlyLine) {
  return Double::setDlyLine(pState, pDlyLine);
}

}  // namespace kpl
