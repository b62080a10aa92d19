// The other lengths from 46 on. They need a real Fourier transform of even length 2M, which is a complex one of M
// points and a recombination; the complex one is a convolution with a chirp, by FFTs of `convLen` points.
//
// An even N has the reduction, with M = N / 2. An odd N is padded with as many zeros, so M = N, and X[k] is the real
// part of the turned bin k.
#pragma once

#include "core/flip.h"
#include "core/simd/map.h"
#include "dft/chirp.h"
#include "dft/recombine.h"
#include "fft/products.h"
#include "transform/dct/inner_fft.h"
#include "transform/dct/reduction.h"

namespace kpl::dct {

constexpr int chirpLength(int len) { return len % 2 == 1 ? len : len / 2; }

template <class T>
KplStatus layOutByChirp(DCTSpec<T>& spec, Carver& tables, BufferBytes& bytes) {
  using Value = ComplexOf<T>;
  const int points = chirpLength(spec.len);
  spec.convLen = std::bit_ceil<unsigned>(2 * points - 1);
  spec.pKernel = tables.take<Value>(spec.convLen);
  spec.pChirp = tables.take<Value>(points, sizeof(Value));
  spec.pRecomb = parts(tables.take<Value>(points, sizeof(Value)));
  spec.pTwiddle = parts(tables.take<Value>(points, sizeof(Value)));
  if (const KplStatus error = InnerFft<Value>::layOut(spec, spec.convLen, tables, bytes)) return error;
  bytes.init = std::max(bytes.init, bytes.work - spec.convLen * kSizeOf<Value>);  // the init transforms the kernel
  return kplStatusOk;
}

/// The factors of the recombination, each rounded once.
template <Direction dir, class T>
void buildRecombination(int points, T* pRecomb) {
  using Table = dft::DFTRecTable<T>;
  const double step = kTwoPi / (2 * points);
  for (int k = 1; 2 * k < points; ++k) {
    const double cosine = j5_kplsCosOne(k * step), sine = j5_kplsSinOne(k * step);
    T* const pFactor = pRecomb + Table::place(k);
    pFactor[0] = static_cast<T>(dir == kForward ? cosine / 2 : cosine);
    pFactor[Table::kToImaginary] = static_cast<T>(dir == kForward ? 0.5 - sine / 2 : -sine);
  }
}

template <Direction dir, class T>
KplStatus initByChirp(DCTSpec<T>& spec, Kpl8u* pInitBuf) {
  using Fft = InnerFft<ComplexOf<T>>;
  const int points = chirpLength(spec.len), convLen = spec.convLen;
  dft::buildChirp(dft::buildBaseTable<T>(2 * points, spec.pKernel), spec.pChirp, spec.pKernel, convLen);
  if (const KplStatus error = Fft::init(spec, convLen, pInitBuf)) return error;
  if (const KplStatus error = Fft::forward(spec, spec.pKernel, pInitBuf)) return error;
  fft::scaleBy(T{1} / convLen, spec.pKernel, convLen);
  buildRecombination<dir>(points, spec.pRecomb);
  buildTwiddles<dir>(spec.len, points, spec.pTwiddle);
  return kplStatusOk;
}

/// Finishes the forward DFT of M points, whose first `filled` inputs lie in the work buffer, multiplied by the chirp
/// already. The others are zeros.
template <class T>
KplStatus transformChirped(const DCTSpec<T>& spec, ComplexOf<T>* pValues, int filled) {
  using Fft = InnerFft<ComplexOf<T>>;
  zeroElements(pValues + filled, spec.convLen - filled);
  if (const KplStatus error = Fft::convolve(spec, spec.pKernel, pValues, spec.convLen)) return error;
  fft::multiplyBy(spec.pChirp, pValues, chirpLength(spec.len));
  return kplStatusOk;
}

template <class T>
KplStatus forwardByChirp(const DCTSpec<T>& spec, const T* pSrc, T* pDst, T* pWork) {
  const int len = spec.len, half = len / 2, points = chirpLength(len);
  auto* const pValues = reinterpret_cast<ComplexOf<T>*>(pWork);
  if (len % 2 == 0) {
    separateSamples(pSrc, pWork, len);
    fft::multiplyBy(spec.pChirp, pValues, half);
  } else {
    const auto* const pPairs = reinterpret_cast<const ComplexOf<T>*>(pSrc);
    fft::multiply(spec.pChirp, pPairs, pValues, half);
    const T last = loadOne(pSrc + len - 1);
    pValues[half] = {last * spec.pChirp[half].re, last * spec.pChirp[half].im};
  }
  if (const KplStatus error = transformChirped(spec, pValues, len - half)) return error;
  dft::recombineForward(pWork, points, spec.pRecomb);

  if (len % 2 == 0) {
    spectrumToCoefficients(pWork, pDst, len, spec.pTwiddle);
  } else {
    const auto turned = [](auto bins, auto cosines, auto sines) {
      return evenLanes(bins) * cosines + oddLanes(bins) * sines;
    };
    map(turned, len, pDst, pValues, spec.pTwiddle, spec.pTwiddle + len);
  }
  return kplStatusOk;
}

template <class T>
KplStatus inverseByChirp(const DCTSpec<T>& spec, const T* pSrc, T* pDst, T* pWork) {
  const int len = spec.len, points = chirpLength(len);
  auto* const pValues = reinterpret_cast<ComplexOf<T>*>(pWork);
  if (len % 2 == 0) {
    coefficientsToSpectrum(pSrc, pWork, len, spec.pTwiddle);
  } else {
    const auto turned = [](auto x, auto cosines, auto sines) { return interleave(x * cosines, x * sines); };
    map(turned, len, pValues, pSrc, spec.pTwiddle, spec.pTwiddle + len);
  }
  dft::recombineInverse(pWork, pWork[1], pWork, points, spec.pRecomb);
  flipElements(pValues + 1, pValues + 1, points - 1);  // at the negated frequencies, a forward DFT is an inverse one
  fft::multiplyBy(spec.pChirp, pValues, points);
  if (const KplStatus error = transformChirped(spec, pValues, points)) return error;
  len % 2 == 0 ? mergeSamples(pWork, pDst, len) : copyElements(pWork, pDst, len);
  return kplStatusOk;
}

inline constexpr auto j5_owns_getSizeDct_Conv_32f = layOutByChirp<Kpl32f>;
inline constexpr auto j5_owns_getSizeDct_Conv_64f = layOutByChirp<Kpl64f>;
inline constexpr auto j5_owns_initDctFwd_Conv_32f = initByChirp<kForward, Kpl32f>;
inline constexpr auto j5_owns_initDctInv_Conv_32f = initByChirp<kInverse, Kpl32f>;
inline constexpr auto j5_owns_initDctFwd_Conv_64f = initByChirp<kForward, Kpl64f>;
inline constexpr auto j5_owns_initDctInv_Conv_64f = initByChirp<kInverse, Kpl64f>;
inline constexpr auto j5_owns_sDctFwd_Conv_32f = forwardByChirp<Kpl32f>;
inline constexpr auto j5_owns_sDctInv_Conv_32f = inverseByChirp<Kpl32f>;
inline constexpr auto j5_owns_sDctFwd_Conv_64f = forwardByChirp<Kpl64f>;
inline constexpr auto j5_owns_sDctInv_Conv_64f = inverseByChirp<Kpl64f>;

}  // namespace kpl::dct
