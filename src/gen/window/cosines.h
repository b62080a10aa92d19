// The cosines from which the Hann, Hamming and Blackman windows are built, at multiples of theta = 2 pi / (len - 1).
#pragma once

#include "gen/recurrence.h"
#include "gen/window/frame.h"
#include "math/scalar.h"

namespace kpl::gen {

inline double windowAngle(Count len) { return kTwoPi / (len - 1); }

/// One value of a vector function.
inline double valueOf(auto function, double x) {
  function(&x, &x, 1);
  return x;
}

/// b cos(n theta) from n = 0 on, given c = cos theta. V is a number, or a vector that holds it in both lanes.
template <class V>
Recurrence<V> scaledCosines(double b, double c) {
  const auto inAllLanes = [](double x) { return x - V{}; };
  return {inAllLanes(b), inAllLanes(b * (c + c) - b * c), inAllLanes(c + c)};
}

/// The cosines and sines of the angles by which the elements lie off the middle: theta, 2 theta, ... for an odd length,
/// theta / 2, 3 theta / 2, ... for an even one. A vector of them is rotated onwards in single precision.
template <class T>
class Rotation {
 public:
  struct Angles {
    Vec<Kpl32f> cos, sin;
  };

  /// From the cosine and the sine of theta.
  Rotation(Count len, double c, double s) {
    const Angle one = {c, s}, two = doubled(one), four = doubled(two);
    if (len % 2) {
      start(one, two, sum(one, two), four);
    } else {
      const Angle half = {j5_kplsSqrtOne((1 + c) * 0.5), j5_kplsSqrtOne(0.5 * (1 - c))};
      start(half, sum(half, one), sum(half, two), sum({half.cos, -half.sin}, four));
    }
    const Angle step = Complex<T> ? two : four;
    step_ = {splat<Kpl32f>(step.cos), splat<Kpl32f>(step.sin)};
  }

  Angles next() { return std::exchange(angles_, sum(angles_, step_)); }

 private:
  struct Angle {
    double cos, sin;
  };

  static Angle doubled(Angle a) { return {(a.cos + a.cos) * a.cos - 1, (a.sin + a.sin) * a.cos}; }

  template <class A>
  static A sum(std::type_identity_t<A> a, A b) {
    return {a.cos * b.cos - a.sin * b.sin, a.sin * b.cos + a.cos * b.sin};
  }

  void start(auto... angles) {
    angles_ = {Vec<Kpl32f>{static_cast<Kpl32f>(angles.cos)...}, Vec<Kpl32f>{static_cast<Kpl32f>(angles.sin)...}};
    if (Complex<T>) angles_ = {interleaveLow(angles_.cos, angles_.cos), interleaveLow(angles_.sin, angles_.sin)};
  }

  Angles angles_, step_;
};

}  // namespace kpl::gen
