// Transforms of 2, 4 and 8 values held in registers.
//
// A butterfly asks for its input n by calling x(n) at the moment it needs it, which keeps the sixteen vector registers
// from overflowing early. An optional scale factor multiplies the first layer of sums and differences.
#pragma once

#include <array>

#include "fft/lanes.h"
#include "fft/quarter_wave.h"

namespace kpl::fft {

/// x times the scale factor, if one is given.
auto scaled(auto x, auto... scale) { return (x * ... * scale); }

// The radix-8 butterfly turns two values by odd multiples of pi/4: c (z -+ i z) with c = cos(pi/4). Result bits depend
// on the last bit of c and on whether the product comes before the sum, and each family of kernels has its own choice.

/// The constant of the radix-4 kernels, one unit in the last place away from CC_1_8.
template <class T>
inline constexpr T COS_1_8 = sizeof(T) == 4 ? T(0x1.6a09e8p-1) : T(0x1.6a09e667f3bccp-1);

template <class T>
struct NearestRotation {
  static constexpr T kCosine = CC_1_8<T>;
  static constexpr bool kMultiplyFirst = false;
};

template <class T>
struct AddFirstRotation {
  static constexpr T kCosine = COS_1_8<T>;
  static constexpr bool kMultiplyFirst = false;
};

template <class T>
struct MultiplyFirstRotation {
  static constexpr T kCosine = COS_1_8<T>;
  static constexpr bool kMultiplyFirst = true;
};

/// z turned by one or three eighths of a circle: c (z + r z) or -c (z - r z), r being the quarter turn.
template <Direction dir, int eighths, class Rotation, class Value>
[[gnu::always_inline]] inline Value rotate(Value z) {
  constexpr auto factor = eighths == 1 ? Rotation::kCosine : -Rotation::kCosine;
  if constexpr (Rotation::kMultiplyFirst) z = z * factor;
  auto [sum, difference] = turnAndCombine<dir>(z, z);
  Value turned = eighths == 1 ? sum : difference;
  return Rotation::kMultiplyFirst ? turned : turned * factor;
}

[[gnu::always_inline]] inline auto dft2(auto a, auto b, auto... scale) {
  return std::array{scaled(a + b, scale...), scaled(a - b, scale...)};
}

template <Direction dir>
[[gnu::always_inline]] inline auto dft4(auto x, auto... scale) {
  auto [p, q] = dft2(x(0), x(2), scale...);
  auto [r, t] = dft2(x(1), x(3), scale...);
  auto [y1, y3] = turnAndCombine<dir>(q, t);
  return std::array{p + r, y1, p - r, y3};
}

/// Decimation in time: the 4-point transforms of the even and of the odd inputs, joined by the eighth roots of unity.
template <Direction dir, class Rotation>
[[gnu::always_inline]] inline auto dft8(auto x, auto... scale) {
  auto even = dft4<dir>([&](int n) { return x(2 * n); }, scale...);
  auto odd = dft4<dir>([&](int n) { return x(2 * n + 1); }, scale...);
  auto [y0, y4] = dft2(even[0], odd[0]);
  auto [y2, y6] = turnAndCombine<dir>(even[2], odd[2]);
  auto [y1, y5] = dft2(even[1], rotate<dir, 1, Rotation>(odd[1]));
  auto [y3, y7] = dft2(even[3], rotate<dir, 3, Rotation>(odd[3]));
  return std::array{y0, y1, y2, y3, y4, y5, y6, y7};
}

/// The transform of x(0) to x(radix - 1), in natural order.
template <int radix, Direction dir, class Rotation = void>
[[gnu::always_inline]] inline auto dft(auto x, auto... scale) {
  if constexpr (radix == 1) {
    return std::array{scaled(x(0), scale...)};
  } else if constexpr (radix == 2) {
    return dft2(x(0), x(1), scale...);
  } else if constexpr (radix == 4) {
    return dft4<dir>(x, scale...);
  } else {
    static_assert(radix == 8);
    return dft8<dir, Rotation>(x, scale...);
  }
}

/// n with its log2(radix) bits reversed.
template <int radix>
constexpr int reversed(int n) {
  return ((n & 1) << 2 | (n & 2) | n >> 2) / (8 / radix);
}

}  // namespace kpl::fft
