// What the transforms of complex and of real data share.
#pragma once

#include "dft/chirp_z.h"
#include "dft/direct.h"
#include "dft/prime_factor.h"
#include "dft/small/tables.h"
#include "fft/normalise.h"

namespace kpl::dft {

/// A transform of up to 16 points, from the tables of its direction.
template <Direction dir>
KplStatus runSmall(const auto& spec, const auto& forward, const auto& forwardScaled, const auto& inverse,
                   const auto& inverseScaled, auto*... arrays) {
  constexpr bool isForward = dir == kForward;
  fft::runSmall<dir>(spec, isForward ? forward : inverse, isForward ? forwardScaled : inverseScaled, spec.len - 1,
                     arrays...);
  return kplStatusOk;
}

/// The unscaled transform of n interleaved values by the prime-factor, the direct or the chirp-z method.
template <Direction dir, class T>
KplStatus runInterleaved(const DFTSpec<T>& spec, Interleaved<const T> src, Interleaved<T> dst, int n, Kpl8u* pWork) {
  if (spec.usesPrimeFact) {
    kernelFor<T, dir>(j5_ownscDftFwd_PrimeFact_32fc, j5_ownscDftInv_PrimeFact_32fc, j5_ownscDftFwd_PrimeFact_64fc,
                      j5_ownscDftInv_PrimeFact_64fc)(spec, src, dst, pWork);
  } else if (spec.dirTable) {
    byPrecision<T>(j5_ownscDft_Dir_32fc, j5_ownscDft_Dir_64fc)(src, dst, n, dir, spec.dirTable, pWork);
  } else {
    return byPrecision<T>(j5_ownscDft_Conv_32fc, j5_ownscDft_Conv_64fc)(spec, src, dst, n, dir, pWork);
  }
  return kplStatusOk;
}

/// Scales the result of one of those three methods unless it failed, and passes on its status.
template <Direction dir>
KplStatus scaleAfter(KplStatus status, const auto& spec, auto*... arrays) {
  if (status == kplStatusOk) fft::normalise<dir>(spec, spec.len, arrays...);
  return status;
}

/// Hands a power of two to the FFT, which scales by itself.
template <class Fft, Direction dir>
KplStatus runFft(const auto& spec, Kpl8u* pWork, auto*... arrays) {
  const auto* const pFft = static_cast<const typename Fft::Spec*>(spec.fftSpec);
  return (dir == kForward ? Fft::forward : Fft::inverse)(arrays..., pFft, pWork);
}

}  // namespace kpl::dft
