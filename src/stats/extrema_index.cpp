// Extremes with their positions. The extreme is found without indices; only the block that holds it is searched.
#include "core/simd/search.h"
#include "j5/stats/extrema.h"
#include "stats/order.h"

namespace kpl {
namespace {

using namespace stats;

// Finds an extreme together with the index of an element that holds it. firstExtreme scans block
// by block, remembers where the block that last improved the extreme starts, and searches from
// there; for integers and magnitudes that is the whole answer. For signed floating-point values,
// singleIndex and doubleIndex take its result and, if the extreme is zero, deal elements again to
// settle which zero is reported. withIndex and minMaxIndx check the arguments, run a kernel and
// store the results. The kernels read pSrc[0] unconditionally, so the length check has to come
// first.
template <class T>
struct Found {
  // Holds the key, so it is the magnitude when the search is by Magnitude.
  T value;
  // Counted from 0 at pSrc, not from the start of a block.
  Count index;
};

/// The first position whose key compares equal to `value`; `len` if there is none.
template <class Key, class T>
Count positionOf(T value, const T* pSrc, Count len) {
  // Equality ignores the sign of zero, so the first zero of either sign matches. A NaN matches
  // nothing, itself included, and callers must deal with it beforehand.
  return findFirst([value](auto x) { return Key{}(x) == value; }, pSrc, len);
}

// Compares bit patterns as unsigned integers, which tells the two zeros apart: looking for -0 in
// {+0, -0} gives 1, where positionOf gives 0.
template <std::floating_point T>
Count positionOfBits(T value, const T* pSrc, Count len) {
  using Bits = Unsigned<sizeof(T)>;
  return positionOf<Value>(std::bit_cast<Bits>(value), reinterpret_cast<const Bits*>(pSrc), len);
}

/// What a scan finds that starts at the first element and gives way only to one strictly beyond the extreme so far.
template <class Order, class Key, class T, auto blockExtreme = extremeFrom<Order, Key, T>,
          auto locate = positionOf<Key, T>>
Found<T> firstExtreme(const T* pSrc, Count len) {
  // This is 256 elements for Kpl32f and 128 for Kpl64f.
  constexpr Count kBlock = 64 * kLanes<T>;
  T extreme = Key{}(loadOne(pSrc));
  Count start = 0;
  for (Count i = 0; i < len; i += kBlock) {
    // The running extreme is passed in, so the candidate covers the earlier blocks too and differs
    // from it only if this block has something better.
    const T candidate = blockExtreme(extreme, pSrc + i, std::min(kBlock, len - i));
    // The comparison must be strict, or a tie would move the start to a later block. Say 600
    // Kpl32s values have their maximum 9 at 300 and 520: block 256 sets start to 256, block 512
    // only ties, and the search from 256 returns 44, giving index 300.
    if (Order::beyond(candidate, extreme)) {
      extreme = candidate;
      start = i;
    }
  }
  // A NaN would never be located, so index 0 is reported for it.
  const Count index = extreme != extreme ? 0 : start + locate(extreme, pSrc + start, len - start);
  // The value is read back from the element found, so that a zero has the sign of the element at
  // this index and not that of whichever zero the lanes kept.
  return {Key{}(loadOne(pSrc + index)), index};
}

// These constants equal the default template arguments of firstExtreme for Kpl16s; passing them by
// name selects the same functions.
constexpr auto j5_ownsMaxFind_16s_J5 = extremeFrom<Largest, Value, Kpl16s>;
constexpr auto j5_ownsMinFind_16s_J5 = extremeFrom<Smallest, Value, Kpl16s>;
constexpr auto j5_ownsIndx_16s_J5 = positionOf<Value, Kpl16s>;
constexpr auto j5_ownsIndx_32f_J5 = positionOfBits<Kpl32f>;
constexpr auto j5_ownqn_MaxIndx_32s = firstExtreme<Largest, Value, Kpl32s>;
constexpr auto j5_ownqn_MinIndx_32s = firstExtreme<Smallest, Value, Kpl32s>;

// ---- When the extreme is zero, its sign, and in a long vector its position, depend on the lanes that the zeros fall
// into. The following functions deal the elements once more to decide that. If subnormals count as zero, the lanes may
// yield a zero whose bits no element has; the first extreme element then stands.

template <class T>
bool holdsNan(const T* pSrc, Count len) {
  // Only a NaN differs from itself. The masks of all elements are ORed together and tested once at
  // the end.
  const auto step = [](Vec<T>& found, Vec<T> x) { found = bitOr(found, x != x); };
  return any(reduce(step, Vec<T>{}, len, pSrc));
}

/// In a short vector each of four lanes keeps its first zero, and combining the lanes prefers the later one.
template <class Order, class T>
T zeroOfShortVector(const T* pSrc, Count len) {
  // The new element is the first operand of keep and the running value the second. This order
  // settles ties between zeros, so it can't be swapped.
  auto dealer = dealerOf<kLanes<T>>([](auto& running, auto x) { running = Order::keep(x, running); }, len, pSrc);
  T extreme = loadOne(pSrc);
  dealer.scalars(extreme, unalignedLength(pSrc));
  Vec<T> a = splat(extreme), b = a;
  // Four lanes are wanted for both types: one vector of floats, or two vectors of doubles.
  if constexpr (kLanes<T> == 4) {
    dealer.rounds(a);
  } else {
    dealer.rounds(a, b);
    a = Order::keep(a, b);
  }
  extreme = extremeLane<Order>(a);
  dealer.scalars(extreme);
  return extreme;
}

/// Two vectors of lanes that give way on a tie. The elements that fill no whole turn go to the first lane.
template <class Order, class T>
T lastExtreme(T start, const T* pSrc, Count len) {
  auto dealer = dealerOf<kLanes<T>>(KeepExtreme<Order>{}, len, pSrc);
  Vec<T> a = splat(start), b = a;
  // A turn is 8 floats or 4 doubles. singleIndex passes counts that are multiples of 8, so for it
  // nothing is left for the first lane.
  dealer.rounds(a, b);
  T first = a[0];
  dealer.scalars(first);
  a[0] = first;
  return extremeLane<Order>(Order::keep(a, b));
}

constexpr auto j5_ownsMaxFind_32f_J5 = lastExtreme<Largest, Kpl32f>;
constexpr auto j5_ownsMinFind_32f_J5 = lastExtreme<Smallest, Kpl32f>;

/// The aligned body of a long vector counts in blocks of 2048, and the block with the first zero decides.
template <class Order, auto blockExtreme>
Found<Kpl32f> singleIndex(const Kpl32f* pSrc, Count len) {
  constexpr Count kBlock = 2048;
  const auto first = firstExtreme<Order, Value>(pSrc, len);
  // A nonzero extreme has no sign to settle, and a NaN leaves here too, since it is unequal to
  // zero. A zero at index 0 also stands as found.
  if (first.value != 0 || first.index == 0) return first;
  // Only the value is decided anew. The index stays that of the first zero, whose sign may be the
  // other one.
  if (len < 34) return {zeroOfShortVector<Order>(pSrc, len), first.index};

  const Count head = unalignedLength(pSrc);
  if (first.index < head) return first;
  // With a head of 3 and len 5000, 4997 elements follow the head, 5 of them beyond the last whole
  // eight, so bodyEnd is 4995.
  const Count bodyEnd = len - (len - head) % 8;
  if (first.index >= bodyEnd || holdsNan(pSrc, len)) return first;
  // Continuing that example with the first zero at 2500: (2500 - 3) % 2048 is 449, so start is
  // 2051 and count is 2048.
  const Count start = first.index - (first.index - head) % kBlock, count = std::min(kBlock, bodyEnd - start);
  // The starting value can't win: a zero at pSrc[0] would have given index 0 and returned above,
  // so pSrc[0] is less extreme than zero.
  const Kpl32f zero = blockExtreme(loadOne(pSrc), pSrc + start, count);
  const Count position = j5_ownsIndx_32f_J5(zero, pSrc + start, count);
  // The index may move past the first zero, to the first element in the block whose bits match the
  // chosen one.
  return position < count ? Found<Kpl32f>{zero, start + position} : first;
}

/// All of a long, aligned vector decides.
template <class Order>
Found<Kpl64f> doubleIndex(const Kpl64f* pSrc, Count len) {
  const auto first = firstExtreme<Order, Value>(pSrc, len);
  if (first.value != 0) return first;
  // As in singleIndex, the short form replaces the value and leaves the index alone.
  if (len < 32 || !isAligned(pSrc, 8)) return {zeroOfShortVector<Order>(pSrc, len), first.index};
  if (holdsNan(pSrc, len)) return first;

  const Count head = elementsToBoundary(pSrc);
  // The head is at most one double, pSrc[0], and that is the starting value, so it still takes
  // part.
  const Kpl64f zero = lastExtreme<Order>(loadOne(pSrc), pSrc + head, len - head);
  // The search covers the whole vector, so a matching zero in the head is found as well.
  const Count position = positionOfBits(zero, pSrc, len);
  return position < len ? Found<Kpl64f>{zero, position} : first;
}

constexpr auto j5_ownsMaxIndx_64f_J5 = doubleIndex<Largest>;
constexpr auto j5_ownsMinIndx_64f_J5 = doubleIndex<Smallest>;

template <class T>
KplStatus withIndex(auto valueForm, auto kernel, const T* pSrc, int len, T* pValue, int* pIndx) {
  // A null pIndx is allowed and means that only the value is wanted. The value form then does its
  // own argument checks, and its kernel may settle on another zero or NaN than the indexed one.
  if (pIndx == nullptr) return valueForm(pSrc, len, pValue);
  if (const KplStatus error = check(pSrc, pValue, Length{len})) return error;
  const auto [value, index] = kernel(pSrc, len);
  storeOne(pValue, value);
  // The index is below len, which is an int, so it fits.
  storeOne(pIndx, index);
  return kplStatusOk;
}

// Unlike withIndex, this needs both index pointers. The kernel gives only values; each position
// comes from a search of its own.
template <class T>
KplStatus minMaxIndx(auto kernel, const T* pSrc, int len, T* pMin, int* pMinIndx, T* pMax, int* pMaxIndx) {
  if (const KplStatus error = check(pSrc, pMin, pMinIndx, pMax, pMaxIndx, Length{len})) return error;
  // A NaN gets index 0 because positionOf would return len for it, which is past the end.
  const auto indexOf = [=](T value) { return value != value ? 0 : positionOf<Value>(value, pSrc, len); };
  const auto [smallest, largest] = kernel(pSrc, len);
  storeOne(pMinIndx, indexOf(smallest));
  storeOne(pMaxIndx, indexOf(largest));
  // The values are stored after both searches, so pMin or pMax pointing into pSrc can't disturb
  // them.
  storeOne(pMin, smallest);
  storeOne(pMax, largest);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsMaxIndx_16s(const Kpl16s* pSrc, int len, Kpl16s* pMax, int* pIndx) {
  return withIndex(j5_kplsMax_16s, firstExtreme<Largest, Value, Kpl16s, j5_ownsMaxFind_16s_J5, j5_ownsIndx_16s_J5>,
                   pSrc, len, pMax, pIndx);
}
KplStatus j5_kplsMaxIndx_32s(const Kpl32s* pSrc, int len, Kpl32s* pMax, int* pIndx) {
  return withIndex(j5_kplsMax_32s, j5_ownqn_MaxIndx_32s, pSrc, len, pMax, pIndx);
}
KplStatus j5_kplsMaxIndx_32f(const Kpl32f* pSrc, int len, Kpl32f* pMax, int* pIndx) {
  return withIndex(j5_kplsMax_32f, singleIndex<Largest, j5_ownsMaxFind_32f_J5>, pSrc, len, pMax, pIndx);
}
KplStatus j5_kplsMaxIndx_64f(const Kpl64f* pSrc, int len, Kpl64f* pMax, int* pIndx) {
  return withIndex(j5_kplsMax_64f, j5_ownsMaxIndx_64f_J5, pSrc, len, pMax, pIndx);
}

KplStatus j5_kplsMinIndx_16s(const Kpl16s* pSrc, int len, Kpl16s* pMin, int* pIndx) {
  return withIndex(j5_kplsMin_16s, firstExtreme<Smallest, Value, Kpl16s, j5_ownsMinFind_16s_J5, j5_ownsIndx_16s_J5>,
                   pSrc, len, pMin, pIndx);
}
KplStatus j5_kplsMinIndx_32s(const Kpl32s* pSrc, int len, Kpl32s* pMin, int* pIndx) {
  return withIndex(j5_kplsMin_32s, j5_ownqn_MinIndx_32s, pSrc, len, pMin, pIndx);
}
KplStatus j5_kplsMinIndx_32f(const Kpl32f* pSrc, int len, Kpl32f* pMin, int* pIndx) {
  return withIndex(j5_kplsMin_32f, singleIndex<Smallest, j5_ownsMinFind_32f_J5>, pSrc, len, pMin, pIndx);
}
KplStatus j5_kplsMinIndx_64f(const Kpl64f* pSrc, int len, Kpl64f* pMin, int* pIndx) {
  return withIndex(j5_kplsMin_64f, j5_ownsMinIndx_64f_J5, pSrc, len, pMin, pIndx);
}

KplStatus j5_kplsMaxAbsIndx_16s(const Kpl16s* pSrc, int len, Kpl16s* pMaxAbs, int* pIndx) {
  return withIndex(j5_kplsMaxAbs_16s, firstExtreme<Largest, Magnitude, Kpl16s>, pSrc, len, pMaxAbs, pIndx);
}
KplStatus j5_kplsMaxAbsIndx_32s(const Kpl32s* pSrc, int len, Kpl32s* pMaxAbs, int* pIndx) {
  return withIndex(j5_kplsMaxAbs_32s, firstExtreme<Largest, Magnitude, Kpl32s>, pSrc, len, pMaxAbs, pIndx);
}
// Magnitudes have no negative zero, so firstExtreme is enough and the second dealing of
// singleIndex isn't needed.
KplStatus j5_kplsMaxAbsIndx_32f(const Kpl32f* pSrc, int len, Kpl32f* pMaxAbs, int* pIndx) {
  return withIndex(j5_kplsMaxAbs_32f, firstExtreme<Largest, Magnitude, Kpl32f>, pSrc, len, pMaxAbs, pIndx);
}
KplStatus j5_kplsMaxAbsIndx_64f(const Kpl64f* pSrc, int len, Kpl64f* pMaxAbs, int* pIndx) {
  return withIndex(j5_kplsMaxAbs_64f, firstExtreme<Largest, Magnitude, Kpl64f>, pSrc, len, pMaxAbs, pIndx);
}

KplStatus j5_kplsMinAbsIndx_16s(const Kpl16s* pSrc, int len, Kpl16s* pMinAbs, int* pIndx) {
  return withIndex(j5_kplsMinAbs_16s, firstExtreme<Smallest, Magnitude, Kpl16s>, pSrc, len, pMinAbs, pIndx);
}
KplStatus j5_kplsMinAbsIndx_32s(const Kpl32s* pSrc, int len, Kpl32s* pMinAbs, int* pIndx) {
  return withIndex(j5_kplsMinAbs_32s, firstExtreme<Smallest, Magnitude, Kpl32s>, pSrc, len, pMinAbs, pIndx);
}
KplStatus j5_kplsMinAbsIndx_32f(const Kpl32f* pSrc, int len, Kpl32f* pMinAbs, int* pIndx) {
  return withIndex(j5_kplsMinAbs_32f, firstExtreme<Smallest, Magnitude, Kpl32f>, pSrc, len, pMinAbs, pIndx);
}
KplStatus j5_kplsMinAbsIndx_64f(const Kpl64f* pSrc, int len, Kpl64f* pMinAbs, int* pIndx) {
  return withIndex(j5_kplsMinAbs_64f, firstExtreme<Smallest, Magnitude, Kpl64f>, pSrc, len, pMinAbs, pIndx);
}

KplStatus j5_kplsMinMaxIndx_8u(const Kpl8u* pSrc, int len, Kpl8u* pMin, int* pMinIndx, Kpl8u* pMax, int* pMaxIndx) {
  return minMaxIndx(j5_MiniMax_8u_J5, pSrc, len, pMin, pMinIndx, pMax, pMaxIndx);
}
KplStatus j5_kplsMinMaxIndx_16u(const Kpl16u* pSrc, int len, Kpl16u* pMin, int* pMinIndx, Kpl16u* pMax, int* pMaxIndx) {
  return minMaxIndx(j5_MiniMax_16u_J5, pSrc, len, pMin, pMinIndx, pMax, pMaxIndx);
}
KplStatus j5_kplsMinMaxIndx_16s(const Kpl16s* pSrc, int len, Kpl16s* pMin, int* pMinIndx, Kpl16s* pMax, int* pMaxIndx) {
  return minMaxIndx(j5_MiniMax_16s_J5, pSrc, len, pMin, pMinIndx, pMax, pMaxIndx);
}
KplStatus j5_kplsMinMaxIndx_32u(const Kpl32u* pSrc, int len, Kpl32u* pMin, int* pMinIndx, Kpl32u* pMax, int* pMaxIndx) {
  return minMaxIndx(rangeOf<Kpl32u>, pSrc, len, pMin, pMinIndx, pMax, pMaxIndx);
}
KplStatus j5_kplsMinMaxIndx_32s(const Kpl32s* pSrc, int len, Kpl32s* pMin, int* pMinIndx, Kpl32s* pMax, int* pMaxIndx) {
  return minMaxIndx(j5_MiniMax_32s_J5, pSrc, len, pMin, pMinIndx, pMax, pMaxIndx);
}
// If the kernel returns a zero, the index is that of the first zero of either sign.
KplStatus j5_kplsMinMaxIndx_32f(const Kpl32f* pSrc, int len, Kpl32f* pMin, int* pMinIndx, Kpl32f* pMax, int* pMaxIndx) {
  return minMaxIndx(j5_MiniMax_32f_J5, pSrc, len, pMin, pMinIndx, pMax, pMaxIndx);
}
KplStatus j5_kplsMinMaxIndx_64f(const Kpl64f* pSrc, int len, Kpl64f* pMin, int* pMinIndx, Kpl64f* pMax, int* pMaxIndx) {
  return minMaxIndx(j5_MiniMax_64f_J5, pSrc, len, pMin, pMinIndx, pMax, pMaxIndx);
}

}  // namespace kpl
