// The unscaled FFT that lives inside the record of a cosine transform.
#pragma once

#include "fft/plan.h"
#include "fft/products.h"
#include "fft/traits.h"
#include "transform/dct/spec.h"

namespace kpl::dct {

/// An FFT of real or complex elements. Its work buffer holds the elements, and then what the FFT itself needs.
template <class Element>
struct InnerFft {
  using Fft = fft::Traits<Element>;
  using Spec = DCTSpec<PartOf<Element>>;

  static KplStatus layOut(Spec& spec, Count len, Carver& tables, BufferBytes& bytes) {
    const fft::NestedSizes nested(Fft::getSize, fft::orderOf(len), kplTransformScaleNone);
    if (nested.status) return nested.status;
    spec.pFFTSpec = tables.take<Kpl8u>(nested.spec, 1);
    bytes = {nested.init, len * kSizeOf<Element> + nested.work};
    return kplStatusOk;
  }

  static KplStatus init(Spec& spec, Count len, Kpl8u* pInitBuf) {
    typename Fft::Spec* pFft = nullptr;
    const KplStatus status =
        Fft::init(&pFft, fft::orderOf(len), kplTransformScaleNone, 0, static_cast<Kpl8u*>(spec.pFFTSpec), pInitBuf);
    spec.pFFTSpec = pFft;
    return status;
  }

  static KplStatus forward(const Spec& spec, Element* pData, void* pWork) {
    return Fft::forward(pData, pData, recordOf(spec), static_cast<Kpl8u*>(pWork));
  }

  static KplStatus inverse(const Spec& spec, Element* pData, void* pWork) {
    return Fft::inverse(pData, pData, recordOf(spec), static_cast<Kpl8u*>(pWork));
  }

  /// Convolves the `len` elements of the work buffer, in place.
  static KplStatus convolve(const Spec& spec, const Element* pSpectrum, Element* pData, int len) {
    return fft::convolveCircularly<Fft>(pData, pSpectrum, pData, len, recordOf(spec),
                                        reinterpret_cast<Kpl8u*>(pData + len));
  }

 private:
  static auto* recordOf(const Spec& spec) { return static_cast<const typename Fft::Spec*>(spec.pFFTSpec); }
};

}  // namespace kpl::dct
