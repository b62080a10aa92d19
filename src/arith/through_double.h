// Products of 32-bit integers are formed in double precision, so they are rounded to 53 bits before they are scaled.
#pragma once

#include "core/fp_mode.h"
#include "core/scale.h"

namespace kpl::arith {

/// The lanes of a block of floating-point numbers, limited to the range of the integer type T. A NaN gives the top.
template <class T, class Block>
Block limitTo(Block block) {
  using Real = Lane<Block>;
  return each([](auto v) { return max(min(v, splat<Real>(kMax<T>)), splat<Real>(kMin<T>)); }, block);
}

/// The scale policy of floating-point values: a power of two.
struct Factor {
  Kpl64f value;
};

/// What is in range is an integer here, so the rounding mode plays no part.
inline Vec<Kpl32s> scaleToInt(Unscaled, Pair<Vec<Kpl64f>> x) { return truncateToInt(limitTo<Kpl32s>(x)); }

inline Vec<Kpl32s> scaleToInt(Factor factor, Pair<Vec<Kpl64f>> x) {
  return roundToInt(limitTo<Kpl32s>(Pair{x.low * factor.value, x.high * factor.value}));
}

/// Lets a kernel that takes a Factor serve the shifts in both directions, and has it round to nearest.
template <auto kernel>
inline constexpr auto toNearest = []<class Shift>(auto pSrc1, auto pSrc2, auto pDst, Count len, Shift shift) {
  const Factor factor{powerOfTwo<Kpl64f>(Shift::kRounds ? -shift.bits : shift.bits)};
  withRounding(mxcsr::kNearest, [=] { kernel(pSrc1, pSrc2, pDst, len, factor); });
};

}  // namespace kpl::arith
