// A delay line is the part of a channel's history that later outputs still need, and then what its offset holds back.
#include "j5/transform/wavelet.h"
#include "transform/wavelet/state.h"

namespace kpl {
namespace {

using namespace wavelet;

/// Calls transfer(ring, pStretch, len) for each stretch of the two lines.
template <class Sample>
KplStatus forEachStretch(const auto* pState, Sample* pDlyLow, Sample* pDlyHigh, auto transfer) {
  // The order of the tests decides the status: a null state comes first because isGenuine reads
  // through the pointer, then a state whose id or records do not fit, and only then null lines.
  if (!pState) return kplStatusNullPointer;
  if (!isGenuine(pState)) return kplStatusContextMismatch;
  if (anyNull(pDlyLow, pDlyHigh)) return kplStatusNullPointer;
  const auto header = headerOf(pState);
  // All tests are done by now and a transfer reports no failure, so the low line and the high line
  // are either both moved or both left alone.
  for (const auto& [pChannel, pLine] : {std::pair{header.pLow, pDlyLow}, std::pair{header.pHigh, pDlyHigh}}) {
    // Six taps leave 5 samples pending in an analysis filter with parity 0 and 4 with parity 1,
    // but 2 or 3 coefficients in a synthesis filter.
    const Count pending = pChannel->pFilter->pendingLen();
    transfer(*pChannel->pFilter->pHistory, pLine, pending);
    // The delay follows directly, so a line needs room for pending + capacity floats. An analysis
    // band with 6 taps and offset 2 has 5 + 2 = 7.
    if (pChannel->pDelay) transfer(*pChannel->pDelay, pLine + pending, pChannel->pDelay->capacity);
  }
  return kplStatusOk;
}

KplStatus getDlyLine(const auto* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh) {
  // newest gives one contiguous run even where the ring has wrapped, so a single copy per stretch
  // is enough.
  return forEachStretch(pState, pDlyLow, pDlyHigh, [](const WTRing& ring, Kpl32f* pLine, Count len) {
    copyElements(ring.newest(len), pLine, len);
  });
}

// The state can be const because the rings are reached through pointers in a copy of its header.
// The parity is not part of a line and stays as it is.
KplStatus setDlyLine(const auto* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh) {
  // A stretch as long as the ring replaces its contents. A shorter one pushes out the oldest
  // samples and leaves older history before it, which pendingLen does not count as needed.
  return forEachStretch(pState, pDlyLow, pDlyHigh,
                        [](WTRing& ring, const Kpl32f* pLine, Count len) { ring.append(pLine, len); });
}

}  // namespace

KplStatus j5_kplsWTFwdGetDlyLine_32f(const WTFwdState_32f* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh) {
  return getDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTFwdGetDlyLine_8u32f(const WTFwdState_8u32f* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh) {
  return getDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTFwdGetDlyLine_16u32f(const WTFwdState_16u32f* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh) {
  return getDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTFwdGetDlyLine_16s32f(const WTFwdState_16s32f* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh) {
  return getDlyLine(pState, pDlyLow, pDlyHigh);
}

KplStatus j5_kplsWTFwdSetDlyLine_32f(WTFwdState_32f* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh) {
  return setDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTFwdSetDlyLine_8u32f(WTFwdState_8u32f* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh) {
  return setDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTFwdSetDlyLine_16u32f(WTFwdState_16u32f* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh) {
  return setDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTFwdSetDlyLine_16s32f(WTFwdState_16s32f* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh) {
  return setDlyLine(pState, pDlyLow, pDlyHigh);
}

// With 6 taps and offset 3, a synthesis line has (5 + 1) / 2 = 3 pending coefficients and 1
// delayed one.
KplStatus j5_kplsWTInvGetDlyLine_32f(const WTInvState_32f* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh) {
  return getDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTInvGetDlyLine_32f8u(const WTInvState_32f8u* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh) {
  return getDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTInvGetDlyLine_32f16u(const WTInvState_32f16u* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh) {
  return getDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTInvGetDlyLine_32f16s(const WTInvState_32f16s* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh) {
  return getDlyLine(pState, pDlyLow, pDlyHigh);
}

KplStatus j5_kplsWTInvSetDlyLine_32f(WTInvState_32f* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh) {
  return setDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTInvSetDlyLine_32f8u(WTInvState_32f8u* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh) {
  return setDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTInvSetDlyLine_32f16u(WTInvState_32f16u* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh) {
  return setDlyLine(pState, pDlyLow, pDlyHigh);
}
KplStatus j5_kplsWTInvSetDlyLine_32f16s(WTInvState_32f16s* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh) {
  return setDlyLine(pState, pDlyLow, pDlyHigh);
}

}  // namespace kpl
