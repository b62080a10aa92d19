// How a short length n = p q falls into q groups of p inputs, and then into p columns of q values.
//
// Column c takes output c of the p-point transform of every group, and its q-point transform yields q of the results.
// For coprime p and q the prime-factor index maps leave nothing to do between the stages. Only 9 = 3 x 3 needs
// twiddles.
#pragma once

#include "dft/odd_radix.h"

namespace kpl::dft {

template <int n>
struct Factors {
  /// The largest prime factor, and the rest: 1 to 4.
  static constexpr int p = n % 7 == 0 ? 7 : n % 5 == 0 ? 5 : n % 3 == 0 ? 3 : n;
  static constexpr int q = n / p;
  static constexpr bool kTwiddled = p == q;

  /// The index of member j of a group.
  static constexpr int input(int group, int j) { return ((kTwiddled ? 1 : p) * group + q * j) % n; }

  /// The index of result l of a column. Without twiddles it is `column` modulo p and l modulo q; and as q <= 4, p is
  /// its own inverse modulo q.
  static constexpr int output(int column, int l) {
    return column + p * (kTwiddled ? l : (l + (q - 1) * column) * p % q);
  }
};

/// exp(2 pi i e / 9), for the twiddle of a group in a column: e is the product of their numbers, so 1, 2 or 4.
constexpr UnitRoot ninthRoot(int e) {
  return e == 1   ? UnitRoot{0.766044443118978, 0.6427876096865394}
         : e == 2 ? UnitRoot{0.17364817766693036, 0.984807753012208}
                  : UnitRoot{-0.9396926207859084, 0.3420201433256687};
}

template <fft::Direction dir, class T>
fft::Split<T> twiddleNinth(fft::Split<T> z, int e) {
  return fft::twiddle<dir>(z, {static_cast<T>(ninthRoot(e).cosine), static_cast<T>(-ninthRoot(e).sine)});
}

/// When the real and the split kernels of 10 and 14 points scale, their second group adds its head last. For 6 points
/// the two orders are the same.
template <int n, bool isScaled, int group>
inline constexpr HeadOrder kGroupOrder = (isScaled && Factors<n>::q == 2 && group == 1) ? HeadOrder::kLast
                                                                                        : HeadOrder::kFirst;

}  // namespace kpl::dft
