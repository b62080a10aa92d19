// Straight-line transforms of 3, 5, 6, 7 and 9 to 15 real values, in scalar arithmetic.
//
// The spectrum of a real group is Hermitian, so only the columns up to p/2 are formed; the others would yield the
// conjugates of their results. Where a conjugate is written as b - a rather than -(a - b), that fixes the sign of a
// zero.
#pragma once

#include "dft/small/factors.h"
#include "dft/small/perm.h"
#include "fft/butterfly.h"

namespace kpl::dft {

/// The spectrum of a real group: its sum, then the real and the imaginary parts of the bins 1 ... p/2.
template <class T, int p>
using HalfSpectrum = Folded<p, T>;

template <class T, int p>
fft::Split<T> binOf(const HalfSpectrum<T, p>& group, int m) {
  return {group.even[m - 1], group.odd[m - 1]};
}

template <class T, int p>
PermSpectrum<T, p> joinGroups(const std::array<HalfSpectrum<T, p>, 1>& groups) {
  PermSpectrum<T, p> y{groups[0].head};
  unrolled<p / 2>([&](int i) { y.setBin(i + 1, binOf(groups[0], i + 1)); });
  return y;
}

/// X_k = G_(k mod p) + (-1)^k H_(k mod p). At 6 points the second group comes reversed, and so as the conjugate of H.
template <class T, int p>
PermSpectrum<T, 2 * p> joinGroups(const std::array<HalfSpectrum<T, p>, 2>& groups) {
  PermSpectrum<T, 2 * p> y{groups[0].head + groups[1].head, groups[0].head - groups[1].head};
  unrolled<p / 2>([&](int i) {
    const int m = i + 1;
    const fft::Split<T> g = binOf(groups[0], m), h = binOf(groups[1], m);
    if (p == 3) {
      y.setBin(1, {g.re - h.re, g.im + h.im});
      y.setBin(2, {g.re + h.re, h.im - g.im});
    } else if (m % 2 == 1) {
      y.setBin(m, g - h);
      y.setBin(p + m, g + h);
    } else {
      y.setBin(m, g + h);
      y.setBin(p - m, {g.re - h.re, h.im - g.im});
    }
  });
  return y;
}

template <class T, int p>
PermSpectrum<T, 3 * p> joinGroups(const std::array<HalfSpectrum<T, p>, 3>& groups) {
  using F = Factors<3 * p>;
  const auto sums = weighPairs<T, HeadOrder::kFirst>(foldPairs<3>([&](int group) { return groups[group].head; }));
  PermSpectrum<T, 3 * p> y{sums.head};
  y.setBin(F::output(0, 1), binOf(sums, 1));

  unrolled<p / 2>([&](int i) {
    const int m = i + 1;
    const auto column = weighPairs<T, HeadOrder::kFirst>(foldPairs<3>([&](int group) {
      const fft::Split<T> z = binOf(groups[group], m);
      return F::kTwiddled && group > 0 ? twiddleNinth<fft::kForward>(z, group * m) : z;
    }));
    const fft::Split<T> a = column.even[0], w = column.odd[0];
    y.setBin(F::output(m, 0), column.head);
    y.setBin(F::output(m, 1), {a.re - w.im, a.im + w.re});
    y.setBin(3 * p - F::output(m, 2), {a.re + w.im, w.re - a.im});
  });
  return y;
}

template <class T>
PermSpectrum<T, 12> joinGroups(const std::array<HalfSpectrum<T, 3>, 4>& groups) {
  const T evenSum = groups[0].head + groups[2].head, oddSum = groups[1].head + groups[3].head;
  PermSpectrum<T, 12> y{evenSum + oddSum, evenSum - oddSum};
  y.setBin(3, {groups[0].head - groups[2].head, groups[1].head - groups[3].head});

  const auto [p, q] = fft::dft2(binOf(groups[0], 1), binOf(groups[2], 1));
  const auto [r, d] = fft::dft2(binOf(groups[1], 1), binOf(groups[3], 1));
  const auto [y1, y7] = fft::turnAndCombine<fft::kForward>(q, d);
  y.setBin(4, p + r);
  y.setBin(1, y1);
  y.setBin(2, {p.re - r.re, r.im - p.im});
  y.setBin(7, y7);
  return y;
}

/// The scale multiplies the heads, sums and differences of the first stage.
template <class T, int n, class... Scale>
[[gnu::flatten]] void j5_ownsrDFTfwd(const T* pSrc, T* pDst, Scale... scale) {
  using F = Factors<n>;
  const PermSpectrum<T, n> y = joinGroups(tabulate<F::q>([&](auto group) {
    const bool reversed = n == 6 && group == 1;
    const auto x = [&](int j) { return loadOne(pSrc + F::input(group, reversed ? F::p - j : j)); };
    constexpr HeadOrder order = kGroupOrder<n, sizeof...(Scale) != 0, decltype(group)::value>;
    return weighPairs<T, order>(foldPairs<F::p>(x, scale...));
  }));
  unrolled<n>([&](int i) { storeOne(pDst + i, y.values[i]); });
}

}  // namespace kpl::dft
