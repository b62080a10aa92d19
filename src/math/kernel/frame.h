// The frame that every vector kernel runs in: argument checks, floating-point mode, blocks, tail and rare cases.
//
// A kernel supplies a policy:
//
//   struct Policy {
//     // The main path over one vector of each source (of a complex source: real parts, imaginary parts).
//     static Lanes<T> vector(Vec<T> x);                // Lanes<T, 2> with two destinations
//     // The scalar routine for a marked lane. The results hold the vector path's on entry. Returns 0 or a warning.
//     static int rare(const T* x, T* y);               // a pointer per source, then one per destination
//
//     // Optional: a second vector pass, run only where a lane is marked. It returns the lanes that stay marked.
//     static Lanes<T> refine(Lanes<T> lanes, Vec<T> x);
//     // Optional: the number of vectors in a block, computed side by side.
//     static constexpr int kBlockVectors = 4;
//     // Optional: the function name for the error hook.
//     static constexpr char kName[] = "vdInv";
//   };
//
// A policy that never marks a lane needs no `rare`. One with state, such as an exponent, has ordinary members instead.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>

#include "core/check.h"
#include "math/kernel/kernels.h"
#include "math/kernel/mode.h"
#include "math/kernel/tqz_errors.h"
#include "math/lanes.h"

namespace kpl::math {

/// What a vector path yields: a vector for each destination, and the lanes that it could not serve.
template <class T, size_t Results = 1>
struct Lanes {
  Lanes() = default;
  Lanes(Vec<T> y, auto marks) requires(Results == 1) : value{y}, special(Words(marks)) {}
  Lanes(Vec<T> y) requires(Results == 1) : value{y} {}
  Lanes(Vec<T> y1, Vec<T> y2, auto marks) requires(Results == 2) : value{y1, y2}, special(Words(marks)) {}

  Vec<T> value[Results];
  Words special{};  ///< A lane is marked when its top bit is set.
};

/// Bit k tells whether lane k, of type T, is marked.
template <class T>
int markedLanes(auto marks) {
  return signBits(as<T>(marks));
}

/// One call of a kernel, from sources of element type S to destinations of element type T.
template <class Policy, class S, size_t Sources, class T, size_t Results>
class _tqz_template {
 public:
  _tqz_template(const Policy& policy, std::array<const S*, Sources> src, std::array<T*, Results> dst)
      : policy_(policy), src_(src), dst_(dst) {}

  KplStatus run(int len) const {
    if (len <= 0) return kplStatusSize;
    if (anyNull(src_[0], src_.back(), dst_[0], dst_.back())) return kplStatusNullPointer;
    const KernelMode mode;
    return walk(len);
  }

 private:
  static constexpr int kWidth = kLanes<T>;
  static constexpr int kBlockVectors = [] {
    if constexpr (requires { Policy::kBlockVectors; }) return Policy::kBlockVectors;
    return 2;
  }();
  /// The argument of the lanes past the end, an ordinary one for every function. Their results and marks are ignored.
  static constexpr T kFiller = 0.75;
  static constexpr const char* kName = [] {
    if constexpr (requires { Policy::kName; }) return +Policy::kName;
    return +_TQZ_THISFUNC_NAME;
  }();
  static constexpr bool kHasRareCase = requires { &Policy::rare; };

  /// Not inlined, so that no arithmetic can move out of the scope of the mode.
  [[gnu::noinline, gnu::flatten]] KplStatus walk(Count len) const {
    const _tqz_template self = *this;  // a copy that no store can alias stays in registers
    KplStatus status = kplStatusOk;
    for (Count i = 0; i < len;) {
      while (len - i >= kBlockVectors * kWidth && self.ordinaryBlock(i)) i += kBlockVectors * kWidth;
      for (const Count end = std::min(len, i + kBlockVectors * kWidth); i < end; i += kWidth) {
        anyGroup(i, int(std::min<Count>(kWidth, end - i)), status);
      }
    }
    return status;
  }

