// Fills the tables: the powers of two with the FFT's straight-line kernels, the other lengths with the DFT's own.
#pragma once

#include "dft/small/complex.h"
#include "dft/small/real_forward.h"
#include "dft/small/real_inverse.h"
#include "dft/small/tables.h"
#include "fft/small/complex.h"
#include "fft/small/real.h"

namespace kpl::dft {

/// The kernels of one length and direction. `Scale` is T or nothing.
template <class T, int n, fft::Direction asked, class... Scale>
struct SmallKernels {
  // This also holds for n = 1. The other lengths need a factorization with an odd prime p;
  // Factors<8> would give p = 8, so `if constexpr` must discard that branch for powers of two.
  static constexpr bool kPowerOfTwo = std::has_single_bit(unsigned{n});
  /// Up to two points the directions are the same.
  static constexpr fft::Direction kDir = n <= 2 ? fft::kForward : asked;
  // Derived from kDir, not from `asked`: at n = 2 the inverse entry therefore points to the
  // forward kernel.
  static constexpr bool kIsForward = kDir == fft::kForward;

  // Returns the address of a kernel. With an empty Scale it takes only source and destination;
  // with Scale = T it takes the factor as one more argument.
  static constexpr auto interleaved() {
    if constexpr (kPowerOfTwo) {
      return &fft::smallInterleaved<T, n, kDir, Scale...>;
    } else {
      return &j5_ownscDFT<T, n, kDir, Scale...>;
    }
  }

  static constexpr auto split() {
    if constexpr (kPowerOfTwo) {
      // The direction selects a function here, so both must have the same signature for the
      // conditional to compile.
      return kIsForward ? &fft::smallSplit<T, n, Scale...> : &fft::smallSplitInverse<T, n, Scale...>;
    } else {
      return kIsForward ? &j5_ownscrDFTfwd<T, n, Scale...> : &j5_ownscrDFTinv<T, n, Scale...>;
    }
  }

  static constexpr auto real() {
    if constexpr (kPowerOfTwo) {
      return &fft::smallReal<T, n, kDir, Scale...>;
    } else {
      // The forward kernel writes Perm order and the inverse reads it, whatever layout the user
      // asked for.
      return kIsForward ? &j5_ownsrDFTfwd<T, n, Scale...> : &j5_ownsrDFTinv<T, n, Scale...>;
    }
  }
};

// Entry i serves length i + 1, so lookups must use n - 1.
template <class T, int... i>
constexpr SmallTables<T> makeSmallTables(std::integer_sequence<int, i...>) {
  using enum fft::Direction;
  // Designated initializers must keep the order in which SmallTables declares its members. The
  // trailing T marks the scaled variants.
  return {
      .tbl_cDFTfwd_small = {SmallKernels<T, i + 1, kForward>::interleaved()...},
      .tbl_cDFTinv_small = {SmallKernels<T, i + 1, kInverse>::interleaved()...},
      .tbl_cDFTfwd_small_scale = {SmallKernels<T, i + 1, kForward, T>::interleaved()...},
      .tbl_cDFTinv_small_scale = {SmallKernels<T, i + 1, kInverse, T>::interleaved()...},
      .tbl_crDFTfwd_small = {SmallKernels<T, i + 1, kForward>::split()...},
      .tbl_crDFTinv_small = {SmallKernels<T, i + 1, kInverse>::split()...},
      .tbl_crDFTfwd_small_scale = {SmallKernels<T, i + 1, kForward, T>::split()...},
      .tbl_crDFTinv_small_scale = {SmallKernels<T, i + 1, kInverse, T>::split()...},
      .tbl_rDFTfwd_small = {SmallKernels<T, i + 1, kForward>::real()...},
      .tbl_rDFTinv_small = {SmallKernels<T, i + 1, kInverse>::real()...},
      .tbl_rDFTfwd_small_scale = {SmallKernels<T, i + 1, kForward, T>::real()...},
      .tbl_rDFTinv_small_scale = {SmallKernels<T, i + 1, kInverse, T>::real()...},
  };
}

}  // namespace kpl::dft
