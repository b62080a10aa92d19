// The two directions in which an extreme is sought, and the extremes of integers, which several families need.
#pragma once

#include "stats/reduction.h"

namespace kpl::stats {

/// `keep(r, v)` is the running extreme r if it is strictly beyond v, and v otherwise: on a tie, and whichever of the
/// two is a NaN. Both functions serve numbers and vectors.
struct Largest {
  static auto beyond(auto a, auto b) { return a > b; }

  template <class X>
  static X keep(X r, X v) {
    if constexpr (VectorOf<X, Kpl16u>) {
      return subSaturated(r, v) + v;  // the instruction is for signed lanes only
    } else if constexpr (Vector<X>) {
      return max(r, v);
    } else {
      return r > v ? r : v;
    }
  }
};

struct Smallest {
  static auto beyond(auto a, auto b) { return a < b; }

  template <class X>
  static X keep(X r, X v) {
    if constexpr (VectorOf<X, Kpl16u>) {
      return v - subSaturated(v, r);
    } else if constexpr (Vector<X>) {
      return min(r, v);
    } else {
      return r < v ? r : v;
    }
  }
};

/// What of an element is compared: the element itself, or its magnitude.
struct Value {
  auto operator()(auto x) const { return x; }
};

struct Magnitude {
  auto operator()(Vector auto x) const { return abs(x); }
  auto operator()(auto x) const { return abs(splat(x))[0]; }
};

/// The step of a reduction to an extreme.
template <class Order, class Key = Value>
struct KeepExtreme {
  void operator()(auto& running, auto x) const { running = Order::keep(running, Key{}(x)); }
};

/// Lane 0 with lane 2 and lane 1 with lane 3, then the first result with the second.
template <class Order, Vector V>
Lane<V> extremeLane(V v) {
  return foldLanes(Order::template keep<V>, v);
}

/// The same with the roles exchanged: lane 2 with lane 0, and so on.
template <class Order, Vector V>
Lane<V> extremeLaneDownward(V v) {
  return foldLanes([](V low, V high) { return Order::keep(high, low); }, v);
}

/// The extreme of `start` and the keys of the elements. NaNs among the elements are passed over, so the outcome does
/// not depend on the order, but for the sign of a zero.
template <class Order, class Key, class T>
T extremeFrom(T start, const T* pSrc, Count len) {
  auto dealer = dealerOf<kLanes<T>>([](auto& running, auto x) { running = Order::keep(Key{}(x), running); }, len, pSrc);
  Vec<T> a = splat(start), b = a, c = a, d = a;
  dealer.rounds(a, b, c, d);
  a = Order::keep(Order::keep(a, b), Order::keep(c, d));
  dealer.rounds(a);
  T extreme = extremeLane<Order>(a);
  dealer.scalars(extreme);
  return extreme;
}

template <class X>
struct Range {
  X smallest, largest;
};

/// Both extremes in one pass: two vectors a turn into the lanes, and the other elements into the first lane.
template <class T>
Range<T> rangeOf(const T* pSrc, Count len) {
  const auto widenRange = [](auto& range, auto x) {
    range = {Smallest::keep(range.smallest, x), Largest::keep(range.largest, x)};
  };
  auto dealer = dealerOf<kLanes<T>>(widenRange, len, pSrc);
  Range<Vec<T>> lanes{splat(loadOne(pSrc)), splat(loadOne(pSrc))};
  if constexpr (std::integral<T>) {  // their order is free, so a second set of lanes can run beside the first
    auto others = lanes;
    dealer.rounds(lanes, others);
    lanes = {Smallest::keep(lanes.smallest, others.smallest), Largest::keep(lanes.largest, others.largest)};
  } else {
    dealer.rounds(lanes, lanes);
  }
  Range<T> first{lanes.smallest[0], lanes.largest[0]};
  dealer.scalars(first);
  lanes.smallest[0] = first.smallest;
  lanes.largest[0] = first.largest;
  return {extremeLaneDownward<Smallest>(lanes.smallest), extremeLaneDownward<Largest>(lanes.largest)};
}

/// The largest magnitude, which is 32768 for -32768.
inline Kpl32s largestMagnitude(const Kpl16s* pSrc, Count len) {
  const auto [smallest, largest] = rangeOf(pSrc, len);
  return std::max<Kpl32s>(-smallest, largest);
}

// The kernels that kplsMinMax and kplsMinMaxIndx share.
inline constexpr auto j5_MiniMax_8u_J5 = rangeOf<Kpl8u>;
inline constexpr auto j5_MiniMax_16u_J5 = rangeOf<Kpl16u>;
inline constexpr auto j5_MiniMax_16s_J5 = rangeOf<Kpl16s>;
inline constexpr auto j5_MiniMax_32s_J5 = rangeOf<Kpl32s>;
inline constexpr auto j5_MiniMax_32f_J5 = rangeOf<Kpl32f>;
inline constexpr auto j5_MiniMax_64f_J5 = rangeOf<Kpl64f>;

}  // namespace kpl::stats
