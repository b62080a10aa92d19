// Sums and differences of blocks.
//
// An exact integer sum needs one bit more than its operands. The policies that do not round get the saturated sum. For
// the others, unsigned lanes are widened, and signed ones keep their width by holding the lowest bit apart.
#pragma once

#include "arith/front_end.h"
#include "arith/wide.h"

namespace kpl::arith {

inline constexpr ScaleLimits kSum8u{9, 7}, kDifference8u{8, 7};
inline constexpr ScaleLimits kSum16u{17, 15}, kDifference16u{16, 15};
inline constexpr ScaleLimits kSum16s{16, 15}, kDifference16s{16, 15};
inline constexpr ScaleLimits kSum32s{32, 30}, kDifference32s{32, 30};

using kpl::addSaturated;
using kpl::subSaturated;

inline Vec<Kpl32u> addSaturated(Vec<Kpl32u> a, Vec<Kpl32u> b) { return bitOr(a + b, b > ~a); }

/// A result has wrapped if it left the side of a although b pushed it further out.
inline Vec<Kpl32s> addSaturated(Vec<Kpl32s> a, Vec<Kpl32s> b) {
  const Vec<Kpl32s> sum = addWrapping(a, b);
  return select(((a ^ sum) & ~(a ^ b)) >> 31, Bound::onSideOf(a), sum);
}
inline Vec<Kpl32s> subSaturated(Vec<Kpl32s> a, Vec<Kpl32s> b) {
  const Vec<Kpl32s> difference = subWrapping(a, b);
  return select(((a ^ difference) & (a ^ b)) >> 31, Bound::onSideOf(a), difference);
}

/// The signed value 2 half + (odd & 1), which is one bit wider than its lanes.
template <Vector V>
struct Halved {
  V half, odd;

  /// a + b = (a ^ b) + 2 (a & b), and a - b = (a ^ b) - 2 (~a & b).
  static Halved sum(V a, V b) { return {((a ^ b) >> 1) + (a & b), a ^ b}; }
  static Halved difference(V a, V b) { return {((a ^ b) >> 1) - (~a & b), a ^ b}; }

  /// The largest difference would round up and out of the lane.
  V rounded(Halve) const { return half + bitClear(half & odd & 1, half == kMax<Lane<V>>); }

  /// For factors from 2 to the lane width. A rest of just the midpoint rounds up if the lowest bit lifts it above, or
  /// if the quotient is odd.
  V rounded(ShiftRight scale) const {
    const Lane<V> midpoint = 1 << (scale.bits - 2), mask = midpoint - 1 + midpoint;
    const V quotient = half >> (scale.bits - 1);
    return quotient - ((half & mask) > midpoint - ((odd | quotient) & 1));
  }
};

struct Add : Operation {
  static constexpr std::optional<int> kNeutral = 0;

  template <Vector V, class Scale>
  V operator()(V a, V b, Scale scale) const {
    if constexpr (std::floating_point<Lane<V>>) {
      return a + b;
    } else if constexpr (!Scale::kRounds) {
      return scale(addSaturated(a, b));
    } else if constexpr (std::is_signed_v<Lane<V>>) {
      return Halved<V>::sum(a, b).rounded(scale);
    } else {
      return scaleWide<Lane<V>, Headroom::kEnough>(scale, widen(a) + widen(b));
    }
  }

  template <Paired P>
  P operator()(P a, P b, auto scale) const {
    return {(*this)(a.low, b.low, scale), (*this)(a.high, b.high, scale)};
  }
};

/// The first operand minus the second. Unsigned differences stop at 0.
struct Subtract : Operation {
  static constexpr std::optional<int> kNeutral = 0;

  template <Vector V, class Scale>
  V operator()(V a, V b, Scale scale) const {
    if constexpr (std::floating_point<Lane<V>>) {
      return a - b;
    } else if constexpr (!Scale::kRounds) {
      return scale(subSaturated(a, b));
    } else if constexpr (std::is_signed_v<Lane<V>>) {
      return Halved<V>::difference(a, b).rounded(scale);
    } else if constexpr (sizeof(Lane<V>) == 1) {  // bytes have no shifts
      return scaleWide<Lane<V>, Headroom::kEnough>(scale, widen(subSaturated(a, b)));
    } else {
      return scale(subSaturated(a, b));
    }
  }
};

/// The second operand minus the first, as Sub and SubCRev have it.
struct SubtractFrom : Operation {
  auto operator()(auto a, auto b, auto scale) const { return Subtract{}(b, a, scale); }
};

}  // namespace kpl::arith
