// The twiddle tables of the complex transforms, and their sizes. A table lies in the order in which the kernels read
// it, and each builder returns the first 64-byte boundary behind the room that its table takes.
#pragma once

#include <algorithm>
#include <numbers>

#include "fft/plan.h"
#include "fft/quarter_wave.h"
#include "fft/reversal_tables.h"
#include "fft/spec.h"
#include "math/elementary.h"

namespace kpl::fft {

// ---- The base sine table, from which all the others are copied.

/// Up to this order the base is a constant of the library, and an init needs no buffer.
inline constexpr int kFixedOrder = 10;

template <class T>
consteval auto fixedSines() {
  std::array<T, lengthOf(kFixedOrder) / 4 + 1> sines{};
  for (std::size_t m = 0; m < sines.size(); ++m) {
    const long double x = 2 * std::numbers::pi_v<long double> * m / lengthOf(kFixedOrder);
    long double series = 1;  // of sin(x) / x
    for (int k = 30; k > 0; k -= 2) series = 1 - series * x * x / (k * (k + 1));
    sines[m] = static_cast<T>(x * series);
  }
  return sines;
}

inline constexpr auto fft_fix_twiddle_table_32f = fixedSines<Kpl32f>();
inline constexpr auto fft_fix_twiddle_table_64f = fixedSines<Kpl64f>();

/// Beyond pi/4 the sine is taken as the cosine of the complement, whose smaller argument is more precise.
template <class T, auto sine, auto cosine>
Kpl8u* buildBase(int order, T* buf) {
  const int quarter = lengthOf(order) / 4, eighth = quarter / 2;
  const double step = kTwoPi / lengthOf(order);
  for (int m = 0; m <= quarter; ++m) buf[m] = static_cast<T>(std::min(m, quarter - m) * step);
  sine(buf, buf, eighth + 1);
  cosine(buf + eighth + 1, buf + eighth + 1, eighth);
  return alignUp(reinterpret_cast<Kpl8u*>(buf + quarter + 1));
}

inline constexpr auto j5_owns_initTabTwdBase_32f = buildBase<Kpl32f, j5_kplsSin_32f_A24, j5_kplsCos_32f_A24>;
inline constexpr auto j5_owns_initTabTwdBase_64f = buildBase<Kpl64f, j5_kplsSin_64f_A53, j5_kplsCos_64f_A53>;

// ---- The radix-4 kernels.

/// For `count` positions k from `first` on, a block at a time: exp(-2 pi i q k / 2^turnOrder) for q = 1 to `powers`.
template <class T>
Block<T>* appendTwiddles(Block<T>* out, QuarterWave<T> base, int turnOrder, int powers, Count first, Count count) {
  for (Count k = first; k < first + count; k += kLanes<T>) {
    for (int q = 1; q <= powers; ++q) *out++ = base.roots([=](int lane) { return q * (k + lane); }, turnOrder);
  }
  return out;
}

/// The factors of every pass but the first, which needs none.
template <class T>
Kpl8u* buildPassTwiddles(int order, QuarterWave<T> base, Block<T>* table) {
  Block<T>* out = table;
  for (int done = passBits<T>(order, 0); done < order;) {
    const int bits = passBits<T>(order, done);
    out = appendTwiddles(out, base, done + bits, (1 << bits) - 1, 0, lengthOf(done));
    done += bits;
  }
  return alignUp(reinterpret_cast<Kpl8u*>(table + lengthOf(order) / kLanes<T>));
}

inline constexpr auto j5_owns_initTabTwd_L1_32f = buildPassTwiddles<Kpl32f>;
inline constexpr auto j5_owns_initTabTwd_L1_64f = buildPassTwiddles<Kpl64f>;

template <class T>
Kpl8u* initRadix4Table(FFTSpec<T>& spec, int order, QuarterWave<T> base, Kpl8u* start) {
  auto* const table = reinterpret_cast<Block<T>*>(start);
  spec.twiddleTable = table;
  return byPrecision<T>(j5_owns_initTabTwd_L1_32f, j5_owns_initTabTwd_L1_64f)(order, base, table);
}

/// Bytes of tables and of work area. They are reported to callers, so the slack in them stays.
struct Sizes {
  Count tables = 0, work = 0;
};

template <class T>
constexpr Count complexBytes(Count len) {
  return len * kSizeOf<ComplexOf<T>>;
}

template <class T>
constexpr Sizes radix4Sizes(int order) {
  return {roundUp(complexBytes<T>(lengthOf(order) + 1), 64), complexBytes<T>(lengthOf(order))};
}

constexpr Count normalReversalBytes(int order) { return roundUp(lengthOf(order) + 4, 64); }

// ---- The blocked driver: the table of the bit reversal, that of the innermost rows, then one per level, inside out.

template <class T>
constexpr Count levelTableBytes(int order) {
  return complexBytes<T>(lengthOf(order) / 2);
}

template <class T>
constexpr Sizes j5_getSizeTwd_Step(int order) {
  const Level<T> level(order);
  const Sizes rows = level.nested() ? j5_getSizeTwd_Step<T>(level.rowOrder) : radix4Sizes<T>(level.rowOrder);
  return {rows.tables + levelTableBytes<T>(order), std::max(rows.work, complexBytes<T>(level.rows * level.width))};
}

template <class T>
constexpr Sizes largeSizes(int order) {
  const Sizes levels = j5_getSizeTwd_Step<T>(order);
  if (order < kMinTiledOrder<T>) return {levels.tables + normalReversalBytes(order), levels.work};
  const Count tiles = lengthOf(order - 2 * kTileOrder), tile = lengthOf(2 * kTileOrder);
  return {levels.tables + 4 * tiles + normalReversalBytes(2 * kTileOrder),
          std::max(levels.work, complexBytes<T>(2 * tile))};
}

/// For each block of columns, the factors of its passes. The last pass derives its third factor and the second half of
/// its rows, so they are not stored.
template <class T>
Kpl8u* j5_initTabTwd_Step(FFTSpec<T>& spec, int order, QuarterWave<T> base, int depth, Kpl8u* start) {
  const Level<T> level(order);
  start = level.nested() ? j5_initTabTwd_Step(spec, level.rowOrder, base, depth + 1, start)
                         : initRadix4Table(spec, level.rowOrder, base, start);
  auto* out = reinterpret_cast<Block<T>*>(start);
  spec.levelTables[depth] = out;
  for (Count column = 0; column < level.rowLength; column += level.width) {
    for (int done = 0; done < level.columnOrder; done += level.passBits(done)) {
      const int bits = level.passBits(done);
      const bool last = done + bits == level.columnOrder;
      for (Count row = 0; row < lengthOf(last ? done - 1 : done); ++row) {
        out = appendTwiddles(out, base, level.rowOrder + done + bits, last ? 2 : (1 << bits) - 1,
                             row * level.rowLength + column, level.width);
      }
    }
  }
  return start + levelTableBytes<T>(order);
}

template <class T>
Kpl8u* buildLargeTables(FFTSpec<T>& spec, int order, QuarterWave<T> base, Kpl32u* start) {
  Kpl8u* const next = order < kMinTiledOrder<T> ? j5_owns_initTabBitRevNorm(order, start)
                                                : j5_owns_initTabBitRevLarge(order, kTileOrder, start);
  return j5_initTabTwd_Step(spec, order, base, 0, next);
}

inline constexpr auto j5_owns_getSizesTwd_Large_32f = largeSizes<Kpl32f>;
inline constexpr auto j5_owns_getSizeTwd_Large_64f = largeSizes<Kpl64f>;
inline constexpr auto j5_owns_initTabTwd_Large_32f = buildLargeTables<Kpl32f>;
inline constexpr auto j5_owns_initTabTwd_Large_64f = buildLargeTables<Kpl64f>;

}  // namespace kpl::fft
