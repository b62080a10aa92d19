// Straight-line transforms of Hermitian spectra to 3, 5, 6, 7 and 9 to 15 real values, in scalar arithmetic.
//
// A group of bins is either Hermitian itself, and has a real transform, or it is the conjugate of another group; then
// only one of the two is transformed. The scale multiplies the terms of the first stage.
#pragma once

#include "dft/small/factors.h"
#include "dft/small/perm.h"
#include "fft/butterfly.h"

namespace kpl::dft {

/// The p real values whose spectrum is `head`, then bin(1) ... bin(p/2), then their conjugates.
template <int p, HeadOrder order = HeadOrder::kFirst, class T>
[[gnu::always_inline]] inline std::array<T, p> hermitianButterfly(T head, auto bin, auto... scale) {
  Folded<p, T> terms;
  terms.head = fft::scaled(head, scale...);
  unrolled<p / 2>([&](int i) {
    const fft::Split<T> twice = fft::scaled(bin(i + 1) + bin(i + 1), scale...);
    terms.even[i] = twice.re;
    terms.odd[i] = twice.im;
  });
  return unfoldPairs(weighPairs<T, order>(terms));
}

/// At 3 points the factors 2 and -1/2 of Re X_1 cancel.
template <class T>
std::array<T, 3> samplesOf(const PermSpectrum<T, 3>& y, auto... scale) {
  constexpr T kSine = kUnitRoots<3>[0].sine;
  const auto [head, re, im] = y.values;
  const T a = fft::scaled(head, scale...), b = fft::scaled(re, scale...);
  return unfoldPairs(Folded<3, T>{a + (b + b), {a - b}, {fft::scaled(im + im, scale...) * -kSine}});
}

template <class T, int n>
std::array<T, n> samplesOf(const PermSpectrum<T, n>& y, auto... scale) requires(n > 3 && Factors<n>::q == 1) {
  return hermitianButterfly<n>(
      y.values[0], [&](int k) { return y.bin(k); }, scale...);
}

/// x_k = U_(k mod p) + (-1)^k V_(k mod p), from the even and the odd bins. The odd bins that follow X_p are the
/// conjugates of those that precede it; transforming the latter gives V in reverse.
template <class T, int n>
std::array<T, n> samplesOf(const PermSpectrum<T, n>& y, auto... scale) requires(Factors<n>::q == 2) {
  constexpr int p = n / 2;
  constexpr HeadOrder order = kGroupOrder<n, sizeof...(scale) != 0, 1>;
  const auto u = hermitianButterfly<p>(
      y.values[0], [&](int k) { return y.bin(2 * k); }, scale...);
  const auto v = hermitianButterfly<p, order>(
      y.values[1], [&](int k) { return y.bin(p - 2 * k); }, scale...);
  return tabulate<n>([&](int k) { return fft::dft2(u[k % p], v[(n - k) % p])[k % 2]; });
}

/// Group 2 is the conjugate of group 1, so each column is Hermitian too. At 15 points the index maps change roles.
template <class T, int n>
std::array<T, n> samplesOf(const PermSpectrum<T, n>& y, auto... scale) requires(Factors<n>::q == 3) {
  using F = Factors<n>;
  const auto bin = [&](int group, int j) { return y.bin(F::kTwiddled ? F::input(group, j) : F::output(j, group)); };
  const auto heads = hermitianButterfly<F::p>(
      y.values[0], [&](int j) { return bin(0, j); }, scale...);
  const auto z = oddButterfly<T, F::p, fft::kInverse, HeadOrder::kFirst>([&](int j) { return bin(1, j); }, scale...);

  std::array<T, n> x;
  unrolled<F::p>([&](int c) {
    const fft::Split<T> turned = F::kTwiddled && c > 0 ? twiddleNinth<fft::kInverse>(z[c], c) : z[c];
    const auto column = hermitianButterfly<3>(heads[c], [&](int) { return turned; });
    unrolled<3>([&](int l) { x[F::kTwiddled ? F::output(c, l) : F::input(l, c)] = column[l]; });
  });
  return x;
}

/// The groups (X_0, X_4, X_8) and (X_6, X_10, X_2) are Hermitian; (X_9, X_1, X_5) stands for its conjugate too.
template <class T>
std::array<T, 12> samplesOf(const PermSpectrum<T, 12>& y, auto... scale) {
  const auto u = hermitianButterfly<3>(
      y.values[0], [&](int) { return y.bin(4); }, scale...);
  const auto v = hermitianButterfly<3>(
      y.values[1], [&](int) { return y.bin(2); }, scale...);

  // i (X_1 - X_5) is formed directly, without a negation.
  const fft::Split<T> y1 = y.bin(1), y5 = y.bin(5), turned{y5.im - y1.im, y1.re - y5.re};
  const Folded<3, fft::Split<T>> terms{
      fft::scaled(y.bin(9), scale...), {fft::scaled(y1 + y5, scale...)}, {fft::scaled(turned, scale...)}};
  const auto z = unfoldPairs(weighPairs<T, HeadOrder::kFirst>(terms));

  std::array<T, 12> x;
  unrolled<3>([&](int c) {
    const int mirror = (3 - c) % 3;
    const auto [sum, difference] = fft::dft2(u[c], v[mirror]);
    const fft::Split<T> twice = z[mirror] + z[mirror];
    const std::array column{sum + twice.re, difference + twice.im, sum - twice.re, difference - twice.im};
    unrolled<4>([&](int l) { x[Factors<12>::output(c, l)] = column[l]; });
  });
  return x;
}

template <class T, int n, class... Scale>
[[gnu::flatten]] void j5_ownsrDFTinv(const T* pSrc, T* pDst, Scale... scale) {
  const PermSpectrum<T, n> y{tabulate<n>([&](int i) { return loadOne(pSrc + i); })};
  const std::array<T, n> x = samplesOf(y, scale...);
  unrolled<n>([&](int i) { storeOne(pDst + i, x[i]); });
}

}  // namespace kpl::dft
