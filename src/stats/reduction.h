// What the reductions share: their front end, the head before a 16-byte boundary, and the scaling of results.
#pragma once

#include "core/check.h"
#include "core/scale.h"
#include "core/simd/reduce.h"
#include "math/scalar.h"

namespace kpl::stats {

/// A whole front end: checks the arguments and stores what the kernel makes of them.
template <class Result>
[[gnu::always_inline]] inline KplStatus reduceInto(Result* pResult, auto kernel, auto... args) {
  if (const KplStatus error = check(pResult, args...)) [[unlikely]] {
    return error;
  }
  storeOne(pResult, kernel(args...));
  return kplStatusOk;
}

/// The root of what a kernel returns.
template <auto kernel, auto root = j5_kplsSqrtOne>
inline constexpr auto rootOf = [](auto... args) { return root(kernel(args...)); };

/// How many elements lie before the first one on a 16-byte boundary: all of them if none ever starts on one.
template <class T>
Count unalignedLength(const T* p) {
  return isAligned(p, sizeof(T)) ? elementsToBoundary(p) : kMax<Count>;
}

/// The first two lanes in double precision.
inline Vec<Kpl64f> widenLow(Vec<Kpl32f> v) { return widen(v).low; }
inline Vec<Kpl64f> widenLow(Vec<Kpl32s> v) { return toDouble(v).low; }
inline Vec<Kpl64f> widenLow(Vec<Kpl64f> v) { return v; }

/// The two halves of a vector added up, which leaves the sums of the even and of the odd lanes in the first two.
inline Vec<Kpl32f> addHalves(Vec<Kpl32f> v) { return v + shuffle<2, 3, 0, 1>(v); }

/// The first two lanes as a complex value.
template <Vector V>
ComplexOf<Lane<V>> toComplex(V v) {
  return {v[0], v[1]};
}

/// x * 2^-scaleFactor. Every result here has vanished or saturated long before the factor reaches the limit.
inline Kpl64f scaled(Kpl64f x, int scaleFactor) { return x * multiplierOf<Kpl64f>(scaleFactor, -128, 128); }

/// x * 2^-scaleFactor, saturated to T and rounded in the current mode.
template <class T>
T roundScaled(Kpl64f x, int scaleFactor) {
  return static_cast<T>(_mm_cvtsd_si32(splat(std::clamp<Kpl64f>(scaled(x, scaleFactor), kMin<T>, kMax<T>))));
}

/// x * 2^-scaleFactor for |x| <= 2^62, rounded half to even and saturated.
inline Kpl32s scaleExact(Kpl64s x, int scaleFactor) {
  if (scaleFactor > 0) return scaleTo<Kpl32s>(ShiftRight{std::min(scaleFactor, 63)}, x);
  return scaleTo<Kpl32s>(ShiftLeft{-std::max(scaleFactor, -31)}, x);
}

}  // namespace kpl::stats
