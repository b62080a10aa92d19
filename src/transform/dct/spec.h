// The record of a cosine transform, and the choice of its method.
#pragma once

#include <kpl/transform/dct.h>

#include <bit>

#include "fft/direction.h"
#include "fft/sizes.h"
#include "math/scalar.h"

namespace kpl::dct {

using fft::BufferBytes;
using fft::Direction;
using fft::kernelFor;
using enum Direction;

enum class Method { kSmallKernel, kDirect, kFft, kChirp };

constexpr Method methodFor(int len) {
  if (std::has_single_bit<unsigned>(len)) return len <= 8 ? Method::kSmallKernel : Method::kFft;
  return len <= 45 ? Method::kDirect : Method::kChirp;
}

/// What a method does not use is 0.
template <class T>
struct DCTSpec {
  Kpl32u id;
  int len;
  KplHint hint;
  Method method;
  Count workBytes;
  T scale0, scaleK;  ///< the factors of the first coefficient and of the others
  int convLen;
  T* pCosTab;
  T* pTwiddle;
  T* pRecomb;
  ComplexOf<T>* pChirp;
  ComplexOf<T>* pKernel;
  void* pFFTSpec;
};

inline double firstScale(Count len) { return 1 / j5_kplsSqrtOne(len); }
inline double otherScale(Count len) { return j5_kplsSqrtOne(2) / j5_kplsSqrtOne(len); }

template <class T, Direction dir, Kpl32u identifier>
struct Variant : DCTSpec<T> {
  using Real = T;
  static constexpr Direction kDirection = dir;
  static constexpr Kpl32u kId = identifier;
};

}  // namespace kpl::dct

struct DCTFwdSpec_32f : kpl::dct::Variant<Kpl32f, kpl::dct::kForward, 23> {};
struct DCTInvSpec_32f : kpl::dct::Variant<Kpl32f, kpl::dct::kInverse, 24> {};
struct DCTFwdSpec_64f : kpl::dct::Variant<Kpl64f, kpl::dct::kForward, 25> {};
struct DCTInvSpec_64f : kpl::dct::Variant<Kpl64f, kpl::dct::kInverse, 26> {};
