// Blocks of which only some lanes have an element: the ways to fill the others, and to store no more than there is.
#pragma once

#include "core/simd/block.h"

namespace kpl {

/// The n elements at p in the first lanes of a block of `width` elements, and zeros in the others.
template <int width, int n, class T>
[[gnu::always_inline]] inline auto loadPadded(const T* p) {
  constexpr int half = width / 2, bytes = n * sizeof(T);
  if constexpr (width > kLanes<T>) {
    return Pair{loadPadded<half, std::min(n, half)>(p), loadPadded<half, std::max(n - half, 0)>(p + std::min(n, half))};
  } else if constexpr (bytes == 16) {
    return load(p);
  } else if constexpr (bytes == 8) {
    return loadLow(p);
  } else if constexpr (bytes > 0) {
    return as<T>(_mm_cvtsi32_si128(loadAs<Unsigned<bytes>>(p)));
  } else {
    return Vec<T>{};
  }
}

/// The n elements of an operand from index i on, repeated to fill a block of `width`. Both are powers of two.
template <int width, int n, class T>
auto loadRepeated(const T* p, Count i) {
  if constexpr (n == width) {
    return loadBlock<n>(p, i);
  } else if constexpr (width > kLanes<T>) {
    const auto half = loadRepeated<width / 2, n>(p, i);
    return Pair{half, half};
  } else {
    return as<T>(splat(loadAs<Unsigned<n * sizeof(T)>>(p + i)));
  }
}
template <int width, int n, class T>
auto loadRepeated(Repeated<T> constant, Count) {
  return splatBlock<width>(constant.value);
}

/// Stores the first n elements of a block, for a power of two n.
template <int n, class T>
void storeFirst(T* p, auto block) {
  if constexpr (sizeof(block) == n * sizeof(T)) {
    storeBlock<n>(p, block);
  } else if constexpr (Paired<decltype(block)>) {
    storeFirst<n>(p, block.low);
  } else {
    storeAs(p, as<Unsigned<n * sizeof(T)>>(block)[0]);
  }
}

/// A block of the `count` < n elements at p. The idle lanes repeat the last one, so they sway no choice of path.
template <int n, class T>
auto loadPartial(const T* p, Count count) {
  T elements[n];
  for (Count k = 0; k < n; ++k) elements[k] = loadOne(p + std::min(k, count - 1));
  return loadBlock<n>(elements, 0);
}

/// Stores the first `count` < n elements of a block.
template <int n, class T>
void storePartial(T* p, Count count, auto block) {
  T elements[n];
  storeBlock<n>(elements, block);
  unrolled<n - 1>([&](int k) {
    if (k < count) storeOne(p + k, elements[k]);
  });
}

}  // namespace kpl
