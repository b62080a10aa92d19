// How a butterfly reaches its inputs, its twiddle factors and the places of its results.
#pragma once

#include "core/simd/complex.h"
#include "dft/precision.h"
#include "fft/layout.h"

namespace kpl::dft {

using fft::Block;
using fft::Blocked;
using fft::Interleaved;
using fft::Packed;
using fft::SplitArrays;

/// The adjacent columns that one butterfly transforms side by side.
enum class Run {
  kOne,    ///< one, in the low end of a vector
  kPair,   ///< two of single precision, interleaved in a vector
  kBlock,  ///< as many as a vector has lanes, with the real parts in one vector and the imaginary parts in another
};

template <class T>
constexpr int widthOf(Run run) {
  return run == Run::kOne ? 1 : run == Run::kPair ? 2 : kLanes<T>;
}

/// The run that fills one vector with interleaved values.
template <class T>
inline constexpr Run kPackedRun = kSingle<T> ? Run::kPair : Run::kOne;

template <Run run, class View>
auto loadRun(View view, Count i) {
  using T = typename View::Real;
  if constexpr (run == Run::kBlock) {
    return view.loadBlock(i);
  } else if constexpr (run == Run::kOne && kSingle<T> && requires { view.parts; }) {
    return Packed<T>{loadLow(view.parts + 2 * i)};
  } else if constexpr (run == Run::kOne && kSingle<T>) {
    return Packed<T>{{loadOne(view.re + i), loadOne(view.im + i)}};
  } else {
    return view.loadPacked(i);
  }
}

template <Run run, class View>
void storeRun(View view, Count i, auto z) {
  using T = typename View::Real;
  if constexpr (run == Run::kBlock) {
    view.storeBlock(i, z);
  } else if constexpr (run == Run::kOne && kSingle<T> && requires { view.parts; }) {
    storeLow(view.parts + 2 * i, z.parts);
  } else if constexpr (run == Run::kOne && kSingle<T>) {
    storeOne(view.re + i, z.parts[0]);
    storeOne(view.im + i, z.parts[1]);
  } else {
    view.storePacked(i, z);
  }
}

/// The values at one or two places that need not be neighbours, in one vector.
template <class View, std::size_t n>
auto gather(View view, std::array<Count, n> places) {
  auto z = loadRun<Run::kOne>(view, places[0]);
  if constexpr (n == 2) z.parts = shuffle<0, 1, 4, 5>(z.parts, loadRun<Run::kOne>(view, places[1]).parts);
  return z;
}

/// z w forward and z conj(w) inverse, value by value.
template <Direction dir, class T>
Packed<T> twiddle(Packed<T> z, Packed<T> w) {
  if constexpr (dir == kForward) {
    return {complexProduct(z.parts, w.parts)};
  } else {
    return {z.parts * realParts(w.parts) + timesMinusI(z).parts * imaginaryParts(w.parts)};
  }
}

}  // namespace kpl::dft
