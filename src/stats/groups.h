// Element-wise work in which the elements of a group affect each other's results, and the lane arithmetic that the
// complex norms and thresholds share.
#pragma once

#include "core/simd/block.h"
#include "math/lanes.h"

namespace kpl::stats {

/// Passes the elements from a source to a destination in groups, front to back. An operation takes and returns a block
/// of `width` elements; a smaller group is repeated to fill it, so the idle lanes decide nothing that the others don't.
template <int width, class T>
class Groups {
 public:
  Groups(const T* pSrc, T* pDst, Count len) : pSrc_(pSrc), pDst_(pDst), left_(len) {}

  const T* destination() const { return pDst_; }

  /// One group of n elements, if that many are left. Returns whether they were.
  template <int n>
  [[gnu::always_inline, gnu::flatten]] bool once(auto&& op) {
    if (left_ < n) return false;
    const auto result = op(loadRepeated<width, n>(pSrc_));
    storeFirst<n>(result);
    pSrc_ += n;
    pDst_ += n;
    left_ -= n;
    return true;
  }

  /// Whole blocks while they last.
  [[gnu::always_inline]] void blocks(auto&& op) {
    while (once<width>(op)) {
    }
  }

  /// What is left after the blocks: a group of n elements, one of n / 2 and so on, each if it can be filled.
  template <int n = width / 2>
  [[gnu::always_inline]] void halves(auto&& op) {
    once<n>(op);
    if constexpr (n > 1) halves<n / 2>(op);
  }

 private:
  template <int lanes, int n>
  static auto loadRepeated(const T* p) {
    if constexpr (n == lanes) {
      return loadBlock<n>(p, 0);
    } else if constexpr (lanes > kLanes<T>) {
      const auto half = loadRepeated<lanes / 2, n>(p);
      return Pair{half, half};
    } else {
      return as<T>(splat(loadAs<Unsigned<n * sizeof(T)>>(p)));
    }
  }

  template <int n>
  void storeFirst(auto block) {
    if constexpr (sizeof(block) == n * sizeof(T)) {
      storeBlock<n>(pDst_, block);
    } else if constexpr (Paired<decltype(block)>) {
      storeFirst<n>(block.low);
    } else {
      storeAs(pDst_, as<Unsigned<n * sizeof(T)>>(block)[0]);
    }
  }

  const T* pSrc_;
  T* pDst_;
  Count left_;
};

/// re^2 + im^2 of the complex values in two vectors, one in each lane.
template <Vector V>
V squaredMagnitudes(Pair<V> z) {
  const auto squares = z * z;
  return evenLanes(squares) + oddLanes(squares);
}

/// Which magnitudes are too small to be normal numbers. Zero is one of them.
template <Vector V>
auto isTiny(V magnitude) {
  return magnitude < std::numeric_limits<Lane<V>>::min();
}

/// Which magnitudes are neither zero, subnormal, infinite nor NaN.
template <Vector V>
auto isNormal(V magnitude) {
  return bitClear(magnitude <= kMax<Lane<V>>, isTiny(magnitude));
}

/// The processor's estimate of 1 / sqrt(s). That takes a subnormal s for zero, so such a lane gets the true value.
inline Vec<Kpl32f> reciprocalRootEstimate(Vec<Kpl32f> s) {
  const Vec<Kpl32f> estimate = math::inverseRootEstimate(s);
  if (any(isTiny(s))) [[unlikely]]
    return select(isTiny(s), 1 / sqrt(s), estimate);
  return estimate;
}

/// One Newton step from the estimate r of 1 / sqrt(s), towards 2 `half` / sqrt(s).
inline Vec<Kpl32f> refineReciprocalRoot(Vec<Kpl32f> s, Vec<Kpl32f> r, Kpl32f half = 0.5f) {
  return (r * half) * (3 - (s * r) * r);
}

}  // namespace kpl::stats
