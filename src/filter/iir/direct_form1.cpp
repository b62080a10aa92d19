#include "filter/iir/direct_form1.h"

#include "filter/iir/build.h"
#include "j5/core/convert.h"
#include "j5/filter/iir.h"

namespace kpl {
namespace iir {
namespace {

// ---- Single precision.

/// One sample through a section, or through one in each lane. The taps are B(0), B(1), B(2), A(1), A(2).
template <class V>
V stepDirectForm1(const std::array<V, 5>& taps, V x, std::array<V, 4>& past) {
  const auto [b0, b1, b2, a1, a2] = taps;
  const auto [x2, x1, y2, y1] = past;
  const V y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  past = {x1, x, y1, y};
  return y;
}

void j5_onwsIIRBQDF1_32f(const Kpl32f* pSrc, Kpl32f* pDst, Count len, const Kpl32f* pTaps, Kpl32f* pDlyLine) {
  const auto taps = loadAs<std::array<Kpl32f, 5>>(pTaps);
  auto past = tabulate<4>([&](int i) { return pDlyLine[i]; });
  for (Count k = 0; k < len; ++k) write(pDst + k, stepDirectForm1(taps, read(pSrc + k), past));
  unrolled<4>([&](int i) { pDlyLine[i] = past[i]; });
}

template <int size>
[[gnu::flatten, gnu::noinline]] void filterSideBySide(const Kpl32f* pSrc, Kpl32f* pDst, Count len,
                                                      const State<Kpl32f>& state, SectionGroup<Kpl32f, size> group) {
  const auto pastOf = [pD = state.pDlyLine](Count s) { return pD + 4 * s; };
  const auto taps = group.template gather<5>([&](Count s) { return state.pTaps + 5 * s; });
  auto past = group.template gather<4>(pastOf);
  group.template run<1, 2>(pSrc, pDst, len, past,
                           [&](auto& memory, auto x) { return std::array{stepDirectForm1(taps, x[0], memory)}; });
  group.scatter(past, pastOf);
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
  const auto filter = [&](auto group) { filterSideBySide(std::exchange(pSrc, pDst), pDst, len, state, group); };
  // Fewer samples do not pay for filling and draining the lanes.
  for (Count s = len >= 16 ? forEachGroup<Kpl32f>(state.numBq, filter) : 0; s < state.numBq; ++s) {
    j5_onwsIIRBQDF1_32f(std::exchange(pSrc, pDst), pDst, len, state.pTaps + 5 * s, state.pDlyLine + 4 * s);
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
