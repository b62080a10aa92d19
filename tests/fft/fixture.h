// The exported transforms by kind, records in memory of exactly the queried sizes, and samples with their spectra.
#pragma once

#include <kpl/fft/fft.h>

#include <map>
#include <optional>

#include "support/calls.h"
#include "support/fourier.h"
#include "support/values.h"

namespace kpl::test {

template <class SpecType, auto getSizeFunction, auto initFunction>
struct Kind {
  using Spec = SpecType;
  static constexpr auto getSize = getSizeFunction;
  static constexpr auto init = initFunction;
};

using C16fc = Kind<FFTSpec_C_16fc, kplsFFTGetSize_C_16fc, kplsFFTInit_C_16fc>;
using C32fc = Kind<FFTSpec_C_32fc, kplsFFTGetSize_C_32fc, kplsFFTInit_C_32fc>;
using C64fc = Kind<FFTSpec_C_64fc, kplsFFTGetSize_C_64fc, kplsFFTInit_C_64fc>;
using C32f = Kind<FFTSpec_C_32f, kplsFFTGetSize_C_32f, kplsFFTInit_C_32f>;
using C64f = Kind<FFTSpec_C_64f, kplsFFTGetSize_C_64f, kplsFFTInit_C_64f>;
using R32f = Kind<FFTSpec_R_32f, kplsFFTGetSize_R_32f, kplsFFTInit_R_32f>;
using R64f = Kind<FFTSpec_R_64f, kplsFFTGetSize_R_64f, kplsFFTInit_R_64f>;

template <class K>
Sizes sizesOf(int order) {
  return sizesFrom(K::getSize, order, kplTransformScaleNone);
}

/// A record and its work buffer. They begin one byte behind a boundary, so aligning them takes all the slack there is.
template <class K>
struct Plan {
  explicit Plan(int order, KplTransformFlag flag = kplTransformScaleNone)
      : sizes(sizesOf<K>(order)), memory(sizes[0], 1), workMemory(sizes[2], 1), work(workMemory.orNull()) {
    const Guarded<> initBuffer(sizes[1], 1);
    EXPECT_EQ(K::init(&spec, order, flag, kplHintFast, memory, initBuffer.orNull()), kplStatusOk);
  }

  Sizes sizes;
  Guarded<> memory, workMemory;
  Kpl8u* work;
  typename K::Spec* spec = nullptr;
};

/// Random samples that are exact in single precision, and their spectrum.
struct Sample {
  std::vector<Exact> signal, spectrum;
};

inline const Sample& sample(int order) {
  static std::map<int, Sample> samples;
  Sample& found = samples[order];
  if (found.signal.empty()) {
    found.signal = exact(uniformValues<Kpl32fc>(Count{1} << order, -1, 1, order));
    found.spectrum = spectrumOf(found.signal);
  }
  return found;
}

/// The rms error that a sound transform stays below; it grows with the root of the number of passes.
template <class T>
double tolerance(int order) {
  return 0.45 * std::numeric_limits<PartOf<T>>::epsilon() * std::sqrt(order + 2);
}

/// All four flags at the orders with kernels of their own for scaling; from there on they take turns.
inline std::vector<KplTransformFlag> flagsFor(int order) {
  if (order <= 7) return {1, 2, 4, 8};
  return {1 << order % 3};
}

}  // namespace kpl::test