  /// Computes the block at i and stores it, unless it has a marked lane.
  bool ordinaryBlock(Count i) const {
    Lanes<T, Results> block[kBlockVectors];
    Words special{};
#pragma GCC unroll 8
    for (int v = 0; v < kBlockVectors; ++v) {
      block[v] = vectorPath(operands(i + v * kWidth, kWidth));
      special |= block[v].special;
    }
    if (markedLanes<T>(special)) [[unlikely]] {
      return false;
    }
#pragma GCC unroll 8
    for (int v = 0; v < kBlockVectors; ++v) storeVectors(i + v * kWidth, block[v]);
    return true;
  }

  void storeVectors(Count i, const Lanes<T, Results>& lanes) const {
    for (size_t d = 0; d < Results; ++d) store(dst_[d] + i, lanes.value[d]);
  }

  /// Computes up to one vector of elements, ordinary or not.
  [[gnu::noinline, gnu::flatten]] void anyGroup(Count i, int count, KplStatus& status) const {
    const auto arguments = operands(i, count);
    Lanes<T, Results> lanes = vectorPath(arguments);
    if constexpr (requires { &Policy::refine; }) {
      if (markedLanes<T>(lanes.special)) {
        lanes = std::apply([&](auto... v) { return policy_.refine(lanes, v...); }, arguments);
      }
    }

    const int marked = markedLanes<T>(lanes.special);
    if (count == kWidth && !marked) return storeVectors(i, lanes);
    for (int k = 0; k < count; ++k) {
      T y[Results];
      for (size_t d = 0; d < Results; ++d) y[d] = lanes.value[d][k];
      const int warning = (marked >> k & 1) ? rareCase(i + k, y) : 0;
      for (size_t d = 0; d < Results; ++d) storeOne(dst_[d] + i + k, y[d]);
      if (warning) {
        errorHook(src_[0])(warning, int(i + k), src_[0], src_.back(), dst_[0], dst_.back(), kName);
        status = KplStatus(warning);
      }
    }
  }

  /// The vectors that the policy takes for `count` elements from i on.
  auto operands(Count i, int count) const {
    if constexpr (Complex<S>) {
      const Doubles first = load(src_[0] + i);
      const Doubles second = count > 1 ? load(src_[0] + i + 1) : splat(kFiller);
      return std::tuple{interleaveLow(first, second), interleaveHigh(first, second)};
    } else {
      return std::apply([=](auto... pSrc) { return std::tuple{loadPadded(pSrc + i, count)...}; }, src_);
    }
  }

  static Vec<T> loadPadded(const T* pSrc, int count) {
    if (count == kWidth) return load(pSrc);
    Vec<T> v = splat(kFiller);
    unrolled<kWidth - 1>([&](int k) {
      if (k < count) v[k] = loadOne(pSrc + k);
    });
    return v;
  }

  Lanes<T, Results> vectorPath(const auto& arguments) const {
    return std::apply([this](auto... v) { return policy_.vector(v...); }, arguments);
  }

  /// Hands the policy aligned copies of element i, which no store has reached yet, even in place.
  [[gnu::noinline]] int rareCase(Count i, T* y) const {
    [[maybe_unused]] const S x[] = {loadOne(src_[0] + i), loadOne(src_.back() + i)};
    if constexpr (!kHasRareCase) {
      return 0;
    } else if constexpr (Sources == 2) {
      return policy_.rare(x, x + 1, y);
    } else if constexpr (Results == 2) {
      return policy_.rare(x, y, y + 1);
    } else {
      return policy_.rare(x, y);
    }
  }

  Policy policy_;
  std::array<const S*, Sources> src_;
  std::array<T*, Results> dst_;
};

/// Runs a kernel with one source and one destination.
template <class Policy, class S, class T>
KplStatus runKernel(const Policy& policy, const S* pSrc, T* pDst, int len) {
  return _tqz_template(policy, std::array{pSrc}, std::array{pDst}).run(len);
}

/// Runs a kernel with two sources.
template <class Policy, class T>
KplStatus runKernel(const Policy& policy, const T* pSrc1, const T* pSrc2, T* pDst, int len) {
  return _tqz_template(policy, std::array{pSrc1, pSrc2}, std::array{pDst}).run(len);
}

/// Runs a kernel with two destinations.
template <class Policy, class T>
KplStatus runKernel(const Policy& policy, const T* pSrc, T* pDst1, T* pDst2, int len) {
  return _tqz_template(policy, std::array{pSrc}, std::array{pDst1, pDst2}).run(len);
}

}  // namespace kpl::math
