// The subsequences of the signal that a first stage transforms.
//
// A first stage has `count` groups of p subsequences. Subsequence r of group j starts at pPerm[j] + r P and goes on in
// steps of P p. Their spectra follow each other without gaps.
#pragma once

#include <array>

#include "core/simd/vec.h"

namespace kpl::dft {

/// Where a group starts in the signal. The plan has one for each group.
using DFTPrimePerm = Kpl32s;

/// Subsequences that share the lanes of a butterfly.
template <int n>
struct Batch {
  std::array<Count, n> start;   ///< in the signal
  std::array<Count, n> number;  ///< among the spectra
};

/// Calls f with every subsequence, n at a time. The last batch is filled up with repetitions.
template <int n>
void forEachBatch(Count P, Count p, Count count, const DFTPrimePerm* pPerm, auto f) {
  const Count total = count * p, step = P * p;
  Count offset = 0;
  for (Count first = 0; first < total; first += n) {
    Batch<n> batch;
    unrolled<n>([&](int lane) {
      if (lane > 0 && first + lane >= total) [[unlikely]] {
        batch.start[lane] = batch.start[0];
        batch.number[lane] = first;
        return;
      }
      batch.start[lane] = *pPerm + offset;
      batch.number[lane] = first + lane;
      if ((offset += P) == step) {
        offset = 0;
        ++pPerm;
      }
    });
    f(batch);
  }
}

}  // namespace kpl::dft
