// Counting elements in a range and zero crossings, and finding the nearest entry of a table.
#include "j5/stats/search.h"

#include "stats/exact_sum.h"

namespace kpl {
namespace {

using namespace stats;

/// Counts in lanes of type T. A comparison gives -1 where it holds.
template <class T>
struct Tally {
  Vec<T> lanes;

  void count(Vector auto minusOnes) { lanes -= as<T>(minusOnes); }
  Kpl64s total() const {
    if constexpr (sizeof(T) == 2) {
      return addUp(addPairs(lanes));
    } else {
      return addUp(lanes);
    }
  }
};

int countInRange(const Kpl32s* pSrc, Count len, Kpl32s lower, Kpl32s upper) {
  const auto step = [=](auto& tally, Vec<Kpl32s> x) { tally.count((x > lower) & (x < upper)); };
  // Zeros in idle lanes might count, so the last elements are tested by themselves.
  const Count whole = len - len % kLanes<Kpl32s>;
  int count = exactSum<Tally<Kpl32s>>(step, whole, pSrc);
  for (Count i = whole; i < len; ++i) count += loadOne(pSrc + i) > lower && loadOne(pSrc + i) < upper;
  return count;
}

// ---- Zero crossings: each measure gives minus its count for pairs of neighbours.

constexpr auto productNegative = []<Vector V>(V a, V b) {
  if constexpr (VectorOf<V, Kpl16s>) {
    return as<Kpl16s>(productHigh(a, b)) >> 15;
  } else {
    return a * b < 0;
  }
};

constexpr auto signBitsDiffer = []<Vector V>(V a, V b) { return as<Signed<sizeof(Lane<V>)>>(bitXor(a, b)) < 0; };

/// |s(a) - s(b)| is the number of the two tests x < 0 and x <= 0 on which a and b disagree. A NaN fails both.
constexpr auto signSteps = [](auto a, auto b) { return ((a < 0) ^ (b < 0)) + ((a <= 0) ^ (b <= 0)); };

template <auto measure, class T>
Kpl64s countPairs(const T* pSrc, Count len) {
  const auto step = [](auto& tally, Vec<T> a, Vec<T> b) { tally.count(measure(a, b)); };
  return exactSum<Tally<Signed<sizeof(T)>>>(step, len - 1, pSrc, pSrc + 1);
}

constexpr auto j5_ownsSignChangeRate_32f_J5 = countPairs<productNegative, Kpl32f>;

template <class T>
KplStatus zeroCrossing(auto countNegativeProducts, const T* pSrc, Count len, Kpl32f* pValZC, KplZCType zcType) {
  if (const KplStatus error = check(pSrc, pValZC, Length{len})) return error;
  switch (zcType) {
    case kplZCProduct: storeOne(pValZC, countNegativeProducts(pSrc, len)); break;
    case kplZCSignBit: storeOne(pValZC, countPairs<signBitsDiffer>(pSrc, len)); break;
    // The division is in integers for 16-bit data.
    case kplZCSignStep: storeOne(pValZC, countPairs<signSteps>(pSrc, len) / T{2}); break;
    default: return kplStatusZCType;
  }
  return kplStatusOk;
}

// ---- The nearest entry of a table.

Count nearestIndex(Kpl16u value, const Unaligned<Kpl16u>* table, Count tableLen) {
  const Count last = tableLen - 1;
  if (value <= table[0]) return 0;
  if (value >= table[last]) return last;
  Count base = 0;
  for (Count n = last; n > 1;) {  // table[base] <= value < table[base + n]
    const Count half = n / 2, beyond = value >= table[base + half];
    base += half & -beyond;
    n = (n + beyond) / 2;
  }
  return base + (value - table[base] > table[base + 1] - value);
}

void j5_ownqn_FindNearestOne_16u(Kpl16u value, Kpl16u* pDstValue, int* pDstIndex, const Kpl16u* pTable,
                                 Count tableLen) {
  const Count index = nearestIndex(value, unaligned(pTable), tableLen);
  storeOne(pDstValue, loadOne(pTable + index));
  storeOne(pDstIndex, index);
}

void j5_ownqn_FindNearest_16u(const Kpl16u* pSrc, Kpl16u* pDstValue, int* pDstIndex, Count len, const Kpl16u* pTable,
                              Count tableLen) {
  for (Count i = 0; i < len; ++i) {
    j5_ownqn_FindNearestOne_16u(loadOne(pSrc + i), pDstValue + i, pDstIndex + i, pTable, tableLen);
  }
}

}  // namespace

KplStatus j5_kplsCountInRange_32s(const Kpl32s* pSrc, int len, int* pCount, Kpl32s lowerBound, Kpl32s upperBound) {
  return reduceInto(pCount, countInRange, pSrc, Length{len}, lowerBound, upperBound);
}

KplStatus j5_kplsZeroCrossing_16s32f(const Kpl16s* pSrc, Kpl32u len, Kpl32f* pValZC, KplZCType zcType) {
  return zeroCrossing(countPairs<productNegative, Kpl16s>, pSrc, len, pValZC, zcType);
}
KplStatus j5_kplsZeroCrossing_32f(const Kpl32f* pSrc, Kpl32u len, Kpl32f* pValZC, KplZCType zcType) {
  return zeroCrossing(j5_ownsSignChangeRate_32f_J5, pSrc, len, pValZC, zcType);
}

KplStatus j5_kplsFindNearest_16u(const Kpl16u* pSrc, Kpl16u* pDstValue, int* pDstIndex, int len, const Kpl16u* pTable,
                                 int tableLen) {
  return checked(j5_ownqn_FindNearest_16u, pSrc, pDstValue, pDstIndex, Length{len}, pTable, Length{tableLen});
}

KplStatus j5_kplsFindNearestOne_16u(Kpl16u value, Kpl16u* pDstValue, int* pDstIndex, const Kpl16u* pTable,
                                    int tableLen) {
  return checked(j5_ownqn_FindNearestOne_16u, value, pDstValue, pDstIndex, pTable, Length{tableLen});
}

}  // namespace kpl
