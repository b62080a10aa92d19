// The sums of the definition, unscaled. The angle of sample n and coefficient k is point (2n + 1) k of a table of one
// period in 4N points. Sample N - 1 - n has (-1)^k times the cosine of sample n, which halves the products.
#pragma once

#include "core/simd/transpose.h"
#include "transform/dct/spec.h"

namespace kpl::dct {

template <class T>
void buildCosines(int len, T* pCosTab) {
  const double step = kTwoPi / (4 * len);
  for (int j = 0; j < 4 * len; ++j) pCosTab[j] = static_cast<T>(j5_kplsCosOne(j * step));
}

/// Places in the table of cosines, one for each of the sums that run side by side.
using Points = Vec<Kpl16s>;
inline constexpr int kSums = kLanes<Kpl16s>;

/// Eight sums, each in the order of its terms. Sum l begins as start(l); for i < count, it gains pPairs[2i + l % 2]
/// times the cosine at points[l] + i steps[l]. Points and steps are below the period of 4 len.
template <class T>
[[gnu::always_inline]] inline auto cosineSums(auto start, const T* pPairs, int count, Points points, Points steps,
                                              const T* pCosTab, int len) {
  constexpr int n = kLanes<T>;
  const Points period = splat<Kpl16s>(4 * len);
  auto sums = tabulate<kSums / n>([&](int v) { return tabulateLanes<T>([&](int l) { return start(n * v + l); }); });
  for (int i = 0; i < count; ++i) {
    const Vec<T> terms = splat(loadAs<ComplexOf<T>>(pPairs + 2 * i));
    auto at = std::bit_cast<std::array<Kpl16u, kSums>>(points);
    asm("" : "+m"(at));  // loading the lanes is cheaper than extracting them
    unrolled<kSums / n>([&](int v) {
      const Vec<T> cosines = tabulateLanes<T>([&](int l) { return pCosTab[at[n * v + l]]; });
      sums[v] += terms * cosines;
    });
    points += steps - period;
    points += (points >> 15) & period;  // if that has made them negative
  }
  return std::bit_cast<std::array<T, kSums>>(sums);
}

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

  // The middle sample has the cosine of k pi / 2. Lanes beyond the last coefficient repeat its points.
  const auto start = [=](int k) { return !hasMiddle || k % 2 == 1 ? 0 : k % 4 == 0 ? middle : -middle; };
  for (int first = 0; first < len; first += kSums) {
    const Points k = min(splat<Kpl16s>(first) + Points{0, 1, 2, 3, 4, 5, 6, 7}, splat<Kpl16s>(len - 1));
    const auto sums = cosineSums(start, pWork, half, k, 2 * k, pCosTab, len);
    unrolled<kSums>([&](int l) {
      if (first + l < len) storeOne(pDst + first + l, sums[l]);
    });
  }
  if (hasMiddle) storeOne(pDst, plainSum(middle, pWork, half));
}

/// The middle sample of an odd length, whose cosines are 1, 0, -1, 0, ...
template <class T>
T middleSample(const T* pCoefficients, int len) {
  T plus = pCoefficients[0], minus = pCoefficients[2];
  for (int k = 4; k < len; k += 4) plus += pCoefficients[k];
  for (int k = 6; k < len; k += 4) minus += pCoefficients[k];
  return plus - minus;
}

/// Sample n and its mirror image are the sum over the even coefficients plus and minus that over the odd ones. pSrc
/// holds the scaled coefficients. It is aligned, and is not pDst.
template <class T>
void directInverse(const T* pSrc, T* pDst, int len, const T* pCosTab) {
  const int half = len / 2;
  const int k = len % 2 == 1 ? 1 : 2;  // the pairs of coefficients begin here; those before start the sums
  const Points firstPair = splat<Kpl16s>(k) + Points{0, 1, 0, 1, 0, 1, 0, 1};
  for (int first = 0; first < half; first += kSums / 2) {
    const Points angles = 2 * min(splat<Kpl16s>(first) + Points{0, 0, 1, 1, 2, 2, 3, 3}, splat<Kpl16s>(half - 1)) + 1;
    const auto start = [&](int l) { return (k + l) % 2 == 0 ? pSrc[0] : k == 1 ? 0 : pSrc[1] * pCosTab[angles[l]]; };
    const auto sums = cosineSums(start, pSrc + k, (len - 1) / 2, angles * firstPair, 2 * angles, pCosTab, len);
    for (int n = first; n < std::min(first + kSums / 2, half); ++n) {
      const T even = sums[2 * (n - first) + k % 2], odd = sums[2 * (n - first) + (k + 1) % 2];
      storeOne(pDst + n, even + odd);
      storeOne(pDst + len - 1 - n, even - odd);
    }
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
