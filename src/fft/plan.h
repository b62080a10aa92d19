// How a transform of each order is taken apart. The table builders and the kernels both follow this file.
#pragma once

#include <array>

#include "fft/lanes.h"

namespace kpl::fft {

constexpr Count lengthOf(int order) { return Count{1} << order; }
constexpr int orderOf(Count len) { return std::countr_zero(static_cast<Kpl64u>(len)); }

/// The highest orders that each method takes.
inline constexpr int kMaxSmallOrder = 5;  // one straight-line kernel
template <class T>
inline constexpr int kMaxSmallRealOrder = byPrecision<T>(4, 5);
template <class T>
inline constexpr int kMaxGatherOrder = byPrecision<T>(15, 14);  // radix-4 kernels that reverse the bits as they read
template <class T>
inline constexpr int kMaxRadix4Order = byPrecision<T>(16, 14);  // radix-4 kernels at all; the blocked driver follows
template <class T>
inline constexpr int kMaxComplexOrder = byPrecision<T>(28, 27);  // arrays of 2^31 bytes

/// From these orders on, bits are reversed in place after a copy, and then by way of tiles in the work buffer.
template <class T>
inline constexpr int kMinCopyOrder = byPrecision<T>(18, 17);
template <class T>
inline constexpr int kMinTiledOrder = byPrecision<T>(20, 19);
inline constexpr int kTileOrder = 6;  // a tile has 64 rows of 64 values

/// The bits that the next pass of a radix-4 kernel takes when `done` bits are behind it: 2 for radix 4, 3 for radix 8.
template <class T>
constexpr int passBits(int order, int done) {
  const int left = order - done;
  if (left == 2 || left == 4) return 2;
  if constexpr (std::same_as<T, Kpl32f>) {
    constexpr unsigned kSecondPassRadix8 = 1 << 5 | 1 << 7 | 1 << 10 | 1 << 11 | 1 << 13 | 1 << 14;
    return done == 0 || (done == 2 && !(kSecondPassRadix8 >> order & 1)) ? 2 : 3;
  } else {
    return done == 0 && order == 6 ? 2 : 3;
  }
}

/// For the orders 9 to 30: log2 of the number of rows, and log2 of the number of values in a block of columns.
template <class T>
inline constexpr std::array tbl_blk_order =
    byPrecision<T>(std::array{0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8},
                   std::array{0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 6, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
template <class T>
inline constexpr std::array tbl_buf_order =
    byPrecision<T>(std::array{0, 0, 0, 0, 0, 0, 0, 0, 9, 10, 10, 10, 13, 15, 15, 15, 15, 15, 15, 15, 15, 15},
                   std::array{0, 0, 0, 0, 0, 0, 8, 10, 10, 10, 13, 13, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14});

/// One level of the blocked driver. It sees its data as a matrix, transforms the rows, and then joins them by passes
/// down the columns, `width` columns at a time.
template <class T>
struct Level {
  explicit constexpr Level(int order)
      : columnOrder(tbl_blk_order<T>[order - 9]),
        rowOrder(order - columnOrder),
        rows(lengthOf(columnOrder)),
        rowLength(lengthOf(rowOrder)),
        width(lengthOf(tbl_buf_order<T>[order - 9] - columnOrder)) {}

  /// Whether the rows are so long that they make a level of their own.
  constexpr bool nested() const { return rowOrder > kMaxRadix4Order<T>; }

  /// The bits that the next column pass takes: the radices are 4 4, or 4 4 4, or 8 8 4.
  constexpr int passBits(int done) const { return columnOrder == 8 && done < 6 ? 3 : 2; }

  int columnOrder, rowOrder;
  Count rows, rowLength, width;
};

}  // namespace kpl::fft
