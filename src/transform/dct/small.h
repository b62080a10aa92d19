// The lengths 1, 2, 4 and 8 as straight-line code, with the normalisation in the constants. A kernel reads all its
// inputs before it writes.
#pragma once

#include <array>

#include "core/unaligned.h"

namespace kpl::dct {

/// A scaled reflection of the plane, which is its own transpose and so serves both directions.
struct Reflection {
  // The cosine and sine of one angle, both multiplied by the same scale r. Applying the reflection
  // twice multiplies by r^2 = cosine^2 + sine^2.
  double cosine, sine;

  template <class T>
  std::array<T, 2> operator()(T a, T b) const {
    // Narrowed before the products, so that single precision kernels do not compute in double.
    const T c = static_cast<T>(cosine), s = static_cast<T>(sine);
    return {c * a + s * b, s * a - c * b};
  }
};

// Here r^2 is 1/2. The inverse adds and subtracts the halves, which doubles the differences taken
// by the forward kernel, and the two factors cancel.
inline constexpr Reflection kFourPoints{0.6532814824381883, 0.2705980500730985};     // pi/8, over sqrt(2)
inline constexpr Reflection kEightPoints2{0.46193976625564337, 0.1913417161825449};  // 2 pi/16, over 2
inline constexpr Reflection kEightPoints1{0.3467599613305369, 0.06897484482073576};  // pi/16, over sqrt(8)
inline constexpr Reflection kEightPoints5{0.1964237395967756, 0.2939689006048397};   // 5 pi/16, over sqrt(8)

template <class T>
inline constexpr T kRootOfTwo = static_cast<T>(1.4142135623730951);
template <class T>
inline constexpr T kRootOfHalf = static_cast<T>(0.7071067811865476);
template <class T>
inline constexpr T kRootOfEighth = static_cast<T>(0.3535533905932738);

template <class T>
void j5_sDCT_1(const T* pSrc, T* pDst) {
  storeOne(pDst, loadOne(pSrc));
}

// The matrix {1, 1; 1, -1} / sqrt(2) is symmetric and its own inverse, so this kernel serves both
// directions.
template <class T>
void j5_sDCT_2(const T* pSrc, T* pDst) {
  const T a = loadOne(pSrc) * kRootOfHalf<T>, b = loadOne(pSrc + 1) * kRootOfHalf<T>;
  storeAs(pDst, std::array{a + b, a - b});
}

template <class T>
void j5_sDCTfwd_4(const T* pSrc, T* pDst) {
  const auto [x0, x1, x2, x3] = loadAs<std::array<T, 4>>(pSrc);
  const T outer = x0 + x3, inner = x1 + x2;
  const auto [y1, y3] = kFourPoints(x0 - x3, x1 - x2);
  storeAs(pDst, std::array{(outer + inner) / 2, y1, (outer - inner) / 2, y3});
}

// From 5, -2.2304, 0, -0.1585, both even parts are 2.5 and the odd ones -1.5 and -0.5, which gives
// 1, 2, 3, 4 again.
template <class T>
void j5_sDCTinv_4(const T* pSrc, T* pDst) {
  const auto [x0, x1, x2, x3] = loadAs<std::array<T, 4>>(pSrc);
  const T even0 = (x0 + x2) / 2, even1 = (x0 - x2) / 2;
  const auto [odd0, odd1] = kFourPoints(x1, x3);
  storeAs(pDst, std::array{odd0 + even0, odd1 + even1, even1 - odd1, even0 - odd0});
}

template <class T>
void j5_sDCTfwd_8(const T* pSrc, T* pDst) {
  const auto [x0, x1, x2, x3, x4, x5, x6, x7] = loadAs<std::array<T, 8>>(pSrc);
  const T sum0 = x0 + x7, sum1 = x1 + x6, sum2 = x2 + x5, sum3 = x3 + x4;
  const T outer = sum0 + sum3, inner = sum1 + sum2;
  const auto [y2, y6] = kEightPoints2(sum0 - sum3, sum1 - sum2);

  // The inner differences enter as a plain sum and difference, which are sqrt(2) too large for a
  // turn by pi/4. The outer ones are raised by sqrt(2) to match, and the reflections divide by
  // sqrt(8) instead of 2. With x0 = 1 and the rest 0, y1 = 1.41421 * 0.34676 = 0.49039, which is
  // cos(pi/16) / 2.
  const T difference0 = (x0 - x7) * kRootOfTwo<T>, difference3 = (x3 - x4) * kRootOfTwo<T>;
  const T plus = (x2 - x5) + (x1 - x6), minus = (x1 - x6) - (x2 - x5);
  const auto [y1, y7] = kEightPoints1(plus + difference0, minus + difference3);
  // Mind the order of the results: this reflection yields coefficient 5 first and then 3.
  const auto [y5, y3] = kEightPoints5(difference0 - plus, difference3 - minus);

  const T y0 = (outer + inner) * kRootOfEighth<T>, y4 = (outer - inner) * kRootOfEighth<T>;
  storeAs(pDst, std::array{y0, y1, y2, y3, y4, y5, y6, y7});
}

// The transpose of the forward kernel: the same reflections come first, and the sums and
// differences follow.
template <class T>
void j5_sDCTinv_8(const T* pSrc, T* pDst) {
  const auto [x0, x1, x2, x3, x4, x5, x6, x7] = loadAs<std::array<T, 8>>(pSrc);
  const auto [p1, p7] = kEightPoints1(x1, x7);
  const auto [p5, p3] = kEightPoints5(x5, x3);
  const T odd0 = (p1 + p5) * kRootOfTwo<T>, odd3 = (p7 + p3) * kRootOfTwo<T>;
  const T odd1 = (p1 - p5) + (p7 - p3), odd2 = (p1 - p5) - (p7 - p3);

  const auto [p2, p6] = kEightPoints2(x2, x6);
  const T p0 = (x0 + x4) * kRootOfEighth<T>, p4 = (x0 - x4) * kRootOfEighth<T>;
  const T even0 = p2 + p0, even1 = p6 + p4, even2 = p4 - p6, even3 = p0 - p2;

  // Even coefficients are symmetric about the middle and odd ones antisymmetric, so sample 7 - n
  // is the even part minus the odd part of sample n.
  storeAs(pDst, std::array{even0 + odd0, even1 + odd1, even2 + odd2, even3 + odd3,  //
                           even3 - odd3, even2 - odd2, even1 - odd1, even0 - odd0});
}

template <class T>
using SmallKernel = void (*)(const T*, T*);

/// By length - 1.
template <class T>
inline constexpr SmallKernel<T> tbl_sDCTfwd_small[] = {j5_sDCT_1, j5_sDCT_2, nullptr, j5_sDCTfwd_4,
                                                       nullptr,   nullptr,   nullptr, j5_sDCTfwd_8};
// Lengths 1 and 2 share their kernels with the forward table. Lengths 3, 5, 6 and 7 have null
// entries, which must not be called.
template <class T>
inline constexpr SmallKernel<T> tbl_sDCTinv_small[] = {j5_sDCT_1, j5_sDCT_2, nullptr, j5_sDCTinv_4,
                                                       nullptr,   nullptr,   nullptr, j5_sDCTinv_8};

}  // namespace kpl::dct
