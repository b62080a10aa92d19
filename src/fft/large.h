// The blocked driver, for vectors that outgrow the cache. After the bit reversal a vector is a matrix whose rows are
// shorter transforms. The driver does those, and then joins them a block of columns at a time in the work buffer, so
// the whole vector passes through the cache only twice per level.
#pragma once

#include "core/copy.h"
#include "fft/columns.h"
#include "fft/normalise.h"
#include "fft/radix4.h"
#include "fft/reversal.h"
#include "fft/spec.h"

namespace kpl::fft {

/// Tile k has the elements whose middle bits are k: 64 runs of 64 neighbours. Bit reversal moves it to tile rev(k) and
/// permutes it within, which happens in the work buffer.
template <class E, class T = PartOf<E>>
void reverseTiles(const E* pSrc, E* pDst, Count len, const Kpl32u* partners, Block<T>* work) {
  using Unit = ComplexOf<T>;  // real elements move in pairs
  constexpr Count side = lengthOf(kTileOrder), tile = side * side, perUnit = kSizeOf<Unit> / kSizeOf<E>;
  constexpr auto permute =
      byElement<E>(j5_owns_sBitRev1_Blk, j5_owns_cBitRev1_Blk, j5_owns_dBitRev1_Blk, j5_owns_zBitRev1_Blk);
  const Count stride = len / side / perUnit;
  const Kpl32u* const swapList = partners + len / tile;

  const auto fetch = [&](Block<T>* buffer, Count start) {
    gather<T>(buffer, stride, side, side / perUnit, reinterpret_cast<const Unit*>(pSrc + start));
    permute(reinterpret_cast<E*>(buffer), tile, swapList);
  };
  const auto deliver = [&](Block<T>* buffer, Count start) {
    scatter<T>(buffer, stride, side, side / perUnit, kBlockedOutput, reinterpret_cast<Unit*>(pDst + start));
  };
  for (Count k = 0; k < len / tile; ++k) {
    const Count own = k * side, partner = partners[k];
    if (pSrc != pDst || own == partner) {
      fetch(work, partner);
      deliver(work, own);
    } else if (own < partner) {
      Block<T>* const second = work + tile / perUnit / kLanes<T>;
      fetch(work, own);
      fetch(second, partner);
      deliver(work, partner);
      deliver(second, own);
    }
  }
}

template <class E, class T>
void reverseLarge(const FFTSpec<T>& spec, const E* pSrc, E* pDst, int order, Block<T>* work) {
  const Count len = lengthOf(order);
  const bool tiled = order >= kMinTiledOrder<T>;
  if (pSrc != pDst && order >= kMinCopyOrder<T> && (Complex<E> || !tiled)) {
    const Count piece = std::min(len, (Count{8} << 20) / kSizeOf<E>);
    for (Count i = 0; i < len; i += piece) copyElements(pSrc + i, pDst + i, piece);
    pSrc = pDst;
  }
  if (tiled) {
    reverseTiles(pSrc, pDst, len, spec.bitRevTable, work);
  } else {
    reverseBits(pSrc, pDst, len, spec.bitRevTable);
  }
}

/// Transforms bit-reversed data in place: one interleaved array, which stays in blocks until the last step of the
/// outermost level, or two split ones. The innermost rows are scaled while they are in the cache.
template <Direction dir, int depth = 0, class T>
void transformLevel(const FFTSpec<T>& spec, int order, Block<T>* work, auto*... arrays) {
  const Level<T> level(order);
  for (Count start = 0; start < lengthOf(order); start += level.rowLength) {
    if (depth == 0 && level.nested()) {
      transformLevel<dir, 1>(spec, level.rowOrder, work, arrays + start...);
    } else {
      transformReversed<dir, T>(spec.twiddleTable, work, level.rowLength, kBlockedOutput, arrays + start...);
      normalise<dir>(spec, level.rowLength, arrays + start...);
    }
  }

  const Block<T>* twiddles = spec.levelTables[depth];
  const int output = depth == 0 ? kInterleavedOutput : kBlockedOutput;
  for (Count column = 0; column < level.rowLength; column += level.width) {
    gather<T>(work, level.rowLength, level.rows, level.width, arrays + column...);
    twiddles = transformColumns<dir>(level, work, twiddles);
    scatter<T>(work, level.rowLength, level.rows, level.width, output, arrays + column...);
  }
}

template <class T, Direction dir>
void interleavedLarge(const FFTSpec<T>& spec, const ComplexOf<T>* pSrc, ComplexOf<T>* pDst, int order, Block<T>* work) {
  reverseLarge(spec, pSrc, pDst, order, work);
  transformLevel<dir>(spec, order, work, pDst);
}

template <class T, Direction dir>
void splitLarge(const FFTSpec<T>& spec, const T* pSrcRe, const T* pSrcIm, T* pDstRe, T* pDstIm, int order,
                Block<T>* work) {
  reverseLarge(spec, pSrcRe, pDstRe, order, work);
  reverseLarge(spec, pSrcIm, pDstIm, order, work);
  transformLevel<dir>(spec, order, work, pDstRe, pDstIm);
}

inline constexpr auto j5_owns_cFftFwd_Large_32fc = interleavedLarge<Kpl32f, kForward>;
inline constexpr auto j5_owns_cFftInv_Large_32fc = interleavedLarge<Kpl32f, kInverse>;
inline constexpr auto j5_owns_cFftFwd_Large_64fc = interleavedLarge<Kpl64f, kForward>;
inline constexpr auto j5_owns_cFftInv_Large_64fc = interleavedLarge<Kpl64f, kInverse>;
inline constexpr auto j5_owns_crFftFwd_Large_32f = splitLarge<Kpl32f, kForward>;
inline constexpr auto j5_owns_crFftInv_Large_32f = splitLarge<Kpl32f, kInverse>;
inline constexpr auto j5_owns_crFftFwd_Large_64f = splitLarge<Kpl64f, kForward>;
inline constexpr auto j5_owns_crFftInv_Large_64f = splitLarge<Kpl64f, kInverse>;

}  // namespace kpl::fft
