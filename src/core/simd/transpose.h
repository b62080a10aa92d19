// Small arrays of vectors that live in registers.
#pragma once

#include <array>

#include "core/simd/vec.h"

namespace kpl {

/// The array of f(0) ... f(n - 1), evaluated in that order. As with `unrolled`, the index is a constant.
template <int n>
[[gnu::always_inline]] constexpr auto tabulate(auto&& f) {
  return [&]<int... i>(std::integer_sequence<int, i...>) __attribute__((always_inline, flatten)) {
    return std::array<decltype(f(std::integral_constant<int, 0>{})), n>{f(std::integral_constant<int, i>{})...};
  }
  (std::make_integer_sequence<int, n>{});
}

/// The vector of f(0), f(1), ...
template <class T>
[[gnu::always_inline]] constexpr Vec<T> tabulateLanes(auto&& f) {
  return [&]<int... i>(std::integer_sequence<int, i...>) __attribute__((always_inline, flatten)) {
    return Vec<T>{f(i)...};
  }
  (std::make_integer_sequence<int, kLanes<T>>{});
}

/// Lane j of row i becomes lane i of row j, for 1, 2 or 4 rows. A "lane" has 16 / n bytes, whatever the type of V.
template <Vector V, std::size_t n>
[[gnu::always_inline]] inline std::array<V, n> transpose(std::array<V, n> rows) {
  if constexpr (n == 1) {
    return rows;
  } else if constexpr (n == 2 && sizeof(Lane<V>) == 8) {
    return {interleaveLow(rows[0], rows[1]), interleaveHigh(rows[0], rows[1])};
  } else if constexpr (n == 2) {
    return {shuffle<0, 1, 4, 5>(rows[0], rows[1]), shuffle<2, 3, 6, 7>(rows[0], rows[1])};
  } else {
    const auto low = transpose(std::array{interleaveLow(rows[0], rows[1]), interleaveLow(rows[2], rows[3])});
    const auto high = transpose(std::array{interleaveHigh(rows[0], rows[1]), interleaveHigh(rows[2], rows[3])});
    return {low[0], low[1], high[0], high[1]};
  }
}

/// a0 b0 a1 b1 from p on, the transpose of two rows of 8-byte lanes, at any address. Three stores take one lane move in
/// place of two: b and a go whole to p + 2 and p + 1, and then a0 b0 overwrites p and p + 1. Lane moves take the ports
/// of the additions, which set the pace of the transforms.
template <class T>
[[gnu::always_inline]] inline void storeTransposed(T* p, Vec<T> a, Vec<T> b) requires(sizeof(T) == 8) {
  store(p + 2, b);
  store(p + 1, a);
  store(p, interleaveLow(a, b));
}

}  // namespace kpl
