// From a cosine transform of even length N to a real Fourier transform of that length.
//
// Let v hold the even samples and then the odd ones backwards, and let V be its spectrum. Turned by a quarter of a
// sample, V[k] exp(-i pi k / 2N) is X[k] - i X[N - k], but for the normalisation. The passes here are out of place, and
// need 2 vectors of values or more in each half.
#pragma once

#include "core/simd/block.h"
#include "transform/dct/spec.h"

namespace kpl::dct {

/// The cosines, and then the sines, of pi k / 2N for k < count. They carry the normalisation; that of the inverse is
/// halved, since an inverse Fourier transform adds each bin and its mirror image.
template <Direction dir, class T>
void buildTwiddles(Count len, Count count, T* pTwiddle) {
  const double step = kPi / (2 * len), scale = otherScale(len) * (dir == kForward ? 1 : 0.5);
  pTwiddle[0] = static_cast<T>(firstScale(len));
  pTwiddle[count] = 0;
  for (Count k = 1; k < count; ++k) {
    pTwiddle[k] = static_cast<T>(j5_kplsCosOne(k * step) * scale);
    pTwiddle[count + k] = static_cast<T>(j5_kplsSinOne(k * step) * scale);
  }
}

/// Calls step(i) for vectors that cover `first` to `end` - 1. The inner ones begin on multiples of their length.
template <class T>
[[gnu::always_inline, gnu::flatten]] inline void coverWithVectors(Count first, Count end, auto step) {
  constexpr Count n = kLanes<T>;
  step(first);
#pragma GCC unroll 2
  for (Count i = n; i < end - n; i += n) step(i);
  step(end - n);
}

/// A vector of p[0], p[-1], ...
template <class T>
Vec<T> loadBackwards(const T* p) {
  return reverse<T>(load(p - (kLanes<T> - 1)));
}
template <class T>
void storeBackwards(T* p, Vec<T> v) {
  store(p - (kLanes<T> - 1), reverse<T>(v));
}

/// v[n] = x[2n] and v[N - 1 - n] = x[2n + 1].
template <class T>
void separateSamples(const T* x, T* v, Count len) {
  coverWithVectors<T>(0, len / 2, [=](Count n) {
    Pair samples = loadBlock<2 * kLanes<T>>(x, 2 * n);
    store(v + n, evenLanes(samples));
    storeBackwards(v + len - 1 - n, oddLanes(samples));
  });
}

template <class T>
void mergeSamples(const T* v, T* x, Count len) {
  coverWithVectors<T>(0, len / 2, [=](Count n) {
    storeBlock<2 * kLanes<T>>(x + 2 * n, interleave(load(v + n), loadBackwards(v + len - 1 - n)));
  });
}

/// From (Re V[k], Im V[k]) to (X[k], X[N - k]). This is a reflection, so it also leads back.
template <class T>
Pair<Vec<T>> turn(Vec<T> a, Vec<T> b, const T* pTwiddle, Count k, Count half) {
  const Vec<T> cosines = load(pTwiddle + k), sines = load(pTwiddle + half + k);
  return {a * cosines + b * sines, a * sines - b * cosines};
}

/// The spectrum is in the Perm layout. Its two real bins take the factor of the first coefficient alone.
template <class T>
void spectrumToCoefficients(const T* pSpectrum, T* pDst, Count len, const T* pTwiddle) {
  const Count half = len / 2;
  storeOne(pDst, pSpectrum[0] * pTwiddle[0]);
  storeOne(pDst + half, pSpectrum[1] * pTwiddle[0]);
  coverWithVectors<T>(1, half, [=](Count k) {
    Pair bins = loadBlock<2 * kLanes<T>>(pSpectrum, 2 * k);
    const auto [front, back] = turn(evenLanes(bins), oddLanes(bins), pTwiddle, k, half);
    store(pDst + k, front);
    storeBackwards(pDst + len - k, back);
  });
}

template <class T>
void coefficientsToSpectrum(const T* pSrc, T* pSpectrum, Count len, const T* pTwiddle) {
  const Count half = len / 2;
  pSpectrum[0] = loadOne(pSrc) * pTwiddle[0];
  pSpectrum[1] = loadOne(pSrc + half) * pTwiddle[0];
  coverWithVectors<T>(1, half, [=](Count k) {
    const auto [re, im] = turn(load(pSrc + k), loadBackwards(pSrc + len - k), pTwiddle, k, half);
    storeBlock<2 * kLanes<T>>(pSpectrum + 2 * k, interleave(re, im));
  });
}

}  // namespace kpl::dct
