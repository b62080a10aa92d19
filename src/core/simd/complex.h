// Interleaved complex values. Every multiplication and addition is rounded by itself.
#pragma once

#include "core/simd/pair.h"

namespace kpl {

/// The real part, or the imaginary one, of each complex value in both of its lanes.
inline Vec<Kpl32f> realParts(Vec<Kpl32f> v) { return _mm_moveldup_ps(v); }
inline Vec<Kpl64f> realParts(Vec<Kpl64f> v) { return _mm_movedup_pd(v); }
inline Vec<Kpl32f> imaginaryParts(Vec<Kpl32f> v) { return _mm_movehdup_ps(v); }
inline Vec<Kpl64f> imaginaryParts(Vec<Kpl64f> v) { return _mm_unpackhi_pd(v, v); }

/// The parts of four 16-bit values, in 32-bit lanes.
inline Vec<Kpl32s> widenedRe(Vec<Kpl16s> z) { return as<Kpl32s>(as<Kpl32u>(z) << 16) >> 16; }
inline Vec<Kpl32s> widenedIm(Vec<Kpl16s> z) { return as<Kpl32s>(z) >> 16; }

/// (re, -im). A 16-bit part saturates.
template <Vector V>
V conjugates(V z) {
  if constexpr (std::floating_point<Lane<V>>) {
    return bitXor(z, splat(ComplexOf<Lane<V>>{0.0, -0.0}));
  } else {
    const V imaginary = splat(Kpl16sc{0, -1});
    return subSaturated(z ^ imaginary, imaginary);  // -v = ~v + 1
  }
}

/// re^2 + im^2 of the values in two vectors, one in each lane.
template <Vector V>
V squaredMagnitudes(Pair<V> z) {
  const Pair<V> squares = z * z;
  return evenLanes(squares) + oddLanes(squares);
}

/// The same of four 16-bit values: exact, and unsigned because it reaches 2^31.
inline Vec<Kpl32u> squaredMagnitudes(Vec<Kpl16s> z) { return as<Kpl32u>(multiplyAddPairs(z, z)); }

/// a - b in the real lanes and a + b in the imaginary ones.
inline Vec<Kpl32f> subtractAdd(Vec<Kpl32f> a, Vec<Kpl32f> b) { return _mm_addsub_ps(a, b); }
inline Vec<Kpl64f> subtractAdd(Vec<Kpl64f> a, Vec<Kpl64f> b) { return _mm_addsub_pd(a, b); }

/// a b = (ar br - ai bi, ai br + ar bi).
template <Vector V>
V complexProduct(V a, V b) {
  return subtractAdd(a * realParts(b), swapPairs(a) * imaginaryParts(b));
}

/// a conj(b) = (ar br + ai bi, ai br - ar bi).
template <Vector V>
V conjugateProduct(V a, V b) {
  return swapPairs(subtractAdd(swapPairs(a) * realParts(b), a * imaginaryParts(b)));
}

/// ar br - ai bi of 16-bit values, exactly. -ai need not fit 16 bits, but ~ai = -ai - 1 does, which leaves bi to add.
inline Vec<Kpl32s> realPartOfProduct(Vec<Kpl16s> a, Vec<Kpl16s> b) {
  return addWrapping(multiplyAddPairs(a ^ splat(Kpl16sc{0, -1}), b), widenedIm(b));
}

}  // namespace kpl
