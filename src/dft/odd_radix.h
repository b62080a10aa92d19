// Transforms of 3, 5, 7, 11 and 13 values held in registers, by symmetric pairs.
//
// Inputs k and p - k meet the same cosine and opposite sines. With S_k = x_k + x_(p-k) and D_k = x_k - x_(p-k),
//
//     A_m = x_0 + sum of cos(2 pi mk / p) S_k      W_m = -sum of sin(2 pi mk / p) D_k      (m, k = 1 ... (p - 1) / 2)
//
// give the outputs m and p - m of the forward transform as A_m + i W_m and A_m - i W_m. The inverse exchanges the two.
// The values may be real or complex, scalars or vectors: they need only +, - and a product with a real constant.
#pragma once

#include <array>

#include "fft/lanes.h"

namespace kpl::dft {

struct UnitRoot {
  double cosine, sine;
};

/// exp(2 pi i j / p) for j = 1 ... (p - 1) / 2; single precision rounds these values. Above p = 3 they belong to the
/// angle as rounded to double, and lie up to five units in the last place from the true ones. Results depend on that.
template <int p>
inline constexpr std::array<UnitRoot, p / 2> kUnitRoots = {};
template <>
inline constexpr std::array<UnitRoot, 1> kUnitRoots<3> = {{{-0.5, 0.8660254037844386}}};
template <>
inline constexpr std::array<UnitRoot, 2> kUnitRoots<5> = {{
    {0.30901699437494745, 0.9510565162951535},
    {-0.8090169943749473, 0.5877852522924732},
}};
template <>
inline constexpr std::array<UnitRoot, 3> kUnitRoots<7> = {{
    {0.6234898018587336, 0.7818314824680298},
    {-0.22252093395631434, 0.9749279121818236},
    {-0.900968867902419, 0.43388373911755823},
}};
template <>
inline constexpr std::array<UnitRoot, 5> kUnitRoots<11> = {{
    {0.8412535328311812, 0.5406408174555976},
    {0.41541501300188644, 0.9096319953545183},
    {-0.142314838273285, 0.9898214418809328},
    {-0.654860733945285, 0.7557495743542583},
    {-0.9594929736144974, 0.28173255684142967},
}};
template <>
inline constexpr std::array<UnitRoot, 6> kUnitRoots<13> = {{
    {0.8854560256532099, 0.4647231720437685},
    {0.5680647467311559, 0.8229838658936564},
    {0.120536680255323, 0.992708874098054},
    {-0.35460488704253545, 0.9350162426854148},
    {-0.7485107481711012, 0.6631226582407952},
    {-0.970941817426052, 0.23931566428755768},
}};

/// Sums run from left to right. The head x_0 joins them after the first term, or at the end.
enum class HeadOrder { kFirst, kLast };

/// A sequence of odd length p as its head and its even and odd parts: x_0, S_k and D_k of the input, or y_0, A_m and
/// W_m of the output. Entry 0 of the arrays belongs to k = 1 or m = 1.
template <int p, class V>
struct Folded {
  V head;
  std::array<V, p / 2> even, odd;
};

/// The head, pair sums and pair differences of x(0) ... x(p - 1), each times the scale factor if one is given.
template <int p>
[[gnu::always_inline]] inline auto foldPairs(auto x, auto... scale) {
  Folded<p, decltype(x(0))> terms;
  terms.head = (x(0) * ... * scale);
  unrolled<p / 2>([&](int k) {
    const auto a = x(k + 1), b = x(p - 1 - k);
    terms.even[k] = ((a + b) * ... * scale);
    terms.odd[k] = ((a - b) * ... * scale);
  });
  return terms;
}

/// A_m in precision T. For m = 0 that is y_0, which needs no products.
template <class T, HeadOrder order, int m, int p, class V>
[[gnu::always_inline]] inline V cosineSum(const Folded<p, V>& terms) {
  V sum;
  unrolled<p / 2>([&](auto k) {
    V term = terms.even[k];
    if constexpr (m > 0) {
      constexpr int j = m * (decltype(k)::value + 1) % p;
      constexpr T cosine = kUnitRoots<p>[(j <= p / 2 ? j : p - j) - 1].cosine;
      term = term * cosine;
    }
    if (k > 0) {
      sum = sum + term;
    } else {
      sum = order == HeadOrder::kFirst ? term + terms.head : term;
    }
  });
  return order == HeadOrder::kLast ? sum + terms.head : sum;
}

/// W_m in precision T. The sines of the upper half plane are multiplied by `sign` beforehand, which may differ by lane;
/// a term of the lower half plane is subtracted. That decides the signs of zeros.
template <class T, int m, int p, class V, class Sign = T>
[[gnu::always_inline]] inline V sineSum(const Folded<p, V>& terms, Sign sign = -1) {
  V sum;
  unrolled<p / 2>([&](auto k) {
    constexpr int j = m * (decltype(k)::value + 1) % p;
    constexpr T sine = kUnitRoots<p>[(j <= p / 2 ? j : p - j) - 1].sine;
    const V term = terms.odd[k] * (sign * sine);
    sum = k == 0 ? term : j <= p / 2 ? sum + term : sum - term;
  });
  return sum;
}

/// y_0, A_m and W_m. For real input these are the spectrum itself: X_0, Re X_m and Im X_m. From X_0, 2 Re X_k and
/// 2 Im X_k of a Hermitian spectrum they give the samples x_0, x_m = A_m + W_m and x_(p-m) = A_m - W_m.
template <class T, HeadOrder order, int p, class V, class Sign = T>
[[gnu::always_inline]] inline Folded<p, V> weighPairs(const Folded<p, V>& terms, Sign sign = -1) {
  Folded<p, V> sums;
  sums.head = cosineSum<T, order, 0>(terms);
  unrolled<p / 2>([&](auto i) {
    constexpr int m = decltype(i)::value + 1;
    sums.even[i] = cosineSum<T, order, m>(terms);
    sums.odd[i] = sineSum<T, m>(terms, sign);
  });
  return sums;
}

/// The sequence with the given head and even and odd parts.
template <int p, class V>
[[gnu::always_inline]] inline std::array<V, p> unfoldPairs(const Folded<p, V>& parts) {
  return tabulate<p>([&](int m) {
    if (m == 0) return parts.head;
    return m <= p / 2 ? parts.even[m - 1] + parts.odd[m - 1] : parts.even[p - m - 1] - parts.odd[p - m - 1];
  });
}

/// The transform of the complex values x(0) ... x(p - 1), which are of one of the FFT's lane types in precision T.
template <class T, int p, fft::Direction dir, HeadOrder order>
[[gnu::always_inline]] inline auto oddButterfly(auto x, auto... scale) {
  const auto sums = weighPairs<T, order>(foldPairs<p>(x, scale...));
  std::array<decltype(x(0)), p> y;
  y[0] = sums.head;
  unrolled<p / 2>([&](int i) {
    const auto [mirrored, direct] = turnAndCombine<dir>(sums.even[i], sums.odd[i]);
    y[i + 1] = direct;
    y[p - 1 - i] = mirrored;
  });
  return y;
}

/// The same for interleaved values, with the head last. The differences are turned before they are summed, which costs
/// no change of sign: (Im D, Re D) times (s, -s) is -i s D.
template <int p, fft::Direction dir, class T>
[[gnu::always_inline]] inline std::array<fft::Packed<T>, p> turningButterfly(auto x) {
  auto terms = foldPairs<p>([&](int j) { return x(j).parts; });
  unrolled<p / 2>([&](int k) { terms.odd[k] = swapPairs(terms.odd[k]); });
  const auto y = unfoldPairs(weighPairs<T, HeadOrder::kLast>(terms, splat(ComplexOf<T>{1, -1})));
  return tabulate<p>([&](int m) { return fft::Packed<T>{y[dir == fft::kForward ? m : (p - m) % p]}; });
}

}  // namespace kpl::dft
