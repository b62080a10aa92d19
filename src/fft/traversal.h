// An order of work that keeps a bit reversal from fighting the cache.
#pragma once

#include "core/types.h"

namespace kpl::fft {

/// Calls visit(i) once for every i below `count`, a power of two, where step i touches one array at i and another at
/// rev(i). `near` neighbouring steps share a cache line of the first array, and `far` steps at equal distances one of
/// the second, so those come together.
///
/// In plain order, a long run of steps would meet the second array at addresses that differ only in their top bits, and
/// all in one set of the cache. So the three top and the three bottom bits that remain form a square, which is walked
/// along its diagonals: each step moves on to another set in both arrays.
template <int near, int far>
void forEachSparingCache(Count count, auto visit) {
  constexpr int kSide = 8;
  if (count < near * far * kSide * kSide) {
    for (Count i = 0; i < count; ++i) visit(i);
    return;
  }
  const Count farStep = count / far, rowStep = farStep / kSide;
  for (Count corner = 0; corner < rowStep; corner += near * kSide) {
    for (unsigned cell = 0; cell < kSide * kSide; ++cell) {
      const Count column = cell % kSide, row = (cell / kSide + column) % kSide;
      for (Count i = corner + row * rowStep + column * near; i < count; i += farStep) {
        for (int next = 0; next < near; ++next) visit(i + next);
      }
    }
  }
}

}  // namespace kpl::fft
