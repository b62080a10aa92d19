// Size queries and inits of the single-rate filter. A record holds the reversed taps for the direct method, and a
// transform with the spectrum of the taps for the other.
#include "core/check.h"
#include "core/data_type.h"
#include "core/flip.h"
#include "fft/sizes.h"
#include "filter/fir/single_rate.h"
#include "j5/core/complex_parts.h"
#include "j5/filter/fir.h"

namespace kpl {
namespace {

using namespace fir;

// Computes where each part of a record lies. The same constructor runs for the size query and for
// init, so the reported size and the real placement cannot drift apart; a change to the order or
// size of a part reaches both.
template <class Tap, class Sample>
struct Layout {
  int order;
  Count fftLen;
  Tap* pTaps;
  Kpl8u *pFftMemory, *pFftBuffer;
  Tap* pSpectrum;
  FirSizes sizes;
  bool possible;

  /// The transform is twice as long as the first power of two above the span of the taps.
  Layout(Carver carver, Count tapsLen)
      : order(std::bit_width<Kpl64u>(tapsLen * kPartsPerTap<Tap, Sample>) + 1), fftLen(Count{1} << order) {
    const fft::NestedSizes nested(fft::Traits<Tap>::getSize, order, kplTransformScaleInv);

    carver.take<Kpl8u>(kRecordHeaderBytes);
    pTaps = carver.take<Tap>(tapsLen);
    pFftMemory = carver.take<Kpl8u>(nested.spec);
    // Init and the forward transform of the taps use this area one after the other, so it is as
    // large as the greater need.
    pFftBuffer = carver.take<Kpl8u>(std::max(nested.init, nested.work), 1);
    pSpectrum = carver.take<Tap>(fftLen, 1);

    // This carver has no memory behind it. The buffer is laid out only to count its bytes, and the
    // FFT section and its work area are added by hand because the layout reserves nothing for
    // them.
    Carver buffer;
    SingleRateBuffer<Sample>{buffer, tapsLen};
    sizes = {carver.used() + kRecordSlack, buffer.used() + fftLen * kSizeOf<Tap> + nested.work};
    possible = !nested.status && sizes.fit();
  }
};

template <class Tap, class Sample>
KplStatus getSize(int tapsLen, int* pSpecSize, int* pBufferSize) {
  if (anyNull(pSpecSize, pBufferSize)) return kplStatusNullPointer;
  const Layout<Tap, Sample> layout(Carver(), tapsLen);
  return layout.possible ? layout.sizes.report(pSpecSize, pBufferSize) : kplStatusSizeOverflow;
}

// Takes the taps in the caller's order, not the reversed copy, because convolution by spectra does
// the reversal itself.
template <class Tap, class Sample>
void prepareSpectrum(FirRecord<Tap, Sample>& record, const Layout<Tap, Sample>& layout, const Tap* pTaps) {
  fft::Traits<Tap>::init(&record.fft, layout.order, kplTransformScaleInv, 0, layout.pFftMemory, layout.pFftBuffer);
  if constexpr (std::same_as<Tap, Sample>) {
    copyElements(pTaps, layout.pSpectrum, record.tapsLen);
  } else {
    // Real taps must lie as far apart as the samples they meet, so each takes the place of a
    // complex value and 5 taps fill 10 floats.
    j5_kplsRealToCplx_32f(pTaps, nullptr, reinterpret_cast<Sample*>(layout.pSpectrum), record.tapsLen);
  }
  const Count span = record.tapsLen * kPartsPerTap<Tap, Sample>;
  // Whatever the memory held before would otherwise count as further taps.
  zeroElements(layout.pSpectrum + span, layout.fftLen - span);
  fft::Traits<Tap>::forward(layout.pSpectrum, layout.pSpectrum, record.fft, layout.pFftBuffer);
  record.spectrum = layout.pSpectrum;
  record.fftLen = layout.fftLen;
}

template <class Sample, class Tap>
KplStatus init(const Tap* pTaps, int tapsLen, KplAlgorithmCode algType, void* pSpec) {
  if (tapsLen < 1) return kplStatusSize;
  if (anyNull(pTaps, pSpec)) return kplStatusNullPointer;
  if (algType < kplAlgorithmAuto || algType > kplAlgorithmFft) return kplStatusAlgType;
  // Only addresses are computed here; nothing is written to pSpec until the layout is known to be
  // possible.
  const Layout<Tap, Sample> layout(Carver(pSpec), tapsLen);
  if (!layout.possible) return kplStatusSizeOverflow;

  auto& record = recordIn<Tap, Sample>(pSpec);
  record.tapsLen = tapsLen;
  // The record points into its own memory, so a byte copy of the spec would still refer to the
  // first one.
  record.taps = layout.pTaps;
  record.algorithm = algType;
  flipElements(pTaps, layout.pTaps, tapsLen);
  // A direct record gets no spectrum, and filtering never asks for one then. The automatic setting
  // needs both forms, as the number of samples is not known yet.
  if (algType != kplAlgorithmDirect) prepareSpectrum(record, layout, pTaps);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsFIRSRGetSize(int tapsLen, KplDataType tapsType, int* pSpecSize, int* pBufferSize) {
  if (tapsLen < 1) return kplStatusSize;
  // The argument serves only to carry its type; its value is not used.
  const auto query = [=]<class T>(T) { return getSize<T, T>(tapsLen, pSpecSize, pBufferSize); };
  return withDataType<Kpl32f, Kpl64f, Kpl32fc, Kpl64fc>(tapsType, query);
}
KplStatus j5_kplsFIRSRGetSize32f_32fc(int tapsLen, int* pSpecSize, int* pBufferSize) {
  return tapsLen < 1 ? kplStatusSize : getSize<Kpl32f, Kpl32fc>(tapsLen, pSpecSize, pBufferSize);
}

KplStatus j5_kplsFIRSRInit_32f(const Kpl32f* pTaps, int tapsLen, KplAlgorithmCode algType, FIRSRSpec_32f* pSpec) {
  return init<Kpl32f>(pTaps, tapsLen, algType, pSpec);
}
KplStatus j5_kplsFIRSRInit_64f(const Kpl64f* pTaps, int tapsLen, KplAlgorithmCode algType, FIRSRSpec_64f* pSpec) {
  return init<Kpl64f>(pTaps, tapsLen, algType, pSpec);
}
KplStatus j5_kplsFIRSRInit_32fc(const Kpl32fc* pTaps, int tapsLen, KplAlgorithmCode algType, FIRSRSpec_32fc* pSpec) {
  return init<Kpl32fc>(pTaps, tapsLen, algType, pSpec);
}
KplStatus j5_kplsFIRSRInit_64fc(const Kpl64fc* pTaps, int tapsLen, KplAlgorithmCode algType, FIRSRSpec_64fc* pSpec) {
  return init<Kpl64fc>(pTaps, tapsLen, algType, pSpec);
}
KplStatus j5_kplsFIRSRInit32f_32fc(const Kpl32f* pTaps, int tapsLen, KplAlgorithmCode algType,
                                   FIRSRSpec32f_32fc* pSpec) {
  return init<Kpl32fc>(pTaps, tapsLen, algType, pSpec);
}

}  // namespace kpl
