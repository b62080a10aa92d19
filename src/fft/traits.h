// The FFT as other families use it, by element type: interleaved for Kpl32fc and Kpl64fc, and real, with the spectrum
// in Perm, for Kpl32f and Kpl64f.
//
//     using Transform = fft::Traits<T>;
//     typename Transform::Spec* spec;
//     Transform::init(&spec, order, flag, hint, specMemory, initBuffer);
//     Transform::forward(pSrc, pDst, spec, work);
//
// The members take the arguments of the exported functions. A destination may be its source.
#pragma once

#include "j5/fft/fft.h"

namespace kpl {

/// The work size of a finished record, as its size query reports it.
KplStatus j5_ownsFFTGetBufSize_C_32fc(const FFTSpec_C_32fc* pSpec, int* pSizeBuf);
KplStatus j5_ownsFFTGetBufSize_C_32f(const FFTSpec_C_32f* pSpec, int* pSizeBuf);
KplStatus j5_ownsFFTGetBufSize_R_32f(const FFTSpec_R_32f* pSpec, int* pSizeBuf);
KplStatus j5_ownsFFTGetBufSize_C_64fc(const FFTSpec_C_64fc* pSpec, int* pSizeBuf);
KplStatus j5_ownsFFTGetBufSize_C_64f(const FFTSpec_C_64f* pSpec, int* pSizeBuf);
KplStatus j5_ownsFFTGetBufSize_R_64f(const FFTSpec_R_64f* pSpec, int* pSizeBuf);

namespace fft {

template <class Element>
struct Traits;

/// Split complex data with parts of type T.
template <class T>
struct SplitTraits;

template <>
struct Traits<Kpl32fc> {
  using Spec = FFTSpec_C_32fc;
  static constexpr auto getSize = j5_kplsFFTGetSize_C_32fc;
  static constexpr auto init = j5_kplsFFTInit_C_32fc;
  static constexpr auto getWorkSize = j5_ownsFFTGetBufSize_C_32fc;
  static constexpr auto forward = j5_kplsFFTFwd_CToC_32fc;
  static constexpr auto inverse = j5_kplsFFTInv_CToC_32fc;
};

template <>
struct SplitTraits<Kpl32f> {
  using Spec = FFTSpec_C_32f;
  static constexpr auto getSize = j5_kplsFFTGetSize_C_32f;
  static constexpr auto init = j5_kplsFFTInit_C_32f;
  static constexpr auto getWorkSize = j5_ownsFFTGetBufSize_C_32f;
  static constexpr auto forward = j5_kplsFFTFwd_CToC_32f;
  static constexpr auto inverse = j5_kplsFFTInv_CToC_32f;
};

template <>
struct Traits<Kpl32f> {
  using Spec = FFTSpec_R_32f;
  static constexpr auto getSize = j5_kplsFFTGetSize_R_32f;
  static constexpr auto init = j5_kplsFFTInit_R_32f;
  static constexpr auto getWorkSize = j5_ownsFFTGetBufSize_R_32f;
  static constexpr auto forward = j5_kplsFFTFwd_RToPerm_32f;
  static constexpr auto inverse = j5_kplsFFTInv_PermToR_32f;
  static constexpr auto forwardToPack = j5_kplsFFTFwd_RToPack_32f;
  static constexpr auto inverseFromPack = j5_kplsFFTInv_PackToR_32f;
  static constexpr auto inverseFromCcs = j5_kplsFFTInv_CCSToR_32f;
};

template <>
struct Traits<Kpl64fc> {
  using Spec = FFTSpec_C_64fc;
  static constexpr auto getSize = j5_kplsFFTGetSize_C_64fc;
  static constexpr auto init = j5_kplsFFTInit_C_64fc;
  static constexpr auto getWorkSize = j5_ownsFFTGetBufSize_C_64fc;
  static constexpr auto forward = j5_kplsFFTFwd_CToC_64fc;
  static constexpr auto inverse = j5_kplsFFTInv_CToC_64fc;
};

template <>
struct SplitTraits<Kpl64f> {
  using Spec = FFTSpec_C_64f;
  static constexpr auto getSize = j5_kplsFFTGetSize_C_64f;
  static constexpr auto init = j5_kplsFFTInit_C_64f;
  static constexpr auto getWorkSize = j5_ownsFFTGetBufSize_C_64f;
  static constexpr auto forward = j5_kplsFFTFwd_CToC_64f;
  static constexpr auto inverse = j5_kplsFFTInv_CToC_64f;
};

template <>
struct Traits<Kpl64f> {
  using Spec = FFTSpec_R_64f;
  static constexpr auto getSize = j5_kplsFFTGetSize_R_64f;
  static constexpr auto init = j5_kplsFFTInit_R_64f;
  static constexpr auto getWorkSize = j5_ownsFFTGetBufSize_R_64f;
  static constexpr auto forward = j5_kplsFFTFwd_RToPerm_64f;
  static constexpr auto inverse = j5_kplsFFTInv_PermToR_64f;
  static constexpr auto forwardToPack = j5_kplsFFTFwd_RToPack_64f;
  static constexpr auto inverseFromPack = j5_kplsFFTInv_PackToR_64f;
  static constexpr auto inverseFromCcs = j5_kplsFFTInv_CCSToR_64f;
};

}  // namespace fft
}  // namespace kpl
