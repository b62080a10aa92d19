// Extreme values. In floating point, the way the elements are dealt decides which NaN or which zero comes out.
#include "j5/stats/extrema.h"

#include "stats/order.h"

namespace kpl {
namespace {

using namespace stats;

// Finds the largest or smallest element or magnitude, or both ends of the range in one call. The
// floating-point kernels keep running extremes in one or more vectors, fold those into a single
// value and pass leftover elements through one at a time; an Order decides which of two values is
// kept, and a Key what is compared. The kernel templates load pSrc[0] as their starting value
// before they look at len, so at least one element must exist. The exported functions hand a
// kernel to reduceInto or minMax together with the pointers and the length.
template <class Order, class Key, std::integral T>
T integerExtreme(const T* pSrc, Count len) {
  // Starting from the first element's own key needs no sentinel value. That element is seen twice,
  // which changes nothing for integers.
  return extremeFrom<Order, Key>(Key{}(loadOne(pSrc)), pSrc, len);
}

// Aligned input runs through four vectors, 16 elements a turn, then one vector, then single
// elements. An address that is no multiple of 4 can't reach a boundary in whole elements, so such
// input uses one vector throughout.
template <class Order>
Kpl32f singleExtreme(const Kpl32f* pSrc, Count len) {
  auto dealer = dealerOf<4>(KeepExtreme<Order>{}, len, pSrc);
  Kpl32f extreme = loadOne(pSrc);
  Vec<Kpl32f> a = splat(extreme);
  if (isAligned(pSrc, 4)) {
    // The main loop starts on a 32-byte boundary. A vector that ends on the way there never leaves the first lane.
    const Count head = elementsToBoundary(pSrc);
    // With 28 bytes to go, 3 single elements and one vector of 4 reach the boundary; with 12
    // bytes, the 3 single elements do so alone.
    const bool oneMore = bytesToBoundary(pSrc, 32) >= 16;
    if (len < head + (oneMore ? 4 : 1)) {
      dealer.scalars(extreme);
      return extreme;
    }
    dealer.scalars(extreme, head);
    // Only lane 0 has taken in the head. The other lanes still hold pSrc[0], which is a valid
    // candidate.
    a[0] = extreme;
    if (oneMore) dealer.once(a);
    Vec<Kpl32f> b = a, c = a, d = a;
    dealer.rounds(a, b, c, d);
    // Pairing a with c and b with d is part of the result: regrouping could let another NaN or
    // zero through.
    a = Order::keep(Order::keep(a, c), Order::keep(b, d));
  }
  dealer.rounds(a);
  extreme = extremeLane<Order>(a);
  dealer.scalars(extreme);
  return extreme;
}

template <class Order>
Kpl64f doubleExtreme(const Kpl64f* pSrc, Count len) {
  // The first element can be left out because every lane starts with it. With len 1 and skipped 1
  // the dealer has nothing to deal, and pSrc[0] comes back from the lanes.
  const Count skipped = misalignment(pSrc) >= 8;
  auto dealer = dealerOf<2>(KeepExtreme<Order>{}, len - skipped, pSrc + skipped);
  Vec<Kpl64f> a = splat(loadOne(pSrc)), b = a, c = a, d = a;
  dealer.rounds(a, b, c, d);
  a = Order::keep(Order::keep(a, b), Order::keep(c, d));
  dealer.rounds(a);
  Kpl64f first = a[0];
  // An odd last element joins lane 0 before the two lanes are compared.
  dealer.scalars(first);
  return Order::keep(a[1], first);
}

/// Strictly in order, except that aligned single-precision data pass through four lanes, eight elements at a time.
template <class Order, std::floating_point T>
T magnitudeExtreme(const T* pSrc, Count len) {
  // The first element is the starting value, so dealing begins at the second.
  auto dealer = dealerOf<kLanes<T>>(KeepExtreme<Order, Magnitude>{}, len - 1, pSrc + 1);
  T extreme = Magnitude{}(loadOne(pSrc));
  // At least one full turn of eight must remain after the head: with a head of 3, that takes a len
  // of 12 or more.
  if (const Count head = unalignedLength(pSrc + 1); std::same_as<T, Kpl32f> && dealer.left() - 8 >= head) {
    dealer.scalars(extreme, head);
    Vec<T> lanes = splat(extreme);
    // Naming the same vector twice makes a turn eight elements long but keeps one set of lanes. Up
    // to seven elements are left for the single steps; a plain rounds(lanes) would take four of
    // those into the lanes.
    dealer.rounds(lanes, lanes);
    extreme = extremeLane<Order>(lanes);
  }
  dealer.scalars(extreme);
  return extreme;
}

/// The order matters only if there is a NaN, so the lanes try first.
template <class Order>
Kpl64f doubleMagnitudeExtreme(const Kpl64f* pSrc, Count len) {
  struct Lanes {
    Vec<Kpl64f> extreme, unordered;
  };
  const auto step = [](Lanes& lanes, Pair<Vec<Kpl64f>> x) {
    lanes.extreme = Order::keep(lanes.extreme, Order::keep(abs(x.low), abs(x.high)));
    // An unordered compare is true if either operand is NaN, so one compare tests four elements.
    // The OR keeps a hit until the end.
    lanes.unordered = bitOr(lanes.unordered, _mm_cmpunord_pd(x.low, x.high));
  };
  auto dealer = dealerOf<4>(step, len, pSrc);
  Lanes a{abs(splat(loadOne(pSrc))), {}}, b = a;
  dealer.rounds(a, b);
  // Nothing from the lanes is reused here; the whole vector is scanned again in order.
  if (any(bitOr(a.unordered, b.unordered))) return magnitudeExtreme<Order>(pSrc, len);

  Kpl64f extreme = extremeLane<Order>(Order::keep(a.extreme, b.extreme));
  // Up to seven elements remain. They are taken in order, so a NaN among them meets the same
  // running extreme as in a fully ordered scan. Below eight elements no turn runs, and this step
  // does all the work.
  dealerOf<1>(KeepExtreme<Order, Magnitude>{}, dealer.left(), pSrc + len - dealer.left()).scalars(extreme);
  return extreme;
}

// The magnitude of -32768 is 32768, which Kpl16s can't hold, so it is saturated to 32767.
Kpl16s j5_ownqn_MaxAbs_16s(const Kpl16s* pSrc, Count len) { return saturate<Kpl16s>(largestMagnitude(pSrc, len)); }

constexpr auto j5_ownqn_MinAbs_16s = integerExtreme<Smallest, Magnitude, Kpl16s>;
constexpr auto j5_ownkplsMax_16s = integerExtreme<Largest, Value, Kpl16s>;
constexpr auto j5_ownkplsMin_16s = integerExtreme<Smallest, Value, Kpl16s>;
constexpr auto j5_ownqn_Max_32s = integerExtreme<Largest, Value, Kpl32s>;
constexpr auto j5_ownkplsMax_32f = singleExtreme<Largest>;
constexpr auto j5_ownkplsMin_32f = singleExtreme<Smallest>;
constexpr auto j5_ownkplsMax_64f = doubleExtreme<Largest>;
constexpr auto j5_ownkplsMin_64f = doubleExtreme<Smallest>;

// The kernel must return the smallest value first and the largest second. Both have type T, so a
// swap would compile and exchange the results.
template <class T>
KplStatus minMax(auto kernel, const T* pSrc, int len, T* pMin, T* pMax) {
  if (const KplStatus error = check(pSrc, pMin, pMax, Length{len})) return error;
  const auto [smallest, largest] = kernel(pSrc, len);
  // Both results are known before the first store, so pMin and pMax may point into pSrc.
  storeOne(pMin, smallest);
  storeOne(pMax, largest);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsMax_16s(const Kpl16s* pSrc, int len, Kpl16s* pMax) {
  return reduceInto(pMax, j5_ownkplsMax_16s, pSrc, Length{len});
}
KplStatus j5_kplsMax_32s(const Kpl32s* pSrc, int len, Kpl32s* pMax) {
  return reduceInto(pMax, j5_ownqn_Max_32s, pSrc, Length{len});
}
KplStatus j5_kplsMax_32f(const Kpl32f* pSrc, int len, Kpl32f* pMax) {
  return reduceInto(pMax, j5_ownkplsMax_32f, pSrc, Length{len});
}
KplStatus j5_kplsMax_64f(const Kpl64f* pSrc, int len, Kpl64f* pMax) {
  return reduceInto(pMax, j5_ownkplsMax_64f, pSrc, Length{len});
}

KplStatus j5_kplsMin_16s(const Kpl16s* pSrc, int len, Kpl16s* pMin) {
  return reduceInto(pMin, j5_ownkplsMin_16s, pSrc, Length{len});
}
KplStatus j5_kplsMin_32s(const Kpl32s* pSrc, int len, Kpl32s* pMin) {
  return reduceInto(pMin, integerExtreme<Smallest, Value, Kpl32s>, pSrc, Length{len});
}
KplStatus j5_kplsMin_32f(const Kpl32f* pSrc, int len, Kpl32f* pMin) {
  return reduceInto(pMin, j5_ownkplsMin_32f, pSrc, Length{len});
}
KplStatus j5_kplsMin_64f(const Kpl64f* pSrc, int len, Kpl64f* pMin) {
  return reduceInto(pMin, j5_ownkplsMin_64f, pSrc, Length{len});
}

KplStatus j5_kplsMaxAbs_16s(const Kpl16s* pSrc, int len, Kpl16s* pMaxAbs) {
  return reduceInto(pMaxAbs, j5_ownqn_MaxAbs_16s, pSrc, Length{len});
}
KplStatus j5_kplsMaxAbs_32s(const Kpl32s* pSrc, int len, Kpl32s* pMaxAbs) {
  return reduceInto(pMaxAbs, integerExtreme<Largest, Magnitude, Kpl32s>, pSrc, Length{len});
}
KplStatus j5_kplsMaxAbs_32f(const Kpl32f* pSrc, int len, Kpl32f* pMaxAbs) {
  return reduceInto(pMaxAbs, magnitudeExtreme<Largest, Kpl32f>, pSrc, Length{len});
}
// Double precision tries lanes first and falls back to magnitudeExtreme, the kernel that single
// precision uses directly.
KplStatus j5_kplsMaxAbs_64f(const Kpl64f* pSrc, int len, Kpl64f* pMaxAbs) {
  return reduceInto(pMaxAbs, doubleMagnitudeExtreme<Largest>, pSrc, Length{len});
}

KplStatus j5_kplsMinAbs_16s(const Kpl16s* pSrc, int len, Kpl16s* pMinAbs) {
  return reduceInto(pMinAbs, j5_ownqn_MinAbs_16s, pSrc, Length{len});
}
KplStatus j5_kplsMinAbs_32s(const Kpl32s* pSrc, int len, Kpl32s* pMinAbs) {
  return reduceInto(pMinAbs, integerExtreme<Smallest, Magnitude, Kpl32s>, pSrc, Length{len});
}
KplStatus j5_kplsMinAbs_32f(const Kpl32f* pSrc, int len, Kpl32f* pMinAbs) {
  return reduceInto(pMinAbs, magnitudeExtreme<Smallest, Kpl32f>, pSrc, Length{len});
}
KplStatus j5_kplsMinAbs_64f(const Kpl64f* pSrc, int len, Kpl64f* pMinAbs) {
  return reduceInto(pMinAbs, doubleMagnitudeExtreme<Smallest>, pSrc, Length{len});
}

KplStatus j5_kplsMinMax_8u(const Kpl8u* pSrc, int len, Kpl8u* pMin, Kpl8u* pMax) {
  return minMax(j5_MiniMax_8u_J5, pSrc, len, pMin, pMax);
}
KplStatus j5_kplsMinMax_16u(const Kpl16u* pSrc, int len, Kpl16u* pMin, Kpl16u* pMax) {
  return minMax(j5_MiniMax_16u_J5, pSrc, len, pMin, pMax);
}
KplStatus j5_kplsMinMax_16s(const Kpl16s* pSrc, int len, Kpl16s* pMin, Kpl16s* pMax) {
  return minMax(j5_MiniMax_16s_J5, pSrc, len, pMin, pMax);
}
KplStatus j5_kplsMinMax_32u(const Kpl32u* pSrc, int len, Kpl32u* pMin, Kpl32u* pMax) {
  return minMax(rangeOf<Kpl32u>, pSrc, len, pMin, pMax);
}
KplStatus j5_kplsMinMax_32s(const Kpl32s* pSrc, int len, Kpl32s* pMin, Kpl32s* pMax) {
  return minMax(j5_MiniMax_32s_J5, pSrc, len, pMin, pMax);
}
KplStatus j5_kplsMinMax_32f(const Kpl32f* pSrc, int len, Kpl32f* pMin, Kpl32f* pMax) {
  return minMax(j5_MiniMax_32f_J5, pSrc, len, pMin, pMax);
}
KplStatus j5_kplsMinMax_64f(const Kpl64f* pSrc, int len, Kpl64f* pMin, Kpl64f* pMax) {
  return minMax(j5_MiniMax_64f_J5, pSrc, len, pMin, pMax);
}

}  // namespace kpl
