// What the two scalar power functions share: the kind of the exponent, and the series of 2^z.
#pragma once

#include "math/lanes.h"

namespace kpl::math {

enum class Parity { kEven, kOdd, kNoInteger };

/// The kind of an exponent other than zero, in any floating-point mode. An infinite one counts as even.
inline Parity parity(double y) {
  const int exponent = exponentField(y) - kBias<double>;
  if (exponent < 0) return Parity::kNoInteger;
  if (exponent > kFractionBits<double>) return Parity::kEven;
  const uint64_t unit = uint64_t{1} << (kFractionBits<double> - exponent);
  if (bits(y) & (unit - 1)) return Parity::kNoInteger;
  return bits(y) & unit ? Parity::kOdd : Parity::kEven;  // of 1, this is the exponent field's last bit, which is set
}

/// Taylor's series of (2^z - 1) / z.
inline constexpr double kExp2Series[] = {std::numbers::ln2, 0x1.ebfbdff82c58fp-3, 0x1.c6b08d704a0cp-5,
                                         0x1.3b2ab6fba4e77p-7, 0x1.5d87fe78a6731p-10};

}  // namespace kpl::math
