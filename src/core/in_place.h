// The in-place form of a kernel is the kernel itself, handed one array twice.
#pragma once

#include "core/types.h"

namespace kpl {

template <auto kernel>
struct InPlace {
  /// kernel(pSrc, pDst, len, ...) as (pSrcDst, len, ...).
  template <class T>
  auto operator()(T* pSrcDst, Count len, auto... rest) const {
    return kernel(pSrcDst, pSrcDst, len, rest...);
  }

  /// kernel(pSrc1, pSrc2, pDst, len, ...) as (pSrc, pSrcDst, len, ...): the vector is the second source.
  template <class S, class T>
  auto operator()(const S* pSrc, T* pSrcDst, Count len, auto... rest) const {
    return kernel(pSrc, pSrcDst, pSrcDst, len, rest...);
  }

  /// kernel(pSrc, val, pDst, len, ...) as (val, pSrcDst, len, ...).
  template <class C, class T>
  auto operator()(C val, T* pSrcDst, Count len, auto... rest) const {
    return kernel(pSrcDst, val, pSrcDst, len, rest...);
  }
};

template <auto kernel>
inline constexpr InPlace<kernel> inPlace;

}  // namespace kpl
