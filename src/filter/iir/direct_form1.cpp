#include "filter/iir/direct_form1.h"

#include "filter/iir/build.h"
#include "j5/core/convert.h"
#include "j5/filter/iir.h"

namespace kpl {
namespace iir {
namespace {

// ---- Single precision.

void j5_onwsIIRBQDF1_32f(const Kpl32f* pSrc, Kpl32f* pDst, Count len, const Kpl32f* pTaps, Kpl32f* pDlyLine) {
  const Kpl32f b0 = pTaps[0], b1 = pTaps[1], b2 = pTaps[2], a1 = pTaps[3], a2 = pTaps[4];
  auto past = loadAs<History<Kpl32f>>(pDlyLine);
  for (Count k = 0; k < len; ++k) {
    const Kpl32f x = read(pSrc + k), y = b0 * x + b1 * past.x1 + b2 * past.x2 - a1 * past.y1 - a2 * past.y2;
    write(pDst + k, y);
    past = {past.x1, x, past.y1, y};
  }
  storeAs(pDlyLine, past);
}

constexpr Count j5_ownsIIRGetStateSize_BiQuad_DF1_32f(Count m, IIRStateId) {
  return roundUp(20 * m, 16) + 16 * m + 576;
}
constexpr auto j5_ownsIIRSetTaps_BiQuad_DF1_32f = setSectionTaps<Kpl32f, Form::kDirectForm1>;
constexpr auto j5_ownsIIRInit_BiQuad_DF1_32f = construct<Kpl32f, Form::kDirectForm1, j5_ownsIIRSetTaps_BiQuad_DF1_32f>;
using OnFloats = Builder<j5_ownsIIRGetStateSize_BiQuad_DF1_32f, j5_ownsIIRInit_BiQuad_DF1_32f>;

// ---- 32-bit integers.

void setHistory(const State<Kpl64f>& state, const Kpl32s* pDlyLine) {
  if (pDlyLine) {
    j5_kplsConvert_32s64f(pDlyLine, reinterpret_cast<Kpl64f*>(state.pHistory), 4 * state.numBq);
  } else {
    zeroElements(state.pHistory, state.numBq);
  }
}

constexpr Count sizeWithHistory(Count m, IIRStateId) { return roundUp(40 * m, 16) + 304 * m + 16 * kBlock + 160; }

KplStatus constructWithHistory(IIRState** ppState, const Kpl64f* pTaps, int numBq, const Kpl32s* pDlyLine, Kpl8u* pBuf,
                               IIRStateId id) {
  const KplStatus status =
      construct<Kpl64f, Form::kCascade, setSectionTaps<Kpl64f>>(ppState, pTaps, numBq, nullptr, pBuf, id);
  setHistory(stateOf<Kpl64f>(loadOne(ppState)), pDlyLine);
  return status;
}

using OnIntegers = Builder<sizeWithHistory, constructWithHistory>;

}  // namespace

void filterDirectForm1_32f(const Kpl32f* pSrc, Kpl32f* pDst, Count len, const State<Kpl32f>& state, int) {
  for (Count s = 0; s < state.numBq; ++s) {
    j5_onwsIIRBQDF1_32f(s == 0 ? pSrc : pDst, pDst, len, state.pTaps + 5 * s, state.pDlyLine + 4 * s);
  }
}

}  // namespace iir

using namespace iir;

KplStatus j5_kplsIIRGetStateSize_BiQuad_DF1_32f(int numBq, int* pSize) {
  return OnFloats::getSize(kDirectForm1Id_32f, numBq, pSize);
}
KplStatus j5_kplsIIRInit_BiQuad_DF1_32f(IIRState** ppState, const Kpl32f* pTaps, int numBq, const Kpl32f* pDlyLine,
                                        Kpl8u* pBuf) {
  return OnFloats::init(kDirectForm1Id_32f, ppState, pTaps, numBq, pDlyLine, pBuf);
}

KplStatus j5_kplsIIRGetStateSize64f_BiQuad_DF1_32s(int numBq, int* pSize) {
  return OnIntegers::getSize(kDirectForm1Id_32s, numBq, pSize);
}
KplStatus j5_kplsIIRInit64f_BiQuad_DF1_32s(IIRState** ppState, const Kpl64f* pTaps, int numBq, const Kpl32s* pDlyLine,
                                           Kpl8u* pBuf) {
  return OnIntegers::init(kDirectForm1Id_32s, ppState, pTaps, numBq, pDlyLine, pBuf);
}

KplStatus j5_kplsIIRGetDlyLine64f_DF1_32s(const IIRState* pState, Kpl32s* pDlyLine) {
  if (anyNull(pState, pDlyLine)) return kplStatusNullPointer;
  if (idOf(pState) != kDirectForm1Id_32s) return kplStatusContextMismatch;
  const State<Kpl64f>& state = stateOf<Kpl64f>(pState);
  return j5_kplsConvert_64f32s_Sfs(reinterpret_cast<const Kpl64f*>(state.pHistory), pDlyLine, 4 * state.numBq,
                                   kplRoundNearestEven, 0);
}

KplStatus j5_kplsIIRSetDlyLine64f_DF1_32s(IIRState* pState, const Kpl32s* pDlyLine) {
  if (!pState) return kplStatusNullPointer;
  if (idOf(pState) != kDirectForm1Id_32s) return kplStatusContextMismatch;
  setHistory(stateOf<Kpl64f>(pState), pDlyLine);
  return kplStatusOk;
}

}  // namespace kpl
