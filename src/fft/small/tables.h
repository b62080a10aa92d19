// The straight-line kernels of precision T, by order.
#pragma once

#include "fft/direction.h"
#include "fft/small/kernels.h"

namespace kpl::fft {

// Lookup tables that lead from the order of a short transform to the kernel for its length. The
// order itself is the index: entry 0 is length 1 and entry 5 is length 32, so an order has to pass
// a test against kMaxSmallOrder before it gets here. byPrecision settles on one kernel of each
// pair from T. Each direction of the interleaved, split and real layouts has a plain and a scaling
// table, and a caller such as transformSplit hands both to runSmall.
template <class T>
inline constexpr std::array tbl_cFFTfwd_small = {
    byPrecision<T>(j5_owns_cFFT_1_32fc, j5_owns_cFFT_1_64fc),
    byPrecision<T>(j5_owns_cFFT_2_32fc, j5_owns_cFFT_2_64fc),
    byPrecision<T>(j5_owns_cFFTfwd_4_32fc, j5_owns_cFFTfwd_4_64fc),
    byPrecision<T>(j5_owns_cFFTfwd_8_32fc, j5_owns_cFFTfwd_8_64fc),
    byPrecision<T>(j5_owns_cFFTfwd_16_32fc, j5_owns_cFFTfwd_16_64fc),
    byPrecision<T>(j5_owns_cFFTfwd_32_32fc, j5_owns_cFFTfwd_32_64fc),
};
// Row n has to be the same transform as row n of the plain table with only the factor added,
// because one order indexes either.
template <class T>
inline constexpr std::array tbl_cFFTfwd_small_scale = {
    byPrecision<T>(j5_owns_cFFT_1_scale_32fc, j5_owns_cFFT_1_scale_64fc),
    byPrecision<T>(j5_owns_cFFT_2_scale_32fc, j5_owns_cFFT_2_scale_64fc),
    byPrecision<T>(j5_owns_cFFTfwd_4_scale_32fc, j5_owns_cFFTfwd_4_scale_64fc),
    byPrecision<T>(j5_owns_cFFTfwd_8_scale_32fc, j5_owns_cFFTfwd_8_scale_64fc),
    byPrecision<T>(j5_owns_cFFTfwd_16_scale_32fc, j5_owns_cFFTfwd_16_scale_64fc),
    byPrecision<T>(j5_owns_cFFTfwd_32_scale_32fc, j5_owns_cFFTfwd_32_scale_64fc),
};
// Lengths 1 and 2 share the forward kernels: their only roots of unity are 1 and -1, which
// conjugation leaves alone. From length 4 on the roots include i and -i, which trade places
// between the directions. A forward kernel in row 2 would swap elements 1 and 3 of the result.
template <class T>
inline constexpr std::array tbl_cFFTinv_small = {
    byPrecision<T>(j5_owns_cFFT_1_32fc, j5_owns_cFFT_1_64fc),
    byPrecision<T>(j5_owns_cFFT_2_32fc, j5_owns_cFFT_2_64fc),
    byPrecision<T>(j5_owns_cFFTinv_4_32fc, j5_owns_cFFTinv_4_64fc),
    byPrecision<T>(j5_owns_cFFTinv_8_32fc, j5_owns_cFFTinv_8_64fc),
    byPrecision<T>(j5_owns_cFFTinv_16_32fc, j5_owns_cFFTinv_16_64fc),
    byPrecision<T>(j5_owns_cFFTinv_32_32fc, j5_owns_cFFTinv_32_64fc),
};
// The record keeps fwdScaled and invScaled apart, so a scaling table is needed for both directions
// and not just for this one.
template <class T>
inline constexpr std::array tbl_cFFTinv_small_scale = {
    byPrecision<T>(j5_owns_cFFT_1_scale_32fc, j5_owns_cFFT_1_scale_64fc),
    byPrecision<T>(j5_owns_cFFT_2_scale_32fc, j5_owns_cFFT_2_scale_64fc),
    byPrecision<T>(j5_owns_cFFTinv_4_scale_32fc, j5_owns_cFFTinv_4_scale_64fc),
    byPrecision<T>(j5_owns_cFFTinv_8_scale_32fc, j5_owns_cFFTinv_8_scale_64fc),
    byPrecision<T>(j5_owns_cFFTinv_16_scale_32fc, j5_owns_cFFTinv_16_scale_64fc),
    byPrecision<T>(j5_owns_cFFTinv_32_scale_32fc, j5_owns_cFFTinv_32_scale_64fc),
};

// The array type is deduced from the rows, so all six kernels must have one signature. A kernel
// with other parameters fails to compile, but two rows in the wrong order do not: they would run
// the wrong length.
template <class T>
inline constexpr std::array tbl_crFFTfwd_small = {
    byPrecision<T>(j5_owns_crFFT_1_32f, j5_owns_crFFT_1_64f),
    byPrecision<T>(j5_owns_crFFT_2_32f, j5_owns_crFFT_2_64f),
    byPrecision<T>(j5_owns_crFFTfwd_4_32f, j5_owns_crFFTfwd_4_64f),
    byPrecision<T>(j5_owns_crFFTfwd_8_32f, j5_owns_crFFTfwd_8_64f),
    byPrecision<T>(j5_owns_crFFTfwd_16_32f, j5_owns_crFFTfwd_16_64f),
    byPrecision<T>(j5_owns_crFFTfwd_32_32f, j5_owns_crFFTfwd_32_64f),
};
// The factor must be applied within the small route, since transformSplit returns straight from
// runSmall and does not reach normalise.
template <class T>
inline constexpr std::array tbl_crFFTfwd_small_scale = {
    byPrecision<T>(j5_owns_crFFT_1_scale_32f, j5_owns_crFFT_1_scale_64f),
    byPrecision<T>(j5_owns_crFFT_2_scale_32f, j5_owns_crFFT_2_scale_64f),
    byPrecision<T>(j5_owns_crFFTfwd_4_scale_32f, j5_owns_crFFTfwd_4_scale_64f),
    byPrecision<T>(j5_owns_crFFTfwd_8_scale_32f, j5_owns_crFFTfwd_8_scale_64f),
    byPrecision<T>(j5_owns_crFFTfwd_16_scale_32f, j5_owns_crFFTfwd_16_scale_64f),
    byPrecision<T>(j5_owns_crFFTfwd_32_scale_32f, j5_owns_crFFTfwd_32_scale_64f),
};
// transformSplit chooses between this table and the forward one in a conditional expression, so
// both need the same element type and the same number of rows.
template <class T>
inline constexpr std::array tbl_crFFTinv_small = {
    byPrecision<T>(j5_owns_crFFT_1_32f, j5_owns_crFFT_1_64f),
    byPrecision<T>(j5_owns_crFFT_2_32f, j5_owns_crFFT_2_64f),
    byPrecision<T>(j5_owns_crFFTinv_4_32f, j5_owns_crFFTinv_4_64f),
    byPrecision<T>(j5_owns_crFFTinv_8_32f, j5_owns_crFFTinv_8_64f),
    byPrecision<T>(j5_owns_crFFTinv_16_32f, j5_owns_crFFTinv_16_64f),
    byPrecision<T>(j5_owns_crFFTinv_32_32f, j5_owns_crFFTinv_32_64f),
};
// An unscaled forward and inverse together multiply the data by the length. For order 3 that is 8,
// and a scale of 1/8 applied by row 3 here restores the input.
template <class T>
inline constexpr std::array tbl_crFFTinv_small_scale = {
    byPrecision<T>(j5_owns_crFFT_1_scale_32f, j5_owns_crFFT_1_scale_64f),
    byPrecision<T>(j5_owns_crFFT_2_scale_32f, j5_owns_crFFT_2_scale_64f),
    byPrecision<T>(j5_owns_crFFTinv_4_scale_32f, j5_owns_crFFTinv_4_scale_64f),
    byPrecision<T>(j5_owns_crFFTinv_8_scale_32f, j5_owns_crFFTinv_8_scale_64f),
    byPrecision<T>(j5_owns_crFFTinv_16_scale_32f, j5_owns_crFFTinv_16_scale_64f),
    byPrecision<T>(j5_owns_crFFTinv_32_scale_32f, j5_owns_crFFTinv_32_scale_64f),
};

// The index is the order of the real transform, counted in real samples. Row 5 takes 32 of them,
// even though a real record of order 5 describes its tables as those of a complex transform of
// order 4.
template <class T>
inline constexpr std::array tbl_rFFTfwd_small = {
    byPrecision<T>(j5_owns_rFFT_1_32f, j5_owns_rFFT_1_64f),
    byPrecision<T>(j5_owns_rFFT_2_32f, j5_owns_rFFT_2_64f),
    byPrecision<T>(j5_owns_rFFTfwd_4_32f, j5_owns_rFFTfwd_4_64f),
    byPrecision<T>(j5_owns_rFFTfwd_8_32f, j5_owns_rFFTfwd_8_64f),
    byPrecision<T>(j5_owns_rFFTfwd_16_32f, j5_owns_rFFTfwd_16_64f),
    byPrecision<T>(j5_owns_rFFTfwd_32_32f, j5_owns_rFFTfwd_32_64f),
};
template <class T>
inline constexpr std::array tbl_rFFTfwd_small_scale = {
    byPrecision<T>(j5_owns_rFFT_1_scale_32f, j5_owns_rFFT_1_scale_64f),
    byPrecision<T>(j5_owns_rFFT_2_scale_32f, j5_owns_rFFT_2_scale_64f),
    byPrecision<T>(j5_owns_rFFTfwd_4_scale_32f, j5_owns_rFFTfwd_4_scale_64f),
    byPrecision<T>(j5_owns_rFFTfwd_8_scale_32f, j5_owns_rFFTfwd_8_scale_64f),
    byPrecision<T>(j5_owns_rFFTfwd_16_scale_32f, j5_owns_rFFTfwd_16_scale_64f),
    byPrecision<T>(j5_owns_rFFTfwd_32_scale_32f, j5_owns_rFFTfwd_32_scale_64f),
};
// From length 4 on, the inverse differs in more than the sign of its roots: it reads a packed half
// spectrum and writes samples. At length 2 both directions are a sum and a difference, so one
// kernel serves: (3, 1) becomes (4, 2), then (6, 2), twice the input.
template <class T>
inline constexpr std::array tbl_rFFTinv_small = {
    byPrecision<T>(j5_owns_rFFT_1_32f, j5_owns_rFFT_1_64f),
    byPrecision<T>(j5_owns_rFFT_2_32f, j5_owns_rFFT_2_64f),
    byPrecision<T>(j5_owns_rFFTinv_4_32f, j5_owns_rFFTinv_4_64f),
    byPrecision<T>(j5_owns_rFFTinv_8_32f, j5_owns_rFFTinv_8_64f),
    byPrecision<T>(j5_owns_rFFTinv_16_32f, j5_owns_rFFTinv_16_64f),
    byPrecision<T>(j5_owns_rFFTinv_32_32f, j5_owns_rFFTinv_32_64f),
};
// Even length 1 needs its own scaling kernel. The transform changes nothing there, but the factor
// still has to reach the value.
template <class T>
inline constexpr std::array tbl_rFFTinv_small_scale = {
    byPrecision<T>(j5_owns_rFFT_1_scale_32f, j5_owns_rFFT_1_scale_64f),
    byPrecision<T>(j5_owns_rFFT_2_scale_32f, j5_owns_rFFT_2_scale_64f),
    byPrecision<T>(j5_owns_rFFTinv_4_scale_32f, j5_owns_rFFTinv_4_scale_64f),
    byPrecision<T>(j5_owns_rFFTinv_8_scale_32f, j5_owns_rFFTinv_8_scale_64f),
    byPrecision<T>(j5_owns_rFFTinv_16_scale_32f, j5_owns_rFFTinv_16_scale_64f),
    byPrecision<T>(j5_owns_rFFTinv_32_scale_32f, j5_owns_rFFTinv_32_scale_64f),
};

}  // namespace kpl::fft
