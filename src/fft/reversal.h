// Permutations into bit-reversed order, for elements E of 4, 8 or 16 bytes.
#pragma once

#include "fft/butterfly.h"
#include "fft/plan.h"
#include "fft/traversal.h"

namespace kpl::fft {

/// The sixteen elements whose indices differ only in their top two and their bottom two bits: four rows, a quarter of
/// the vector apart. Bit reversal transposes a quad, with the rows taken in the order 0, 2, 1, 3, onto the quad whose
/// middle bits are the reverse. It does so in squares that are one vector wide.
template <class E>
struct Quad {
  static constexpr int kSide = kLanes<E>;
  static constexpr int kSquares = 4 / kSide;  // along each side

  E* corner;
  Count quarter;

  E* row(int down, int across, int i) const {
    return corner + reversed<4>(down * kSide + i) * quarter + across * kSide;
  }

  auto loadTransposed(int down, int across) const {
    return transpose(tabulate<kSide>([&](int i) { return load(row(down, across, i)); }));
  }
  void storeSquare(int down, int across, auto square) const {
    unrolled<kSide>([&](int i) { store(row(down, across, i), square[i]); });
  }

  static void forEachSquare(auto visit) {
    unrolled<kSquares * kSquares>([&](int i) { visit(i / kSquares, i % kSquares); });
  }
};

/// Calls visit(i, j) with the first element of every quad and that of its partner.
template <class E>
void forEachQuad(Count len, const Kpl32u* table, auto visit) {
  constexpr int kPerLine = 64 / (4 * sizeof(E));
  forEachSparingCache<kPerLine, kPerLine>(len / 16, [&](Count i) { visit(4 * i, Count{table[i] / 2}); });
}

template <class E>
void swapElements(E* data, Count i, Count j) {
  const E first = loadOne(data + i);
  storeOne(data + i, loadOne(data + j));
  storeOne(data + j, first);
}

/// Reverses len >= 8 elements in place, with the table of j5_owns_initTabBitRevNorm.
template <class E>
[[gnu::flatten]] void reverseQuadsInPlace(E* data, Count len, const Kpl32u* table) {
  if (len == 8) {
    swapElements(data, 1, 4);
    swapElements(data, 3, 6);
  }
  forEachQuad<E>(len, table, [&](Count i, Count j) {
    if (j < i) return;
    Quad<E> a{data + i, len / 4}, b{data + j, len / 4};
    Quad<E>::forEachSquare([&](int down, int across) {
      if (down > across && i == j) return;
      auto fromA = a.loadTransposed(down, across), fromB = b.loadTransposed(across, down);
      b.storeSquare(across, down, fromA);
      a.storeSquare(down, across, fromB);
    });
  });
}

/// The same between disjoint arrays.
template <class E>
[[gnu::flatten]] void reverseQuads(const E* pSrc, E* pDst, Count len, const Kpl32u* table) {
  if (len == 8) unrolled<8>([&](int i) { storeOne(pDst + i, loadOne(pSrc + reversed<8>(i))); });
  forEachQuad<E>(len, table, [&](Count i, Count j) {
    Quad<const E> from{pSrc + j, len / 4};
    Quad<E> to{pDst + i, len / 4};
    Quad<E>::forEachSquare(
        [&](int down, int across) { to.storeSquare(down, across, from.loadTransposed(across, down)); });
  });
}

/// Reverses in place with a swap list. An entry 4k stands for the elements 2k and 2k + 1 of both halves of the array.
template <class E>
void reverseBySwapList(E* data, Count len, const Kpl32u* list) {
  if (len < 4) return;
  const Count half = len / 2;
  for (; list[0] != 0; list += 2) {
    const Count a = list[0] / 2, b = list[1] / 2;
    swapElements(data, a, b);
    swapElements(data, a + 1, half + b);
    swapElements(data, half + a, b + 1);
    swapElements(data, half + a + 1, half + b + 1);
  }
  do {  // the 0 behind the pairs is the first fixed point
    swapElements(data, *list / 2 + 1, half + *list / 2);
  } while (*++list != 0);
}

inline constexpr auto j5_owns_BitRev1_S = reverseQuadsInPlace<Kpl32f>;
inline constexpr auto j5_owns_BitRev1_C = reverseQuadsInPlace<Kpl32fc>;
inline constexpr auto j5_owns_BitRev1_D = reverseQuadsInPlace<Kpl64f>;
inline constexpr auto j5_owns_BitRev1_Z = reverseQuadsInPlace<Kpl64fc>;
inline constexpr auto j5_owns_BitRev2_S = reverseQuads<Kpl32f>;
inline constexpr auto j5_owns_BitRev2_C = reverseQuads<Kpl32fc>;
inline constexpr auto j5_owns_BitRev2_D = reverseQuads<Kpl64f>;
inline constexpr auto j5_owns_BitRev2_Z = reverseQuads<Kpl64fc>;
inline constexpr auto j5_owns_sBitRev1_Blk = reverseBySwapList<Kpl32f>;
inline constexpr auto j5_owns_cBitRev1_Blk = reverseBySwapList<Kpl32fc>;
inline constexpr auto j5_owns_dBitRev1_Blk = reverseBySwapList<Kpl64f>;
inline constexpr auto j5_owns_zBitRev1_Blk = reverseBySwapList<Kpl64fc>;

/// The one of four kernels that serves elements of type E.
template <class E>
constexpr auto byElement(auto single, auto singleComplex, auto twice, auto twiceComplex) {
  if constexpr (Complex<E>) {
    return byPrecision<E>(singleComplex, twiceComplex);
  } else {
    return byPrecision<E>(single, twice);
  }
}

/// Reverses between arrays that are the same or disjoint.
template <class E>
void reverseBits(const E* pSrc, E* pDst, Count len, const Kpl32u* table) {
  if (pSrc == pDst) {
    byElement<E>(j5_owns_BitRev1_S, j5_owns_BitRev1_C, j5_owns_BitRev1_D, j5_owns_BitRev1_Z)(pDst, len, table);
  } else {
    byElement<E>(j5_owns_BitRev2_S, j5_owns_BitRev2_C, j5_owns_BitRev2_D, j5_owns_BitRev2_Z)(pSrc, pDst, len, table);
  }
}

}  // namespace kpl::fft
