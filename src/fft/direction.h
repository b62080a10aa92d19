// The two directions of a transform, and the choice of a kernel by direction and precision.
#pragma once

#include "core/types.h"

namespace kpl::fft {

/// The sign of the exponent: a forward transform sums x[n] exp(-2 pi i nk / N), an inverse one exp(+2 pi i nk / N).
enum class Direction { kForward, kInverse };
using enum Direction;

/// The one of four kernels that serves precision T in a direction.
template <class T, Direction dir>
constexpr auto kernelFor(auto forward32, auto inverse32, auto forward64, auto inverse64) {
  return dir == kForward ? byPrecision<T>(forward32, forward64) : byPrecision<T>(inverse32, inverse64);
}

}  // namespace kpl::fft
