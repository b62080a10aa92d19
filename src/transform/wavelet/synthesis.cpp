// The synthesis bank. Outputs whose windows reach back before the new coefficients are formed in the history ring; the
// interpolating filter forms the others from the coefficients where they lie.
#include "core/chunks.h"
#include "j5/core/convert.h"
#include "j5/transform/wavelet.h"
#include "transform/wavelet/state.h"

namespace kpl {
namespace {

using namespace wavelet;
using enum Output;

// The newest coefficient meets h[0]. With 5 taps and history (a, b, c) this is h[4] a + h[2] b +
// h[0] c.
Kpl32f evenOutput(const WTInvFilter& filter) { return filter.pHistory->filter(filter.pEvenTaps, filter.evenLen); }
// Uses the oddLen newest coefficients, in the same example h[3] b + h[1] c. With a single tap
// oddLen is 0, and the sum is 0 without a read through the null pOddTaps.
Kpl32f oddOutput(const WTInvFilter& filter) { return filter.pHistory->filter(filter.pOddTaps, filter.oddLen); }

/// The two outputs of one coefficient. With parity 1, the first of them still belongs to the coefficients before it.
template <Output output>
void feedOne(const WTInvFilter& filter, Kpl32f* pDst, Kpl32f coefficient) {
  // Must come before the push, which would move the window on by one coefficient.
  if (filter.parity == 1) put<output>(pDst++, oddOutput(filter));
  filter.pHistory->push(coefficient);
  put<output>(pDst++, evenOutput(filter));
  if (filter.parity == 0) put<output>(pDst, oddOutput(filter));
}

constexpr auto j5_up2ConvPair_32f = feedOne<kStore>;
constexpr auto j5_up2ConvPairAdd_32f = feedOne<kAdd>;

/// Forms `outputs` in the history, an odd number only with parity 1. Returns how many coefficients they took.
template <Output output>
Count feedEdge(WTInvFilter& filter, const Kpl32f* pSrc, Kpl32f* pDst, Count outputs) {
  constexpr auto pair = output == kStore ? j5_up2ConvPair_32f : j5_up2ConvPairAdd_32f;
  // Each pair uses up one coefficient and leaves the parity as it was.
  for (Count k = 0; k < outputs / 2; ++k) pair(filter, pDst + 2 * k, loadOne(pSrc + k));
  if (outputs % 2 == 1) {
    // The odd output of the last coefficient pushed. It needs no new one, so 5 outputs take only 2
    // coefficients, and the next output starts with a fresh coefficient, hence parity 0.
    put<output>(pDst + outputs - 1, oddOutput(filter));
    filter.parity = 0;
  }
  return outputs / 2;
}

constexpr auto j5_up2ConvBlockByAppend_32f = feedEdge<kStore>;
constexpr auto j5_up2ConvBlockByAppendAdd_32f = feedEdge<kAdd>;

template <auto byHistory, auto inBulk>
Count feed(WTInvFilter& filter, const Kpl32f* pSrc, Count len, Kpl32f* pDst) {
  // With 6 taps, parity 1 and 10 coefficients, edge is 5 and rest is 15. If the input is too short
  // to pass the edge, edge is 2 * len, which is even, and the history does all the work.
  const Count edge = std::min(edgeLen(filter), 2 * len), rest = 2 * len - edge;
  const Count taken = byHistory(filter, pSrc, pDst, edge);
  if (rest > 0) {
    // In that example 2 coefficients are taken, and the first window here reaches back exactly to
    // pSrc[0]. The parity is 0 by now, because an odd edge has just cleared it.
    inBulk(filter.pSpec, pSrc + taken, pDst + edge, rest, filter.parity);
    // Appends from pSrc, not from pSrc + taken. A rest above 0 means len is at least evenLen, so
    // this replaces the whole ring, including what the edge pushed.
    filter.pHistory->append(pSrc, len);
    // An odd rest follows an odd edge, so the parity returns to its value before the call.
    filter.parity = rest % 2;
  }
  // WTChannel::run moves pDst on by this count between the delayed coefficients and the new ones.
  return 2 * len;
}

void synthesise(const Header<WTInvFilter>& header, const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, Count srcLen,
                Kpl32f* pDst) {
  // The low band has to run first: it overwrites pDst, and the high band then adds to what it
  // finds there.
  header.pLow->run(feed<j5_up2ConvBlockByAppend_32f, j5_ownsUp2Conv_32f>, pSrcLow, srcLen, pDst);
  header.pHigh->run(feed<j5_up2ConvBlockByAppendAdd_32f, j5_ownsUp2ConvAdd_32f>, pSrcHigh, srcLen, pDst);
}

template <auto convert>
KplStatus synthesiseIntegers(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, int srcLen, auto* pDst, auto* pState) {
  if (const KplStatus error = checkTransform(pState, srcLen, pSrcLow, pSrcHigh, pDst)) return error;
  const Header<WTInvFilter> header = headerOf(pState);
  // Chunks of 512 coefficients give at most 1024 outputs, which just fill the buffer. Rings and
  // parity carry over from one chunk to the next, so the seams do not show in the result.
  forEachChunk(kBufferLen / 2, srcLen, [&](Count first, Count count) {
    synthesise(header, pSrcLow + first, pSrcHigh + first, count, header.pBuffer);
    convert(header.pBuffer, pDst + 2 * first, 2 * count, kplRoundNearestEven, 0);
  });
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsWTInv_32f(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, int srcLen, Kpl32f* pDst,
                           WTInvState_32f* pState) {
  if (const KplStatus error = checkTransform(pState, srcLen, pSrcLow, pSrcHigh, pDst)) return error;
  // Float outputs need no conversion, so both bands work directly in pDst and the input is not
  // split.
  synthesise(headerOf(pState), pSrcLow, pSrcHigh, srcLen, pDst);
  return kplStatusOk;
}
KplStatus j5_kplsWTInv_32f8u(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, int srcLen, Kpl8u* pDst,
                             WTInvState_32f8u* pState) {
  return synthesiseIntegers<j5_kplsConvert_32f8u_Sfs>(pSrcLow, pSrcHigh, srcLen, pDst, pState);
}
KplStatus j5_kplsWTInv_32f16u(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, int srcLen, Kpl16u* pDst,
                              WTInvState_32f16u* pState) {
  return synthesiseIntegers<j5_kplsConvert_32f16u_Sfs>(pSrcLow, pSrcHigh, srcLen, pDst, pState);
}
KplStatus j5_kplsWTInv_32f16s(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, int srcLen, Kpl16s* pDst,
                              WTInvState_32f16s* pState) {
  return synthesiseIntegers<j5_kplsConvert_32f16s_Sfs>(pSrcLow, pSrcHigh, srcLen, pDst, pState);
}

}  // namespace kpl
