// The kernels of the binary operations: an operation, crossed with a scale policy, under the loop driver.
//
//     constexpr auto j5_ownsAdd_16s_PosSfs = vectors<Add, Kpl16s, ShiftRight>;
//
// An operation is a function object that takes a block of each operand and the policy, and returns the results. It
// inherits the traits of `Operation` and hides those that differ.
#pragma once

#include <optional>

#include "core/copy.h"
#include "core/in_place.h"
#include "core/scale.h"
#include "core/simd/map.h"

namespace kpl::arith {

/// Where results too long for the cache are written around it.
enum class Streaming { kNever, kOutOfPlace, kAlways };
inline constexpr Count kStreamingBytes = 512 * 1024;

struct Operation {
  static constexpr std::optional<int> kNeutral{};    ///< the real constant that leaves every element as it is
  static constexpr std::optional<int> kAbsorbing{};  ///< the real constant that makes every result 0
  static constexpr bool kAccumulates = false;        ///< the destination is a third operand
  static constexpr bool kScalar = false;             ///< it takes single elements, not blocks
  static constexpr Streaming kStreaming = Streaming::kNever;
};

struct Accumulation : Operation {
  static constexpr bool kAccumulates = true;
};

template <class Op, Streaming where = Streaming::kOutOfPlace>
struct Streamed : Op {
  static constexpr Streaming kStreaming = where;
};

namespace detail {
auto elementAt(const auto* p, Count i) { return loadOne(p + i); }
template <class T>
T elementAt(Repeated<T> constant, Count) {
  return constant.value;
}

inline bool isArray(const void* pDst, const void* pSrc) { return pDst == pSrc; }
template <class T>
bool isArray(const void*, Repeated<T>) {
  return false;
}
}  // namespace detail

/// pDst[i] = Op(sources[i]..., scale), in the way that the traits of Op ask for.
template <class Op, class T>
[[gnu::always_inline]] inline void evaluate(auto scale, Count len, T* pDst, auto... sources) {
  const auto op = [scale](auto... operands) { return Op{}(operands..., scale); };
  const auto loop = [&](auto... operands) __attribute__((always_inline)) {
    if constexpr (Op::kScalar) {
      for (Count i = 0; i < len; ++i) storeOne(pDst + i, op(detail::elementAt(operands, i)...));
    } else if constexpr (Op::kStreaming == Streaming::kNever) {
      map(op, len, pDst, operands...);
    } else {
      const bool streaming = len > kStreamingBytes / kSizeOf<T> &&
                             (Op::kStreaming == Streaming::kAlways || !(detail::isArray(pDst, operands) || ...));
      mapStreaming(streaming, op, len, pDst, operands...);
    }
  };
  if constexpr (Op::kAccumulates) {
    loop(sources..., pDst);
  } else {
    loop(sources...);
  }
}

// The kernels are never inlined, so that the in-place forms share their machine code. T is the type of the results.

template <class Op, class T, class Scale>
struct VectorKernel {
  [[gnu::noinline]] void operator()(const auto* pSrc1, const auto* pSrc2, T* pDst, Count len, Scale scale = {}) const {
    evaluate<Op>(scale, len, pDst, pSrc1, pSrc2);
  }
};

template <class Op, class T, class Scale>
struct ConstantKernel {
  [[gnu::noinline]] void operator()(const T* pSrc, T val, T* pDst, Count len, Scale scale = {}) const {
    if constexpr (!Complex<T> && Op::kAbsorbing) {
      if (val == T{*Op::kAbsorbing}) [[unlikely]] {
        return zeroElements(pDst, len);
      }
    }
    if constexpr (!Complex<T> && Op::kNeutral && std::same_as<Scale, Unscaled>) {
      if (val == T{*Op::kNeutral}) [[unlikely]] {
        return pDst == pSrc ? void() : copyElements(pSrc, pDst, len);
      }
    }
    evaluate<Op>(scale, len, pDst, pSrc, repeat(val));
  }
};

template <class Op, class T, class Scale = Unscaled>
inline constexpr VectorKernel<Op, T, Scale> vectors;

template <class Op, class T, class Scale = Unscaled>
inline constexpr ConstantKernel<Op, T, Scale> constant;

}  // namespace kpl::arith
