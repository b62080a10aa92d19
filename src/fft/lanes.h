// The two ways in which a transform holds complex values in registers. Both offer the same arithmetic, so a butterfly
// is written once for either.
//
// Locals of these types, and arrays of them, are not declared const in the kernels: g++ 12 keeps a const aggregate in
// memory, which costs a third of the speed.
#pragma once

#include <utility>

#include "core/simd/complex.h"
#include "core/simd/transpose.h"
#include "fft/direction.h"

namespace kpl::fft {

/// Real and imaginary parts apart, as two scalars or as two vectors. Products need no shuffles.
template <class Part>
struct Split {
  Part re, im;

  friend Split operator+(Split a, Split b) { return {a.re + b.re, a.im + b.im}; }
  friend Split operator-(Split a, Split b) { return {a.re - b.re, a.im - b.im}; }
  friend Split operator*(Split a, std::floating_point auto x) { return {a.re * x, a.im * x}; }
};

/// z as it was loaded, in registers. Otherwise the compiler folds the load into each product or sum that uses a part,
/// and the processor moves only two vectors a cycle from memory to its floating-point units.
template <class Part>
Split<Part> inRegisters(Split<Part> z) {
  return {opaque(z.re), opaque(z.im)};
}

/// Four single or two double values, real parts first. Work areas and twiddle tables are arrays of blocks.
template <class T>
using Block = Split<Vec<T>>;

/// Whole complex values in one vector, as they lie in an interleaved array: two single or one double.
template <class T>
struct Packed {
  static constexpr int kCount = kLanes<T> / 2;
  Vec<T> parts;

  friend Packed operator+(Packed a, Packed b) { return {a.parts + b.parts}; }
  friend Packed operator-(Packed a, Packed b) { return {a.parts - b.parts}; }
  friend Packed operator-(Packed a) { return {-a.parts}; }
  friend Packed operator*(Packed a, T x) { return {a.parts * x}; }
};

/// The first values of a and b in one vector, and their second values in another.
inline std::array<Packed<Kpl32f>, 2> regroup(Packed<Kpl32f> a, Packed<Kpl32f> b) {
  auto [first, second] = transpose(std::array{a.parts, b.parts});
  return {{{first}, {second}}};
}

/// -i z = (Im z, -Re z), exactly.
template <class T>
Packed<T> timesMinusI(Packed<T> z) {
  return {conjugates(swapPairs(z.parts))};
}

/// a + r b and a - r b, where the quarter turn r is -i forward and +i inverse.
template <Direction dir, class T>
std::pair<Packed<T>, Packed<T>> turnAndCombine(Packed<T> a, Packed<T> b) {
  Packed<T> turned = timesMinusI(b);
  return dir == kForward ? std::pair{a + turned, a - turned} : std::pair{a - turned, a + turned};
}

template <Direction dir, class Part>
std::pair<Split<Part>, Split<Part>> turnAndCombine(Split<Part> a, Split<Part> b) {
  Split<Part> minusI{a.re + b.im, a.im - b.re};
  Split<Part> plusI{a.re - b.im, a.im + b.re};
  return dir == kForward ? std::pair{minusI, plusI} : std::pair{plusI, minusI};
}

/// z w forward and z conj(w) inverse, so that one table of twiddle factors serves both directions.
template <Direction dir, class Part>
Split<Part> twiddle(Split<Part> z, Split<Part> w) {
  if constexpr (dir == kForward) {
    return {z.re * w.re - z.im * w.im, z.im * w.re + z.re * w.im};
  } else {
    return {z.re * w.re + z.im * w.im, z.im * w.re - z.re * w.im};
  }
}

}  // namespace kpl::fft
