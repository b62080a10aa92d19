// Filtering a long signal through transforms of a fixed length N.
//
// The product of two spectra is a circular convolution. With a filter of `overlap` + 1 taps, that many of its N results
// wrap around and the others are those of the linear one, so the sections of the signal overlap by as much.
#pragma once

#include "core/copy.h"
#include "filter/history.h"
#include "j5/arith/mul.h"
#include "j5/arith/mul_spectrum.h"
#include "j5/fft/fft.h"

namespace kpl::filter {

/// The transform of elements of type T, and the product of two of its spectra. Real spectra are in the Perm layout.
template <class T>
struct Fourier;

template <>
struct Fourier<Kpl32f> {
  using Spec = FFTSpec_R_32f;
  static constexpr auto getSize = j5_kplsFFTGetSize_R_32f;
  static constexpr auto init = j5_kplsFFTInit_R_32f;
  static constexpr auto forward = j5_kplsFFTFwd_RToPerm_32f, inverse = j5_kplsFFTInv_PermToR_32f;
  static constexpr auto multiply = j5_kplsMulPerm_32f_I;
};

template <>
struct Fourier<Kpl64f> {
  using Spec = FFTSpec_R_64f;
  static constexpr auto getSize = j5_kplsFFTGetSize_R_64f;
  static constexpr auto init = j5_kplsFFTInit_R_64f;
  static constexpr auto forward = j5_kplsFFTFwd_RToPerm_64f, inverse = j5_kplsFFTInv_PermToR_64f;
  static constexpr auto multiply = j5_kplsMulPerm_64f_I;
};

template <>
struct Fourier<Kpl32fc> {
  using Spec = FFTSpec_C_32fc;
  static constexpr auto getSize = j5_kplsFFTGetSize_C_32fc;
  static constexpr auto init = j5_kplsFFTInit_C_32fc;
  static constexpr auto forward = j5_kplsFFTFwd_CToC_32fc, inverse = j5_kplsFFTInv_CToC_32fc;
  static constexpr auto multiply = j5_kplsMul_32fc_I;
};

template <>
struct Fourier<Kpl64fc> {
  using Spec = FFTSpec_C_64fc;
  static constexpr auto getSize = j5_kplsFFTGetSize_C_64fc;
  static constexpr auto init = j5_kplsFFTInit_C_64fc;
  static constexpr auto forward = j5_kplsFFTFwd_CToC_64fc, inverse = j5_kplsFFTInv_CToC_64fc;
  static constexpr auto multiply = j5_kplsMul_64fc_I;
};

/// `len` samples with zeros after them. Before them lie zeros too, or the samples that end at pHistoryEnd.
template <class T>
struct PaddedSignal {
  const T* pSamples;
  Count len;
  const T* pHistoryEnd = nullptr;

  /// The n samples from index `start` on: where they lie if they are all there, else assembled in pSpare.
  const T* section(Count start, Count n, T* pSpare) const {
    if (start >= 0 && start + n <= len) return pSamples + start;
    const Count before = std::clamp<Count>(-start, 0, n), end = std::clamp(len - start, before, n);
    if (before > 0) loadHistory(pHistoryEnd ? pHistoryEnd + start : nullptr, pSpare, before);
    if (end > before) copyElements(pSamples + (start + before), pSpare + before, end - before);
    zeroElements(pSpare + end, n - end);
    return pSpare;
  }
};

/// Which stretches of a signal are transformed, and which of their results count.
struct Sections {
  Count fftLen;
  Count overlap;
  Count start;      ///< the index in the signal at which the first section begins
  Count firstKept;  ///< `overlap` for a convolution, 0 for a correlation
};

/// Writes `len` outputs. `filterSection(pSection)` leaves the circular result of a section in pBlock, which has room
/// for one and may hold the section itself; its first failure is returned.
template <class T>
KplStatus overlapSave(PaddedSignal<T> signal, Sections sections, T* pBlock, auto filterSection, T* pDst, Count len) {
  const Count step = sections.fftLen - sections.overlap;
  for (Count done = 0; done < len; done += step) {
    const KplStatus status = filterSection(signal.section(sections.start + done, sections.fftLen, pBlock));
    if (status < 0) return status;
    copyElements(pBlock + sections.firstKept, pDst + done, std::min(step, len - done));
  }
  return kplStatusOk;
}

/// pDst = the circular convolution of pSrc, which may be pDst, with the filter whose spectrum is given.
template <class T>
KplStatus convolveCircularly(const T* pSrc, const T* pSpectrum, T* pDst, Count fftLen,
                             const typename Fourier<T>::Spec* pFft, Kpl8u* pFftBuffer) {
  if (const KplStatus error = Fourier<T>::forward(pSrc, pDst, pFft, pFftBuffer)) return error;
  Fourier<T>::multiply(pSpectrum, pDst, fftLen);
  return Fourier<T>::inverse(pDst, pDst, pFft, pFftBuffer);
}

}  // namespace kpl::filter
