// The measurement of an element-wise function: the same arrays go through it and through a plain loop.
//
//     const Row add("kplsAdd_32f, 1024", 3, elementWise(kplsAdd_32f, scalarLoop(std::plus{}), {-1, 1}));
#pragma once

#include "support/meter.h"

namespace kpl::bench {

/// Few enough elements for the first-level cache. A short call, where the cost of entry shows, takes 64.
inline constexpr int kLen = 1024;

/// A yardstick that makes each result by `element`.
template <class F>
struct Loop {
  const char* name;
  F element;
};

template <class F>
constexpr Loop<F> scalarLoop(F element) {
  return {kScalarLoop, element};
}

template <class F>
constexpr Loop<F> cLibrary(F element) {
  return {kCLibrary, element};
}

/// Where the values of the sources lie.
struct Range {
  double low, high;
};

/// Times function(src, dst, len, rest...) against dst[i] = element(src[i]).
template <int len = kLen, class S, class T, class... Rest>
auto elementWise(KplStatus (*function)(const S*, T*, int, Rest...), auto loop, Range range,
                 std::type_identity_t<Rest>... rest) {
  return [=](Meter& meter) {
    Array<S> src(len, range.low, range.high);
    Array<T> dst(len);
    const auto yardstick = [loop, pSrc = src.data(), pDst = dst.data()] {
      for (int i = 0; i < len; ++i) pDst[i] = loop.element(pSrc[i]);
    };
    meter.against(loop.name, yardstick, [&] { function(src, dst, len, rest...); });
  };
}

/// Times function(a, b, dst, len, rest...) against dst[i] = element(a[i], b[i]).
template <class S, class T, class... Rest>
auto elementWise(KplStatus (*function)(const S*, const S*, T*, int, Rest...), auto loop, Range range,
                 std::type_identity_t<Rest>... rest) {
  return [=](Meter& meter) {
    Array<S> a(kLen, range.low, range.high), b(kLen, range.low, range.high);
    Array<T> dst(kLen);
    const auto yardstick = [loop, pA = a.data(), pB = b.data(), pDst = dst.data()] {
      for (int i = 0; i < kLen; ++i) pDst[i] = loop.element(pA[i], pB[i]);
    };
    meter.against(loop.name, yardstick, [&] { function(a, b, dst, kLen, rest...); });
  };
}

}  // namespace kpl::bench
