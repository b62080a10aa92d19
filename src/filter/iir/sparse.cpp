// The sparse filter: the sparse FIR kernel makes the feed-forward sums, and a recursion adds the feedback.
#include "filter/fir/sparse.h"

#include "core/carver.h"
#include "core/check.h"
#include "filter/history.h"
#include "j5/filter/iir_sparse.h"

/// The taps that look back on the input, and those that look back on the output.
struct IIRSparseState_32f {
  kpl::fir::FIRSparseState<Kpl32f> forward, backward;
};

namespace kpl {
namespace {

using namespace filter;
using SparsePart = fir::FIRSparseState<Kpl32f>;

constexpr Count kAlignment = 16;

/// From this length on, the vector kernel beats the serial loop.
constexpr Count kShortestRun = 16;

/// Carves the record and its arrays, and gives what the record is to hold.
IIRSparseState_32f carve(Carver& carver, int nzTapsLen, int nzTapsLen2, int order, int order2) {
  static_assert(sizeof(IIRSparseState_32f) == 64, "it enters the reported size");
  carver.take<IIRSparseState_32f>();
  const auto part = [&](int taps, int depth) {
    return SparsePart{carver.take<Kpl32f>(taps, kAlignment), carver.take<Kpl32s>(taps, kAlignment), nullptr, taps,
                      depth};
  };
  IIRSparseState_32f state{part(nzTapsLen, order), part(nzTapsLen2, order2)};
  state.forward.delayLine = carver.take<Kpl32f>(2 * Count{order}, kAlignment);
  state.backward.delayLine = carver.take<Kpl32f>(2 * Count{order2}, sizeof(Kpl32f));
  return state;
}

Count stateSize(int nzTapsLen, int nzTapsLen2, int order, int order2) {
  Carver carver;
  carve(carver, nzTapsLen, nzTapsLen2, order, order2);
  return roundUp(carver.used() + 8, kAlignment) + kAlignment;
}

/// pWindow holds `order` outputs and then `count` feed-forward sums, which become outputs in their turn.
void addFeedback(const SparsePart part, Kpl32f* pWindow, Count count) {
  // A run no longer than the smallest delay does not depend on itself, so it can be filtered like an input.
  if (const Count run = part.order - part.offsets[part.nzTapsLen - 1]; run >= kShortestRun) {
    for (Count k = 0; k < count; k += run) {
      j5_ownFIRSparse_32f(part.taps, part.offsets, pWindow + k, pWindow + part.order + k, part.nzTapsLen,
                          std::min(run, count - k));
    }
    return;
  }
  for (Count k = 0; k < count; ++k) {
    Kpl32f y = loadOne(pWindow + part.order + k);
    for (int t = 0; t < part.nzTapsLen; ++t) y += part.taps[t] * loadOne(pWindow + part.offsets[t] + k);
    storeOne(pWindow + part.order + k, y);
  }
}

}  // namespace

KplStatus j5_kplsIIRSparseGetStateSize_32f(int nzTapsLen, int nzTapsLen2, int order, int order2, int* pSize) {
  if (!pSize) return kplStatusNullPointer;
  if (nzTapsLen < 1 || nzTapsLen2 < 0) return kplStatusIIROrder;
  if (order < 0 || order2 < 0) return kplStatusSparsePosition;
  return reportSize(stateSize(nzTapsLen, nzTapsLen2, order, order2), pSize);
}

KplStatus j5_kplsIIRSparseInit_32f(IIRSparseState_32f** ppState, const Kpl32f* pNZTaps, const Kpl32s* pNZTapPos,
                                   int nzTapsLen, int nzTapsLen2, const Kpl32f* pDlyLine, Kpl8u* pBuf) {
  if (anyNull(ppState, pNZTaps, pNZTapPos, pBuf)) return kplStatusNullPointer;
  if (nzTapsLen < 1 || nzTapsLen2 < 1) return kplStatusIIROrder;
  const Kpl32s* const pFeedbackPos = pNZTapPos + nzTapsLen;
  if (!fir::positionsRise(pNZTapPos, nzTapsLen, 0) || !fir::positionsRise(pFeedbackPos, nzTapsLen2, 1)) {
    return kplStatusSparsePosition;
  }
  const int order = loadOne(pFeedbackPos - 1), order2 = loadOne(pFeedbackPos + nzTapsLen2 - 1);
  if (!fitsInt(stateSize(nzTapsLen, nzTapsLen2, order, order2))) return kplStatusSizeOverflow;

  Carver carver(pBuf, kAlignment);
  auto* const pState = Carver(pBuf, kAlignment).take<IIRSparseState_32f>();
  *pState = carve(carver, nzTapsLen, nzTapsLen2, order, order2);
  pState->forward.setTaps(pNZTaps, pNZTapPos);
  pState->forward.setDelayLine(pDlyLine);
  pState->backward.setTaps(pNZTaps + nzTapsLen, pFeedbackPos);
  pState->backward.setDelayLine(pDlyLine ? pDlyLine + order : nullptr);
  storeOne(ppState, pState);
  return kplStatusOk;
}

KplStatus j5_kplsIIRSparse_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRSparseState_32f* pState) {
  if (const KplStatus error = check(pSrc, pDst, pState, Length{len})) return error;
  pState->forward.run<j5_ownFIRSparse_32f>(pSrc, pDst, len);

  // The outputs that look back into the history are formed behind it, the others in the destination.
  const SparsePart& backward = pState->backward;
  const Count head = std::min(len, backward.order);
  copyElements(pDst, backward.delayLine + backward.order, head);
  addFeedback(backward, backward.delayLine, head);
  copyElements(backward.delayLine + backward.order, pDst, head);
  addFeedback(backward, pDst, len - head);
  advanceHistory(backward.delayLine, pDst, len, backward.delayLine, backward.order);
  return kplStatusOk;
}

}  // namespace kpl
