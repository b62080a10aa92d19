// The exported transforms by kind, records in memory of exactly the queried sizes, and the reference transform.
#pragma once

#include <kpl/fft/fft.h>

#include <map>
#include <numbers>
#include <optional>

#include "support/guarded.h"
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

using Sizes = std::array<int, 3>;  // record, init buffer, work buffer

template <class K>
Sizes sizesOf(int order) {
  Sizes sizes{};
  EXPECT_EQ(K::getSize(order, kplTransformScaleNone, kplHintFast, &sizes[0], &sizes[1], &sizes[2]), kplStatusOk);
  return sizes;
}

/// A record and its work buffer. They begin one byte behind a boundary, so aligning them takes all the slack there is.
template <class K>
struct Plan {
  explicit Plan(int order, KplTransformFlag flag = kplTransformScaleNone)
      : sizes(sizesOf<K>(order)),
        memory(sizes[0], 1),
        workMemory(sizes[2], 1),
        work(sizes[2] ? workMemory.data() : nullptr) {
    const Guarded<> initBuffer(sizes[1], 1);
    EXPECT_EQ(K::init(&spec, order, flag, kplHintFast, memory, sizes[1] ? initBuffer.data() : nullptr), kplStatusOk);
  }

  Sizes sizes;
  Guarded<> memory, workMemory;
  Kpl8u* work;
  typename K::Spec* spec = nullptr;
};

/// exp(-2 pi i m / n)
inline Exact root(Count m, Count n) { return std::polar(1.0L, -2 * std::numbers::pi_v<long double> * m / n); }

inline Exact times(Exact a, Exact b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

/// The forward transform in long double, by halving: every step is radix 2 and self-sorting.
inline std::vector<Exact> referenceTransform(std::vector<Exact> x) {
  const Count n = x.size();
  std::vector<Exact> roots(n / 2), y(n);
  for (Count k = 0; k < n / 2; ++k) roots[k] = root(k, n);
  for (Count stride = 1; stride < n; stride *= 2, x.swap(y)) {
    for (Count k = 0; k < n / 2; k += stride) {
      for (Count i = k; i < k + stride; ++i) {
        y[i + k] = x[i] + x[i + n / 2];
        y[i + k + stride] = times(x[i] - x[i + n / 2], roots[k]);
      }
    }
  }
  return x;
}

/// Random samples that are exact in single precision, and their spectrum.
struct Sample {
  std::vector<Exact> signal, spectrum;
};

inline const Sample& sample(int order) {
  static std::map<int, Sample> samples;
  Sample& found = samples[order];
  if (found.signal.empty()) {
    for (const Kpl32fc z : uniformValues<Kpl32fc>(Count{1} << order, -1, 1, order)) found.signal.push_back(exact(z));
    found.spectrum = referenceTransform(found.signal);
  }
  return found;
}

template <class T>
T rounded(Exact z) {
  if constexpr (Complex<T>) {
    return {static_cast<PartOf<T>>(z.real()), static_cast<PartOf<T>>(z.imag())};
  } else {
    return static_cast<T>(z.real());
  }
}

template <class T>
std::vector<T> rounded(const std::vector<Exact>& values) {
  std::vector<T> result(values.size());
  std::transform(values.begin(), values.end(), result.begin(), [](Exact z) { return rounded<T>(z); });
  return result;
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

/// What the result is multiplied by in the direction that `ownFlag` would scale.
inline long double factor(int order, KplTransformFlag flag, KplTransformFlag ownFlag) {
  return std::pow(2.0L, flag == ownFlag ? -order : flag == kplTransformScaleSqrt ? -order / 2.0L : 0);
}

}  // namespace kpl::test
