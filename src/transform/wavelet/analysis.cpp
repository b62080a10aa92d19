// The analysis bank. Outputs whose windows reach back before the new samples are formed in the history ring; the
// decimating filter forms the others from the samples where they lie.
#include "core/chunks.h"
#include "j5/core/convert.h"
#include "j5/transform/wavelet.h"
#include "transform/wavelet/state.h"

namespace kpl {
namespace {

using namespace wavelet;

// Filters a stream with a low and a high filter and keeps every second output of each. Each filter
// has its own history and parity, which carry over between calls, so successive calls continue one
// stream. A call's first samples pass through the history, and the rest go straight to the
// decimating kernel. Integer sources are first converted, chunk by chunk, into a buffer in the
// state.
Kpl32f historyOutput(const WTFilter& filter) { return filter.pHistory->filter(filter.pReversedTaps, filter.tapsLen); }

/// The one output of two samples.
Kpl32f j5_convDown2Pair_32f(const WTFilter& filter, const Kpl32f* pPair) {
  filter.pHistory->push(loadOne(pPair));
  // Parity 0 means that the next sample completes an output, parity 1 that the one after it does.
  // The push that is not needed for the output must wait until after it.
  if (filter.parity == 1) filter.pHistory->push(loadOne(pPair + 1));
  const Kpl32f output = historyOutput(filter);
  if (filter.parity == 0) filter.pHistory->push(loadOne(pPair + 1));
  return output;
}

/// Feeds samples through the history, and returns the number of their outputs.
Count j5_convDown2BlockByAppend_32f(WTFilter& filter, const Kpl32f* pSrc, Count len, Kpl32f* pDst) {
  Count outputs = 0;
  for (; outputs < len / 2; ++outputs) storeOne(pDst + outputs, j5_convDown2Pair_32f(filter, pSrc + 2 * outputs));
  // An odd sample shifts the phase. Three samples from parity 0 give outputs at samples 0 and 2,
  // and leave parity 1.
  if (len % 2 == 1) {
    filter.pHistory->push(loadOne(pSrc + len - 1));
    if (filter.parity == 0) storeOne(pDst + outputs++, historyOutput(filter));
    filter.parity ^= 1;
  }
  return outputs;
}

Count feed(WTFilter& filter, const Kpl32f* pSrc, Count len, Kpl32f* pDst) {
  // The kernel looks back tapsLen - 1 samples from pSrc + edge and forms its first output at that
  // very sample. The edge must therefore span that reach and leave parity 0.
  const Count edge = std::min(edgeLen(filter), len), rest = len - edge, restOutputs = (rest + 1) / 2;
  const Count edgeOutputs = j5_convDown2BlockByAppend_32f(filter, pSrc, edge, pDst);
  if (rest > 0) {
    j5_ownsConvDown2_32f(filter.pSpec, pSrc + edge, pDst + edgeOutputs, restOutputs);
    // The edge samples enter a second time, but later windows reach only the newest ones, which
    // now stand last and in order.
    filter.pHistory->append(pSrc, len);
    // With 5 samples in the rest, outputs fall on 0, 2 and 4, so the next sample completes none
    // and parity is 1.
    filter.parity = rest % 2;
  }
  return edgeOutputs + restOutputs;
}

void analyse(const Header<WTFilter>& header, const Kpl32f* pSrc, Kpl32f* pDstLow, Kpl32f* pDstHigh, Count dstLen) {
  // The low filter goes over the whole source before the high one starts, so pDstLow must not
  // overlap pSrc.
  header.pLow->run(feed, pSrc, 2 * dstLen, pDstLow);
  header.pHigh->run(feed, pSrc, 2 * dstLen, pDstHigh);
}

template <auto convert>
KplStatus analyseIntegers(const auto* pSrc, Kpl32f* pDstLow, Kpl32f* pDstHigh, int dstLen, auto* pState) {
  if (const KplStatus error = checkTransform(pState, dstLen, pSrc, pDstLow, pDstHigh)) return error;
  const Header<WTFilter> header = headerOf(pState);
  // An output takes two samples, so half the buffer length in outputs fills the buffer. The chunk
  // length also decides which outputs the kernel forms as plain running sums, so changing it can
  // alter the rounding of results.
  forEachChunk(kBufferLen / 2, dstLen, [&](Count first, Count count) {
    convert(pSrc + 2 * first, header.pBuffer, 2 * count);
    analyse(header, header.pBuffer, pDstLow + first, pDstHigh + first, count);
  });
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsWTFwd_32f(const Kpl32f* pSrc, Kpl32f* pDstLow, Kpl32f* pDstHigh, int dstLen, WTFwdState_32f* pState) {
  if (const KplStatus error = checkTransform(pState, dstLen, pSrc, pDstLow, pDstHigh)) return error;
  analyse(headerOf(pState), pSrc, pDstLow, pDstHigh, dstLen);
  return kplStatusOk;
}
KplStatus j5_kplsWTFwd_8u32f(const Kpl8u* pSrc, Kpl32f* pDstLow, Kpl32f* pDstHigh, int dstLen,
                             WTFwdState_8u32f* pState) {
  return analyseIntegers<j5_kplsConvert_8u32f>(pSrc, pDstLow, pDstHigh, dstLen, pState);
}
KplStatus j5_kplsWTFwd_16u32f(const Kpl16u* pSrc, Kpl32f* pDstLow, Kpl32f* pDstHigh, int dstLen,
                              WTFwdState_16u32f* pState) {
  return analyseIntegers<j5_kplsConvert_16u32f>(pSrc, pDstLow, pDstHigh, dstLen, pState);
}
KplStatus j5_kplsWTFwd_16s32f(const Kpl16s* pSrc, Kpl32f* pDstLow, Kpl32f* pDstHigh, int dstLen,
                              WTFwdState_16s32f* pState) {
  return analyseIntegers<j5_kplsConvert_16s32f>(pSrc, pDstLow, pDstHigh, dstLen, pState);
}

}  // namespace kpl
