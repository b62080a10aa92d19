// The two ways in which the factor of an FFT or DFT record reaches the data.
#pragma once

#include "fft/products.h"

namespace kpl::fft {

/// Runs a kernel, or if the record scales this direction, its scaled twin with the factor as its last argument.
template <Direction dir>
void runScaled(const auto& spec, auto plainKernel, auto scaledKernel, auto... arguments) {
  if (spec.scales(dir)) {
    scaledKernel(arguments..., spec.scale);
  } else {
    plainKernel(arguments...);
  }
}

/// Runs the straight-line kernel of an entry, from the scaled table if the record scales this direction.
template <Direction dir>
void runSmall(const auto& spec, const auto& plainKernels, const auto& scaledKernels, int entry, auto*... arrays) {
  runScaled<dir>(spec, plainKernels[entry], scaledKernels[entry], arrays...);
}

/// Multiplies `len` elements of each array by the factor, if the record scales this direction.
template <Direction dir>
void normalise(const auto& spec, Count len, auto*... arrays) {
  if (spec.scales(dir)) (scaleBy(spec.scale, arrays, len), ...);
}

}  // namespace kpl::fft
