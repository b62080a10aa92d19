// The records of a filter bank. A channel is an optional delay, then a filter with its history.
#pragma once

#include <kpl/transform/wavelet.h>

#include "core/check.h"
#include "transform/wavelet/decimate.h"
#include "transform/wavelet/interpolate.h"
#include "transform/wavelet/ring.h"

namespace kpl::wavelet {

/// The filter of an analysis channel. Its history has as many samples as it has taps.
struct WTFilter {
  const ConvDown2Spec_32f* pSpec;
  WTRing* pHistory;
  int tapsLen;
  const Kpl32f* pReversedTaps;
  Kpl32u parity;  ///< 0 if the next sample completes an output, else 1

  bool isValid() const { return j5_ownsConvDown2Check_32f(pSpec) && pReversedTaps; }

  /// How many samples of the history later outputs still need.
  Count pendingLen() const { return std::max<Count>(Count{tapsLen} - 1 - parity, 0); }
};

/// The filter of a synthesis channel, split into the taps of the even and of the odd outputs, both reversed.
struct WTInvFilter {
  const Up2ConvSpec_32f* pSpec;
  WTRing* pHistory;  ///< of evenLen samples
  int tapsLen;
  Kpl32u parity;  ///< 0 if the next output takes a new sample, else 1
  const Kpl32f* pEvenTaps;
  int evenLen;
  const Kpl32f* pOddTaps;  ///< null if there are none
  int oddLen;

  bool isValid() const {
    return j5_ownsUp2ConvCheck_32f(pSpec) && pEvenTaps && evenLen >= 1 && (!pOddTaps || oddLen >= 1);
  }
  Count pendingLen() const { return (Count{tapsLen} - 1 + parity) / 2; }
};

/// The outputs of an interpolation, or the samples of a decimation, that pass before a window of the filter lies wholly
/// within the new samples and the parity is 0.
inline Count edgeLen(const auto& filter) { return filter.tapsLen - ((filter.tapsLen ^ filter.parity) & 1); }

template <class Filter>
struct WTChannel {
  Filter* pFilter;
  WTRing* pDelay;  ///< null if the offset holds back no sample

  bool isValid() const {
    return pFilter && pFilter->isValid() && pFilter->tapsLen >= 1 && pFilter->parity <= 1 && pFilter->pHistory &&
           pFilter->pHistory->isValid() && (!pDelay || pDelay->isValid());
  }

  /// Hands the next `len` samples of the delayed stream to `feed`, in one or two runs that it reads where they lie.
  /// feed(filter, pSamples, len, pDst) returns the number of its outputs.
  void run(auto feed, const Kpl32f* pSrc, Count len, Kpl32f* pDst) const {
    const Count held = pDelay ? std::min<Count>(pDelay->capacity, len) : 0;
    if (held > 0) pDst += feed(*pFilter, pDelay->newest(pDelay->capacity), held, pDst);
    if (len > held) feed(*pFilter, pSrc, len - held, pDst);
    if (pDelay) pDelay->append(pSrc, len);
  }
};

/// Integer samples pass through a buffer of so many floats.
inline constexpr int kBufferLen = 1024;

/// It stands at the caller's pointer itself, which may be misaligned, so it is read and written as a whole.
template <class Filter>
struct Header {
  Kpl32u id;
  const WTChannel<Filter>* pLow;
  const WTChannel<Filter>* pHigh;
  Kpl32f* pBuffer;
  int bufferLen;

  bool isValid() const {
    return pLow && pHigh && pLow->isValid() && pHigh->isValid() && bufferLen >= 0 && !pBuffer == (bufferLen == 0);
  }
};

template <class F, class Sample, Kpl32u id>
struct Kind {
  using Filter = F;
  static constexpr Kpl32u kId = id;
  static constexpr bool kConverts = std::integral<Sample>;
};

template <class State>
auto headerOf(const State* pState) {
  return loadAs<Header<typename State::Filter>>(pState);
}

template <class State>
bool isGenuine(const State* pState) {
  return loadAs<Kpl32u>(pState) == State::kId && headerOf(pState).isValid();
}

/// The checks of a transform: the pointers, the state, and only then the length.
template <class State>
KplStatus checkTransform(const State* pState, int len, const auto*... arrays) {
  if (anyNull(pState, arrays...)) return kplStatusNullPointer;
  if (!isGenuine(pState) || (State::kConverts && !headerOf(pState).pBuffer)) return kplStatusContextMismatch;
  return check(Length{len});
}

}  // namespace kpl::wavelet

struct WTFwdState_32f : kpl::wavelet::Kind<kpl::wavelet::WTFilter, Kpl32f, 45> {};
struct WTFwdState_8u32f : kpl::wavelet::Kind<kpl::wavelet::WTFilter, Kpl8u, 46> {};
struct WTFwdState_16u32f : kpl::wavelet::Kind<kpl::wavelet::WTFilter, Kpl16u, 48> {};
struct WTFwdState_16s32f : kpl::wavelet::Kind<kpl::wavelet::WTFilter, Kpl16s, 49> {};
struct WTInvState_32f : kpl::wavelet::Kind<kpl::wavelet::WTInvFilter, Kpl32f, 54> {};
struct WTInvState_32f8u : kpl::wavelet::Kind<kpl::wavelet::WTInvFilter, Kpl8u, 55> {};
struct WTInvState_32f16u : kpl::wavelet::Kind<kpl::wavelet::WTInvFilter, Kpl16u, 57> {};
struct WTInvState_32f16s : kpl::wavelet::Kind<kpl::wavelet::WTInvFilter, Kpl16s, 58> {};
