// The sine of an angle given as a point t of a grid on the circle and a small offset r + e:
//
//   sin(t + r + e) = (sin t + r cos t) + cos t (sin r - r) + sin t (cos r - 1) + e (cos t - r sin t) + ...
//
// The first bracket is summed with its rounding errors and everything else is tiny beside it, so only the last addition
// rounds to any effect. A cosine is the sine a quarter of the grid further on.
#pragma once

#include <iterator>

#include "core/simd/transpose.h"
#include "math/double_double.h"
#include "math/polynomial.h"
#include "math/tables/sine_grid.h"

namespace kpl::math {

/// The step of sinTbl in three parts. Products of the first two with counts of up to 20 bits are exact.
inline constexpr double kPiOver32[] = {0x1.921fb544p-4, 0x1.0b4611a6p-38, 0x1.3198a2e037073p-73};

/// V is a vector or a scalar.
template <class V>
struct GridAngle {
  decltype(bits(V{})) point;  ///< Counts modulo the size of the grid; the bits above that are arbitrary.
  HeadTail<V> offset;         ///< r + e, in radians.

  GridAngle advanced(unsigned points) const { return {point + points, offset}; }
};

/// Each lane's row of a grid.
template <unsigned Points>
SineGridRow<Floats> rowAt(const SineGridRow<float> (&grid)[Points], Words point) {
  const Words j = point % Points;
  const auto row = [&](int lane) { return loadAligned(&grid[j[lane]].cosRest); };
  const auto [a, b, c, d] = transpose(tabulate<4>(row));
  return {a, b, c, d};
}

template <unsigned Points>
SineGridRow<Doubles> rowAt(const SineGridRow<double> (&grid)[Points], Longs point) {
  const double* first = &grid[point[0] % Points].cosRest;
  const double* second = &grid[point[1] % Points].cosRest;
  const auto [a, b] = interleave(loadAligned(first), loadAligned(second));
  const auto [c, d] = interleave(loadAligned(first + 2), loadAligned(second + 2));
  return {a, b, c, d};
}

/// The terms of the expansion. The order in which a kernel adds them decides the last bit of its results.
template <class V>
struct SineTerms {
  V lead;            ///< sin t + r cos t, in two rounded sums
  V error1, error2;  ///< The rounding errors of those sums.
  V ofSin;           ///< cos t (sin r - r)
  V ofCos;           ///< sin t (cos r - 1)
  V ofTails;         ///< What the tails of sin t and of the offset add.
};

/// The series, in r^2, are those of (sin r - r) / r^3 and of (cos r - 1) / r^2.
template <class V>
SineTerms<V> sineTerms(const SineGridRow<V>& row, HeadTail<V> offset, const auto& sinSeries, const auto& cosSeries) {
  const auto [r, e] = offset;
  const auto [partial, error1] = fastTwoSum(row.sinHead, r * row.cosPower);
  const auto [lead, error2] = fastTwoSum(partial, r * row.cosRest);
  const V cosine = row.cosPower + row.cosRest;
  const V slope = cosine - r * row.sinHead;
  const V square = r * r;
  return {.lead = lead,
          .error1 = error1,
          .error2 = error2,
          // Single precision takes cos(t + r) for cos t here, which is as good to the order that matters.
          .ofSin = (std::same_as<Lane<V>, float> ? slope : cosine) * (horner(square, sinSeries) * square * r),
          .ofCos = row.sinHead * (horner(square, cosSeries) * square),
          .ofTails = row.sinTail + e * slope};
}

/// Kernels with one result add the terms in one order, sine-cosine kernels in another.
enum class Summation { kAlone, kPaired };

}  // namespace kpl::math
