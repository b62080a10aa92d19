// The least-mean-squares filter: a dot product and a scaled addition over the same window for every sample.
#include "core/carver.h"
#include "core/check.h"
#include "core/flip.h"
#include "core/simd/map.h"
#include "core/simd/reduce.h"
#include "filter/history.h"
#include "j5/core/convert.h"
#include "j5/filter/fir_lms.h"

namespace kpl::fir {

// The tag at the front of a state that tells the two sample types apart. checkCall compares it
// with State::kId before anything else in the state is used.
enum class FIRLMSStateId : Kpl32u { k32f = 0x4C4D5331, k32fOn16s = 0x4C4D5300 };

template <class T, FIRLMSStateId identifier>
struct FIRLMSState {
  using Sample = T;
  static constexpr FIRLMSStateId kId = identifier;

  FIRLMSStateId id;
  Kpl32f* pTaps;     ///< reversed
  Kpl32f* pDlyLine;  ///< the caller's ring twice in a row, so that the history is in order from dlyIndex on
  // Where the oldest sample of the history lies in the ring. A successful filter call leaves it at
  // 0, because the history is then written back in order from the start.
  int dlyIndex;
  int tapsLen;
};

}  // namespace kpl::fir

struct FIRLMSState_32f : kpl::fir::FIRLMSState<Kpl32f, kpl::fir::FIRLMSStateId::k32f> {};
struct FIRLMSState32f_16s : kpl::fir::FIRLMSState<Kpl16s, kpl::fir::FIRLMSStateId::k32fOn16s> {};

