// Butterflies of odd radix, for complex and for real values. dft/odd_radix.h gives the mathematics.
//
// A radix is a FixedRadix, whose code is straight, or a GenericRadix, which loops. Both turn the head x_0 and the pairs
// (S_k, D_k) into y_0 and the pairs (A_m, W_m), and ask for every input before they deliver the first result.
#pragma once

#include <algorithm>
#include <tuple>

#include "dft/butterfly/twiddle_layout.h"
#include "dft/odd_radix.h"
#include "dft/tables.h"

namespace kpl::dft {

template <class V>
inline constexpr bool kIsPacked = std::same_as<V, Packed<Kpl32f>> || std::same_as<V, Packed<Kpl64f>>;

template <class T, int p>
struct FixedRadix {
  static constexpr int size = p;
  static constexpr bool kGeneric = false;

  template <class V>
  void weigh(V head, auto pairAt, auto putHead, auto putPair, auto... sign) const {
    constexpr HeadOrder order = p == 5 && kIsPacked<V> ? HeadOrder::kFirst : HeadOrder::kLast;
    Folded<p, V> terms;
    terms.head = head;
    unrolled<p / 2>([&](int k) { std::tie(terms.even[k], terms.odd[k]) = pairAt(k + 1); });
    putHead(cosineSum<T, order, 0>(terms));
    unrolled<p / 2>([&](auto i) {
      constexpr int m = decltype(i)::value + 1;
      putPair(m, cosineSum<T, order, m>(terms), sineSum<T, m>(terms, sign...));
    });
  }
};

/// A pair (S_k, D_k), or a sum of their products with (cosine, -sine), in as few vectors as will hold it.
template <class V>
struct Term {
  V evenPart, oddPart;

  static Term of(V even, V odd) { return {even, odd}; }
  V even() const { return evenPart; }
  V odd() const { return oddPart; }
  Term operator+(Term other) const { return {evenPart + other.evenPart, oddPart + other.oddPart}; }
  Term times(const auto* pRoot) const { return {evenPart * pRoot[0], oddPart * pRoot[1]}; }
};

/// One complex value of single precision fills only half a vector.
template <>
struct Term<Packed<Kpl32f>> {
  using V = Packed<Kpl32f>;
  Vec<Kpl32f> both;

  static Term of(V even, V odd) { return {shuffle<0, 1, 4, 5>(even.parts, odd.parts)}; }
  V even() const { return {shuffle<0, 1, 0, 1>(both)}; }
  V odd() const { return {shuffle<2, 3, 2, 3>(both)}; }
  Term operator+(Term other) const { return {both + other.both}; }
  Term times(const Kpl32f* pRoot) const { return {both * shuffle<0, 0, 1, 1>(loadLow(pRoot))}; }
};

template <std::floating_point T>
struct Term<T> {
  typedef T TwoLanes __attribute__((vector_size(2 * sizeof(T))));
  TwoLanes both;

  static Term of(T even, T odd) { return {TwoLanes{even, odd}}; }
  T even() const { return both[0]; }
  T odd() const { return both[1]; }
  Term operator+(Term other) const { return {both + other.both}; }
  Term times(const T* pRoot) const { return {both * loadAs<TwoLanes>(pRoot)}; }
};

/// The order in which a generic butterfly adds its terms.
enum class Summation {
  kHeadFirst,
  kHeadLast,
  kAlternating,  ///< odd terms to the head and even ones to zero; then the two sums; then a term left over
};

/// The summation of complex values outside blocks.
template <class T>
inline constexpr Summation kPackedSummation = kSingle<T> ? Summation::kAlternating : Summation::kHeadFirst;

template <class T, Summation summation>
struct GenericRadix {
  static constexpr bool kGeneric = true;
  int size;
  const DFTDirTable<T>* pDir;
  void* pWork;  ///< room for size - 1 values, on a 16-byte boundary

