// The record of the single-rate and multi-rate filters. With both factors 1, a multi-rate record is a single-rate one.
#pragma once

#include "core/carver.h"
#include "fft/traits.h"

namespace kpl::fir {

/// A record lies at the first multiple of 64 in the caller's block, and its taps follow its header.
inline constexpr Count kRecordSlack = 63, kRecordHeaderBytes = 128;

template <class Tap, class Sample>
struct FIRMRState;

template <class Tap, class Sample>
struct FirRecord {
  int tapsLen;
  const Tap* taps;  ///< reversed in a single-rate record
  KplAlgorithmCode algorithm;

  const FIRMRState<Tap, Sample>* polyphase;
  Kpl32u singleRate;

  // Absent under kplAlgorithmDirect.
  typename fft::Traits<Tap>::Spec* fft;
  const Tap* spectrum;
  int fftLen;
};
static_assert(sizeof(FirRecord<Kpl64fc, Kpl64fc>) <= kRecordHeaderBytes);

template <class Tap, class Sample>
FirRecord<Tap, Sample>& recordIn(void* pSpec) {
  return *reinterpret_cast<FirRecord<Tap, Sample>*>(alignUp(static_cast<Kpl8u*>(pSpec)));
}

template <class Tap, class Sample>
const FirRecord<Tap, Sample>& recordIn(const void* pSpec) {
  return recordIn<Tap, Sample>(const_cast<void*>(pSpec));
}

/// What the size queries report.
struct FirSizes {
  Count spec, buffer;

  bool fit() const { return fitsInt(spec) && fitsInt(buffer); }
  KplStatus report(int* pSpecSize, int* pBufferSize) const {
    storeOne(pSpecSize, spec);
    storeOne(pBufferSize, buffer);
    return kplStatusOk;
  }
};

}  // namespace kpl::fir