namespace kpl {
namespace {

using namespace filter;

// What carve keeps free for the state record ahead of the taps. The record must fit in it, or
// storing the record would run into the taps.
constexpr Count kHeaderBytes = 48;

/// How many 16-bit samples are converted at a time.
constexpr Count kBlockLen = 2048;

/// The order of the additions, and with it the last bit, follows the address of the window.
[[gnu::always_inline]] inline Kpl32f dotProduct(const Kpl32f* pTaps, const Kpl32f* pWindow, Count len) {
  if (len < 8) {
    Kpl32f sum = 0;
    for (Count j = 0; j < len; ++j) sum += pTaps[j] * loadOne(pWindow + j);
    return sum;
  }
  const auto addProducts = [](Vec<Kpl32f>& sums, auto taps, auto samples) {
    const auto [low, high] = taps * samples;
    sums += low + high;
  };
  auto dealer = dealerOf<8>(addProducts, len, pTaps, pWindow);
  Vec<Kpl32f> sums{};
  dealer.rounds(sums);
  // The lanes move round by one place before the remaining products join them. An exact total
  // would not change, but the products that are added together first do, and so does the rounding.
  if (misalignment(pWindow) == 4) sums = shuffle<3, 0, 1, 2>(sums);
  dealer.halves(sums, dealer.left());
  return sumLanes(sums);
}

void storeOutput(Kpl32f* pDst, Kpl32f y) { storeOne(pDst, y); }
void storeOutput(Kpl16s* pDst, Kpl32f y) {
  // The upper limit is tested before the conversion, because _mm_cvtss_si32 turns a value that
  // does not fit an int into the lowest int: 3e9 would saturate to -32768 instead of 32767. Large
  // negative values reach -32768 by that same route.
  storeOne(pDst, y > kMax<Kpl16s> ? kMax<Kpl16s> : saturate<Kpl16s>(_mm_cvtss_si32(splat(y))));
}

// Each output uses the taps as the previous sample left them, so the samples must be taken one by
// one. Then every tap moves by twice mu times the error times its own sample. With one tap at 0,
// samples of 2, a reference of 1 and mu = 0.1, the first output is 0, the tap becomes 0.4, and the
// second output is 0.8.
template <class T>
void adapt(Kpl32f* pTaps, Count tapsLen, const Kpl32f* pWindow, const T* pRef, T* pDst, Count len, Kpl32f twiceMu) {
  for (Count n = 0; n < len; ++n, ++pWindow) {
    // The reference is read before the output is stored, so pDst may be the same array as pRef.
    const Kpl32f y = dotProduct(pTaps, pWindow, tapsLen), gain = (loadOne(pRef + n) - y) * twiceMu;
    storeOutput(pDst + n, y);
    const auto update = [gain](Vec<Kpl32f> taps, Vec<Kpl32f> samples) { return taps + samples * gain; };
    mapSingly(update, mapBlocks(update, 0, tapsLen, pTaps, pTaps, pWindow), tapsLen, pTaps, pTaps, pWindow);
  }
}

constexpr auto j5_ownsLMS_32f_J5 = adapt<Kpl32f>;
constexpr auto j5_ownsLMS_32f16s_J5 = adapt<Kpl16s>;

void filterStream(const Kpl32f* pSrc, const Kpl32f* pRef, Kpl32f* pDst, Count len, FIRLMSState_32f& state,
                  Kpl32f twiceMu) {
  Kpl32f* const pHistory = state.pDlyLine + state.dlyIndex;
  slideOverBlock(pHistory, state.tapsLen, pSrc, len, [&](const Kpl32f* pWindow, Count first, Count count) {
    // The history holds tapsLen samples, but the first window needs only the newest tapsLen - 1 of
    // them and one new sample. With 4 taps it is h1 h2 h3 x0, hence the step of one past h0.
    j5_ownsLMS_32f_J5(state.pTaps, state.tapsLen, pWindow + 1, pRef + first, pDst + first, count, twiceMu);
  });
  // This must follow the filtering, since it overwrites the start of the line, where the history
  // may still be in use.
  advanceHistory(pHistory, pSrc, len, state.pDlyLine, state.tapsLen);
}

/// Each block is converted to the place behind the samples that its first window reaches back to.
void filterStream(const Kpl16s* pSrc, const Kpl16s* pRef, Kpl16s* pDst, Count len, FIRLMSState32f_16s& state,
                  Kpl32f twiceMu) {
  const Count reach = state.tapsLen - 1;
  Kpl32f* pWindow = state.pDlyLine + state.dlyIndex + 1;
  // Only the first window depends on dlyIndex; later blocks find their history at the start of the
  // line. A len of 5000 gives blocks of 2048, 2048 and 904, and the loop ends inside its body.
  for (Count done = 0;; done += kBlockLen, pWindow = state.pDlyLine) {
    const Count count = std::min(kBlockLen, len - done);
    // The whole block is converted before any of its outputs is written, so pDst may be the same
    // array as pSrc.
    j5_kplsConvert_16s32f(pSrc + done, pWindow + reach, count);
    j5_ownsLMS_32f16s_J5(state.pTaps, state.tapsLen, pWindow, pRef + done, pDst + done, count, twiceMu);
    // The last window is the new history. With 4 taps and 10 samples in the block it starts at
    // pWindow + 9 and holds the samples 6 to 9.
    if (done + count == len) return moveElements(pWindow + count - 1, state.pDlyLine, state.tapsLen);
    moveElements(pWindow + count, state.pDlyLine, reach);
  }
}

// Both the size query and init go through this function, so the size and the layout cannot drift
// apart. The braces evaluate their elements from left to right, which puts the taps before the
// delay line.
template <class State>
State carve(Carver& carver, int tapsLen) {
  const Count lineLen = (8 * Count{tapsLen} + 27) / 16 * 16;
  // 16-bit data also needs room for a converted block behind the history, which may start anywhere
  // in the first copy of the ring. The larger of the two lengths is taken.
  const Count conversionLen = std::integral<typename State::Sample> ? 4 * Count{tapsLen} + 2 * kBlockLen : 0;
  carver.take<Kpl8u>(kHeaderBytes);
  return {{State::kId, carver.take<Kpl32f>(tapsLen, 16), carver.take<Kpl32f>(std::max(lineLen, conversionLen), 16), 0,
           tapsLen}};
}

template <class State>
KplStatus getStateSize(int tapsLen, int* pSize) {
  if (!pSize) return kplStatusNullPointer;
  if (tapsLen < 1) return kplStatusFIRLen;
  Carver carver;
  carve<State>(carver, tapsLen);
  return reportSize(withSlack(carver.used()), pSize);
}

/// The checks of every call on a state. A foreign record may lie at any address.
template <class State>
KplStatus checkCall(const State* pState, const auto&... args) {
  if (const KplStatus error = check(pState, args...)) return error;
  return loadAs<fir::FIRLMSStateId>(pState) == State::kId ? kplStatusOk : kplStatusContextMismatch;
}

// A null pDlyLine gives a history of zeros. The second copy spares the filter a wrap-around: the
// ring a b c is stored as a b c a b c, and dlyIndex 1 then finds b c a in one piece.
template <class State, class T>
KplStatus setDlyLine(State* pState, const T* pDlyLine, int dlyIndex) {
  if (const KplStatus error = checkCall(pState)) return error;
  Kpl32f* const pRing = pState->pDlyLine;
  for (int i = 0; i < pState->tapsLen; ++i) pRing[i] = pDlyLine ? loadOne(pDlyLine + i) : 0;
  copyElements(pRing, pRing + pState->tapsLen, pState->tapsLen);
  pState->dlyIndex = dlyIndex;
  return kplStatusOk;
}

template <class State, class T>
KplStatus getDlyLine(const State* pState, T* pDlyLine, int* pDlyIndex) {
  if (const KplStatus error = checkCall(pState, pDlyLine, pDlyIndex)) return error;
  for (int i = 0; i < pState->tapsLen; ++i) storeOne(pDlyLine + i, static_cast<T>(pState->pDlyLine[i]));
  storeOne(pDlyIndex, pState->dlyIndex);
  return kplStatusOk;
}

KplStatus getTaps(const auto* pState, Kpl32f* pOutTaps) {
  if (const KplStatus error = checkCall(pState, pOutTaps)) return error;
  flipElements(pState->pTaps, pOutTaps, pState->tapsLen);
  return kplStatusOk;
}

template <class State, class T>
KplStatus init(State** ppState, const Kpl32f* pTaps, int tapsLen, const T* pDlyLine, int dlyIndex, Kpl8u* pBuf) {
  if (anyNull(ppState, pBuf)) return kplStatusNullPointer;
  int bytes;
  // This also checks tapsLen, before anything is written to the buffer.
  if (const KplStatus error = getStateSize<State>(tapsLen, &bytes)) return error;

  Carver carver(pBuf);
  // The size includes the alignment slack, which is left out here because clearing starts at the
  // aligned address. Without pTaps, these zeros are the initial taps.
  zeroElements(alignUp(pBuf), bytes - kAlignmentSlack);
  // A second carver finds the same first aligned address as the one above, so the record lands in
  // the header bytes that carve skips.
  State* const pState = Carver(pBuf).take<State>();
  *pState = carve<State>(carver, tapsLen);
  if (pTaps) flipElements(pTaps, pState->pTaps, tapsLen);
  storeOne(ppState, pState);
  return setDlyLine(pState, pDlyLine, dlyIndex);
}

template <class State, class T>
KplStatus run(const T* pSrc, const T* pRef, T* pDst, int len, State* pState, Kpl32f mu) {
  if (const KplStatus error = checkCall(pState, pSrc, pRef, pDst, Length{len})) return error;
  filterStream(pSrc, pRef, pDst, len, *pState, mu + mu);
  // Both forms of filterStream leave the history at the start of the line, oldest sample first.
  // Only that first copy is up to date, and index 0 reads no further.
  pState->dlyIndex = 0;
  return kplStatusOk;
}

}  // namespace

// The unnamed argument has no influence on the size.
KplStatus j5_kplsFIRLMSGetStateSize_32f(int tapsLen, int, int* pSize) {
  return getStateSize<FIRLMSState_32f>(tapsLen, pSize);
}
KplStatus j5_kplsFIRLMSGetStateSize32f_16s(int tapsLen, int, int* pSize) {
  return getStateSize<FIRLMSState32f_16s>(tapsLen, pSize);
}

KplStatus j5_kplsFIRLMSInit_32f(FIRLMSState_32f** ppState, const Kpl32f* pTaps, int tapsLen, const Kpl32f* pDlyLine,
                                int dlyIndex, Kpl8u* pBuf) {
  return init(ppState, pTaps, tapsLen, pDlyLine, dlyIndex, pBuf);
}
KplStatus j5_kplsFIRLMSInit32f_16s(FIRLMSState32f_16s** ppState, const Kpl32f* pTaps, int tapsLen,
                                   const Kpl16s* pDlyLine, int dlyIndex, Kpl8u* pBuf) {
  return init(ppState, pTaps, tapsLen, pDlyLine, dlyIndex, pBuf);
}

KplStatus j5_kplsFIRLMS_32f(const Kpl32f* pSrc, const Kpl32f* pRef, Kpl32f* pDst, int len, FIRLMSState_32f* pState,
                            Kpl32f mu) {
  return run(pSrc, pRef, pDst, len, pState, mu);
}
KplStatus j5_kplsFIRLMS32f_16s(const Kpl16s* pSrc, const Kpl16s* pRef, Kpl16s* pDst, int len,
                               FIRLMSState32f_16s* pState, Kpl32f mu) {
  return run(pSrc, pRef, pDst, len, pState, mu);
}

KplStatus j5_kplsFIRLMSGetTaps_32f(const FIRLMSState_32f* pState, Kpl32f* pOutTaps) {
  return getTaps(pState, pOutTaps);
}
KplStatus j5_kplsFIRLMSGetTaps32f_16s(const FIRLMSState32f_16s* pState, Kpl32f* pOutTaps) {
  return getTaps(pState, pOutTaps);
}

KplStatus j5_kplsFIRLMSGetDlyLine_32f(const FIRLMSState_32f* pState, Kpl32f* pDlyLine, int* pDlyIndex) {
  return getDlyLine(pState, pDlyLine, pDlyIndex);
}
KplStatus j5_kplsFIRLMSGetDlyLine32f_16s(const FIRLMSState32f_16s* pState, Kpl16s* pDlyLine, int* pDlyIndex) {
  return getDlyLine(pState, pDlyLine, pDlyIndex);
}

KplStatus j5_kplsFIRLMSSetDlyLine_32f(FIRLMSState_32f* pState, const Kpl32f* pDlyLine, int dlyIndex) {
  return setDlyLine(pState, pDlyLine, dlyIndex);
}
KplStatus j5_kplsFIRLMSSetDlyLine32f_16s(FIRLMSState32f_16s* pState, const Kpl16s* pDlyLine, int dlyIndex) {
  return setDlyLine(pState, pDlyLine, dlyIndex);
}

}  // namespace kpl
