// The butterflies of radix 6, 8 and 16, which only first stages use. Radix 2 and 4 are those of the FFT.
#pragma once

#include "dft/butterfly/access.h"
#include "dft/odd_radix.h"
#include "fft/butterfly.h"

namespace kpl::dft {

/// As 2 and 3 are coprime, two transforms of 3 points and three of 2 points need no twiddles between them.
template <class T, Direction dir>
auto dft6(auto x) {
  const auto a = turningButterfly<3, dir, T>([&](int n) { return x(2 * n); });
  const auto b = turningButterfly<3, dir, T>([&](int n) { return x((2 * n + 3) % 6); });
  return std::array{a[0] + b[0], a[1] - b[1], a[2] + b[2], a[0] - b[0], a[1] + b[1], a[2] - b[2]};
}

// The next two keep each twiddled value as u + i v, where u and v are complex themselves and come from products with
// real constants alone. Outputs k and p - k then share u and v, and the quarter turn waits for the last step.
//
// Their bindings are not const: g++ does not split a read-only pair or array into registers, and would store every
// output on the stack as well.

/// Single precision takes the differences that make up v the other way round, which shows in the signs of zeros.
template <class T, Direction dir>
auto dft8(auto x) {
  constexpr Direction turn = kSingle<T> == (dir == kForward) ? kInverse : kForward;
  const auto imaginary = [](auto a, auto b) { return kSingle<T> ? fft::dft2(b, a) : fft::dft2(a, b); };
  auto [sum0, difference0] = fft::dft2(x(0), x(4));
  auto [sum2, difference2] = imaginary(x(6), x(2));
  auto [sum1, difference1] = fft::dft2(x(1), x(5));
  auto [sum3, difference3] = fft::dft2(x(7), x(3));
  auto [u, v] = imaginary(difference3 * fft::CC_1_8<T>, difference1 * fft::CC_1_8<T>);
  auto [y0, y4] = fft::dft2(sum0 + sum2, sum1 + sum3);
  auto [y6, y2] = turnAndCombine<turn>(sum0 - sum2, imaginary(sum3, sum1)[1]);
  auto [y7, y1] = turnAndCombine<turn>(difference0 + u, difference2 + v);
  auto [y5, y3] = turnAndCombine<dir>(difference0 - u, imaginary(v, difference2)[1]);
  return std::array{y0, y1, y2, y3, y4, y5, y6, y7};
}

template <class T, Direction dir>
auto dft16(auto x) {
  constexpr T cos1 = fft::kSinesOf32<T>[6], cos2 = fft::CC_1_8<T>, cos3 = fft::kSinesOf32<T>[2];  // of n pi / 8

  // The 4-point transform of the inputs a, a + 4, a + 8 and a + 12 has the bins `zero`, u + i v and `two`.
  struct Bins {
    decltype(x(0)) zero, two, u, v;
  };
  const auto bins = [&](int a) {
    auto [first, u] = fft::dft2(x(a), x(a + 8));
    auto [second, v] = fft::dft2(x(a + 12), x(a + 4));
    return Bins{first + second, first - second, u, v};
  };
  const Bins z0 = bins(0), z2 = bins(2), z1 = bins(1), z3 = bins(3);

  auto [y0, y8] = fft::dft2(z0.zero + z2.zero, z1.zero + z3.zero);
  auto [y12, y4] = turnAndCombine<dir>(z0.zero - z2.zero, z3.zero - z1.zero);
  auto [twoSum, twoDifference] = fft::dft2(z1.two * cos2, z3.two * cos2);
  auto [y2, y14] = turnAndCombine<dir>(z0.two + twoDifference, z2.two + twoSum);
  auto [y10, y6] = turnAndCombine<dir>(z0.two - twoDifference, z2.two - twoSum);

  const auto turned = [](Bins z, T cosine, T sine) {
    return std::pair{z.u * cosine + z.v * sine, z.v * cosine - z.u * sine};
  };
  auto [u1, v1] = turned(z1, cos1, cos3);
  auto [u2, v2] = turned(z2, cos2, cos2);
  auto [u3, v3] = turned(z3, cos3, cos1);
  auto [uEven, uEvenDifference] = fft::dft2(z0.u, u2);
  auto [vEven, vEvenDifference] = fft::dft2(z0.v, v2);
  auto [uOdd, uOddDifference] = fft::dft2(u3, u1);
  auto [vOdd, vOddDifference] = fft::dft2(v1, v3);
  auto [y15, y1] = turnAndCombine<dir>(uEven + uOdd, vEven + vOdd);
  auto [y9, y7] = turnAndCombine<dir>(uEven - uOdd, vOdd - vEven);
  auto [y13, y3] = turnAndCombine<dir>(uEvenDifference - vOddDifference, uOddDifference - vEvenDifference);
  auto [y11, y5] = turnAndCombine<dir>(uEvenDifference + vOddDifference, vEvenDifference + uOddDifference);
  return std::array{y0, y1, y2, y3, y4, y5, y6, y7, y8, y9, y10, y11, y12, y13, y14, y15};
}

/// One transform of 8 or 16 single values across the lanes, as blocks; x(n) holds the inputs n and n + 1. The 4-point
/// transforms of the residue classes run two to a vector, and a transposition makes a block of each.
template <int radix, Direction dir>
auto dftAcrossLanes(auto x) {
  constexpr int classes = radix / 4;
  std::array<Block<Kpl32f>, classes> z;
  unrolled<classes / 2>([&](int half) {
    const auto bins = fft::dft4<dir>([&](int n) { return x(2 * half + classes * n); });
    const auto rows = transpose(tabulate<4>([&](int k) { return bins[k].parts; }));
    z[2 * half] = {rows[0], rows[1]};
    z[2 * half + 1] = {rows[2], rows[3]};
  });
  unrolled<classes - 1>([&](auto i) {
    constexpr int j = decltype(i)::value + 1;
    constexpr Block<Kpl32f> w = fft::kRoots<Kpl32f, radix, j, 0>;
    constexpr Vec<Kpl32f> sines = w.im + 0;  // root 0 is (1, +0) here, not (1, -0)
    z[j] = twiddle<dir>(z[j], Block<Kpl32f>{w.re, sines});
  });
  return fft::dft<classes, dir>([&](int j) { return z[j]; });
}

}  // namespace kpl::dft
