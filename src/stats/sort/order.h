// The direction of a sort, as a comparison and as a radix key.
#pragma once

#include "core/types.h"

namespace kpl::sorting {

enum class Order { kAscending, kDescending };

/// Whether a belongs strictly behind b. For vectors, a mask.
template <Order order>
constexpr auto follows(auto a, auto b) {
  return order == Order::kAscending ? a > b : a < b;
}

/// From the bits of a T, an unsigned key that increases in the given order. Flipping the sign bit lifts the positive
/// values above the negative ones; a negative floating-point value also needs its magnitude turned round.
template <Order order, class T>
constexpr Unsigned<sizeof(T)> radixKey(Unsigned<sizeof(T)> bits) {
  using Bits = Signed<sizeof(T)>;
  Bits flip = std::is_signed_v<T> ? kMin<Bits> : 0;
  if constexpr (std::floating_point<T>) flip |= static_cast<Bits>(bits) >> (kBits<T> - 1);
  return bits ^ (order == Order::kAscending ? flip : ~flip);
}

}  // namespace kpl::sorting
