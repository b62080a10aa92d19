// What the normalisation flag of an FFT or a DFT asks for.
#pragma once

#include "core/types.h"
#include "math/scalar.h"

namespace kpl::fft {

constexpr bool isTransformFlag(KplTransformFlag flag) {
  return flag == kplTransformScaleFwd || flag == kplTransformScaleInv || flag == kplTransformScaleSqrt ||
         flag == kplTransformScaleNone;
}

constexpr bool scalesForward(KplTransformFlag flag) {
  return flag == kplTransformScaleFwd || flag == kplTransformScaleSqrt;
}
constexpr bool scalesInverse(KplTransformFlag flag) {
  return flag == kplTransformScaleInv || flag == kplTransformScaleSqrt;
}

/// The factor of the scaled directions; 0 if there are none.
template <class T>
T scaleOf(KplTransformFlag flag, Count len) {
  if (flag == kplTransformScaleSqrt) return static_cast<T>(1 / j5_kplsSqrtOne(len));
  return flag == kplTransformScaleNone ? 0 : 1 / static_cast<T>(len);
}

}  // namespace kpl::fft
