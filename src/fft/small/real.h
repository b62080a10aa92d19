// Straight-line real transforms of 1 to 32 points, by split radix in scalar arithmetic. The spectrum has the Perm
// layout: X[0], X[n/2], then Re X[k], Im X[k] for k = 1 to n/2 - 1. The scale factor multiplies the first layer.
//
// The even bins are the real transform of the sums x[j] + x[j + n/2]. The differences d[j] give the bins 4k + 1 as the
// complex transform of (d[j] - i d[j + n/4]) exp(-2 pi i j / n), and the bins 4k + 3 are their mirror images.
#pragma once

#include "fft/butterfly.h"

namespace kpl::fft {

/// gain z exp(-+2 pi i j / n), with no more products than the angle needs.
template <Direction dir, int n, int j, int gain, class T>
Split<T> turnScalar(Split<T> z) {
  if constexpr (j == 0) {
    return gain == 1 ? z : z + z;
  } else if constexpr (8 * j == n) {
    return turnAndCombine<dir>(z, z).first * (gain * CC_1_8<T>);
  } else {
    return twiddle<dir>(z, kRoot<T, n, j> * T{gain});
  }
}

template <class T, int n>
[[gnu::always_inline]] inline std::array<T, n> realToPerm(auto x, auto... scale) {
  if constexpr (n <= 2) {
    return dft<n, kForward>(x, scale...);
  } else {
    auto even = realToPerm<T, n / 2>([&](int j) { return scaled(x(j) + x(j + n / 2), scale...); });
    auto y = tabulate<n / 4>([&](auto j) {
      Split<T> differences{x(j) - x(j + n / 2), x(j + 3 * n / 4) - x(j + n / 4)};
      return turnScalar<kForward, n, j, 1>(scaled(differences, scale...));
    });
    auto odd = dft<n / 4, kForward, NearestRotation<T>>([&](int j) { return y[j]; });

    return tabulate<n>([&](int position) {
      const int bin = position / 2, imaginary = position % 2;
      if (bin % 2 == 0) return even[bin + imaginary];
      if (bin % 4 == 1) return imaginary ? odd[bin / 4].im : odd[bin / 4].re;
      Split<T> mirror = odd[(n - bin) / 4];
      return imaginary ? T{0} - mirror.im : mirror.re;  // a subtraction, so that +0 stays +0
    });
  }
}

template <class T, int n>
[[gnu::always_inline]] inline std::array<T, n> permToReal(auto perm, auto... scale) {
  if constexpr (n <= 2) {
    return dft<n, kInverse>(perm, scale...);
  } else if constexpr (n == 4) {
    auto [p, q] = dft2(perm(0), perm(1), scale...);
    const T u = scaled(perm(2) + perm(2), scale...), v = scaled(perm(3) + perm(3), scale...);
    return {p + u, q - v, p - u, q + v};
  } else {
    auto even = permToReal<T, n / 2>([&](int position) { return perm(2 * position - position % 2); }, scale...);
    const auto oddBin = [&](int k) {
      const int bin = 4 * k + 1;
      return bin < n / 2 ? Split<T>{perm(2 * bin), perm(2 * bin + 1)}
                         : Split<T>{perm(2 * (n - bin)), -perm(2 * (n - bin) + 1)};
    };
    auto odd = dft<n / 4, kInverse, NearestRotation<T>>(oddBin, scale...);

    std::array<T, n> x;
    unrolled<n / 4>([&](auto j) {
      Split<T> v = turnScalar<kInverse, n, j, 2>(odd[j]);
      x[j] = even[j] + v.re;
      x[j + n / 2] = even[j] - v.re;
      x[j + n / 4] = even[j + n / 4] - v.im;
      x[j + 3 * n / 4] = even[j + n / 4] + v.im;
    });
    return x;
  }
}

template <class T, int n, Direction dir, class... Scale>
[[gnu::flatten]] void smallReal(const T* pSrc, T* pDst, Scale... scale) {
  const auto input = [&](int i) { return loadOne(pSrc + i); };
  std::array<T, n> result;
  if constexpr (dir == kForward) {
    result = realToPerm<T, n>(input, scale...);
  } else {
    result = permToReal<T, n>(input, scale...);
  }
  unrolled<n>([&](int i) { storeOne(pDst + i, result[i]); });
}

}  // namespace kpl::fft
