// Products of interleaved complex values. Every multiplication and addition is rounded by itself.
#pragma once

#include "core/simd/vec.h"

namespace kpl {

/// The real part, or the imaginary one, of each complex value in both of its lanes.
inline Vec<Kpl32f> realParts(Vec<Kpl32f> v) { return _mm_moveldup_ps(v); }
inline Vec<Kpl64f> realParts(Vec<Kpl64f> v) { return _mm_movedup_pd(v); }
inline Vec<Kpl32f> imaginaryParts(Vec<Kpl32f> v) { return _mm_movehdup_ps(v); }
inline Vec<Kpl64f> imaginaryParts(Vec<Kpl64f> v) { return _mm_unpackhi_pd(v, v); }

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

}  // namespace kpl
