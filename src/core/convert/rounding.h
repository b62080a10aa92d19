// Floating-point lanes to saturated integers. `roundTo` takes any value; the shorter ways differ in what a NaN gives.
#pragma once

#include "core/fp_mode.h"
#include "core/simd/pair.h"

namespace kpl {

/// The lanes of a block, limited to the range of the integer type T. A NaN gives the top.
template <class T, class Block>
Block limitTo(Block block) {
  using Real = Lane<Block>;
  return each([](Vec<Real> v) { return clamp(v, splat<Real>(kMin<T>), splat<Real>(kMax<T>)); }, block);
}

/// A block within the range of 32-bit integers as one vector of T, rounded by the mode in force.
template <class T>
Vec<T> roundInRange(auto block) {
  if constexpr (sizeof(T) == 4) {
    return roundToInt(block);
  } else {
    return narrow<T>(roundToInt(block));
  }
}

/// The same for a block of any values. A NaN gives the top of the range.
template <class T>
Vec<T> roundLimited(auto block) {
  return roundInRange<T>(limitTo<T>(block));
}

/// The rounding control under which `roundTo` must run, unless it truncates. Half away from zero is the truncation of
/// |y| + 1/2, which is exact only if that sum is truncated too.
template <KplRoundMode mode>
inline constexpr Kpl32u kRoundingFor = mode == kplRoundNearestEven ? mxcsr::kNearest : mxcsr::kTowardZero;

/// Whether Real holds the top of the range of T exactly, so that a larger value can be limited to it.
template <class T, class Real>
inline constexpr bool kTopIsExact = std::numeric_limits<T>::digits <= std::numeric_limits<Real>::digits;

/// A block as one vector of T, with 0 for a NaN. A call would pass the block, up to eight vectors, in memory.
///
/// Without `kNanGivesZero` a NaN gives the lowest integer instead. So does every lane whose conversion raises the
/// invalid-operation flag, but for a value above the range where the top is not exact, which gives the highest.
template <class T, KplRoundMode mode, bool kNanGivesZero = true, class Block>
[[gnu::always_inline]] inline Vec<T> roundTo(Block block) {
  using Real = Lane<Block>;
  constexpr bool kTruncates = mode != kplRoundNearestEven;
  constexpr bool kLimitIsExact = kTopIsExact<T, Real>;

  // Out of range, the instructions give the lowest integer. That is right below the range; above, the value must be
  // limited first or, where Real cannot hold the limit, the result inverted afterwards. The limit comes first in the
  // minimum, which thus lets a NaN through.
  const auto prepare = [](Vec<Real> y) {
    if (kNanGivesZero) y = bitAnd(y, y == y);
    if (mode == kplRoundHalfAway) y += bitOr(splat(Real{0.5}), bitAnd(y, splat(-Real{0})));
    return kLimitIsExact ? min(splat(static_cast<Real>(kMax<T>)), y) : y;
  };
  const Block y = each(prepare, block);

  if constexpr (sizeof(T) == 8) {
    const auto convert = [](Vec<Real> v) -> T { return kTruncates ? _mm_cvttsd_si64(v) : _mm_cvtsd_si64(v); };
    return bitXor(Vec<T>{convert(y), convert(swapPairs(y))}, y >= 0x1p63);
  } else {
    const auto integers = kTruncates ? truncateToInt(y) : roundToInt(y);
    if constexpr (sizeof(T) < 4) {
      return narrow<T>(integers);
    } else if constexpr (kLimitIsExact) {
      return integers;
    } else {
      return bitXor(integers, y >= 0x1p31f);
    }
  }
}

}  // namespace kpl
