// What the floating-point divisions of vectors share. Throughout, d is a divisor and x a dividend.
#pragma once

#include "arith/div/zero_divisors.h"
#include "core/simd/groups.h"
#include "math/lanes.h"

namespace kpl::div {

template <class T>
inline constexpr Vec<T> kNaNs = splat(std::numeric_limits<T>::quiet_NaN());

/// The correctly rounded x / d, except that the sign of a zero divisor plays no part.
template <Vector V>
V divideTruly(V d, V x, ZeroDivisors& zeros) {
  using T = Lane<V>;
  const auto zero = zeros.among(d);
  const V pole = select((x != 0) & (x == x), math::orSign(splat(kInfinity<T>), math::signBit(x)), kNaNs<T>);
  return select(zero, pole, x / select(zero, splat(T{1}), d));
}

/// Complex quotients, one in each lane, as x conj(d) over |d|^2.
template <Vector V>
struct ComplexFractions {
  V re, im, norm;

  ComplexFractions(Pair<V> d, Pair<V> x) {
    const V dRe = evenLanes(d), dIm = oddLanes(d), xRe = evenLanes(x), xIm = oddLanes(x);
    re = dRe * xRe + xIm * dIm;
    im = dRe * xIm - dIm * xRe;
    norm = dRe * dRe + dIm * dIm;
  }

  Pair<V> times(V inverseNorm) const { return interleave(re * inverseNorm, im * inverseNorm); }

  /// The quotients by way of invert(norm), with NaN in both parts of the lanes that are `undefined`.
  Pair<V> except(auto undefined, auto invert) const {
    const V inverseNorm = invert(select(undefined, splat(Lane<V>{2}), norm));
    const auto finish = [&](V part) { return select(undefined, kNaNs<Lane<V>>, part * inverseNorm); };
    return interleave(finish(re), finish(im));
  }
};

}  // namespace kpl::div
