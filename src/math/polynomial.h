// Polynomials over scalars or vectors. Coefficients are listed from the constant term upward.
#pragma once

#include <cstddef>

#include "math/lanes.h"

namespace kpl::math {

/// c[First] + x (c[First + Stride] + x (...)), evaluated from the last coefficient down.
template <size_t First = 0, size_t Stride = 1, class V, class T, size_t N>
[[gnu::always_inline]] constexpr V horner(V x, const T (&c)[N]) {
  if constexpr (First + Stride >= N) {
    return constant<V>(c[First]);
  } else {
    return horner<First + Stride, Stride>(x, c) * x + c[First];
  }
}

/// The same polynomial as two independent chains in x^2, of the even and of the odd terms: half the latency.
template <class V, class T, size_t N>
[[gnu::always_inline]] constexpr V evenOdd(V x, const T (&c)[N]) {
  const V square = x * x;
  return horner<0, 2>(square, c) + x * horner<1, 2>(square, c);
}

}  // namespace kpl::math
