// Size queries and inits. Both carve the same pieces; without memory they are null and nothing is filled in.
#include "core/data_type.h"
#include "j5/transform/wavelet.h"
#include "transform/wavelet/state.h"

namespace kpl {
namespace {

using namespace wavelet;

/// The description of a channel. A size query has no taps.
struct Band {
  // Null in a size query, so it may be read only where the carver has handed out memory.
  const Kpl32f* pTaps;
  // checkBands lets through lengths from 1 and offsets from -1.
  int len, offset;
};

// The value is built by the caller before the null test. Carving calls inside it therefore advance
// the carver in a size query too, which keeps the size equal to what an init takes.
template <class Record>
Record* fill(Record* pRecord, const Record& value) {
  if (pRecord) *pRecord = value;
  return pRecord;
}

/// A ring full of zeros; none if the capacity is 0.
WTRing* carveRing(Carver& carver, int capacity) {
  // Takes no bytes at all. The null pointer is how a channel says that it has no delay.
  if (capacity == 0) return nullptr;
  WTRing* const pRing = takeSlot<WTRing, 16>(carver);
  // Twice the capacity, because push writes each sample at two places. The product is formed in
  // Count, not in int.
  Kpl32f* const pData = carver.take<Kpl32f>(2 * Count{capacity}, kAlignment);
  // The zeros stand for the stream before its first sample, so the first outputs are computed as
  // if silence had come before.
  if (pData) zeroElements(pData, 2 * Count{capacity});
  return fill(pRing, {pData, capacity, 0});
}

/// The `len` taps first, first + stride, ... in the opposite order.
const Kpl32f* carveReversedTaps(Carver& carver, Band band, int first, int stride, Count len) {
  // Happens for the odd taps of a filter with a single tap, whose pOddTaps is then null.
  if (len == 0) return nullptr;
  Kpl32f* const pTaps = carver.take<Kpl32f>(len, kAlignment);
  // With 5 taps, first 1, stride 2 and len 2, h[1] goes to place 1 and h[3] to place 0, giving
  // (h[3], h[1]). That is the order WTRing::filter needs, which multiplies the oldest sample by
  // the first tap. The null test keeps a size query from touching the taps.
  for (Count i = 0; pTaps && i < len; ++i) pTaps[len - 1 - i] = loadOne(band.pTaps + first + i * stride);
  return pTaps;
}

template <class Spec>
const Spec* carveContext(Carver& carver, Band band, Count init(Spec*, const Kpl32f*, int)) {
  // The first call, with a null context, only asks for the bytes. The second builds the context in
  // them, or again does nothing in a size query.
  auto* const pSpec = carver.takeBytes<Spec>(init(nullptr, nullptr, band.len), kAlignment);
  init(pSpec, band.pTaps, band.len);
  return pSpec;
}

// Declared without a body: each kind of filter has its own specialisation below. The kind cannot
// be deduced from the arguments, so callers name it.
template <class Filter>
WTChannel<Filter> carveChannel(Carver& carver, Band band);

/// An offset of -1 takes the outputs at the odd samples.
template <>
WTChannel<WTFilter> carveChannel(Carver& carver, Band band) {
  WTFilter* const pFilter = takeSlot<WTFilter, 48>(carver);
  // Members of a braced list are evaluated from left to right, so the context, the history and the
  // taps are carved in this order, the same in a size query and in an init.
  fill(pFilter, {.pSpec = carveContext(carver, band, j5_ownsConvDown2Init_32f_new),
                 .pHistory = carveRing(carver, band.len),
                 .tapsLen = band.len,
                 .pReversedTaps = carveReversedTaps(carver, band, 0, 1, band.len),
                 .parity = band.offset < 0});
  // Offset 3 gives a ring of 3 samples. Offsets 0 and -1 give none, and -1 is expressed by the
  // parity alone.
  return {pFilter, carveRing(carver, std::max(band.offset, 0))};
}

/// Each two units of the offset hold back one coefficient, and the parity stands for an odd one. So -1 acts as 1.
template <>
WTChannel<WTInvFilter> carveChannel(Carver& carver, Band band) {
  // Five taps split into 3 even ones, h[0], h[2], h[4], and 2 odd ones. evenLen is never the
  // smaller, so a history of evenLen coefficients serves both halves.
  const int oddLen = band.len / 2, evenLen = band.len - oddLen;
  WTInvFilter* const pFilter = takeSlot<WTInvFilter, 64>(carver);
  const Up2ConvSpec_32f* const pSpec = carveContext(carver, band, j5_ownsUp2ConvInit_32f_new);
  const Kpl32f* const pEvenTaps = carveReversedTaps(carver, band, 0, 2, evenLen);
  const Kpl32f* const pOddTaps = carveReversedTaps(carver, band, 1, 2, oddLen);
  // The remainder is compared with 0 and not with 1 because -1 % 2 is -1 in C++.
  fill(pFilter,
       {pSpec, carveRing(carver, evenLen), band.len, band.offset % 2 != 0, pEvenTaps, evenLen, pOddTaps, oddLen});
  // Offset 5 gives a ring of 2 coefficients and parity 1. Offsets from -1 to 1 divide to 0 and
  // give no ring.
  return {pFilter, carveRing(carver, band.offset / 2)};
}

KplStatus checkBands(Band low, Band high) {
  // Both lengths are tested before either offset, so a bad length decides the status when both are
  // wrong.
  if (low.len < 1 || high.len < 1) return kplStatusSize;
  return low.offset < -1 || high.offset < -1 ? kplStatusWtOffset : kplStatusOk;
}

/// Bad bands leave a header without channels, which every later call refuses.
template <class Filter>
KplStatus carveState(Carver& carver, Header<Filter>& header, Band low, Band high) {
  const KplStatus status = checkBands(low, high);
  if (status == kplStatusOk) {
    const auto channel = [&](Band band) {
      // The slot of the channel is taken before its pieces. In a size query it is null, yet
      // carveChannel still runs and is counted.
      auto* const pChannel = takeSlot<WTChannel<Filter>, 32>(carver);
      return fill(pChannel, carveChannel<Filter>(carver, band));
    };
    // Only reserves room, ahead of the channels, so that their pieces do not fall on the header.
    // The result is dropped because init writes the header through the caller's pointer.
    takeSlot<Header<Filter>, 48>(carver);
    header.pLow = channel(low);
    header.pHigh = channel(high);
  }
  // A length of 0 leaves pBuffer null, and Header::isValid insists that the two agree.
  if (header.bufferLen > 0) header.pBuffer = carver.take<Kpl32f>(header.bufferLen, kAlignment);
  return status;
}

template <class Filter>
KplStatus getSize(KplDataType type, Band low, Band high, int* pSize) {
  if (!pSize) return kplStatusNullPointer;
  return withDataType<Kpl32f, Kpl8u, Kpl16u, Kpl16s>(type, [=]<class Sample>(Sample) {
    Carver carver;
    Header<Filter> header{};
    // The same condition as State::kConverts in init. The two must stay in step, or the reported
    // size would not match what an init carves.
    header.bufferLen = std::integral<Sample> ? kBufferLen : 0;
    const KplStatus status = carveState(carver, header, low, high);
    // The size is reported even for bad bands, whose status is returned afterwards unless
    // reportSize itself fails. The slack is there because the caller's memory may start at any
    // address.
    const KplStatus error = reportSize(roundUp(carver.used(), 64) + kAlignmentSlack, pSize);
    return error ? error : status;
  });
}

template <class State>
KplStatus init(State* pState, Band low, Band high) {
  if (anyNull(pState, low.pTaps, high.pTaps)) return kplStatusNullPointer;
  Carver carver(pState);
  // Collected in a local copy, since the caller's pointer may be too misaligned for access to
  // single fields.
  Header<typename State::Filter> header{State::kId, nullptr, nullptr, nullptr, State::kConverts ? kBufferLen : 0};
  const KplStatus status = carveState(carver, header, low, high);
  // Stored whatever the status, so memory that held a usable state before does not keep its old
  // header after a failed init.
  storeAs(pState, header);
  return status;
}

}  // namespace

// The taps are null because only lengths and offsets affect the size.
KplStatus j5_kplsWTFwdGetSize(KplDataType type, int lenLow, int offsLow, int lenHigh, int offsHigh, int* pSize) {
  return getSize<WTFilter>(type, {nullptr, lenLow, offsLow}, {nullptr, lenHigh, offsHigh}, pSize);
}
KplStatus j5_kplsWTInvGetSize(KplDataType type, int lenLow, int offsLow, int lenHigh, int offsHigh, int* pSize) {
  return getSize<WTInvFilter>(type, {nullptr, lenLow, offsLow}, {nullptr, lenHigh, offsHigh}, pSize);
}

// The type of pState selects the filter kind, the id and whether there is a buffer. A state set up
// here is refused by the functions for other sample types, whose ids differ.
KplStatus j5_kplsWTFwdInit_32f(WTFwdState_32f* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                               const Kpl32f* pTapsHigh, int lenHigh, int offsHigh) {
  return init(pState, {pTapsLow, lenLow, offsLow}, {pTapsHigh, lenHigh, offsHigh});
}
KplStatus j5_kplsWTFwdInit_8u32f(WTFwdState_8u32f* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                 const Kpl32f* pTapsHigh, int lenHigh, int offsHigh) {
  return init(pState, {pTapsLow, lenLow, offsLow}, {pTapsHigh, lenHigh, offsHigh});
}
KplStatus j5_kplsWTFwdInit_16u32f(WTFwdState_16u32f* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                  const Kpl32f* pTapsHigh, int lenHigh, int offsHigh) {
  return init(pState, {pTapsLow, lenLow, offsLow}, {pTapsHigh, lenHigh, offsHigh});
}
KplStatus j5_kplsWTFwdInit_16s32f(WTFwdState_16s32f* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                  const Kpl32f* pTapsHigh, int lenHigh, int offsHigh) {
  return init(pState, {pTapsLow, lenLow, offsLow}, {pTapsHigh, lenHigh, offsHigh});
}

KplStatus j5_kplsWTInvInit_32f(WTInvState_32f* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                               const Kpl32f* pTapsHigh, int lenHigh, int offsHigh) {
  return init(pState, {pTapsLow, lenLow, offsLow}, {pTapsHigh, lenHigh, offsHigh});
}
KplStatus j5_kplsWTInvInit_32f8u(WTInvState_32f8u* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                 const Kpl32f* pTapsHigh, int lenHigh, int offsHigh) {
  return init(pState, {pTapsLow, lenLow, offsLow}, {pTapsHigh, lenHigh, offsHigh});
}
KplStatus j5_kplsWTInvInit_32f16u(WTInvState_32f16u* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                  const Kpl32f* pTapsHigh, int lenHigh, int offsHigh) {
  return init(pState, {pTapsLow, lenLow, offsLow}, {pTapsHigh, lenHigh, offsHigh});
}
KplStatus j5_kplsWTInvInit_32f16s(WTInvState_32f16s* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                  const Kpl32f* pTapsHigh, int lenHigh, int offsHigh) {
  return init(pState, {pTapsLow, lenLow, offsLow}, {pTapsHigh, lenHigh, offsHigh});
}

}  // namespace kpl