  template <class V>
  void weigh(V head, auto pairAt, auto putHead, auto putPair) const {
    const int half = size / 2;
    Term<V>* const pTerms = static_cast<Term<V>*>(pWork);
    V total = head;
    for (int k = 0; k < half; ++k) {
      const auto [even, odd] = pairAt(k + 1);
      pTerms[k] = Term<V>::of(even, odd);
      total = total + even;
    }
    putHead(total);

    // Each root waits for the load of its index, so as many outputs are summed side by side as the registers allow.
    constexpr int width = sizeof(Term<V>) * (summation == Summation::kAlternating ? 2 : 1) <= 32 ? 4 : 2;
    const Term<V> start = Term<V>::of(summation == Summation::kHeadLast ? V{} : head, V{});
    for (int m = 1; m <= half; m += width) {
      auto roots = tabulate<width>([&](int i) { return RootWalk<T>(pDir, size, std::min(m + i, half)); });
      const auto addTerm = [&](auto& to, int k) {
        unrolled<width>([&](int i) { to[i] = to[i] + pTerms[k].times(roots[i].next()); });
      };
      auto sums = tabulate<width>([&](int) { return start; });
      int k = 0;
      if constexpr (summation == Summation::kAlternating) {
        std::array<Term<V>, width> others{};
        for (; k + 1 < half; k += 2) {
          addTerm(sums, k);
          addTerm(others, k + 1);
        }
        unrolled<width>([&](int i) { sums[i] = sums[i] + others[i]; });
      }
      for (; k < half; ++k) addTerm(sums, k);

      unrolled<width>([&](int i) {
        if (m + i > half) return;
        putPair(m + i, summation == Summation::kHeadLast ? sums[i].even() + head : sums[i].even(), sums[i].odd());
      });
    }
  }
};

/// The pair sums and differences of x(0) ... x(p - 1).
auto pairsOf(auto x, int p) {
  return [x, p](int k) {
    const auto a = x(k), b = x(p - k);
    return std::pair{a + b, a - b};
  };
}

/// Calls put(k, y_k) with the transform of the complex values x(0) ... x(p - 1).
template <Direction dir>
void complexButterfly(auto radix, auto x, auto put) {
  const auto putHead = [&](auto y) { put(0, y); };
  radix.weigh(x(0), pairsOf(x, radix.size), putHead, [&](int m, auto cosines, auto sines) {
    const auto [mirrored, direct] = turnAndCombine<dir>(cosines, sines);
    put(m, direct);
    put(radix.size - m, mirrored);
  });
}

/// From radix 7 on, interleaved values have their differences turned, as in `turningButterfly`.
template <Direction dir, class T, int p>
void complexButterfly(FixedRadix<T, p> radix, auto x, auto put) requires(p >= 7 && kIsPacked<decltype(x(0))>) {
  const auto turnedPair = [&](int k) {
    const auto [sum, difference] = pairsOf(x, p)(k);
    return std::pair{sum.parts, swapPairs(difference.parts)};
  };
  const auto putHead = [&](Vec<T> y) { put(0, Packed<T>{y}); };
  const auto putPair = [&](int m, Vec<T> cosines, Vec<T> sines) {
    put(dir == kForward ? m : p - m, Packed<T>{cosines + sines});
    put(dir == kForward ? p - m : m, Packed<T>{cosines - sines});
  };
  radix.weigh(x(0).parts, turnedPair, putHead, putPair, splat(ComplexOf<T>{1, -1}));
}

/// Calls putHead(X_0) and putBin(m, Re X_m, Im X_m) with the spectrum of the real values x(0) ... x(p - 1).
void realButterfly(auto radix, auto x, auto putHead, auto putBin) {
  radix.weigh(x(0), pairsOf(x, radix.size), putHead, putBin);
}

/// Calls put(n, x_n) with the real values whose spectrum is X_0 = head and X_m = bin(m).
void realInverseButterfly(auto radix, auto head, auto bin, auto put) {
  const auto doubled = [&](int m) {
    const auto [re, im] = bin(m);
    return std::pair{re + re, im + im};
  };
  const auto putHead = [&](auto x) { put(0, x); };
  radix.weigh(head, doubled, putHead, [&](int n, auto cosines, auto sines) {
    put(n, cosines + sines);
    put(radix.size - n, cosines - sines);
  });
}

}  // namespace kpl::dft
