// Complex sources, interleaved or split. An operation that takes `auto... z` gets one block of complex values or two
// blocks of parts, and these helpers accept either. The kernels built on them take their sources last, as `map` does.
#pragma once

#include "core/simd/complex.h"

namespace kpl::function {

/// The real parts of a block of interleaved values, and the imaginary ones.
template <class V>
Pair<V> split(Pair<V> z) {
  if constexpr (Paired<V>) {
    const auto low = split(z.low), high = split(z.high);
    return {{low.low, high.low}, {low.high, high.high}};
  } else {
    return {evenLanes(z), oddLanes(z)};
  }
}

/// f(re, im).
auto onParts(auto f, auto re, auto im) { return f(re, im); }
auto onParts(auto f, auto z) {
  const auto [re, im] = split(z);
  return f(re, im);
}

/// f of each vector of four interleaved 16-bit values.
auto onInterleaved(auto f, auto z) { return each(f, z); }
auto onInterleaved(auto f, Vec<Kpl16s> re, Vec<Kpl16s> im) { return each(f, interleave(re, im)); }

/// `squaredMagnitudes` of either kind of source.
template <class... Z>
auto sumOfSquares(Z... z) {
  if constexpr ((std::floating_point<Lane<Z>> && ...)) {
    return onParts([](auto re, auto im) { return re * re + im * im; }, z...);
  } else {
    return onInterleaved([](Vec<Kpl16s> v) { return squaredMagnitudes(v); }, z...);
  }
}

}  // namespace kpl::function
