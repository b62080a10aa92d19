// Correlating through the FFT: one spectrum times the conjugate of another.
#pragma once

#include "arith/mul/spectrum.h"
#include "fft/products.h"
#include "fft/traits.h"
#include "j5/core/conjugate.h"

namespace kpl::corr {

/// `factor` makes a spectrum ready to be the conjugated operand, in pSpare if it must change. `multiply` takes it as
/// its second argument, as often as needed. Real spectra are in the Pack layout, whose product conjugates by itself.
template <class T>
struct CrossSpectrum {
  static constexpr auto forward = fft::Traits<T>::forwardToPack;
  static constexpr auto inverse = fft::Traits<T>::inverseFromPack;
  static constexpr auto multiply = byPrecision<T>(j5_ownsMulPackConj_32f, j5_ownsMulPackConj_64f);

  static const T* factor(const T* pSpectrum, T* /*pSpare*/, Count /*len*/) { return pSpectrum; }
};

template <Complex T>
struct CrossSpectrum<T> : fft::Traits<T> {
  static constexpr auto multiply = fft::multiply<T>;

  static const T* factor(const T* pSpectrum, T* pSpare, Count len) {
    byPrecision<T>(j5_kplsConj_32fc, j5_kplsConj_64fc)(pSpectrum, pSpare, len);
    return pSpare;
  }
};

}  // namespace kpl::corr
