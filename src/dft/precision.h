// The limits in which single and double precision differ.
#pragma once

#include "fft/direction.h"

namespace kpl::dft {

using fft::Direction;
using fft::kernelFor;
using enum Direction;

template <class T>
inline constexpr bool kSingle = std::same_as<T, Kpl32f>;

template <class T>
struct Limits {
  static constexpr int kHeaderBytes = kSingle<T> ? 768 : 776;

  /// The longest lengths: of the direct method and of a trial divisor; of the chirp-z method; of any but the FFT.
  static constexpr int kDirect = kSingle<T> ? 50 : 90;
  static constexpr int kChirpZ = kSingle<T> ? 0x3FFFFFF : 0x1FFFFFF;
  static constexpr int kLength = kSingle<T> ? 0x7FFFFFF : 0x3FFFFFF;

  /// The most values that run through their stages together. Longer transforms go depth first, to stay in the cache.
  static constexpr int kBreadthFirst = kSingle<T> ? 2000 : 500;
};

}  // namespace kpl::dft
