// The sizes of states, and building them in the caller's memory.
#pragma once

#include "core/carver.h"
#include "core/check.h"
#include "filter/iir/taps.h"

namespace kpl::iir {

// The sizes are part of the interface. Each leaves room for what `construct` lays out, from any address, and at least
// 33 bytes more in the arbitrary-order form.

template <class T>
constexpr Count arbitrarySize(Count n, IIRStateId id) {
  constexpr Count bytes = kSizeOf<T>, unit = std::same_as<T, Kpl32fc> ? 32 : 16;
  const Count tapsAndDelay = roundUp((2 * n + 1) * bytes, unit) + roundUp((n + 1) * bytes, unit);
  const Count work = (isPure<T>(id) ? 1 : 2) * (std::same_as<T, Kpl64fc> ? kBlock + n : kBlock) * bytes;
  const Count tablesAndRecord = std::same_as<T, Kpl32f>    ? 32 * n + 680
                                : std::same_as<T, Kpl32fc> ? 128 * n + 1328
                                : std::same_as<T, Kpl64f>  ? 48 * n + 1072
                                                           : 224 * n + 1872;
  return tapsAndDelay + work + tablesAndRecord;
}

template <class T>
constexpr Count cascadeSize(Count m, IIRStateId id) {
  constexpr Count bytes = kSizeOf<T>, unit = std::same_as<T, Kpl32fc> ? 32 : 16;
  const Count tapsAndDelay = roundUp(5 * m * bytes, unit) + roundUp(2 * m * bytes, unit);
  const Count work = (isPure<T>(id) ? 1 : 2) * kBlock * bytes;
  const Count tablesAndRecord = std::same_as<T, Kpl32f>    ? 160 * m + 616
                                : std::same_as<T, Kpl32fc> ? 1184 * m + 1024
                                : std::same_as<T, Kpl64f>  ? 256 * m + 960
                                                           : 1024 * m + 1712;
  return tapsAndDelay + work + tablesAndRecord;
}

/// `order` counts sections in the forms that have them.
template <class T, Form form, auto setTaps>
KplStatus construct(IIRState** ppState, const T* pTaps, int order, const T* pDlyLine, Kpl8u* pBuf, IIRStateId id) {
  constexpr bool kArbitrary = form == Form::kArbitrary;
  const Count n = order;
  Carver carver(pBuf, 32);
  State<T>& state = *carver.take<State<T>>();
  storeOne(ppState, reinterpret_cast<IIRState*>(&state));

  state = {};
  state.id = id;
  state.numBq = kArbitrary ? 0 : order;
  state.dlyLineLen = kArbitrary ? order : form == Form::kCascade ? 2 * order : 4 * order;

  // The one-sample kernel reads taps and delay values in whole vectors, so zeros follow both.
  const auto takeCleared = [&](Count count) {
    T* const p = carver.take<T>(count, 16);
    zeroElements(p, count);
    return p;
  };
  state.pTaps = takeCleared(kArbitrary ? 2 * n + kLanes<T> : 5 * n);
  state.pDlyLine = takeCleared(roundUp(state.dlyLineLen, kLanes<T>));
  if (id == kDirectForm1Id_32s) state.pHistory = carver.take<History<T>>(n, 16);
  if (form != Form::kDirectForm1) {
    state.pXCoef = carver.take<Weight<T>>(kArbitrary ? n + 1 : 3 * n, 16);
    state.pYCoef = carver.take<Row<T>>(kArbitrary ? lookAheadRows<T>(n) : lookAheadRows<T>(2) * n, 16);
    if (!kArbitrary) state.pOneCoef = carver.take<Biquad<OneWeight<T>>>(n, 16);
    state.pWork = carver.take<T>(kBlock, 16);
    if (!isPure<T>(id)) state.pWork2 = carver.take<T>(kBlock, 16);
  }

  setDelayLine(state, pDlyLine);
  return setTaps(pTaps, state);
}

/// The checks of the size queries and of the inits, around the size function and the constructor of a form.
template <auto stateSize, auto constructor>
struct Builder {
  static KplStatus getSize(IIRStateId id, int order, int* pSize) {
    if (!pSize) return kplStatusNullPointer;
    if (const KplStatus error = checkOrder(id, order)) return error;
    return reportSize(stateSize(order, id), pSize);
  }

  static KplStatus init(IIRStateId id, IIRState** ppState, const auto* pTaps, int order, const auto* pDlyLine,
                        Kpl8u* pBuf) {
    if (anyNull(ppState, pTaps, pBuf)) return kplStatusNullPointer;
    if (const KplStatus error = checkOrder(id, order)) return error;
    return constructor(ppState, pTaps, order, pDlyLine, pBuf, id);
  }

 private:
  static KplStatus checkOrder(IIRStateId id, int order) {
    if (order < 1) return kplStatusIIROrder;
    return fitsInt(stateSize(order, id)) ? kplStatusOk : kplStatusSizeOverflow;
  }
};

}  // namespace kpl::iir
