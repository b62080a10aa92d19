// The DFT as other families use it, by element type, in the manner of fft/traits.h.
#pragma once

#include "dft/precision.h"
#include "j5/dft/dft.h"

namespace kpl::dft {

/// Real data, with the spectrum in CCS.
template <class T>
struct Traits {
  using Spec = std::conditional_t<kSingle<T>, DFTSpec_R_32f, DFTSpec_R_64f>;
  static constexpr auto getSize = byPrecision<T>(j5_kplsDFTGetSize_R_32f, j5_kplsDFTGetSize_R_64f);
  static constexpr auto init = byPrecision<T>(j5_kplsDFTInit_R_32f, j5_kplsDFTInit_R_64f);
  static constexpr auto forwardToCcs = byPrecision<T>(j5_kplsDFTFwd_RToCCS_32f, j5_kplsDFTFwd_RToCCS_64f);
};

template <Complex T>
struct Traits<T> {
  using Spec = std::conditional_t<kSingle<PartOf<T>>, DFTSpec_C_32fc, DFTSpec_C_64fc>;
  static constexpr auto getSize = byPrecision<T>(j5_kplsDFTGetSize_C_32fc, j5_kplsDFTGetSize_C_64fc);
  static constexpr auto init = byPrecision<T>(j5_kplsDFTInit_C_32fc, j5_kplsDFTInit_C_64fc);
  static constexpr auto forward = byPrecision<T>(j5_kplsDFTFwd_CToC_32fc, j5_kplsDFTFwd_CToC_64fc);
  static constexpr auto inverse = byPrecision<T>(j5_kplsDFTInv_CToC_32fc, j5_kplsDFTInv_CToC_64fc);
};

}  // namespace kpl::dft
