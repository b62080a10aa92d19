// Packed 24-bit integers as operands of `map`: four of them travel in the 32-bit lanes of a vector.
#pragma once

#include "core/simd/block.h"

namespace kpl {

template <class T>
concept Packed24 = std::same_as<T, Kpl24s> || std::same_as<T, Kpl24u>;

template <Packed24 T>
struct Packing<T> {
  using Wide = std::conditional_t<std::same_as<T, Kpl24s>, Kpl32s, Kpl32u>;
  static constexpr Wide kLowest = kMin<Wide> >> 8, kHighest = kMax<Wide> >> 8;
  static constexpr int kLength = 4;

  /// Two elements go to each half, then each to the top of its lane, from where a shift extends the sign.
  static Vec<Wide> load(const T* p) {
    const auto* bytes = reinterpret_cast<const Kpl8u*>(p);
    const Vec<Kpl64u> halves = {loadAs<Kpl64u>(bytes), loadAs<Kpl64u>(bytes + 4) >> 16};
    return as<Wide>(select(Vec<Kpl32s>{-1, 0, -1, 0}, halves << 8, halves << 16)) >> 8;
  }

  static void store(T* p, Vec<Wide> v) {
    const Vec<Kpl64u> lanes = as<Kpl64u>(v & 0xFFFFFF), halves = (lanes & 0xFFFFFF) | lanes >> 32 << 24;
    storeAs(p, halves[0] | halves[1] << 48);
    storeAs(reinterpret_cast<Kpl8u*>(p) + 8, static_cast<Kpl32u>(halves[1] >> 16));
  }

  static Vec<Wide> splat(T value) {
    return kpl::splat<Wide>(value.bytes[0] << 8 | value.bytes[1] << 16 | value.bytes[2] << 24) >> 8;
  }

  static T first(Vec<Wide> v) { return loadAs<T>(&v); }
};

}  // namespace kpl
