// Products of 32-bit integers are formed in double precision, so they are rounded to 53 bits before they are scaled.
#pragma once

#include "core/convert/rounding.h"
#include "core/scale.h"

namespace kpl::arith {

/// What is in range is an integer here, so the rounding mode plays no part.
inline Vec<Kpl32s> scaleToInt(Unscaled, Pair<Vec<Kpl64f>> x) { return truncateToInt(limitTo<Kpl32s>(x)); }

inline Vec<Kpl32s> scaleToInt(Times<Kpl64f> scale, Pair<Vec<Kpl64f>> x) { return roundLimited<Kpl32s>(each(scale, x)); }

/// Lets a kernel that multiplies by a power of two serve the shifts in both directions, and has it round to nearest.
template <auto kernel>
inline constexpr auto toNearest = []<class Shift>(auto pSrc1, auto pSrc2, auto pDst, Count len, Shift shift) {
  const Times<Kpl64f> factor{powerOfTwo<Kpl64f>(Shift::kRounds ? -shift.bits : shift.bits)};
  withRounding(mxcsr::kNearest, [=] { kernel(pSrc1, pSrc2, pDst, len, factor); });
};

}  // namespace kpl::arith
