// Every twiddle factor is an entry of a quarter-wave sine table, or its negation; none is computed a second time.
#pragma once

#include <array>

#include "fft/lanes.h"

namespace kpl::fft {

/// The table sines[m] = sin(2 pi m / 2^order) for m = 0 to 2^order / 4.
template <class T>
struct QuarterWave {
  const T* sines;
  int order;

  /// exp(-2 pi i m / 2^turnOrder), for 0 <= m < 2^turnOrder and turnOrder <= order.
  constexpr Split<T> root(Count m, int turnOrder) const {
    const Count u = m << (order - turnOrder);
    const Count q = Count{1} << (order - 2);
    if (u <= q) return {sines[q - u], -sines[u]};
    if (u <= 2 * q) return {-sines[u - q], -sines[2 * q - u]};
    if (u <= 3 * q) return {-sines[3 * q - u], sines[u - 2 * q]};
    return {sines[u - 3 * q], sines[4 * q - u]};
  }

  /// The roots with the exponents m(0), m(1), ... in the lanes of a block.
  constexpr Block<T> roots(auto m, int turnOrder) const {
    auto w = tabulate<kLanes<T>>([&](int lane) { return root(m(lane), turnOrder); });
    return {tabulateLanes<T>([&](int l) { return w[l].re; }), tabulateLanes<T>([&](int l) { return w[l].im; })};
  }
};

/// The nearest value to cos(pi/4).
template <class T>
inline constexpr T CC_1_8 = T(0.7071067811865476);

/// sin(k pi/16). The double sin(pi/16) lies one unit in the last place below the nearest; results depend on it.
template <class T>
inline constexpr std::array<T, 9> kSinesOf32 = {
    0,         T(0.19509032201612825), T(0.3826834323650898), T(0.5555702330196022),
    CC_1_8<T>, T(0.8314696123025452),  T(0.9238795325112867), T(0.9807852804032304),
    1};

template <class T>
inline constexpr QuarterWave<T> kWaveOf32{kSinesOf32<T>.data(), 5};

/// exp(-2 pi i m / n) for n up to 32: the constants of the straight-line kernels.
template <class T, int n, int m>
inline constexpr Split<T> kRoot = kWaveOf32<T>.root(m * 32 / n, 5);

/// The block of exp(-2 pi i k j / n) for j = first, first + 1, ...
template <class T, int n, int k, int first>
inline constexpr Block<T> kRoots = kWaveOf32<T>.roots([](int lane) { return k * (first + lane) * 32 / n; }, 5);

}  // namespace kpl::fft
