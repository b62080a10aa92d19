// The running median: comparison networks for masks of 3 and 5, a sorted window for wider ones.
#include "j5/filter/median.h"

#include <tuple>

#include "core/check.h"
#include "core/data_type.h"
#include "core/simd/transpose.h"
#include "filter/history.h"

namespace kpl {
namespace {

/// What a window holds for a sample of type T.
template <class T>
using Value = std::conditional_t<std::integral<T>, Kpl32s, T>;

/// One call's signal, behind its history.
template <class T>
struct Block {
  const T* pSrc;
  T* pDst;
  Count len;
  const T* pDlySrc;
  T* pDlyDst;

  Value<T> history(Count k) const { return loadOne(pDlySrc ? pDlySrc + k : pSrc); }
};

// ---- Networks. Their exact comparisons decide what a NaN does. Vector lanes let them select without branches.

template <Vector V>
V network(const std::array<V, 3>& s) {
  const V low = s[0] <= s[1] ? s[0] : s[1], high = s[0] <= s[1] ? s[1] : s[0];
  return high > s[2] ? (low >= s[2] ? low : s[2]) : high;
}

/// The least and the greatest of the first four cannot be the median.
template <Vector V>
V network(const std::array<V, 5>& w) {
  const V a = w[0] <= w[1] ? w[0] : w[1], b = w[0] <= w[1] ? w[1] : w[0];
  const V c = w[2] <= w[3] ? w[2] : w[3], d = w[2] <= w[3] ? w[3] : w[2];
  const V p = max(c, a), q = min(d, b);
  const V low = min(q, p), high = max(p, q);
  return high > w[4] ? (w[4] >= low ? w[4] : low) : high;
}

/// Filters the samples from `from` to `to` - 1 in the first lane, and in each of the other `lanes` as many that lie
/// `stride` further on. Each sample takes the slot of the oldest. Unrolled m times, the slots are registers.
template <int lanes, class T, class V, std::size_t m>
[[gnu::always_inline]] inline void runNetwork(Block<T> block, std::array<V, m>& slots, Count from, Count to,
                                              Count stride) {
  const auto step = [&](Count i, int slot) {
    slots[slot] = std::apply([](auto... x) { return V{x...}; },
                             tabulate<lanes>([&](int lane) { return loadOne(block.pSrc + lane * stride + i); }));
    const V medians = network(slots);
    unrolled<lanes>([&](int lane) { storeOne(block.pDst + lane * stride + i, medians[lane]); });
  };
  Count i = from;
  for (; i + Count{m} <= to; i += m) unrolled<m>([&](int k) { step(i + k, (k + m - 1) % m); });
  if constexpr (lanes == 1) {
    unrolled<m - 1>([&](int k) {
      if (i + k < to) step(i + k, (k + m - 1) % m);
    });
  }
}

/// Each lane filters a stretch of its own, and the last goes on alone with what is left. The stretches are multiples
/// of m long, so every sample meets the slots in the same order as in a single pass.
template <int m, class T>
void filterByNetwork(Block<T> block) {
  using V = Vec<Value<T>>;
  constexpr int n = kLanes<Value<T>>;
  const Count stretch = block.len / (n * m) * m;
  auto slots = tabulate<m>([&](int k) { return V{k < m - 1 ? block.history(k) : 0}; });
  if (stretch > 0) {
    unrolled<n - 1>([&](int lane) {
      const T* const pBefore = block.pSrc + (lane + 1) * stretch - (m - 1);
      unrolled<m - 1>([&](int k) { slots[k][lane + 1] = loadOne(pBefore + k); });
    });
    runNetwork<n>(block, slots, 0, stretch, stretch);
    slots = tabulate<m>([&](int k) { return V{slots[k][n - 1]}; });
  }
  runNetwork<1>(block, slots, n * stretch, block.len, 0);

  if (!block.pDlyDst) return;
  const auto last = tabulate<m>([&](int k) { return slots[k][0]; });
  for (int k = 0; k < m - 1; ++k) storeOne(block.pDlyDst + k, last[(block.len + k) % m]);
}

// ---- The sorted window.

/// Ascending order, with the NaNs equal to each other at the top.
template <class V>
bool precedes(V a, V b) {
  return !(a >= b) && a == a;
}

/// Puts x into the hole at `hole`, after moving that down past all greater values.
template <class V>
void sinkInto(Unaligned<V>* sorted, Count hole, V x) {
  for (; hole > 0 && precedes<V>(x, sorted[hole - 1]); --hole) sorted[hole] = sorted[hole - 1].value;
  sorted[hole] = x;
}

/// Stable, so that zeros of either sign keep their order.
template <class V>
void insertionSort(V* pValues, Count len) {
  for (Count i = 1; i < len; ++i) sinkInto(unaligned(pValues), i, loadOne(pValues + i));
}

constexpr auto j5_ownkplsKpl32sSort = insertionSort<Kpl32s>;
constexpr auto j5_ownkplsKpl32fSort = insertionSort<Kpl32f>;
constexpr auto j5_ownkplsKpl64fSort = insertionSort<Kpl64f>;

template <class V>
void replaceInSorted(V* pSorted, Count m, V leaving, V entering) {
  const auto sorted = unaligned(pSorted);
  Count hole = 0;
  while (hole < m - 1 && precedes<V>(sorted[hole], leaving)) ++hole;
  if (precedes(entering, leaving)) return sinkInto(sorted, hole, entering);
  for (; hole < m - 1 && precedes<V>(sorted[hole + 1], entering); ++hole) sorted[hole] = sorted[hole + 1].value;
  sorted[hole] = entering;
}

/// The buffer holds the window twice: sorted, and as a ring in the order of arrival.
template <class T>
void filterBySortedWindow(auto sort, Block<T> block, Count m, Kpl8u* pBuffer) {
  using V = Value<T>;
  V* const pSorted = reinterpret_cast<V*>(pBuffer);
  const auto ring = unaligned(pSorted + m);
  const T first = loadOne(block.pSrc);
  for (Count k = 0; k < m; ++k) ring[k] = k < m - 1 ? block.history(k) : first;
  copyElements(pSorted + m, pSorted, m);
  if (block.pDlySrc) sort(pSorted, m);

  if (block.pDlyDst) {
    filter::advanceHistory(block.pDlySrc, block.pSrc, block.len, block.pDlyDst, m - 1);
    if (!block.pDlySrc) fillElements(first, block.pDlyDst, std::max<Count>(m - 1 - block.len, 0));
  }

  storeOne(block.pDst, loadOne(pSorted + m / 2));
  for (Count i = 1, oldest = 0; i < block.len; ++i, oldest = oldest + 1 < m ? oldest + 1 : 0) {
    const V entering = loadOne(block.pSrc + i);
    replaceInSorted<V>(pSorted, m, ring[oldest], entering);
    ring[oldest] = entering;
    storeOne(block.pDst + i, loadOne(pSorted + m / 2));
  }
}

// ---- The front ends.

constexpr Count kBytesPerPlace = 16;

constexpr int oddMask(int maskSize) { return maskSize % 2 ? maskSize : maskSize - 1; }
constexpr bool isMask(int maskSize) { return maskSize >= 1 && fitsInt(kBytesPerPlace * oddMask(maskSize)); }
constexpr KplStatus maskWarning(int maskSize) { return maskSize % 2 ? kplStatusOk : kplStatusEvenMaskSize; }

template <class T>
KplStatus filterMedian(auto sort, Block<T> block, int maskSize, Kpl8u* pBuffer) {
  if (const KplStatus error = check(block.pSrc, block.pDst, Length{block.len})) return error;
  if (!isMask(maskSize)) return kplStatusMaskSize;
  if (!pBuffer) return kplStatusNullPointer;

  const int m = oddMask(maskSize);
  if (m == 3) {
    filterByNetwork<3>(block);
  } else if (m == 5) {
    filterByNetwork<5>(block);
  } else if (m > 5) {
    filterBySortedWindow(sort, block, m, pBuffer);
  } else if (block.pSrc != block.pDst) {
    copyElements(block.pSrc, block.pDst, block.len);
  }
  return maskWarning(maskSize);
}

}  // namespace

KplStatus j5_kplsFilterMedianGetBufferSize(int maskSize, KplDataType dataType, int* pBufferSize) {
  if (!pBufferSize) return kplStatusNullPointer;
  if (!isMask(maskSize)) return kplStatusMaskSize;
  return withDataType<Kpl8u, Kpl16s, Kpl32s, Kpl32f, Kpl64f>(dataType, [=](auto) {
    storeOne(pBufferSize, kBytesPerPlace * oddMask(maskSize));
    return maskWarning(maskSize);
  });
}

KplStatus j5_kplsFilterMedian_8u(const Kpl8u* pSrc, Kpl8u* pDst, int len, int maskSize, const Kpl8u* pDlySrc,
                                 Kpl8u* pDlyDst, Kpl8u* pBuffer) {
  return filterMedian(j5_ownkplsKpl32sSort, Block<Kpl8u>{pSrc, pDst, len, pDlySrc, pDlyDst}, maskSize, pBuffer);
}
KplStatus j5_kplsFilterMedian_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, int maskSize, const Kpl16s* pDlySrc,
                                  Kpl16s* pDlyDst, Kpl8u* pBuffer) {
  return filterMedian(j5_ownkplsKpl32sSort, Block<Kpl16s>{pSrc, pDst, len, pDlySrc, pDlyDst}, maskSize, pBuffer);
}
KplStatus j5_kplsFilterMedian_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, int maskSize, const Kpl32s* pDlySrc,
                                  Kpl32s* pDlyDst, Kpl8u* pBuffer) {
  return filterMedian(j5_ownkplsKpl32sSort, Block<Kpl32s>{pSrc, pDst, len, pDlySrc, pDlyDst}, maskSize, pBuffer);
}
KplStatus j5_kplsFilterMedian_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, int maskSize, const Kpl32f* pDlySrc,
                                  Kpl32f* pDlyDst, Kpl8u* pBuffer) {
  return filterMedian(j5_ownkplsKpl32fSort, Block<Kpl32f>{pSrc, pDst, len, pDlySrc, pDlyDst}, maskSize, pBuffer);
}
KplStatus j5_kplsFilterMedian_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, int maskSize, const Kpl64f* pDlySrc,
                                  Kpl64f* pDlyDst, Kpl8u* pBuffer) {
  return filterMedian(j5_ownkplsKpl64fSort, Block<Kpl64f>{pSrc, pDst, len, pDlySrc, pDlyDst}, maskSize, pBuffer);
}

