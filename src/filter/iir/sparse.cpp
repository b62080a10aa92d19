// The sparse filter: the sparse FIR kernel makes the feed-forward sums, and a recursion adds the feedback.

#include "filter/fir/sparse.h"

#include "core/carver.h"
#include "core/check.h"
#include "core/flip.h"
#include "filter/history.h"
#include "j5/filter/iir_sparse.h"

namespace kpl::iir {

/// The taps that look back on one signal, the input or the output.
struct SparsePart {
  Kpl32f* pTaps;  ///< largest delay first
  Kpl32s* pOffsets;
  Kpl32f* pHistory;  ///< `order` samples, oldest first, and room for as many again
  int nzTapsLen, order;
};

}  // namespace kpl::iir

struct IIRSparseState_32f {
  kpl::iir::SparsePart forward, backward;
};

namespace kpl {
namespace {

using namespace filter;
using iir::SparsePart;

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
  state.forward.pHistory = carver.take<Kpl32f>(2 * Count{order}, kAlignment);
  state.backward.pHistory = carver.take<Kpl32f>(2 * Count{order2}, sizeof(Kpl32f));
  return state;
}

Count stateSize(int nzTapsLen, int nzTapsLen2, int order, int order2) {
  Carver carver;
  carve(carver, nzTapsLen, nzTapsLen2, order, order2);
  return roundUp(carver.used() + 8, kAlignment) + kAlignment;
}

void fill(const SparsePart& part, const Kpl32f* pTaps, const Kpl32s* pPositions, const Kpl32f* pNewestFirst) {
  flipElements(pTaps, part.pTaps, part.nzTapsLen);
  fir::positionsToOffsets(pPositions, part.pOffsets, part.nzTapsLen);
  pNewestFirst ? flipElements(pNewestFirst, part.pHistory, part.order) : zeroElements(part.pHistory, part.order);
}

/// pWindow holds `order` outputs and then `count` feed-forward sums, which become outputs in their turn.
void addFeedback(const SparsePart part, Kpl32f* pWindow, Count count) {
  // A run no longer than the smallest delay does not depend on itself, so it can be filtered like an input.
  if (const Count run = part.order - part.pOffsets[part.nzTapsLen - 1]; run >= kShortestRun) {
    for (Count k = 0; k < count; k += run) {
      j5_ownFIRSparse_32f(part.pTaps, part.pOffsets, pWindow + k, pWindow + part.order + k, part.nzTapsLen,
                          std::min(run, count - k));
    }
    return;
  }
  for (Count k = 0; k < count; ++k) {
    Kpl32f y = loadOne(pWindow + part.order + k);
    for (int t = 0; t < part.nzTapsLen; ++t) y += part.pTaps[t] * loadOne(pWindow + part.pOffsets[t] + k);
    storeOne(pWindow + part.order + k, y);
  }
}

}  // namespace

KplStatus j5_kplsIIRSparseGetStateSize_32f(int nzTapsLen, int nzTapsLen2, int order, int order2, int* pSize) {
  if (!pSize) return kplStatusNullPointer;
  if (nzTapsLen < 1 || nzTapsLen2 < 0) return kplStatusIIROrder;
  if (order < 0 || order2 < 0) return kplStatusSparsePosition;
  const Count size = stateSize(nzTapsLen, nzTapsLen2, order, order2);
  if (!fitsInt(size)) return kplStatusSizeOverflow;
  storeOne(pSize, static_cast<int>(size));
  return kplStatusOk;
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
  auto* const pState = reinterpret_cast<IIRSparseState_32f*>(alignUp(pBuf, kAlignment));
  *pState = carve(carver, nzTapsLen, nzTapsLen2, order, order2);
  fill(pState->forward, pNZTaps, pNZTapPos, pDlyLine);
  fill(pState->backward, pNZTaps + nzTapsLen, pFeedbackPos, pDlyLine ? pDlyLine + order : nullptr);
  storeOne(ppState, pState);
  return kplStatusOk;
}

KplStatus j5_kplsIIRSparse_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRSparseState_32f* pState) {
  if (const KplStatus error = check(pSrc, pDst, pState, Length{len})) return error;
  const SparsePart &forward = pState->forward, &backward = pState->backward;

  zeroElements(pDst, len);
  slideOverBlock(forward.pHistory, forward.order, pSrc, len, [&](const Kpl32f* pWindow, Count first, Count count) {
    j5_ownFIRSparse_32f(forward.pTaps, forward.pOffsets, pWindow, pDst + first, forward.nzTapsLen, count);
  });
  advanceHistory(forward.pHistory, pSrc, len, forward.pHistory, forward.order);

  // The outputs that look back into the history are formed behind it, the others in the destination.
  const Count head = std::min(len, backward.order);
  copyElements(pDst, backward.pHistory + backward.order, head);
  addFeedback(backward, backward.pHistory, head);
  copyElements(backward.pHistory + backward.order, pDst, head);
  addFeedback(backward, pDst, len - head);
  advanceHistory(backward.pHistory, pDst, len, backward.pHistory, backward.order);
  return kplStatusOk;
}

}  // namespace kpl
