// Powers of two from 16 on: one real FFT between the two passes of the reduction.
#pragma once

#include "transform/dct/inner_fft.h"
#include "transform/dct/reduction.h"

namespace kpl::dct {

// Sizes, tables and both transforms for lengths that go straight through a real FFT of N points.
// The layout reserves the twiddles and then the FFT's own record, the init fills both, and the
// transforms only read them. A transform keeps its N values at the start of pWork and gives the
// FFT the rest, from pWork + N, as scratch. It writes pDst only in its last pass.
template <class T>
KplStatus layOutByFft(DCTSpec<T>& spec, Carver& tables, BufferBytes& bytes) {
  spec.pTwiddle = tables.take<T>(spec.len);
  return InnerFft<T>::layOut(spec, spec.len, tables, bytes);
}

// The N elements of pTwiddle are N / 2 cosines and then N / 2 sines, so for N = 16 the sines begin
// at element 8.
template <Direction dir, class T>
KplStatus initByFft(DCTSpec<T>& spec, Kpl8u* pInitBuf) {
  buildTwiddles<dir>(spec.len, spec.len / 2, spec.pTwiddle);
  return InnerFft<T>::init(spec, spec.len, pInitBuf);
}

template <class T>
KplStatus forwardByFft(const DCTSpec<T>& spec, const T* pSrc, T* pDst, T* pWork) {
  separateSamples(pSrc, pWork, spec.len);
  if (const KplStatus error = InnerFft<T>::forward(spec, pWork, pWork + spec.len)) return error;
  spectrumToCoefficients(pWork, pDst, spec.len, spec.pTwiddle);
  return kplStatusOk;
}

// pSrc is read in full before pDst is written, and an error of the FFT returns with pDst
// untouched.
template <class T>
KplStatus inverseByFft(const DCTSpec<T>& spec, const T* pSrc, T* pDst, T* pWork) {
  coefficientsToSpectrum(pSrc, pWork, spec.len, spec.pTwiddle);
  if (const KplStatus error = InnerFft<T>::inverse(spec, pWork, pWork + spec.len)) return error;
  mergeSamples(pWork, pDst, spec.len);
  return kplStatusOk;
}

inline constexpr auto j5_owns_getSizeDct_Fft_32f = layOutByFft<Kpl32f>;
inline constexpr auto j5_owns_getSizeDct_Fft_64f = layOutByFft<Kpl64f>;
inline constexpr auto j5_owns_initDctFwd_Fft_32f = initByFft<kForward, Kpl32f>;
inline constexpr auto j5_owns_initDctInv_Fft_32f = initByFft<kInverse, Kpl32f>;
inline constexpr auto j5_owns_initDctFwd_Fft_64f = initByFft<kForward, Kpl64f>;
inline constexpr auto j5_owns_initDctInv_Fft_64f = initByFft<kInverse, Kpl64f>;
inline constexpr auto j5_owns_sDctFwd_Fft_32f = forwardByFft<Kpl32f>;
inline constexpr auto j5_owns_sDctInv_Fft_32f = inverseByFft<Kpl32f>;
inline constexpr auto j5_owns_sDctFwd_Fft_64f = forwardByFft<Kpl64f>;
inline constexpr auto j5_owns_sDctInv_Fft_64f = inverseByFft<Kpl64f>;

}  // namespace kpl::dct
