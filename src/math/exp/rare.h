// The steps that the rare cases of the exponential kernels have in common.
#pragma once

#include <kpl/core/types.h>

#include <optional>

#include "math/exp/reduction.h"

namespace kpl::math {

/// The last arguments whose exponentials are finite and nonzero.
template <class T>
struct ExpBounds {
  T overflow;
  T zero;
};

/// Answers the arguments that need no computing. Returns nothing for the others.
template <class T>
std::optional<KplStatus> expOutOfRange(T x, T& y, ExpBounds<T> bounds) {
  if (!isFinite(x)) {
    y = x == -kInfinity<T> ? 0 : x * x;
    return kplStatusOk;
  }
  if (x > bounds.overflow) {
    y = kInfinity<T>;
    return kplStatusOverflow;
  }
  if (x < bounds.zero) {
    y = 0;
    return kplStatusUnderflow;
  }
  return std::nullopt;
}

/// 2^(index/64) e^r for a reduced argument r.
inline DoubleDouble scaledExp(int index, double r) {
  const auto [head, relativeTail] = _qvrdExpHATab[index];
  return {head, (expMinusOne(r) + relativeTail) * head};
}

/// y 2^n for a subnormal result. The leading 20 bits of the sum scale exactly, so only the rest is rounded.
inline double scaleToSubnormal(DoubleDouble y, int n) {
  const double scale = powerOfTwo(n + 60);
  const auto [sum, error] = fastTwoSum(y.head * scale, y.tail * scale);
  if (n <= -1033) return sum * 0x1p-60;  // so few bits remain that the error of the sum hardly matters
  const double splitter = sum * 0x1.8p32;
  const double leading = (sum + splitter) - splitter;
  return leading * 0x1p-60 + (error + (sum - leading)) * 0x1p-60;
}

}  // namespace kpl::math
