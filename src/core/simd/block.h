// The operands of the loop drivers, and the blocks in which they reach an operation.
//
// A block has as many elements as fill one vector in the narrowest array of the call. Wider operands come as a Pair, or
// a Pair of Pairs: from Kpl16s to Kpl32f, an operation takes a Vec<Kpl16s> and returns a Pair<Vec<Kpl32f>>.
#pragma once

#include <algorithm>

#include "core/simd/pair.h"

namespace kpl {

/// How elements of type T travel between memory and one vector. Types that fill no whole lane specialise it.
template <class T>
struct Packing {
  static constexpr int kLength = kLanes<T>;
  static Vec<T> load(const T* p) { return kpl::load(p); }
  static Vec<T> splat(T value) {
    // If g++ sees that the bytes are equal, it builds every rearrangement of them afresh, one byte at a time.
    return sizeof(T) == 1 ? opaque(kpl::splat(value)) : kpl::splat(value);
  }
  static void store(T* p, Vec<T> v) { kpl::store(p, v); }
  static T first(Vec<T> v) { return loadAs<T>(&v); }
};

/// An operand that has the same value at every index.
template <class T>
struct Repeated {
  T value;
};

template <class T>
Repeated<T> repeat(T value) {
  return {value};
}

namespace detail {
template <class Operand>
inline constexpr int kVectorLength = 1;
template <class T>
inline constexpr int kVectorLength<T*> = Packing<std::remove_const_t<T>>::kLength;
template <class T>
inline constexpr int kVectorLength<Repeated<T>> = Packing<T>::kLength;
}  // namespace detail

template <class... Operands>
inline constexpr int kBlockLength = std::max({detail::kVectorLength<Operands>...});

/// A block of n copies of a value.
template <int n, class T>
auto splatBlock(T value) {
  if constexpr (n == Packing<T>::kLength) {
    return Packing<T>::splat(value);
  } else {
    const auto half = splatBlock<n / 2>(value);
    return Pair{half, half};
  }
}

/// The n elements of an operand from index i on.
template <int n, class T>
[[gnu::always_inline]] inline auto loadBlock(const T* p, Count i) {
  if constexpr (n == Packing<T>::kLength) {
    return Packing<T>::load(p + i);
  } else {
    return Pair{loadBlock<n / 2>(p, i), loadBlock<n / 2>(p, i + n / 2)};
  }
}
template <int n, class T>
auto loadBlock(Repeated<T> constant, Count) {
  return splatBlock<n>(constant.value);
}

/// Element i of an operand, alone in a block. The idle lanes hold copies of it, so they raise no flag that it does not.
template <int n, class T>
auto loadSingle(const T* p, Count i) {
  return splatBlock<n>(loadOne(p + i));
}
template <int n, class T>
auto loadSingle(Repeated<T> constant, Count) {
  return splatBlock<n>(constant.value);
}

enum class Stores { kCached, kStreaming };

template <int n, Stores stores = Stores::kCached, class T>
void storeBlock(T* p, auto block) {
  if constexpr (n > Packing<T>::kLength) {
    storeBlock<n / 2, stores>(p, block.low);
    storeBlock<n / 2, stores>(p + n / 2, block.high);
  } else if constexpr (stores == Stores::kStreaming) {
    stream(p, block);
  } else {
    Packing<T>::store(p, block);
  }
}

/// Stores the first element of a block.
template <class T>
void storeSingle(T* p, auto block) {
  if constexpr (Paired<decltype(block)>) {
    storeSingle(p, block.low);
  } else {
    storeOne(p, Packing<T>::first(block));
  }
}

/// How many elements lie before the first one on a 16-byte boundary; 0 if no element starts on one.
template <class T>
Count elementsToBoundary(const T* p) {
  const Kpl64u bytes = bytesToBoundary(p);
  return 16 % sizeof(T) == 0 && bytes % sizeof(T) == 0 ? bytes / sizeof(T) : 0;
}

/// How many of `len` elements lie before the first 16-byte boundary.
Count headLength(const auto* p, Count len) { return std::min(elementsToBoundary(p), len); }

}  // namespace kpl
