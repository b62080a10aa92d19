// What the exported filters and delay-line functions of all types do.
#pragma once

#include "filter/iir/arbitrary.h"
#include "filter/iir/build.h"
#include "filter/iir/cascade.h"

namespace kpl::iir {

/// The drivers of the forms are parameters. Two pairs of types have a direct form 1.
template <class Tap, class Sample, auto arbitrary = filterArbitrary<Tap, Sample>,
          auto cascade = filterCascade<Tap, Sample>, auto directForm1 = nullptr>
struct Iir {
  static constexpr IIRStateId kArbitrary = kArbitraryId<Tap, Sample>, kCascade = kCascadeId<Tap, Sample>;
  // Chosen by Sample alone and defined even when there is no direct form 1 driver, so a match with
  // this id means nothing until kHasDirectForm1 is also tested.
  static constexpr IIRStateId kDirectForm1 = std::integral<Sample> ? kDirectForm1Id_32s : kDirectForm1Id_32f;

  // Checks the arguments before it reads the id, since the id comes out of pState. The id then
  // picks the driver.
  static KplStatus filter(const Sample* pSrc, Sample* pDst, int len, IIRState* pState, int scaleFactor = 0) {
    if (const KplStatus error = check(pSrc, pDst, pState, Length{len})) return error;
    const IIRStateId id = idOf(pState);
    // Past this point the id is one of those handled below, so the chain of branches needs no
    // final else.
    if (!accepts(id)) return kplStatusContextMismatch;

    const State<Tap>& state = stateOf<Tap>(pState);
    if (id == kArbitrary) {
      arbitrary(pSrc, pDst, len, state, scaleFactor);
    } else if (id == kCascade) {
      cascade(pSrc, pDst, len, state, scaleFactor);
    } else if constexpr (kHasDirectForm1) {
      directForm1(pSrc, pDst, len, state, scaleFactor);
    }
    return kplStatusOk;
  }

  /// Only integers have scale factors, and only they may be filtered in the arbitrary-order form.
  static KplStatus filterChannels(const Sample* const* ppSrc, Sample* const* ppDst, int len, int channels,
                                  IIRState* const* ppState, const int* pScaleFactors = nullptr) {
    constexpr bool kScaled = std::integral<Sample>;
    if (kScaled && !pScaleFactors) return kplStatusNullPointer;
    if (const KplStatus error = check(ppSrc, ppDst, ppState, Length{len})) return error;
    if (channels < 1) return kScaled ? kplStatusChannelCountSfs : kplStatusChannelCount;
    // The first state supplies the id for the whole call, so it is tested here, ahead of the loop
    // that tests the others.
    if (!loadOne(ppState)) return kplStatusNullPointer;
    const IIRStateId id = idOf(loadOne(ppState));
    if (!accepts(id) || (!kScaled && id == kArbitrary)) return kplStatusContextMismatch;

    // Each channel is checked only when its turn comes. If channel 2 has a null pointer, the call
    // returns an error after channels 0 and 1 have been filtered.
    for (Count c = 0; c < channels; ++c) {
      const Sample* const pSrc = loadOne(ppSrc + c);
      Sample* const pDst = loadOne(ppDst + c);
      IIRState* const pState = loadOne(ppState + c);
      if (anyNull(pSrc, pDst, pState)) return kplStatusNullPointer;
      // All channels must share the id of the first, even where filter would accept either id by
      // itself.
      if (idOf(pState) != id) return kplStatusContextMismatch;
      // The status can be dropped because the pointers, length and id were tested above.
      // Floating-point samples take 0 without touching pScaleFactors, which may be null for them.
      filter(pSrc, pDst, len, pState, kScaled ? loadOne(pScaleFactors + c) : 0);
    }
    return kplStatusOk;
  }

  // Writes dlyLineLen values of type Tap, so pDlyLine needs room for that many.
  static KplStatus getDlyLine(const IIRState* pState, Tap* pDlyLine) {
    if (anyNull(pState, pDlyLine)) return kplStatusNullPointer;
    if (!showsDelayLine(idOf(pState))) return kplStatusContextMismatch;
    const State<Tap>& state = stateOf<Tap>(pState);
    copyElements(state.pDlyLine, pDlyLine, state.dlyLineLen);
    return kplStatusOk;
  }

  // Only pState is tested for null here; pDlyLine is handed to setDelayLine as it is.
  static KplStatus setDlyLine(IIRState* pState, const Tap* pDlyLine) {
    if (!pState) return kplStatusNullPointer;
    if (!showsDelayLine(idOf(pState))) return kplStatusContextMismatch;
    setDelayLine(stateOf<Tap>(pState), pDlyLine);
    return kplStatusOk;
  }

 private:
  static constexpr bool kHasDirectForm1 = !std::is_null_pointer_v<decltype(directForm1)>;

  static bool accepts(IIRStateId id) {
    return id == kArbitrary || id == kCascade || (kHasDirectForm1 && id == kDirectForm1);
  }

  /// Direct form 1 on integers shows its history instead, through functions of its own.
  static bool showsDelayLine(IIRStateId id) { return accepts(id) && id != kDirectForm1Id_32s; }
};

}  // namespace kpl::iir
