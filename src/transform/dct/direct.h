// The sums of the definition, unscaled. The angle of sample n and coefficient k is point (2n + 1) k of a table of one
// period in 4N points. Sample N - 1 - n has (-1)^k times the cosine of sample n, which halves the products.
#pragma once

#include "transform/dct/spec.h"

namespace kpl::dct {

template <class T>
void buildCosines(int len, T* pCosTab) {
  const double step = 6.283185307179586 / (4 * len);
  for (int j = 0; j < 4 * len; ++j) pCosTab[j] = static_cast<T>(j5_kplsCosOne(j * step));
}

template <class T>
struct Cosines {
  const T* pTable;
  int period;

  /// `sum` plus pTerms[2i] times the cosine of point + i step, for i < count in ascending order.
  T addTo(T sum, const T* pTerms, int count, int point, int step) const {
    for (int i = 0; i < count; ++i) {
      sum += pTerms[2 * i] * pTable[point];
      point += step;
      point -= point >= period ? period : 0;
    }
    return sum;
  }
};

/// `middle` plus pSums[2n] for n < count, in two chains.
template <class T>
T plainSum(T middle, const T* pSums, int count) {
  T even = middle, odd = 0;
  for (int n = 0; n + 1 < count; n += 2) {
    even += pSums[2 * n];
    odd += pSums[2 * n + 2];
  }
  return count % 2 == 0 ? even + odd : (even + odd) + pSums[2 * (count - 1)];
}

/// The even coefficients need only the sums of mirrored samples, and the odd ones only their differences.
template <class T>
void directForward(const T* pSrc, T* pDst, int len, const T* pCosTab, T* pWork) {
  const int half = len / 2;
  const bool hasMiddle = len % 2 == 1;
  const T middle = loadOne(pSrc + half);
  for (int n = 0; n < half; ++n) {
    const T front = loadOne(pSrc + n), back = loadOne(pSrc + len - 1 - n);
    pWork[2 * n] = front + back;
    pWork[2 * n + 1] = front - back;
  }

  const Cosines<T> cosines{pCosTab, 4 * len};
  if (hasMiddle) storeOne(pDst, plainSum(middle, pWork, half));
  for (int k = hasMiddle; k < len; ++k) {
    const T start = !hasMiddle || k % 2 == 1 ? 0 : k % 4 == 0 ? middle : -middle;  // times cos(k pi / 2)
    storeOne(pDst + k, cosines.addTo(start, pWork + k % 2, half, k, 2 * k));
  }
}

/// The middle sample of an odd length, whose cosines are 1, 0, -1, 0, ...
template <class T>
T middleSample(const T* pCoefficients, int len) {
  T plus = 0, minus = 0;
  for (int k = 0; k < len; k += 4) plus += pCoefficients[k];
  for (int k = 2; k < len; k += 4) minus += pCoefficients[k];
  return plus - minus;
}

/// pSrc holds the scaled coefficients. It is aligned, and is not pDst.
template <class T>
void directInverse(const T* pSrc, T* pDst, int len, const T* pCosTab) {
  const int half = len / 2;
  const Cosines<T> cosines{pCosTab, 4 * len};
  for (int n = 0; n < half; ++n) {
    const int point = 2 * n + 1, step = 2 * point;
    const T even = cosines.addTo(pSrc[0], pSrc + 2, (len - 1) / 2, step, step);
    const T odd = len % 2 == 1 ? cosines.addTo(0, pSrc + 1, half, point, step)
                               : cosines.addTo(pSrc[1] * pCosTab[point], pSrc + 3, half - 1, point + step, step);
    storeOne(pDst + n, even + odd);
    storeOne(pDst + len - 1 - n, even - odd);
  }
  if (len % 2 == 1) storeOne(pDst + half, middleSample(pSrc, len));
}

inline constexpr auto j5_owns_initTabDct_Dir_32f = buildCosines<Kpl32f>;
inline constexpr auto j5_owns_initTabDct_Dir_64f = buildCosines<Kpl64f>;
inline constexpr auto j5_owns_sDctFwd_Dir_32f = directForward<Kpl32f>;
inline constexpr auto j5_owns_sDctFwd_Dir_64f = directForward<Kpl64f>;
inline constexpr auto j5_owns_sDctInv_Dir_32f = directInverse<Kpl32f>;
inline constexpr auto j5_owns_sDctInv_Dir_64f = directInverse<Kpl64f>;

}  // namespace kpl::dct
