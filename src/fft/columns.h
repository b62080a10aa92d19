// The column work of the blocked driver: moving a strided block of rows through the work buffer, and the passes on it.
#pragma once

#include "fft/pass.h"
#include "fft/plan.h"

namespace kpl::fft {

// ---- Gather and scatter. The buffer holds `rows` runs of `cols` values without gaps; outside they lie `stride` apart.

/// Copies the values as they are.
template <class T>
void gatherRows(const ComplexOf<T>* pSrc, Block<T>* buffer, Count stride, Count rows, Count cols) {
  copyRows<T>(Blocked<const T>{parts(pSrc)}, stride, WorkArea<T>{buffer}, cols, rows, cols);
}

/// Turns the blocks into interleaved values if `output` is 1, and copies them as they are otherwise.
template <class T>
void scatterRows(ComplexOf<T>* pDst, Block<T>* buffer, Count stride, Count rows, Count cols, int output) {
  if (output == kInterleavedOutput) {
    copyRows<T>(WorkArea<T>{buffer}, cols, interleaved(pDst), stride, rows, cols);
  } else {
    copyRows<T>(WorkArea<T>{buffer}, cols, Blocked<T>{parts(pDst)}, stride, rows, cols);
  }
}

template <class T>
void gatherSplitRows(const T* pSrcRe, const T* pSrcIm, Block<T>* buffer, Count stride, Count rows, Count cols) {
  copyRows<T>(SplitArrays<const T>{pSrcRe, pSrcIm}, stride, WorkArea<T>{buffer}, cols, rows, cols);
}

template <class T>
void scatterSplitRows(T* pDstRe, T* pDstIm, Block<T>* buffer, Count stride, Count rows, Count cols) {
  copyRows<T>(WorkArea<T>{buffer}, cols, SplitArrays<T>{pDstRe, pDstIm}, stride, rows, cols);
}

inline constexpr auto j5_owns_cFft_BlkMerge_32fc = gatherRows<Kpl32f>;
inline constexpr auto j5_owns_cFft_BlkMerge_64fc = gatherRows<Kpl64f>;
inline constexpr auto j5_owns_cFft_BlkSplit_32fc = scatterRows<Kpl32f>;
inline constexpr auto j5_owns_cFft_BlkSplit_64fc = scatterRows<Kpl64f>;
inline constexpr auto j5_owns_crFft_BlkMerge_32f = gatherSplitRows<Kpl32f>;
inline constexpr auto j5_owns_crFft_BlkMerge_64f = gatherSplitRows<Kpl64f>;
inline constexpr auto j5_owns_crFft_BlkSplit_32f = scatterSplitRows<Kpl32f>;
inline constexpr auto j5_owns_crFft_BlkSplit_64f = scatterSplitRows<Kpl64f>;

template <class T>
void gather(Block<T>* buffer, Count stride, Count rows, Count cols, const ComplexOf<T>* pSrc) {
  byPrecision<T>(j5_owns_cFft_BlkMerge_32fc, j5_owns_cFft_BlkMerge_64fc)(pSrc, buffer, stride, rows, cols);
}
template <class T>
void gather(Block<T>* buffer, Count stride, Count rows, Count cols, const T* pRe, const T* pIm) {
  byPrecision<T>(j5_owns_crFft_BlkMerge_32f, j5_owns_crFft_BlkMerge_64f)(pRe, pIm, buffer, stride, rows, cols);
}

template <class T>
void scatter(Block<T>* buffer, Count stride, Count rows, Count cols, int output, ComplexOf<T>* pDst) {
  byPrecision<T>(j5_owns_cFft_BlkSplit_32fc, j5_owns_cFft_BlkSplit_64fc)(pDst, buffer, stride, rows, cols, output);
}
template <class T>
void scatter(Block<T>* buffer, Count stride, Count rows, Count cols, int /*output*/, T* pRe, T* pIm) {
  byPrecision<T>(j5_owns_crFft_BlkSplit_32f, j5_owns_crFft_BlkSplit_64f)(pRe, pIm, buffer, stride, rows, cols);
}

// ---- Passes.

/// A radix-4 pass over a single group, as two radix-2 stages with the factors u and v = u^2. Its table covers half the
/// span: from there on u has turned by a further eighth of a circle and v by a quarter.
template <Direction dir, class T>
[[gnu::flatten]] void closingPass(WorkArea<T> area, Count span, const Block<T>* twiddles) {
  const auto butterfly = [span](WorkArea<T> at, Block<T> u, Block<T> v) {
    auto [a, b] = dft2(at.loadBlock(0), twiddle<dir>(at.loadBlock(span), v));
    auto [c, d] = dft2(at.loadBlock(2 * span), twiddle<dir>(at.loadBlock(3 * span), v));
    auto [y0, y2] = dft2(a, twiddle<dir>(c, u));
    auto [y1, y3] = turnAndCombine<dir>(b, twiddle<dir>(d, u));
    at.storeBlock(0, y0);
    at.storeBlock(2 * span, y2);
    at.storeBlock(span, y1);
    at.storeBlock(3 * span, y3);
  };
  for (Count j = 0; j < span / 2; j += kLanes<T>, twiddles += 2) {
    Block<T> u = inRegisters(twiddles[0]), v = inRegisters(twiddles[1]);
    butterfly(area + j, u, v);
    butterfly(area + j + span / 2, rotate<kForward, 1, NearestRotation<T>>(u), {v.im, -v.re});
  }
}

template <class T, int radix, Direction dir>
void columnPass(Block<T>* buffer, Count span, Count groups, const Block<T>* twiddles) {
  if (radix == 4 && groups == 1) return closingPass<dir>(WorkArea<T>{buffer}, span, twiddles);
  pass<radix, dir, NearestRotation<T>>(WorkArea<T>{buffer}, span, groups, twiddles);
}

inline constexpr auto j5_owns_cFftFwd_Fact4_32fc = columnPass<Kpl32f, 4, kForward>;
inline constexpr auto j5_owns_cFftInv_Fact4_32fc = columnPass<Kpl32f, 4, kInverse>;
inline constexpr auto j5_owns_cFftFwd_Fact4_64fc = columnPass<Kpl64f, 4, kForward>;
inline constexpr auto j5_owns_cFftInv_Fact4_64fc = columnPass<Kpl64f, 4, kInverse>;
inline constexpr auto j5_owns_cFftFwd_Fact8_32fc = columnPass<Kpl32f, 8, kForward>;
inline constexpr auto j5_owns_cFftInv_Fact8_32fc = columnPass<Kpl32f, 8, kInverse>;
inline constexpr auto j5_owns_cFftFwd_Fact8_64fc = columnPass<Kpl64f, 8, kForward>;
inline constexpr auto j5_owns_cFftInv_Fact8_64fc = columnPass<Kpl64f, 8, kInverse>;

/// All passes over one block of columns. Returns the factors of the next block.
template <Direction dir, class T>
const Block<T>* transformColumns(const Level<T>& level, Block<T>* buffer, const Block<T>* twiddles) {
  constexpr auto radix4 = kernelFor<T, dir>(j5_owns_cFftFwd_Fact4_32fc, j5_owns_cFftInv_Fact4_32fc,
                                            j5_owns_cFftFwd_Fact4_64fc, j5_owns_cFftInv_Fact4_64fc);
  constexpr auto radix8 = kernelFor<T, dir>(j5_owns_cFftFwd_Fact8_32fc, j5_owns_cFftInv_Fact8_32fc,
                                            j5_owns_cFftFwd_Fact8_64fc, j5_owns_cFftInv_Fact8_64fc);
  for (int done = 0; done < level.columnOrder;) {
    const int bits = level.passBits(done);
    const Count span = level.width << done;
    done += bits;
    const Count groups = level.rows >> done;
    (bits == 2 ? radix4 : radix8)(buffer, span, groups, twiddles);
    twiddles += groups == 1 ? span / kLanes<T> : twiddleBlocks<T>(1 << bits, span);
  }
  return twiddles;
}

}  // namespace kpl::fft
