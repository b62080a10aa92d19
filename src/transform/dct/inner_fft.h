// The unscaled FFT that lives inside the record of a cosine transform.
#pragma once

#include "fft/traits.h"
#include "transform/dct/spec.h"

namespace kpl::dct {

/// An FFT of real or complex elements. Its work buffer holds the elements, and then what the FFT itself needs.
template <class Element>
struct InnerFft {
  using Fft = fft::Traits<Element>;
  using Spec = DCTSpec<PartOf<Element>>;

  static KplStatus layOut(Spec& spec, Count len, Carver& tables, BufferBytes& bytes) {
    int specBytes, initBytes, workBytes;
    const KplStatus status =
        Fft::getSize(fft::orderOf(len), kplTransformScaleNone, 0, &specBytes, &initBytes, &workBytes);
    if (status != kplStatusOk) return status;
    spec.pFFTSpec = tables.take<Kpl8u>(specBytes, 1);
    bytes = {initBytes, len * kSizeOf<Element> + workBytes};
    return kplStatusOk;
  }

  static KplStatus init(Spec& spec, Count len, Kpl8u* pInitBuf) {
    typename Fft::Spec* pFft = nullptr;
    const KplStatus status =
        Fft::init(&pFft, fft::orderOf(len), kplTransformScaleNone, 0, static_cast<Kpl8u*>(spec.pFFTSpec), pInitBuf);
    spec.pFFTSpec = pFft;
    return status;
  }

  template <Direction dir>
  static KplStatus transform(const Spec& spec, const Element* pSrc, Element* pDst, void* pBuffer) {
    constexpr auto run = dir == kForward ? Fft::forward : Fft::inverse;
    return run(pSrc, pDst, static_cast<const typename Fft::Spec*>(spec.pFFTSpec), static_cast<Kpl8u*>(pBuffer));
  }
};

}  // namespace kpl::dct
