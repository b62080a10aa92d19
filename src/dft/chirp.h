// The tables that turn a DFT of n points into a convolution.
#pragma once

#include "core/copy.h"
#include "dft/tables.h"
#include "j5/core/conjugate.h"

namespace kpl::dft {

/// From the roots of order 2n, the chirp exp(-i pi k^2 / n) for k < n, and its conjugate for -n < k < n as a circular
/// filter of `filterLen` points. The filter may overwrite the roots.
template <class T>
void buildChirp(DFTBaseTable<T> base, ComplexOf<T>* pChirp, ComplexOf<T>* pFilter, int filterLen) {
  const int n = base.len / 2;
  for (int k = 0, square = 0; k < n; ++k) {  // k^2 mod 2n, exactly
    pChirp[k] = base.roots[square];
    if ((square += 2 * k + 1) >= 2 * n) square -= 2 * n;
  }
  byPrecision<T>(j5_kplsConj_32fc, j5_kplsConj_64fc)(pChirp, pFilter, n);
  zeroElements(pFilter + n, filterLen - n);
  for (int k = 1; k < n; ++k) pFilter[filterLen - k] = pFilter[k];
}

}  // namespace kpl::dft
