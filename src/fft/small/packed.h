// Straight-line transforms of 8, 16 and 32 points on whole complex values, one or two to a vector.
//
// Each reads its inputs through x(n), all of them before it hands the first result to put(k, value), so it works in
// place. With two values to a vector, n and k are even and stand for the value and its successor.
// The grouping of every sum is part of the contract: callers compare results bit for bit.
#pragma once

#include "fft/butterfly.h"

namespace kpl::fft {

/// z times the 32nd roots of unity with the given exponents, one for each value in the vector.
template <Direction dir, int first, int second = first, class T>
[[gnu::always_inline]] inline Packed<T> twiddleBy32nds(Packed<T> z) {
  constexpr Split<T> a = kRoot<T, 32, first>, b = kRoot<T, 32, second>;
  Vec<T> direct, crossed;
  if constexpr (Packed<T>::kCount == 2) {
    direct = z.parts * Vec<T>{a.re, a.re, b.re, b.re};
    crossed = swapPairs(z.parts) * Vec<T>{-a.im, a.im, -b.im, b.im};
  } else {
    direct = z.parts * a.re;
    crossed = swapPairs(z.parts) * Vec<T>{-a.im, a.im};
  }
  return {dir == kForward ? direct + crossed : direct - crossed};
}

/// Puts a + r b at k and a - r b at n - k, r being the quarter turn.
template <Direction dir, int n>
[[gnu::always_inline]] inline void putMirrored(auto put, int k, auto a, auto b) {
  auto [atK, mirrored] = turnAndCombine<dir>(a, b);
  put(k, atK);
  put(n - k, mirrored);
}

/// Split radix, lane by lane. The products by the odd eighth roots reduce to two products by cos(pi/4).
template <Direction dir, class T>
[[gnu::always_inline]] inline void splitRadix8(auto x, auto put) {
  auto layer = tabulate<4>([&](int n) { return dft2(x(n), x(n + 4)); });
  const auto d = [&](int n) { return layer[n][1]; };
  auto even = dft4<dir>([&](int n) { return layer[n][0]; });
  unrolled<4>([&](int k) { put(2 * k, even[k]); });

  auto [v, u] = dft2(d(1) * CC_1_8<T>, d(3) * CC_1_8<T>);
  putMirrored<dir, 8>(put, 1, d(0) + u, d(2) + v);
  putMirrored<dir, 8>(put, 5, d(0) - u, d(2) - v);
}

/// Split radix with real factors only: p[n] + i q[n] = (d[n] - i d[n + 4]) exp(-2 pi i n / 16).
template <Direction dir, class T>
[[gnu::always_inline]] inline void splitRadix16(auto x, auto put) {
  auto layer = tabulate<8>([&](int n) { return dft2(x(n), x(n + 8)); });
  const auto d = [&](int n) { return layer[n][1]; };
  splitRadix8<dir, T>([&](int n) { return layer[n][0]; }, [&](int k, Packed<T> z) { put(2 * k, z); });

  constexpr T cosine = kRoot<T, 16, 1>.re, sine = kRoot<T, 16, 3>.re, c = CC_1_8<T>;
  Packed<T> p[] = {d(0), d(1) * cosine - d(5) * sine, d(2) * c - d(6) * c, d(3) * sine - d(7) * cosine};
  Packed<T> q[] = {-d(4), -(d(1) * sine + d(5) * cosine), -(d(2) * c + d(6) * c), -(d(3) * cosine + d(7) * sine)};
  auto [pa, pb] = dft2(p[0], p[2]);
  auto [pc, pd] = dft2(p[3], p[1]);
  auto [qa, qb] = dft2(q[0], q[2]);
  auto [qc, qd] = dft2(q[1], q[3]);
  putMirrored<dir, 16>(put, 15, pa + pc, qa + qc);
  putMirrored<dir, 16>(put, 9, pa - pc, qc - qa);
  putMirrored<dir, 16>(put, 13, pb - qd, pd - qb);
  putMirrored<dir, 16>(put, 11, pb + qd, qb + pd);
}

/// One radix-4 step of decimation in frequency, then four 8-point transforms.
template <Direction dir, class T>
[[gnu::always_inline]] inline void radix4By8(auto x, auto put) {
  auto z = tabulate<8>([&](auto j) {
    auto y = dft4<dir>([&](int n) { return x(j + 8 * n); });
    return tabulate<4>([&](auto k) {
      constexpr int exponent = decltype(j)::value * k;
      if constexpr (exponent == 0) {
        return y[k];
      } else if constexpr (exponent == 8) {
        return dir == kForward ? timesMinusI(y[k]) : -timesMinusI(y[k]);
      } else {
        return twiddleBy32nds<dir, exponent>(y[k]);
      }
    });
  });
  unrolled<4>([&](int k) {
    splitRadix8<dir, T>([&](int j) { return z[j][k]; }, [&](int h, Packed<T> value) { put(k + 4 * h, value); });
  });
}

/// Eight points, two to a vector: the 4-point transforms of the even and of the odd samples run side by side.
template <Direction dir>
[[gnu::always_inline]] inline void paired8(auto x, auto put) {
  auto y = dft4<dir>([&](int n) { return x(2 * n); });
  auto [even02, odd02] = regroup(y[0], y[2]);
  auto [even13, odd13] = regroup(y[1], y[3]);

  // Bin 2 takes a quarter turn; bins 1 and 3 take c (z + r z) and -c (z - r z) in one product.
  constexpr bool fwd = dir == kForward;
  constexpr Kpl32f c = CC_1_8<Kpl32f>;
  constexpr Vec<Kpl32f> quarterTurnSigns{0, 0, fwd ? 0 : -0.0f, fwd ? -0.0f : 0};
  Packed<Kpl32f> turned02{bitXor(shuffle<0, 1, 3, 2>(odd02.parts), quarterTurnSigns)};
  const Vec<Kpl32f> crossed = bitXor(swapPairs(odd13.parts), Vec<Kpl32f>{0, -0.0f, -0.0f, 0});
  Packed<Kpl32f> turned13{(fwd ? odd13.parts + crossed : odd13.parts - crossed) * Vec<Kpl32f>{c, c, -c, -c}};

  auto bins02 = dft2(even02, turned02), bins13 = dft2(even13, turned13);
  unrolled<2>([&](int half) {
    auto [bins01, bins23] = regroup(bins02[half], bins13[half]);
    put(4 * half, bins01);
    put(4 * half + 2, bins23);
  });
}

/// The radix-4 step that opens 16 and 32 points, two values to a vector. Entry [j][h] of the result holds outputs 2h
/// and 2h + 1 of butterfly j, each times its twiddle factor.
template <Direction dir, int n>
[[gnu::always_inline]] inline auto pairedRadix4Step(auto x) {
  constexpr int step = 32 / n;
  std::array<std::array<Packed<Kpl32f>, 2>, n / 4> z;
  unrolled<n / 8>([&](auto pair) {
    constexpr int j = 2 * pair;
    auto y = dft4<dir>([&](int m) { return x(j + m * n / 4); });
    auto low = regroup(y[0], j == 0 ? y[1] : twiddleBy32nds<dir, j * step, (j + 1) * step>(y[1]));
    auto high = regroup(y[2], y[3]);
    if constexpr (j == 0) {
      low[1] = twiddleBy32nds<dir, 0, step>(low[1]);
    } else {
      high[0] = twiddleBy32nds<dir, 2 * j * step, 3 * j * step>(high[0]);
    }
    z[j] = {low[0], high[0]};
    z[j + 1] = {low[1], twiddleBy32nds<dir, 2 * (j + 1) * step, 3 * (j + 1) * step>(high[1])};
  });
  return z;
}

/// The butterfly that closes 16 single points. The factor multiplies the operands of its last sums, after the quarter
/// turn: under directed rounding, a change of sign and a product do not commute.
template <Direction dir>
[[gnu::always_inline]] inline auto turnedDft4(auto x, auto... scale) {
  auto [p, q] = dft2(x(0), x(2), scale...);
  auto r = scaled(x(1) + x(3), scale...), t = scaled(timesMinusI(x(1) - x(3)), scale...);
  return dir == kForward ? std::array{p + r, q + t, p - r, q - t} : std::array{p + r, q - t, p - r, q + t};
}

/// The transform of n = 8, 16 or 32 points between two views.
template <int n, Direction dir, class Source, class Sink>
[[gnu::always_inline]] inline void packedTransform(Source src, Sink dst, auto... scale) {
  using T = typename Sink::Real;
  const auto x = [&](int i) { return src.loadPacked(i); };
  const auto put = [&](int k, Packed<T> z) { dst.storePacked(k, scaled(z, scale...)); };
  if constexpr (Packed<T>::kCount == 1) {
    if constexpr (n == 8) splitRadix8<dir, T>(x, put);
    if constexpr (n == 16) splitRadix16<dir, T>(x, put);
    if constexpr (n == 32) radix4By8<dir, T>(x, put);
  } else if constexpr (n == 8) {
    paired8<dir>(x, put);
  } else {
    auto z = pairedRadix4Step<dir, n>(x);
    unrolled<2>([&](int h) {
      const auto column = [&](int j) { return z[j][h]; };
      if constexpr (n == 16) {
        auto bins = turnedDft4<dir>(column, scale...);
        unrolled<4>([&](int k) { dst.storePacked(4 * k + 2 * h, bins[k]); });
      } else {
        splitRadix8<dir, T>(column, [&](int k, Packed<T> bin) { put(4 * k + 2 * h, bin); });
      }
    });
  }
}

}  // namespace kpl::fft