KplStatus j5_kplsFilterMedian_8u_I(Kpl8u* pSrcDst, int len, int maskSize, const Kpl8u* pDlySrc, Kpl8u* pDlyDst,
                                   Kpl8u* pBuffer) {
  return j5_kplsFilterMedian_8u(pSrcDst, pSrcDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
KplStatus j5_kplsFilterMedian_16s_I(Kpl16s* pSrcDst, int len, int maskSize, const Kpl16s* pDlySrc, Kpl16s* pDlyDst,
                                    Kpl8u* pBuffer) {
  return j5_kplsFilterMedian_16s(pSrcDst, pSrcDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
KplStatus j5_kplsFilterMedian_32s_I(Kpl32s* pSrcDst, int len, int maskSize, const Kpl32s* pDlySrc, Kpl32s* pDlyDst,
                                    Kpl8u* pBuffer) {
  return j5_kplsFilterMedian_32s(pSrcDst, pSrcDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
KplStatus j5_kplsFilterMedian_32f_I(Kpl32f* pSrcDst, int len, int maskSize, const Kpl32f* pDlySrc, Kpl32f* pDlyDst,
                                    Kpl8u* pBuffer) {
  return j5_kplsFilterMedian_32f(pSrcDst, pSrcDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}
KplStatus j5_kplsFilterMedian_64f_I(Kpl64f* pSrcDst, int len, int maskSize, const Kpl64f* pDlySrc, Kpl64f* pDlyDst,
                                    Kpl8u* pBuffer) {
  return j5_kplsFilterMedian_64f(pSrcDst, pSrcDst, len, maskSize, pDlySrc, pDlyDst, pBuffer);
}

}  // namespace kpl
