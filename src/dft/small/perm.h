// The layout in which the real kernels write and read a spectrum.
#pragma once

#include <array>

#include "fft/lanes.h"

namespace kpl::dft {

/// The spectrum of n real values in Perm order: X_0, X_(n/2) if n is even, then Re X_k and Im X_k for 0 < k < n/2.
template <class T, int n>
struct PermSpectrum {
  std::array<T, n> values;

  /// The complex bins. One above n/2 is the conjugate of bin n - k.
  fft::Split<T> bin(int k) const {
    return {values[position(k)], isMirrored(k) ? -values[position(k) + 1] : values[position(k) + 1]};
  }
  void setBin(int k, fft::Split<T> z) {
    values[position(k)] = z.re;
    values[position(k) + 1] = isMirrored(k) ? -z.im : z.im;
  }

  static constexpr bool isMirrored(int k) { return 2 * k > n; }
  static constexpr int position(int k) { return 2 * (isMirrored(k) ? n - k : k) - n % 2; }
};

}  // namespace kpl::dft
