// The products of whole vectors that go with a transform, by element type, and the convolution that they make of it.
#pragma once

#include "fft/direction.h"
#include "j5/arith/mul.h"
#include "j5/arith/mul_spectrum.h"

namespace kpl::fft {

/// Multiplies real or complex values by a real factor.
template <class T>
void scaleBy(PartOf<T> factor, T* pValues, int len) {
  byPrecision<T>(j5_kplsMulC_32f_I, j5_kplsMulC_64f_I)(factor, parts(pValues), kParts<T> * len);
}

template <Complex T>
void multiply(const T* pA, const T* pB, T* pDst, int len) {
  byPrecision<T>(j5_kplsMul_32fc, j5_kplsMul_64fc)(pA, pB, pDst, len);
}

/// In place. Real elements are those of a spectrum in the Perm layout.
template <class T>
void multiplyBy(const T* pFactors, T* pValues, int len) {
  if constexpr (Complex<T>) {
    byPrecision<T>(j5_kplsMul_32fc_I, j5_kplsMul_64fc_I)(pFactors, pValues, len);
  } else {
    byPrecision<T>(j5_kplsMulPerm_32f_I, j5_kplsMulPerm_64f_I)(pFactors, pValues, len);
  }
}

/// pDst = the circular convolution of pSrc, which may be pDst, with the filter whose spectrum is given. `Transform` is
/// the Traits of the FFT or of the DFT.
template <class Transform, class T>
KplStatus convolveCircularly(const T* pSrc, const T* pSpectrum, T* pDst, int len, const typename Transform::Spec* pSpec,
                             Kpl8u* pWork) {
  if (const KplStatus error = Transform::forward(pSrc, pDst, pSpec, pWork)) return error;
  multiplyBy(pSpectrum, pDst, len);
  return Transform::inverse(pDst, pDst, pSpec, pWork);
}

}  // namespace kpl::fft
