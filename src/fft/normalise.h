// The two ways in which the factor of an FFT or DFT record reaches the data.
#pragma once

#include "fft/products.h"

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
template <Direction dir>
void normalise(const auto& spec, Count len, auto*... arrays) {
  if (spec.scales(dir)) (scaleBy(spec.scale, arrays, len), ...);
}

}  // namespace kpl::fft
