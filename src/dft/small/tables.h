// Complete transforms of up to 16 values, each one block of straight-line code.
//
// Entry N - 1 of a table is the kernel of length N. No kernel divides by N; a scaled one multiplies its result by its
// last argument. Arrays may lie at any address, and a destination may be its own source.
#pragma once

#include <array>

#include "core/types.h"

namespace kpl::dft {

inline constexpr int kMaxSmallLength = 16;

template <class T>
struct SmallTables {
  template <class... Arguments>
  using Table = std::array<void (*)(Arguments...), kMaxSmallLength>;

  /// Interleaved complex values: (pSrc, pDst).
  Table<const ComplexOf<T>*, ComplexOf<T>*> tbl_cDFTfwd_small, tbl_cDFTinv_small;
  Table<const ComplexOf<T>*, ComplexOf<T>*, T> tbl_cDFTfwd_small_scale, tbl_cDFTinv_small_scale;

  /// Split complex values: (pSrcRe, pSrcIm, pDstRe, pDstIm).
  Table<const T*, const T*, T*, T*> tbl_crDFTfwd_small, tbl_crDFTinv_small;
  Table<const T*, const T*, T*, T*, T> tbl_crDFTfwd_small_scale, tbl_crDFTinv_small_scale;

  /// Real samples to and from their spectrum in Perm order: (pSrc, pDst).
  Table<const T*, T*> tbl_rDFTfwd_small, tbl_rDFTinv_small;
  Table<const T*, T*, T> tbl_rDFTfwd_small_scale, tbl_rDFTinv_small_scale;
};

extern const SmallTables<Kpl32f> kSmallTables32f;
extern const SmallTables<Kpl64f> kSmallTables64f;

template <std::floating_point T>
const SmallTables<T>& smallTables() {
  if constexpr (std::same_as<T, Kpl32f>) {
    return kSmallTables32f;
  } else {
    return kSmallTables64f;
  }
}

}  // namespace kpl::dft
