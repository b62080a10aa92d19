// The roots of unity of a length, from which every other table is copied or derived, and the table of a direct sum.
#pragma once

#include "core/unaligned.h"
#include "dft/precision.h"
#include "math/scalar.h"

namespace kpl::dft {

/// The roots exp(-2 pi i k / len) for k = 0 ... len - 1. They live in the init buffer.
template <class T>
struct DFTBaseTable {
  const ComplexOf<T>* roots;
  Count len;

  /// exp(-2 pi i k / n) for a divisor n of the length.
  ComplexOf<T> root(Count k, Count n) const { return roots[k * (len / n)]; }
};

template <class T>
constexpr Count baseTableBytes(Count len) {
  return roundUp(len * kSizeOf<ComplexOf<T>>, 64);
}

/// Evaluates an eighth, a quarter or a half of the circle and mirrors it, so the table is symmetric to the last bit.
template <class T>
DFTBaseTable<T> buildBaseTable(Count len, void* pMemory) {
  auto* const w = static_cast<ComplexOf<T>*>(alignUp(pMemory));
  const double step = kTwoPi / len;
  const Count quarter = len / 4, half = len / 2;
  Count k = 0;
  for (const Count last = len % 4 == 0 ? len / 8 : len % 2 == 0 ? quarter : half; k <= last; ++k) {
    w[k] = {static_cast<T>(j5_kplsCosOne(k * step)), static_cast<T>(-j5_kplsSinOne(k * step))};
  }
  for (; k <= quarter; ++k) w[k] = {-w[quarter - k].im, -w[quarter - k].re};
  for (; k <= half; ++k) w[k] = {-w[half - k].re, w[half - k].im};
  for (; k < len; ++k) w[k] = {w[len - k].re, -w[len - k].im};
  return {w, len};
}

/// The n roots of order n, followed by 2n indices: entry i is the place of root i mod n, counted in parts.
template <class T>
struct DFTDirTable;

template <class T>
constexpr Count dirTableBytes(Count n) {
  return roundUp(n * (kSizeOf<ComplexOf<T>> + 2 * kSizeOf<Kpl32u>), 64);
}

template <class T>
void buildDirTable(int n, DFTBaseTable<T> base, DFTDirTable<T>* pTable) {
  auto* const pRoots = reinterpret_cast<ComplexOf<T>*>(pTable);
  auto* const pIndices = reinterpret_cast<Kpl32u*>(pRoots + n);
  for (int k = 0; k < n; ++k) {
    pRoots[k] = base.root(k, n);
    pIndices[k] = pIndices[n + k] = 2 * k;
  }
}

/// Visits the roots m, 2m, 3m, ... of a direct table. One load per step stands in for the reduction modulo n.
template <class T>
class RootWalk {
 public:
  RootWalk(const DFTDirTable<T>* pTable, Count n, Count m)
      : pParts_(reinterpret_cast<const T*>(pTable)),
        pAhead_(reinterpret_cast<const Kpl8u*>(pParts_ + 2 * n) + m * sizeof(Kpl32u)),
        place_(2 * m) {}

  /// The cosine and the negated sine.
  const T* next() {
    const T* const pRoot = pParts_ + place_;
    place_ = loadAs<Kpl32u>(pAhead_ + place_ * (sizeof(Kpl32u) / 2));
    return pRoot;
  }

 private:
  const T* pParts_;
  const Kpl8u* pAhead_;  ///< index m
  Count place_;
};

inline constexpr auto j5_ownsGetSizeTabDftBase_32f = baseTableBytes<Kpl32f>;
inline constexpr auto j5_ownsGetSizeTabDftBase_64f = baseTableBytes<Kpl64f>;
inline constexpr auto j5_ownsInitTabDftBase_32f = buildBaseTable<Kpl32f>;
inline constexpr auto j5_ownsInitTabDftBase_64f = buildBaseTable<Kpl64f>;
inline constexpr auto j5_ownsGetSizeTabDftDir_32f = dirTableBytes<Kpl32f>;
inline constexpr auto j5_ownsGetSizeTabDftDir_64f = dirTableBytes<Kpl64f>;
inline constexpr auto j5_ownsInitTabDftDir_32f = buildDirTable<Kpl32f>;
inline constexpr auto j5_ownsInitTabDftDir_64f = buildDirTable<Kpl64f>;

}  // namespace kpl::dft
