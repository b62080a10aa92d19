// The two ways in which the factor of an FFT or DFT record reaches the data.
#pragma once

#include "fft/plan.h"
#include "fft/spec.h"
#include "j5/arith/mul.h"

namespace kpl::fft {

/// Runs the straight-line kernel of an entry, from the scaled table if the record scales this direction.
template <Direction dir>
void runSmall(const auto& spec, const auto& plainKernels, const auto& scaledKernels, int entry, auto*... arrays) {
  if (spec.scales(dir)) {
    scaledKernels[entry](arrays..., spec.scale);
  } else {
    plainKernels[entry](arrays...);
  }
}

/// Multiplies `len` elements of each array by the factor, if the record scales this direction.
template <Direction dir, class... E>
void normalise(const auto& spec, Count len, E*... arrays) {
  constexpr auto multiply = byPrecision<decltype(spec.scale)>(j5_kplsMulC_32f_I, j5_kplsMulC_64f_I);
  if (spec.scales(dir)) (multiply(spec.scale, parts(arrays), len * (Complex<E> ? 2 : 1)), ...);
}

}  // namespace kpl::fft
