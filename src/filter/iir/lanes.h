// The four tap types behind one set of operators, so that every formula of the filters is written once.
//
// For a tap type T, `Lanes<T>` is a vector of such values, `One<T>` a single value, and `Weight<T>` a vector of
// coefficients as the tables keep it. Every product and every sum is rounded by itself.
#pragma once

#include <array>

#include "core/simd/complex.h"

namespace kpl::iir {

template <class Real>
struct ComplexLanes {
  Vec<Real> v;

  friend ComplexLanes operator+(ComplexLanes a, ComplexLanes b) { return {a.v + b.v}; }
  friend ComplexLanes operator-(ComplexLanes a, ComplexLanes b) { return {a.v - b.v}; }
  friend ComplexLanes operator*(ComplexLanes a, ComplexLanes b) { return {complexProduct(a.v, b.v)}; }
  ComplexLanes operator-() const { return {-v}; }
};

/// Complex coefficients as (re, im) and as (im, re), so that a product needs no shuffle of them.
template <class Real>
struct TwoPair {
  Vec<Real> direct, swapped;

  ComplexLanes<Real> operator*(ComplexLanes<Real> u) const {
    return {subtractAdd(direct * realParts(u.v), swapped * imaginaryParts(u.v))};
  }
};

template <class T>
using Lanes = std::conditional_t<Complex<T>, ComplexLanes<PartOf<T>>, Vec<T>>;
template <class T>
using Weight = std::conditional_t<Complex<T>, TwoPair<PartOf<T>>, Vec<T>>;

/// A complex value fills a vector with copies of itself.
template <class T>
using One = std::conditional_t<Complex<T>, Lanes<T>, T>;
template <class T>
using OneWeight = std::conditional_t<Complex<T>, Weight<T>, T>;

auto vectorOf(Vector auto lanes) { return lanes; }
template <class Real>
Vec<Real> vectorOf(ComplexLanes<Real> lanes) {
  return lanes.v;
}

template <class T>
Lanes<T> lanesOf(Vec<T> v) {
  if constexpr (Complex<T>) {
    return {v};
  } else {
    return v;
  }
}

auto weightOf(auto real) { return real; }
template <class Real>
TwoPair<Real> weightOf(ComplexLanes<Real> c) {
  return {c.v, swapPairs(c.v)};
}

/// sum + c u, or sum - c u. Of a complex product, the terms with Re u join the sum first.
auto addProduct(auto sum, auto c, auto u) { return sum + c * u; }
template <bool subtract = false, class Real>
ComplexLanes<Real> addProduct(ComplexLanes<Real> sum, TwoPair<Real> c, ComplexLanes<Real> u) {
  const Vec<Real> first = c.direct * realParts(u.v), second = c.swapped * imaginaryParts(u.v);
  return {subtract ? subtractAdd(sum.v - first, -second) : subtractAdd(sum.v + first, second)};
}

// ---- Memory, at any address.

template <class T>
Lanes<T> loadLanes(const T* p) {
  return lanesOf<T>(load(p));
}
void storeLanes(void* p, auto lanes) { store(p, vectorOf(lanes)); }

/// A sample, widened exactly to the tap type.
template <class T, class Sample>
One<T> readAs(const Sample* p) {
  const Sample sample = loadOne(p);
  if constexpr (!Complex<T>) {
    return sample;
  } else if constexpr (std::same_as<Sample, Kpl64fc>) {
    return loadLanes(p);
  } else {
    return {splat(T{static_cast<PartOf<T>>(sample.re), static_cast<PartOf<T>>(sample.im)})};
  }
}

template <class T>
One<T> read(const T* p) {
  return readAs<T>(p);
}

/// The first coefficient of a table entry.
template <class T>
One<T> firstOf(const Weight<T>& weight) {
  return read(reinterpret_cast<const T*>(&weight));
}

template <class T>
void write(T* p, One<T> value) {
  if constexpr (!Complex<T>) {
    storeOne(p, value);
  } else if constexpr (kLanes<T> == 2) {
    storeLow(p, value.v);
  } else {
    store(p, value.v);
  }
}

// ---- Rearranging lanes.

/// One value in every lane.
template <class T>
Lanes<T> spread(One<T> value) {
  if constexpr (Complex<T>) {
    return value;
  } else {
    return splat(value);
  }
}

/// The value that fills a vector.
template <class T>
One<T> oneOf(Lanes<T> copies) {
  if constexpr (Complex<T>) {
    return copies;
  } else {
    return copies[0];
  }
}

/// The value at `index` in every lane.
template <class T, int index>
Lanes<T> spreadLane(Lanes<T> lanes) {
  if constexpr (kLanes<T> == 1) {
    return lanes;
  } else if constexpr (kLanes<T> == 2) {
    return lanesOf<T>(as<T>(shuffle<index, index>(as<Kpl64u>(vectorOf(lanes)))));
  } else {
    return as<T>(shuffle<index, index, index, index>(as<Kpl32u>(lanes)));
  }
}

/// Zeros in all lanes but the last.
template <class T>
Lanes<T> lastLaneOnly(Lanes<T> lanes) {
  constexpr Vec<Kpl32s> kMask = {-(kLanes<T> == 1), -(kLanes<T> == 1), -(kLanes<T> <= 2), -1};
  return lanesOf<T>(bitAnd(vectorOf(lanes), kMask));
}

/// Ones in the first `count` lanes.
template <class T>
Vec<Kpl32s> firstLanes(Count count) {
  return Vec<Kpl32s>{0, 1, 2, 3} < static_cast<int>(count * kSizeOf<T> / 4);
}

/// The lanes that follow the first, and then the first of `next`.
template <class T>
Lanes<T> shiftIn(Lanes<T> lanes, Lanes<T> next) {
  if constexpr (kLanes<T> == 1) {
    return next;
  } else if constexpr (kLanes<T> == 2) {
    return lanesOf<T>(as<T>(shuffle<1, 2>(as<Kpl64f>(vectorOf(lanes)), as<Kpl64f>(vectorOf(next)))));
  } else {
    return shuffle<1, 2, 3, 0>(as<T>(_mm_move_ss(lanes, next)));
  }
}

/// The real samples of `now`, delayed by two and by one. `before` holds those that came before.
inline std::array<Vec<Kpl32f>, 2> delayed(Vec<Kpl32f> before, Vec<Kpl32f> now) {
  const Vec<Kpl32f> byTwo = shuffle<2, 3, 4, 5>(before, now);
  return {byTwo, shuffle<1, 2, 5, 6>(byTwo, now)};
}
inline std::array<Vec<Kpl64f>, 2> delayed(Vec<Kpl64f> before, Vec<Kpl64f> now) {
  return {before, shuffle<1, 2>(before, now)};
}

}  // namespace kpl::iir
