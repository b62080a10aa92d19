// Views of a complex vector in memory. A transform reads and writes every layout through the same few members, so one
// pass serves them all. Indices count complex values; T is const in the view of a source. The caller's arrays may lie
// at any address.
#pragma once

#include "core/simd/pair.h"
#include "fft/lanes.h"

namespace kpl::fft {

/// Real and imaginary parts alternate.
template <class T>
struct Interleaved {
  using Real = std::remove_const_t<T>;
  T* parts;

  Interleaved operator+(Count i) const { return {parts + 2 * i}; }

  Packed<Real> loadPacked(Count i) const { return {load(parts + 2 * i)}; }
  void storePacked(Count i, Packed<Real> z) const { store(parts + 2 * i, z.parts); }

  Block<Real> loadBlock(Count i) const {
    Pair values{load(parts + 2 * i), load(parts + 2 * i + kLanes<Real>)};
    return {evenLanes(values), oddLanes(values)};
  }
  void storeBlock(Count i, Block<Real> z) const {
    if constexpr (kLanes<Real> == 2) {
      storeTransposed(parts + 2 * i, z.re, z.im);
    } else {
      store(parts + 2 * i, interleaveLow(z.re, z.im));
      store(parts + 2 * i + kLanes<Real>, interleaveHigh(z.re, z.im));
    }
  }
};

/// The view of an array of complex values.
auto interleaved(Complex auto* values) {
  return Interleaved<std::remove_pointer_t<decltype(parts(values))>>{parts(values)};
}

/// One array of real parts and one of imaginary parts.
template <class T>
struct SplitArrays {
  using Real = std::remove_const_t<T>;
  T* re;
  T* im;

  SplitArrays operator+(Count i) const { return {re + i, im + i}; }

  Packed<Real> loadPacked(Count i) const { return {interleaveLow(loadLow(re + i), loadLow(im + i))}; }
  void storePacked(Count i, Packed<Real> z) const {
    if constexpr (Packed<Real>::kCount == 2) z.parts = shuffle<0, 2, 1, 3>(z.parts);
    storeLow(re + i, z.parts);
    storeHigh(im + i, z.parts);
  }

  Block<Real> loadBlock(Count i) const { return {load(re + i), load(im + i)}; }
  void storeBlock(Count i, Block<Real> z) const {
    store(re + i, z.re);
    store(im + i, z.im);
  }
};

/// Exchanging the two arrays maps z to i conj(z), so an inverse transform is the forward one between exchanged arrays.
template <Direction dir, class T>
SplitArrays<T> asForward(T* re, T* im) {
  return dir == kForward ? SplitArrays<T>{re, im} : SplitArrays<T>{im, re};
}

/// A sequence of blocks in the caller's array. A block covers the same bytes as the interleaved values it holds.
template <class T>
struct Blocked {
  using Real = std::remove_const_t<T>;
  T* parts;

  Blocked operator+(Count i) const { return {parts + 2 * i}; }

  Block<Real> loadBlock(Count i) const { return {load(parts + 2 * i), load(parts + 2 * i + kLanes<Real>)}; }
  void storeBlock(Count i, Block<Real> z) const {
    store(parts + 2 * i, z.re);
    store(parts + 2 * i + kLanes<Real>, z.im);
  }
};

/// A destination whose values are multiplied by a factor on their way to memory, so that scaling a result costs no pass
/// over it. Each value is one product, rounded once, as it would be in a pass of its own.
template <class View>
struct ScaledView {
  View view;
  typename View::Real factor;

  ScaledView operator+(Count i) const { return {view + i, factor}; }

  void storePacked(Count i, auto z) const { view.storePacked(i, z * factor); }
  void storeBlock(Count i, auto z) const { view.storeBlock(i, z * factor); }
};

/// The view, or with a factor, the view that scales by it.
auto scaledBy(auto view, auto... factor) {
  if constexpr (sizeof...(factor) == 0) {
    return view;
  } else {
    return ScaledView<decltype(view)>{view, factor...};
  }
}

/// How a kernel on an interleaved array leaves its result.
inline constexpr int kBlockedOutput = 0, kInterleavedOutput = 1;

/// A sequence of blocks on a 16-byte boundary.
template <class T>
struct WorkArea {
  Block<T>* blocks;

  WorkArea operator+(Count i) const { return {reinterpret_cast<Block<T>*>(reinterpret_cast<T*>(blocks) + 2 * i)}; }

  /// Each part has two users, which read it from the registers.
  Block<T> loadBlock(Count i) const { return inRegisters(*(*this + i).blocks); }
  void storeBlock(Count i, Block<T> z) const {
    (*this + i).blocks->re = z.re;
    (*this + i).blocks->im = z.im;
  }
};

/// Copies `rows` runs of `cols` values, a multiple of two blocks, from one layout to another.
template <class T>
[[gnu::flatten]] void copyRows(auto from, Count fromStride, auto to, Count toStride, Count rows, Count cols) {
  for (; rows > 0; --rows, from = from + fromStride, to = to + toStride) {
    for (Count i = 0; i < cols; i += 2 * kLanes<T>) {
      unrolled<2>([&](int half) { to.storeBlock(i + half * kLanes<T>, from.loadBlock(i + half * kLanes<T>)); });
    }
  }
}

/// Transposes the real and the imaginary parts of as many blocks as a block has lanes: block l of the result holds lane
/// l of z(0), z(1) and so on.
template <class T>
[[gnu::always_inline]] inline std::array<Block<T>, kLanes<T>> transposeBlocks(auto z) {
  auto re = transpose(tabulate<kLanes<T>>([&](int i) { return z(i).re; }));
  auto im = transpose(tabulate<kLanes<T>>([&](int i) { return z(i).im; }));
  return tabulate<kLanes<T>>([&](int l) { return Block<T>{re[l], im[l]}; });
}

}  // namespace kpl::fft
