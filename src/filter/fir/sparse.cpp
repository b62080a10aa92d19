// The sparse filter adds one scaled, delayed copy of the input for each nonzero tap.
#include "filter/fir/sparse.h"

#include "core/carver.h"
#include "core/check.h"
#include "core/simd/complex.h"
#include "core/simd/map.h"
#include "j5/arith/add_product.h"
#include "j5/filter/fir_sparse.h"

namespace kpl::fir {

// Needs at least one position, since the first is read even when the loop does not run. Only the
// first is compared with `lowest`, as the others lie above it: 0, 3, 7 passes, and 0, 3, 3 fails.
bool positionsRise(const Kpl32s* pPositions, int count, int lowest) {
  for (int k = 1; k < count; ++k) {
    if (loadOne(pPositions + k) <= loadOne(pPositions + k - 1)) return false;
  }
  return loadOne(pPositions) >= lowest;
}

}  // namespace kpl::fir

// These add no members, so init can fill either one from the carved base alone.
struct FIRSparseState_32f : kpl::fir::FIRSparseState<Kpl32f> {};
struct FIRSparseState_32fc : kpl::fir::FIRSparseState<Kpl32fc> {};

namespace kpl {
namespace {

using namespace fir;

// The state structure sits in the header bytes, so it must not outgrow them, or the taps that
// follow would overwrite it.
constexpr Count kAlignment = 16, kHeaderBytes = 48;

void j5_ownsAddProductC_32fc(const Kpl32fc* pSrc, Kpl32fc* pSrcDst, Count len, Kpl32fc val) {
  const Vec<Kpl32f> re = splat(val.re), im = splat(val.im);
  // (dr + sr cr) - si ci and (di + sr ci) + si cr: the real part of the sample goes first in both.
  const Vec<Kpl32f> byReal = interleaveLow(re, im), byImaginary = interleaveLow(im, re);
  // For a sample 1 + 2i, a tap 3 + 4i and a sum of zero, the first step gives (3, 4) and the
  // second product is (8, 6), which leaves (3 - 8, 4 + 6), or -5 + 10i.
  const auto accumulate = [=](Vec<Kpl32f> x, Vec<Kpl32f> sum) {
    return subtractAdd(sum + realParts(x) * byReal, imaginaryParts(x) * byImaginary);
  };
  map(accumulate, len, pSrcDst, pSrc, pSrcDst);
}

// Adds to pDst, one pass over the block for each tap, so pDst must already hold zeros or a sum to
// continue.
void j5_ownFIRSparse_32fc(const Kpl32fc* pTaps, const Kpl32s* pOffsets, const Kpl32fc* pSrcBase, Kpl32fc* pDst,
                          int nzTapsLen, int len) {
  for (int k = 0; k < nzTapsLen; ++k) j5_ownsAddProductC_32fc(pSrcBase + pOffsets[k], pDst, len, pTaps[k]);
}

template <class T>
FIRSparseState<T> carve(Carver& carver, int nzTapsLen, int order) {
  carver.take<Kpl8u>(kHeaderBytes);
  // The braces fix the order of the takes from left to right, which the layout depends on. The
  // delay line has room for the history and as many new samples, and order is widened before it is
  // doubled so that the product cannot overflow an int.
  const FIRSparseState<T> state{carver.take<T>(nzTapsLen, kAlignment), carver.take<Kpl32s>(nzTapsLen, kAlignment),
                                carver.take<T>(2 * Count{order}, kAlignment), nzTapsLen, order};
  // Nothing refers to this part, but it counts towards the reported size.
  carver.take<T>(4 * Count{nzTapsLen}, kAlignment);  // reserved
  return state;
}

template <class T>
Count stateBytes(int nzTapsLen, int order) {
  Carver carver;
  carve<T>(carver, nzTapsLen, order);
  // The extra bytes make up for a caller's buffer that does not start on an alignment boundary.
  return carver.used() + kAlignment;
}

template <class T>
KplStatus getStateSize(int nzTapsLen, int order, int* pStateSize) {
  if (!pStateSize) return kplStatusNullPointer;
  if (nzTapsLen < 1 || order < 1) return kplStatusFIRLen;
  return reportSize(stateBytes<T>(nzTapsLen, order), pStateSize);
}

template <class T>
KplStatus setDlyLine(FIRSparseState<T>* pState, const T* pDlyLine) {
  if (!pState) return kplStatusNullPointer;
  pState->setDelayLine(pDlyLine);
  return kplStatusOk;
}

template <class T>
KplStatus getDlyLine(const FIRSparseState<T>* pState, T* pDlyLine) {
  if (anyNull(pState, pDlyLine)) return kplStatusNullPointer;
  // The line is kept oldest first, so it is reversed into the callers' order; the result can be
  // handed back to setDlyLine as it is.
  flipElements(pState->delayLine, pDlyLine, pState->order);
  return kplStatusOk;
}

template <class State, class T>
KplStatus init(State** ppState, const T* pNZTaps, const Kpl32s* pNZTapPos, int nzTapsLen, const T* pDlyLine,
               Kpl8u* pBuffer) {
  if (anyNull(ppState, pNZTaps, pNZTapPos, pBuffer)) return kplStatusNullPointer;
  if (nzTapsLen < 1) return kplStatusFIRLen;
  // The count was checked just before, because this call reads the first position in any case.
  if (!positionsRise(pNZTapPos, nzTapsLen, 0)) return kplStatusSparsePosition;
  // Positions rise, so the last is the longest delay and thus the length of the history. The
  // buffer must have been sized for at least this order.
  const int order = loadOne(pNZTapPos + nzTapsLen - 1);
  if (!fitsInt(stateBytes<T>(nzTapsLen, order))) return kplStatusSizeOverflow;

  Carver carver(pBuffer, kAlignment);
  // Both carvers start at the same place: this one yields the header for the state, while the
  // other skips the header and places the arrays behind it.
  State* const pState = Carver(pBuffer, kAlignment).take<State>();
  *pState = {carve<T>(carver, nzTapsLen, order)};
  // Positions 0, 3, 7 give order 7 and offsets 0, 4, 7, with the taps reversed to match. Offset 7
  // is the current sample. The order must already be in the state.
  pState->setTaps(pNZTaps, pNZTapPos);
  storeOne(ppState, pState);
  // Comes after the state is filled, since the length and place of the line are read from it. A
  // null pDlyLine starts the filter from silence.
  return setDlyLine(pState, pDlyLine);
}

// Each call leaves its last samples in the state, so successive blocks continue one signal, and
// two calls must not use one state at the same time.
template <auto kernel, class T>
KplStatus run(const T* pSrc, T* pDst, int len, FIRSparseState<T>* pState) {
  if (const KplStatus error = check(pState, pSrc, pDst, Length{len})) return error;
  pState->template run<kernel>(pSrc, pDst, len);
  return kplStatusOk;
}

}  // namespace

// Stands outside the unnamed namespace because the sparse IIR filter calls it too.
void j5_ownFIRSparse_32f(const Kpl32f* pTaps, const Kpl32s* pOffsets, const Kpl32f* pSrcBase, Kpl32f* pDst,
                         int nzTapsLen, int len) {
  for (int k = 0; k < nzTapsLen; ++k) j5_kplsAddProductC_32f(pSrcBase + pOffsets[k], pTaps[k], pDst, len);
}

KplStatus j5_kplsFIRSparseGetStateSize_32f(int nzTapsLen, int order, int* pStateSize) {
  return getStateSize<Kpl32f>(nzTapsLen, order, pStateSize);
}
KplStatus j5_kplsFIRSparseGetStateSize_32fc(int nzTapsLen, int order, int* pStateSize) {
  return getStateSize<Kpl32fc>(nzTapsLen, order, pStateSize);
}

KplStatus j5_kplsFIRSparseInit_32f(FIRSparseState_32f** ppState, const Kpl32f* pNZTaps, const Kpl32s* pNZTapPos,
                                   int nzTapsLen, const Kpl32f* pDlyLine, Kpl8u* pBuffer) {
  return init(ppState, pNZTaps, pNZTapPos, nzTapsLen, pDlyLine, pBuffer);
}
KplStatus j5_kplsFIRSparseInit_32fc(FIRSparseState_32fc** ppState, const Kpl32fc* pNZTaps, const Kpl32s* pNZTapPos,
                                    int nzTapsLen, const Kpl32fc* pDlyLine, Kpl8u* pBuffer) {
  return init(ppState, pNZTaps, pNZTapPos, nzTapsLen, pDlyLine, pBuffer);
}

KplStatus j5_kplsFIRSparseGetDlyLine_32f(const FIRSparseState_32f* pState, Kpl32f* pDlyLine) {
  return getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsFIRSparseGetDlyLine_32fc(const FIRSparseState_32fc* pState, Kpl32fc* pDlyLine) {
  return getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsFIRSparseSetDlyLine_32f(FIRSparseState_32f* pState, const Kpl32f* pDlyLine) {
  return setDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsFIRSparseSetDlyLine_32fc(FIRSparseState_32fc* pState, const Kpl32fc* pDlyLine) {
  return setDlyLine(pState, pDlyLine);
}

KplStatus j5_kplsFIRSparse_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, FIRSparseState_32f* pState) {
  // The kernel is a template argument, so the call to it is settled when the code is compiled.
  return run<j5_ownFIRSparse_32f>(pSrc, pDst, len, pState);
}
KplStatus j5_kplsFIRSparse_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, FIRSparseState_32fc* pState) {
  return run<j5_ownFIRSparse_32fc>(pSrc, pDst, len, pState);
}

}  // namespace kpl
