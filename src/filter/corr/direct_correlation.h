// The kernels of the direct correlation. Each writes `count` outputs, q = 0 ... count - 1, of up to `len` terms.
#pragma once

#include "core/copy.h"
#include "core/flip.h"
#include "filter/corr/sliding_sums.h"

namespace kpl::corr {

/// Exchanging the operands of a correlation reverses and conjugates it. This undoes that.
template <class T>
void mirror(T* p, Count len) {
  mapReversed([](Vec<T> v) { return conjugatesIfComplex<T>(v); }, p, p, len);
}

/// Too few terms or outputs to fill blocks are summed one output at a time.
template <class T>
void triangle(const T* pTaps, const T* pSrc, Count len, Count first, T* pDst, Count count) {
  constexpr int kFewestTerms = !Complex<T> ? 7 : kLanes<T> + 2, kFewestOutputs = kLanes<T> + 2;
  const SlidingSums sums(Conjugated<T>{pTaps, len}, pSrc, len);
  zeroElements(pDst, count);
  if (len < kFewestTerms || count < kFewestOutputs) return sums.template addTo<1>(pDst, first, count);
  sums.addTo(pDst, first, count);
}

/// pDst[-q] = the sum of conj(pA[q + i]) pB[i] over i < len - q.
template <class T>
void firstTriangle(const T* pA, const T* pB, Count len, T* pDst, Count count) {
  triangle(pA, pB, len, 1 - count, pDst - (count - 1), count);
}

/// pDst[q] = the sum of pA[q + i] conj(pB[i]) over i < len - q.
template <class T>
void lastTriangle(const T* pA, const T* pB, Count len, T* pDst, Count count) {
  triangle(pB, pA, len, 0, pDst, count);
}

/// pDst[q] = the sum of pA[q + i] conj(pB[i]) over i < len.
template <class T>
void forwardFilter(const T* pA, const T* pB, Count len, T* pDst, Count count) {
  zeroElements(pDst, count);
  SlidingSums(Conjugated<T>{pB, len}, pA, len + count - 1).addTo(pDst, 0, count);
}

/// pDst[q] = the sum of conj(pA[i - q]) pB[i] over i < len.
template <class T>
void backwardFilter(const T* pA, const T* pB, Count len, T* pDst, Count count) {
  forwardFilter(pA - (count - 1), pB, len, pDst, count);
  mirror(pDst, count);
}

}  // namespace kpl::corr
