// The chirp-z method. With the chirp w[k] = exp(-i pi k^2 / n) and 2jk = j^2 + k^2 - (j - k)^2,
//
//     X[j] = w[j] * sum over k of (x[k] w[k]) conj w[j - k].
//
// The sum is a convolution. It may be taken as a circular one of any length from 2n - 1 on, and so goes through a
// nested transform of a length that suits the other methods.
#pragma once

#include "core/copy.h"
#include "core/simd/map.h"
#include "dft/butterfly/access.h"
#include "dft/chirp.h"
#include "dft/spec.h"
#include "fft/products.h"
#include "j5/core/flip.h"

namespace kpl::dft {

template <class T>
using NestedDft = Traits<ComplexOf<T>>;

inline constexpr int tbl_len_conv[] = {128,  144,  160,  192,  200,  256,  288,  320,  384,  400,  512,
                                       576,  640,  768,  800,  1024, 1152, 1280, 1536, 1600, 2048, 2304,
                                       2560, 3072, 3200, 4096, 4608, 5120, 6144, 6400, 8192};

constexpr int convolutionLength(int n) {
  for (const int len : tbl_len_conv) {
    if (len >= 2 * n - 1) return len;
  }
  return std::bit_ceil<unsigned>(2 * n - 1);
}

template <class T>
KplStatus layOutChirpZ(DFTSpec<T>& spec, int n, Carver& block, BufferBytes& bytes) {
  spec.convLen = convolutionLength(n);
  const fft::NestedSizes nested(NestedDft<T>::getSize, spec.convLen, kplTransformScaleNone);
  if (nested.status) return nested.status;
  spec.chirp = block.take<ComplexOf<T>>(n);
  spec.convFilter = block.take<ComplexOf<T>>(spec.convLen);
  spec.convSpec = block.takeBytes<typename NestedDft<T>::Spec>(nested.spec);

  // The sizes that callers know are more than is needed. Init keeps its 2n roots in the room of the convolution.
  const Count convolution = spec.convLen * kSizeOf<ComplexOf<T>> + nested.work + 64;
  bytes = {.init = roundUp(2 * n, 64) + nested.init + convolution, .work = nested.work + convolution};
  return kplStatusOk;
}

/// `pInit` is the init buffer behind the base table.
template <class T>
KplStatus buildChirpZ(const DFTSpec<T>& spec, int n, DFTBaseTable<T> base, Kpl8u* pInit) {
  if (base.len != 2 * n) {
    base = byPrecision<T>(j5_ownsInitTabDftBase_32f, j5_ownsInitTabDftBase_64f)(2 * n, pInit);
    pInit += baseTableBytes<T>(2 * n);
  }
  const int len = spec.convLen;
  ComplexOf<T>* const pFilter = spec.convFilter;
  buildChirp(base, spec.chirp, pFilter, len);

  if (const KplStatus error = NestedDft<T>::init(len, kplTransformScaleNone, 0, spec.convSpec, pInit)) return error;
  if (const KplStatus error = NestedDft<T>::forward(pFilter, pFilter, spec.convSpec, pInit)) return error;
  fft::scaleBy(T{1} / len, pFilter, len);
  return kplStatusOk;
}

/// Convolves the n values at the start of the work buffer with the conjugate chirp.
template <class T>
KplStatus convolve(const DFTSpec<T>& spec, int n, ComplexOf<T>* pValues) {
  auto* const pNestedWork = reinterpret_cast<Kpl8u*>(pValues + spec.convLen);
  zeroElements(pValues + n, spec.convLen - n);
  return fft::convolveCircularly<NestedDft<T>>(pValues, spec.convFilter, pValues, spec.convLen, spec.convSpec,
                                               pNestedWork);
}

/// The product of a block of values with a block of the chirp, as `map` hands it over.
template <class V>
fft::Split<V> chirped(fft::Split<V> z, Pair<V> chirp) {
  return fft::twiddle<kForward>(z, {evenLanes(chirp), oddLanes(chirp)});
}
inline constexpr auto kChirpedRe = [](auto z, auto chirp) { return chirped({evenLanes(z), oddLanes(z)}, chirp).re; };
inline constexpr auto kChirpedIm = [](auto z, auto chirp) { return chirped({evenLanes(z), oddLanes(z)}, chirp).im; };

// The inverse transform of complex data is the forward one, read at the negated frequencies.

template <class T>
KplStatus chirpZ(const DFTSpec<T>& spec, Interleaved<const T> src, Interleaved<T> dst, int n, Direction dir,
                 Kpl8u* pWork) {
  auto* const pValues = reinterpret_cast<ComplexOf<T>*>(pWork);
  auto* const pDst = reinterpret_cast<ComplexOf<T>*>(dst.parts);
  fft::multiply(spec.chirp, reinterpret_cast<const ComplexOf<T>*>(src.parts), pValues, n);
  if (const KplStatus error = convolve(spec, n, pValues)) return error;
  fft::multiply(spec.chirp, pValues, pDst, n);
  if (dir == kInverse) byPrecision<T>(j5_kplsFlip_32fc_I, j5_kplsFlip_64fc_I)(pDst + 1, n - 1);
  return kplStatusOk;
}

template <class T>
KplStatus splitChirpZ(const DFTSpec<T>& spec, SplitArrays<const T> src, SplitArrays<T> dst, Direction dir,
                      Kpl8u* pWork) {
  const int n = spec.len;
  auto* const pValues = reinterpret_cast<ComplexOf<T>*>(pWork);
  const auto enter = [](Vec<T> re, Vec<T> im, Pair<Vec<T>> chirp) {
    const Block<T> z = chirped({re, im}, chirp);
    return interleave(z.re, z.im);
  };
  map(enter, n, pValues, src.re, src.im, spec.chirp);
  if (const KplStatus error = convolve(spec, n, pValues)) return error;
  map(kChirpedRe, n, dst.re, pValues, spec.chirp);
  map(kChirpedIm, n, dst.im, pValues, spec.chirp);
  if (dir == kInverse) {
    for (T* pParts : {dst.re, dst.im}) byPrecision<T>(j5_kplsFlip_32f_I, j5_kplsFlip_64f_I)(pParts + 1, n - 1);
  }
  return kplStatusOk;
}

template <class T>
KplStatus realChirpZ(const DFTSpec<T>& spec, const T* pSrc, T* pDst, Kpl8u* pWork) {
  const int n = spec.len;
  auto* const pValues = reinterpret_cast<ComplexOf<T>*>(pWork);
  map([](Vec<T> x, Pair<Vec<T>> chirp) { return interleave(x, x) * chirp; }, n, pValues, pSrc, spec.chirp);
  if (const KplStatus error = convolve(spec, n, pValues)) return error;
  fft::multiplyBy(spec.chirp, pValues, n / 2 + 1);
  storeOne(pDst, pValues[0].re);
  copyElements<T>(parts(pValues + 1), pDst + 1, n - 1);
  return kplStatusOk;
}

/// The signal is real, so it is also the forward transform of the conjugate spectrum.
template <class T>
KplStatus realInverseChirpZ(const DFTSpec<T>& spec, const T* pSrc, T* pDst, Kpl8u* pWork) {
  const int n = spec.len;
  auto* const pValues = reinterpret_cast<ComplexOf<T>*>(pWork);
  const auto* const pBins = reinterpret_cast<const ComplexOf<T>*>(pSrc + 1);
  pValues[0] = {loadOne(pSrc), 0};
  byPrecision<T>(j5_kplsConj_32fc, j5_kplsConj_64fc)(pBins, pValues + 1, n / 2);
  byPrecision<T>(j5_kplsFlip_32fc, j5_kplsFlip_64fc)(pBins, pValues + 1 + n / 2, n / 2);
  fft::multiplyBy(spec.chirp, pValues, n);
  if (const KplStatus error = convolve(spec, n, pValues)) return error;
  map(kChirpedRe, n, pDst, pValues, spec.chirp);
  return kplStatusOk;
}

inline constexpr auto j5_ownsGetSizeDftConv_32f = layOutChirpZ<Kpl32f>;
inline constexpr auto j5_ownsGetSizeDftConv_64f = layOutChirpZ<Kpl64f>;
inline constexpr auto j5_ownsInitDftConv_32f = buildChirpZ<Kpl32f>;
inline constexpr auto j5_ownsInitDftConv_64f = buildChirpZ<Kpl64f>;
inline constexpr auto j5_ownscDft_Conv_32fc = chirpZ<Kpl32f>;
inline constexpr auto j5_ownscDft_Conv_64fc = chirpZ<Kpl64f>;
inline constexpr auto j5_ownscDft_Conv_32f = splitChirpZ<Kpl32f>;
inline constexpr auto j5_ownscDft_Conv_64f = splitChirpZ<Kpl64f>;
inline constexpr auto j5_ownsrDftFwd_Conv_32f = realChirpZ<Kpl32f>;
inline constexpr auto j5_ownsrDftFwd_Conv_64f = realChirpZ<Kpl64f>;
inline constexpr auto j5_ownsrDftInv_Conv_32f = realInverseChirpZ<Kpl32f>;
inline constexpr auto j5_ownsrDftInv_Conv_64f = realInverseChirpZ<Kpl64f>;

}  // namespace kpl::dft
