// The two ways in which the factor of a record reaches the data.
#pragma once

#include "fft/plan.h"
#include "fft/spec.h"
#include "j5/arith/mul.h"

namespace kpl::fft {

/// Runs the straight-line kernel of an order, from the scaled table if the record scales this direction.
template <Direction dir, class T>
void runSmall(const FFTSpec<T>& spec, const auto& plainKernels, const auto& scaledKernels, int order, auto*... arrays) {
  if (spec.scales(dir)) {
    scaledKernels[order](arrays..., spec.scale);
  } else {
    plainKernels[order](arrays...);
  }
}

/// Multiplies `len` elements of each array by the factor, if the record scales this direction.
template <Direction dir, class T, class... E>
void normalise(const FFTSpec<T>& spec, Count len, E*... arrays) {
  constexpr auto multiply = byPrecision<T>(j5_kplsMulC_32f_I, j5_kplsMulC_64f_I);
  if (spec.scales(dir)) (multiply(spec.scale, parts(arrays), len * (Complex<E> ? 2 : 1)), ...);
}

}  // namespace kpl::fft
