// The straight-line kernels by name. The tables of the FFT hold all of them, those of the DFT the ones of up to 16
// points. Names with `_scale` multiply the result by their last argument. One and two points are the same in both
// directions.
#pragma once

#include "fft/small/complex.h"
#include "fft/small/real.h"

namespace kpl::fft {

// Interleaved complex data: (pSrc, pDst[, scale]).
inline constexpr auto j5_owns_cFFT_1_32fc = smallInterleaved<Kpl32f, 1, kForward>;
// Giving the scale type in the template list adds a by-value factor to the pointer's signature.
// Without it the pack is empty, so plain and scaled kernels have different types and need separate
// tables.
inline constexpr auto j5_owns_cFFT_1_scale_32fc = smallInterleaved<Kpl32f, 1, kForward, Kpl32f>;
// One kernel serves both directions because the only root besides 1 is exp(-+pi i) = -1: the bins
// are x[0] + x[1] and x[0] - x[1].
inline constexpr auto j5_owns_cFFT_2_32fc = smallInterleaved<Kpl32f, 2, kForward>;
inline constexpr auto j5_owns_cFFT_2_scale_32fc = smallInterleaved<Kpl32f, 2, kForward, Kpl32f>;
// From 4 points on, the sign of the quarter turn matters: the input 0, 1, 0, 0 gives 1, -i, -1, i
// forward and 1, i, -1, -i inverse.
inline constexpr auto j5_owns_cFFTfwd_4_32fc = smallInterleaved<Kpl32f, 4, kForward>;
inline constexpr auto j5_owns_cFFTfwd_4_scale_32fc = smallInterleaved<Kpl32f, 4, kForward, Kpl32f>;
inline constexpr auto j5_owns_cFFTinv_4_32fc = smallInterleaved<Kpl32f, 4, kInverse>;
inline constexpr auto j5_owns_cFFTinv_4_scale_32fc = smallInterleaved<Kpl32f, 4, kInverse, Kpl32f>;
// From 8 points on, single precision carries two neighbouring values in a vector; the smaller
// sizes above load one value at a time into the low half.
inline constexpr auto j5_owns_cFFTfwd_8_32fc = smallInterleaved<Kpl32f, 8, kForward>;
inline constexpr auto j5_owns_cFFTfwd_8_scale_32fc = smallInterleaved<Kpl32f, 8, kForward, Kpl32f>;
inline constexpr auto j5_owns_cFFTinv_8_32fc = smallInterleaved<Kpl32f, 8, kInverse>;
inline constexpr auto j5_owns_cFFTinv_8_scale_32fc = smallInterleaved<Kpl32f, 8, kInverse, Kpl32f>;
inline constexpr auto j5_owns_cFFTfwd_16_32fc = smallInterleaved<Kpl32f, 16, kForward>;
// This kernel multiplies the operands of the last sums, while its neighbours of 8 and 32 points
// multiply finished bins. Scaling the output of the plain kernel can therefore differ from it in
// the last bit.
inline constexpr auto j5_owns_cFFTfwd_16_scale_32fc = smallInterleaved<Kpl32f, 16, kForward, Kpl32f>;
inline constexpr auto j5_owns_cFFTinv_16_32fc = smallInterleaved<Kpl32f, 16, kInverse>;
inline constexpr auto j5_owns_cFFTinv_16_scale_32fc = smallInterleaved<Kpl32f, 16, kInverse, Kpl32f>;
// A radix-4 step leaves two columns of eight vectors. Column h yields bins 4k + 2h and 4k + 2h +
// 1, so column 1 at k = 3 fills bins 14 and 15.
inline constexpr auto j5_owns_cFFTfwd_32_32fc = smallInterleaved<Kpl32f, 32, kForward>;
inline constexpr auto j5_owns_cFFTfwd_32_scale_32fc = smallInterleaved<Kpl32f, 32, kForward, Kpl32f>;
inline constexpr auto j5_owns_cFFTinv_32_32fc = smallInterleaved<Kpl32f, 32, kInverse>;
inline constexpr auto j5_owns_cFFTinv_32_scale_32fc = smallInterleaved<Kpl32f, 32, kInverse, Kpl32f>;

// A double-precision complex value fills a whole vector, so these kernels take other paths than
// the single ones from 8 points on. Their factor multiplies finished bins at every size, 16
// included.
inline constexpr auto j5_owns_cFFT_1_64fc = smallInterleaved<Kpl64f, 1, kForward>;
inline constexpr auto j5_owns_cFFT_1_scale_64fc = smallInterleaved<Kpl64f, 1, kForward, Kpl64f>;
inline constexpr auto j5_owns_cFFT_2_64fc = smallInterleaved<Kpl64f, 2, kForward>;
inline constexpr auto j5_owns_cFFT_2_scale_64fc = smallInterleaved<Kpl64f, 2, kForward, Kpl64f>;
inline constexpr auto j5_owns_cFFTfwd_4_64fc = smallInterleaved<Kpl64f, 4, kForward>;
inline constexpr auto j5_owns_cFFTfwd_4_scale_64fc = smallInterleaved<Kpl64f, 4, kForward, Kpl64f>;
inline constexpr auto j5_owns_cFFTinv_4_64fc = smallInterleaved<Kpl64f, 4, kInverse>;
inline constexpr auto j5_owns_cFFTinv_4_scale_64fc = smallInterleaved<Kpl64f, 4, kInverse, Kpl64f>;
inline constexpr auto j5_owns_cFFTfwd_8_64fc = smallInterleaved<Kpl64f, 8, kForward>;
inline constexpr auto j5_owns_cFFTfwd_8_scale_64fc = smallInterleaved<Kpl64f, 8, kForward, Kpl64f>;
inline constexpr auto j5_owns_cFFTinv_8_64fc = smallInterleaved<Kpl64f, 8, kInverse>;
inline constexpr auto j5_owns_cFFTinv_8_scale_64fc = smallInterleaved<Kpl64f, 8, kInverse, Kpl64f>;
// The even bins come from an 8-point transform of the sums x[n] + x[n + 8]. The odd bins are
// stored in mirrored pairs, 15 with 1, 9 with 7, 13 with 3 and 11 with 5; the real products before
// them are the same in both directions.
inline constexpr auto j5_owns_cFFTfwd_16_64fc = smallInterleaved<Kpl64f, 16, kForward>;
inline constexpr auto j5_owns_cFFTfwd_16_scale_64fc = smallInterleaved<Kpl64f, 16, kForward, Kpl64f>;
inline constexpr auto j5_owns_cFFTinv_16_64fc = smallInterleaved<Kpl64f, 16, kInverse>;
inline constexpr auto j5_owns_cFFTinv_16_scale_64fc = smallInterleaved<Kpl64f, 16, kInverse, Kpl64f>;
// The twiddle exponent is j k with j up to 7 and k up to 3. Exponent 0 needs no work, and exponent
// 8, reached at j = 4 and k = 2, is a quarter turn done without a product.
inline constexpr auto j5_owns_cFFTfwd_32_64fc = smallInterleaved<Kpl64f, 32, kForward>;
inline constexpr auto j5_owns_cFFTfwd_32_scale_64fc = smallInterleaved<Kpl64f, 32, kForward, Kpl64f>;
inline constexpr auto j5_owns_cFFTinv_32_64fc = smallInterleaved<Kpl64f, 32, kInverse>;
inline constexpr auto j5_owns_cFFTinv_32_scale_64fc = smallInterleaved<Kpl64f, 32, kInverse, Kpl64f>;

// Split complex data: (pSrcRe, pSrcIm, pDstRe, pDstIm[, scale]).
inline constexpr auto j5_owns_crFFT_1_32f = smallSplit<Kpl32f, 1>;
// Up to 4 points the split kernels pass the factor into the transform itself, whereas the
// interleaved ones scale finished bins.
inline constexpr auto j5_owns_crFFT_1_scale_32f = smallSplit<Kpl32f, 1, Kpl32f>;
inline constexpr auto j5_owns_crFFT_2_32f = smallSplit<Kpl32f, 2>;
inline constexpr auto j5_owns_crFFT_2_scale_32f = smallSplit<Kpl32f, 2, Kpl32f>;
inline constexpr auto j5_owns_crFFTfwd_4_32f = smallSplit<Kpl32f, 4>;
inline constexpr auto j5_owns_crFFTfwd_4_scale_32f = smallSplit<Kpl32f, 4, Kpl32f>;
// Exchanging the real and imaginary arrays at both ends turns the forward transform into the
// inverse. Callers still pass the real part first. For the input 0, 1, 0, 0 the forward kernel
// sees i at index 1, makes bin 1 equal to i(-i) = 1, and the exchange on output stores it as i.
inline constexpr auto j5_owns_crFFTinv_4_32f = smallSplitInverse<Kpl32f, 4>;
inline constexpr auto j5_owns_crFFTinv_4_scale_32f = smallSplitInverse<Kpl32f, 4, Kpl32f>;
inline constexpr auto j5_owns_crFFTfwd_8_32f = smallSplit<Kpl32f, 8>;
inline constexpr auto j5_owns_crFFTfwd_8_scale_32f = smallSplit<Kpl32f, 8, Kpl32f>;
inline constexpr auto j5_owns_crFFTinv_8_32f = smallSplitInverse<Kpl32f, 8>;
inline constexpr auto j5_owns_crFFTinv_8_scale_32f = smallSplitInverse<Kpl32f, 8, Kpl32f>;
// Here four radix-4 butterflies run at once, one to a lane, unlike in the interleaved kernel.
// After the transposition lane m of output block k is bin 4k + m, so lane 1 of block 2 is bin 9.
// The factor multiplies finished bins.
inline constexpr auto j5_owns_crFFTfwd_16_32f = smallSplit<Kpl32f, 16>;
inline constexpr auto j5_owns_crFFTfwd_16_scale_32f = smallSplit<Kpl32f, 16, Kpl32f>;
inline constexpr auto j5_owns_crFFTinv_16_32f = smallSplitInverse<Kpl32f, 16>;
inline constexpr auto j5_owns_crFFTinv_16_scale_32f = smallSplitInverse<Kpl32f, 16, Kpl32f>;
inline constexpr auto j5_owns_crFFTfwd_32_32f = smallSplit<Kpl32f, 32>;
inline constexpr auto j5_owns_crFFTfwd_32_scale_32f = smallSplit<Kpl32f, 32, Kpl32f>;
inline constexpr auto j5_owns_crFFTinv_32_32f = smallSplitInverse<Kpl32f, 32>;
inline constexpr auto j5_owns_crFFTinv_32_scale_32f = smallSplitInverse<Kpl32f, 32, Kpl32f>;

inline constexpr auto j5_owns_crFFT_1_64f = smallSplit<Kpl64f, 1>;
inline constexpr auto j5_owns_crFFT_1_scale_64f = smallSplit<Kpl64f, 1, Kpl64f>;
inline constexpr auto j5_owns_crFFT_2_64f = smallSplit<Kpl64f, 2>;
inline constexpr auto j5_owns_crFFT_2_scale_64f = smallSplit<Kpl64f, 2, Kpl64f>;
inline constexpr auto j5_owns_crFFTfwd_4_64f = smallSplit<Kpl64f, 4>;
inline constexpr auto j5_owns_crFFTfwd_4_scale_64f = smallSplit<Kpl64f, 4, Kpl64f>;
inline constexpr auto j5_owns_crFFTinv_4_64f = smallSplitInverse<Kpl64f, 4>;
inline constexpr auto j5_owns_crFFTinv_4_scale_64f = smallSplitInverse<Kpl64f, 4, Kpl64f>;
// With two lanes to a vector the block path is not taken: 8 points and more run the same forward
// code as the interleaved double kernels, through a different view of the data.
inline constexpr auto j5_owns_crFFTfwd_8_64f = smallSplit<Kpl64f, 8>;
inline constexpr auto j5_owns_crFFTfwd_8_scale_64f = smallSplit<Kpl64f, 8, Kpl64f>;
inline constexpr auto j5_owns_crFFTinv_8_64f = smallSplitInverse<Kpl64f, 8>;
inline constexpr auto j5_owns_crFFTinv_8_scale_64f = smallSplitInverse<Kpl64f, 8, Kpl64f>;
inline constexpr auto j5_owns_crFFTfwd_16_64f = smallSplit<Kpl64f, 16>;
inline constexpr auto j5_owns_crFFTfwd_16_scale_64f = smallSplit<Kpl64f, 16, Kpl64f>;
inline constexpr auto j5_owns_crFFTinv_16_64f = smallSplitInverse<Kpl64f, 16>;
inline constexpr auto j5_owns_crFFTinv_16_scale_64f = smallSplitInverse<Kpl64f, 16, Kpl64f>;
inline constexpr auto j5_owns_crFFTfwd_32_64f = smallSplit<Kpl64f, 32>;
inline constexpr auto j5_owns_crFFTfwd_32_scale_64f = smallSplit<Kpl64f, 32, Kpl64f>;
inline constexpr auto j5_owns_crFFTinv_32_64f = smallSplitInverse<Kpl64f, 32>;
inline constexpr auto j5_owns_crFFTinv_32_scale_64f = smallSplitInverse<Kpl64f, 32, Kpl64f>;

// Real data to and from the Perm layout: (pSrc, pDst[, scale]).
inline constexpr auto j5_owns_rFFT_1_32f = smallReal<Kpl32f, 1, kForward>;
inline constexpr auto j5_owns_rFFT_1_scale_32f = smallReal<Kpl32f, 1, kForward, Kpl32f>;
inline constexpr auto j5_owns_rFFT_2_32f = smallReal<Kpl32f, 2, kForward>;
inline constexpr auto j5_owns_rFFT_2_scale_32f = smallReal<Kpl32f, 2, kForward, Kpl32f>;
// For 1, 2, 3, 4 the sums 4 and 6 give X[0] = 10 and X[2] = -2, and the differences give X[1] = -2
// + 2i, so the output is 10, -2, -2, 2.
inline constexpr auto j5_owns_rFFTfwd_4_32f = smallReal<Kpl32f, 4, kForward>;
inline constexpr auto j5_owns_rFFTfwd_4_scale_32f = smallReal<Kpl32f, 4, kForward, Kpl32f>;
// There is no division by n: 10, -2, -2, 2 comes back as 4, 8, 12, 16, four times the original
// samples. A factor of 1/4 in the scaled kernel undoes this.
inline constexpr auto j5_owns_rFFTinv_4_32f = smallReal<Kpl32f, 4, kInverse>;
inline constexpr auto j5_owns_rFFTinv_4_scale_32f = smallReal<Kpl32f, 4, kInverse, Kpl32f>;
// The complex half computes bins 1 and 5. Bin 3 is stored as the conjugate of bin 5, which holds
// because the input is real.
inline constexpr auto j5_owns_rFFTfwd_8_32f = smallReal<Kpl32f, 8, kForward>;
inline constexpr auto j5_owns_rFFTfwd_8_scale_32f = smallReal<Kpl32f, 8, kForward, Kpl32f>;
// The even half reads positions 0, 1, 4, 5, which hold X[0], X[4] and X[2]. Bin 5 is not in the
// layout, so it is rebuilt as the conjugate of X[3] from positions 6 and 7.
inline constexpr auto j5_owns_rFFTinv_8_32f = smallReal<Kpl32f, 8, kInverse>;
inline constexpr auto j5_owns_rFFTinv_8_scale_32f = smallReal<Kpl32f, 8, kInverse, Kpl32f>;
inline constexpr auto j5_owns_rFFTfwd_16_32f = smallReal<Kpl32f, 16, kForward>;
inline constexpr auto j5_owns_rFFTfwd_16_scale_32f = smallReal<Kpl32f, 16, kForward, Kpl32f>;
inline constexpr auto j5_owns_rFFTinv_16_32f = smallReal<Kpl32f, 16, kInverse>;
inline constexpr auto j5_owns_rFFTinv_16_scale_32f = smallReal<Kpl32f, 16, kInverse, Kpl32f>;
inline constexpr auto j5_owns_rFFTfwd_32_32f = smallReal<Kpl32f, 32, kForward>;
// The 32 points recurse through real transforms of 16, 8, 4 and 2. The factor is applied to the
// first sums and differences and not passed down to the half-size transform, which would otherwise
// apply it twice.
inline constexpr auto j5_owns_rFFTfwd_32_scale_32f = smallReal<Kpl32f, 32, kForward, Kpl32f>;
inline constexpr auto j5_owns_rFFTinv_32_32f = smallReal<Kpl32f, 32, kInverse>;
// Unlike the forward kernel, the inverse passes the factor down to both halves, since each starts
// from unscaled spectrum values.
inline constexpr auto j5_owns_rFFTinv_32_scale_32f = smallReal<Kpl32f, 32, kInverse, Kpl32f>;

// The real kernels use the same scalar steps in both precisions, so a change to the shared
// templates affects this group and the single one alike.
inline constexpr auto j5_owns_rFFT_1_64f = smallReal<Kpl64f, 1, kForward>;
inline constexpr auto j5_owns_rFFT_1_scale_64f = smallReal<Kpl64f, 1, kForward, Kpl64f>;
inline constexpr auto j5_owns_rFFT_2_64f = smallReal<Kpl64f, 2, kForward>;
inline constexpr auto j5_owns_rFFT_2_scale_64f = smallReal<Kpl64f, 2, kForward, Kpl64f>;
inline constexpr auto j5_owns_rFFTfwd_4_64f = smallReal<Kpl64f, 4, kForward>;
inline constexpr auto j5_owns_rFFTfwd_4_scale_64f = smallReal<Kpl64f, 4, kForward, Kpl64f>;
inline constexpr auto j5_owns_rFFTinv_4_64f = smallReal<Kpl64f, 4, kInverse>;
inline constexpr auto j5_owns_rFFTinv_4_scale_64f = smallReal<Kpl64f, 4, kInverse, Kpl64f>;
inline constexpr auto j5_owns_rFFTfwd_8_64f = smallReal<Kpl64f, 8, kForward>;
inline constexpr auto j5_owns_rFFTfwd_8_scale_64f = smallReal<Kpl64f, 8, kForward, Kpl64f>;
inline constexpr auto j5_owns_rFFTinv_8_64f = smallReal<Kpl64f, 8, kInverse>;
inline constexpr auto j5_owns_rFFTinv_8_scale_64f = smallReal<Kpl64f, 8, kInverse, Kpl64f>;
inline constexpr auto j5_owns_rFFTfwd_16_64f = smallReal<Kpl64f, 16, kForward>;
inline constexpr auto j5_owns_rFFTfwd_16_scale_64f = smallReal<Kpl64f, 16, kForward, Kpl64f>;
inline constexpr auto j5_owns_rFFTinv_16_64f = smallReal<Kpl64f, 16, kInverse>;
inline constexpr auto j5_owns_rFFTinv_16_scale_64f = smallReal<Kpl64f, 16, kInverse, Kpl64f>;
// The result is gathered in a local array before the first store, so pDst may equal pSrc.
inline constexpr auto j5_owns_rFFTfwd_32_64f = smallReal<Kpl64f, 32, kForward>;
inline constexpr auto j5_owns_rFFTfwd_32_scale_64f = smallReal<Kpl64f, 32, kForward, Kpl64f>;
inline constexpr auto j5_owns_rFFTinv_32_64f = smallReal<Kpl64f, 32, kInverse>;
inline constexpr auto j5_owns_rFFTinv_32_scale_64f = smallReal<Kpl64f, 32, kInverse, Kpl64f>;

}  // namespace kpl::fft
