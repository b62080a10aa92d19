// How a sine or cosine kernel is put together: a main path for moderate angles, as a rule a second vector path for the
// larger ones, and a scalar routine for what is left.
#pragma once

#include "math/kernel/frame.h"
#include "math/trig/grid.h"

namespace kpl::math {

/// Marks, with all their bits, the lanes that are above the limit or NaN.
inline Floats beyond(Floats a, float limit) { return _mm_cmpnle_ps(a, splat(limit)); }
inline Doubles beyond(Doubles a, double limit) { return _mm_cmpnle_pd(a, splat(limit)); }

/// The result for an infinity or a NaN.
template <class T>
int ofNonFinite(T x, T* y) {
  *y = isNan(x) ? x * x : invalidResult<T>();
  return isNan(x) ? kplStatusOk : kplStatusDomain;
}

template <class T>
int ofNonFinite(T x, T* ySin, T* yCos) {
  ofNonFinite(x, ySin);
  return ofNonFinite(x, yCos);
}

// The paths through a grid. A Grid has the element type Real, the number kPoints, a function reduce(a) that places
// angles up to kLimit on it, and a function sine(angle, summation).

template <class Grid, class T = typename Grid::Real>
Lanes<T> sinOnGrid(Vec<T> x) {
  return {flipSign(Grid::sine(Grid::reduce(abs(x)), Summation::kAlone), signBit(x)), beyond(abs(x), Grid::kLimit)};
}

template <class Grid, class T = typename Grid::Real>
Lanes<T> cosOnGrid(Vec<T> x) {
  const auto angle = Grid::reduce(abs(x)).advanced(Grid::kPoints / 4);
  return {Grid::sine(angle, Summation::kAlone), beyond(abs(x), Grid::kLimit)};
}

template <class Grid, class T = typename Grid::Real>
Lanes<T, 2> sinCosOnGrid(Vec<T> x) {
  const auto angle = Grid::reduce(abs(x));
  return {flipSign(Grid::sine(angle, Summation::kPaired), signBit(x)),
          Grid::sine(angle.advanced(Grid::kPoints / 4), Summation::kPaired), beyond(abs(x), Grid::kLimit)};
}

/// The lanes that the main path marks go to the scalar routine.
template <auto MainPath, auto RareCase>
struct OnePath {
  static constexpr int kBlockVectors = 4;
  static auto vector(Vector auto x) { return MainPath(x); }
  static constexpr auto rare = RareCase;
};

/// The lanes that the main path marks take the results of a second path, and only its marks go to the scalar routine.
template <class T, auto MainPath, auto LargePath, auto RareCase>
struct TwoPaths : OnePath<MainPath, RareCase> {
  using Results = decltype(MainPath(Vec<T>{}));

  static Results refine(Results main, Vec<T> x) {
    Results lanes = LargePath(x);
    for (size_t d = 0; d < std::size(lanes.value); ++d) {
      lanes.value[d] = select(main.special, lanes.value[d], main.value[d]);
    }
    return lanes;
  }
};

}  // namespace kpl::math
