// Correlating through the FFT: one spectrum times the conjugate of another.
#pragma once

#include "arith/mul/spectrum.h"
#include "filter/overlap_save.h"
#include "j5/core/conjugate.h"

namespace kpl::corr {

/// `factor` makes a spectrum ready to be the conjugated operand, in pSpare if it must change. `multiply` takes it as
/// its second argument, as often as needed. Real spectra are in the Pack layout, whose product conjugates by itself.
template <class T, auto forwardFft, auto inverseFft, auto product, auto conjugate = nullptr>
struct CrossSpectrumBy {
  static constexpr auto forward = forwardFft;
  static constexpr auto inverse = inverseFft;
  static constexpr auto multiply = product;

  static const T* factor(const T* pSpectrum, [[maybe_unused]] T* pSpare, [[maybe_unused]] Count len) {
    if constexpr (Complex<T>) {
      conjugate(pSpectrum, pSpare, len);
      return pSpare;
    } else {
      return pSpectrum;
    }
  }
};

template <class T>
struct CrossSpectrum;
template <>
struct CrossSpectrum<Kpl32f>
    : CrossSpectrumBy<Kpl32f, j5_kplsFFTFwd_RToPack_32f, j5_kplsFFTInv_PackToR_32f, j5_ownsMulPackConj_32f> {};
template <>
struct CrossSpectrum<Kpl64f>
    : CrossSpectrumBy<Kpl64f, j5_kplsFFTFwd_RToPack_64f, j5_kplsFFTInv_PackToR_64f, j5_ownsMulPackConj_64f> {};
template <>
struct CrossSpectrum<Kpl32fc>
    : CrossSpectrumBy<Kpl32fc, j5_kplsFFTFwd_CToC_32fc, j5_kplsFFTInv_CToC_32fc, j5_kplsMul_32fc, j5_kplsConj_32fc> {};
template <>
struct CrossSpectrum<Kpl64fc>
    : CrossSpectrumBy<Kpl64fc, j5_kplsFFTFwd_CToC_64fc, j5_kplsFFTInv_CToC_64fc, j5_kplsMul_64fc, j5_kplsConj_64fc> {};

}  // namespace kpl::corr
