// How generators, which compute in floating point, write samples of every type.
#pragma once

#include <array>

#include "core/convert/rounding.h"

namespace kpl::gen {

/// The floating-point type that goes with T: double precision for 32-bit integers and for itself, otherwise single.
template <class T>
using RealFor = std::conditional_t<std::same_as<PartOf<T>, Kpl32f> || sizeof(PartOf<T>) < 4, Kpl32f, Kpl64f>;

/// For `roundTo` and the functions below, when no rounding mode has been set for them.
inline constexpr KplRoundMode kCallersRounding = kplRoundNearestEven;

/// The lanes of a vector or a Pair, to be indexed.
template <class Block>
auto lanesOf(Block block) {
  return std::bit_cast<std::array<Lane<Block>, sizeof(Block) / sizeof(Lane<Block>)>>(block);
}

/// Two values in the first lanes of a vector of T. Integers saturate, and a NaN becomes 0.
template <class T, KplRoundMode mode>
Vec<T> convertTwo(Vec<Kpl64f> y) {
  if constexpr (std::same_as<T, Kpl64f>) {
    return y;
  } else if constexpr (std::same_as<T, Kpl32f>) {
    return _mm_cvtpd_ps(y);
  } else if constexpr (sizeof(T) == 4) {
    return roundTo<T, mode>(Pair{y, y});
  } else {
    const auto wide = convertTwo<Signed<2 * sizeof(T)>, mode>(y);
    return narrow<T>(Pair{wide, wide});
  }
}

template <class T, KplRoundMode mode>
T convertOne(Kpl64f y) {
  return convertTwo<T, mode>(splat(y))[0];
}

template <KplRoundMode mode, class T>
void storeTwo(T* pDst, Vec<Kpl64f> y) {
  const Vec<T> converted = convertTwo<T, mode>(y);
  storeAs(pDst, loadAs<std::array<T, 2>>(&converted));
}

/// Writes `count` values, two from each call of `next`. An odd count drops the very last.
template <KplRoundMode mode, class T>
[[gnu::always_inline]] inline void generateByTwo(T* pDst, Count count, auto&& next) {
  for (Count i = 0; i + 1 < count; i += 2) storeTwo<mode>(pDst + i, next());
  if (count % 2) storeOne(pDst + count - 1, convertOne<T, mode>(next()[0]));
}

}  // namespace kpl::gen
