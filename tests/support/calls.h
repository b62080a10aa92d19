// Ways to call a function under test, and to give it the arguments of another.
#pragma once

#include <array>

#include "core/fp_mode.h"
#include "support/guarded.h"

namespace kpl::test {

/// `function` with its last arguments fixed.
auto with(auto function, auto... last) {
  return [=](auto... first) { return function(first..., last...); };
}

/// Does `work` as a caller whose SSE and x87 units both round by mxcsr::kNearest, kDown, kUp or kTowardZero. The SSE
/// unit may also flush to zero and take denormals as zero, if `rounding` includes those bits. The test fails unless the
/// floating-point controls are the same afterwards.
auto inMode(Kpl32u rounding, auto work) {
  struct Witness {
    static std::pair<Kpl32u, Kpl32u> controls() { return {qn_get_ssx() & mxcsr::kControls, qn_get_cw_fpu()}; }
    ~Witness() { EXPECT_EQ(controls(), before) << "the floating-point controls changed"; }
    const std::pair<Kpl32u, Kpl32u> before = controls();
  };
  const X87Guard x87Mode((rounding & mxcsr::kRounding) >> 3, x87::kRounding);
  const MxcsrGuard sseMode(rounding, mxcsr::kRounding | mxcsr::kFlushToZero | mxcsr::kDenormalsAreZero);
  const Witness witness;
  return sseMode.run(work);
}

/// `function`, with every call made in a rounding mode.
auto calledInMode(Kpl32u rounding, auto function) {
  return [=](auto... args) { return inMode(rounding, [&] { return function(args...); }); };
}

/// An in-place form with the arguments of its out-of-place twin.
template <class T, class... Rest>
auto viaCopy(KplStatus (*function)(T*, int, Rest...)) {
  return [function](const T* pSrc, T* pDst, int len, Rest... rest) {
    if (pSrc && pDst && len > 0) std::memmove(pDst, pSrc, len * sizeof(T));
    return function(pSrc ? pDst : nullptr, len, rest...);
  };
}

/// A function of split parts as one of interleaved values.
template <class Z, class T, class Dst, class... Rest>
auto viaParts(KplStatus (*function)(const T*, const T*, Dst*, int, Rest...)) {
  return [function](const Z* pSrc, Dst* pDst, int len, Rest... rest) {
    std::vector<T> re(std::max(len, 1)), im(re);
    for (int i = 0; i < len && pSrc; ++i) re[i] = loadOne(pSrc + i).re, im[i] = loadOne(pSrc + i).im;
    const Guarded<T> guardedRe(re), guardedIm(im, len & 15);
    return function(pSrc || len % 2 ? guardedRe.data() : nullptr, pSrc || len % 2 == 0 ? guardedIm.data() : nullptr,
                    pDst, len, rest...);
  };
}

/// The results of function(pSrc, pDst, len) in arrays on a 16-byte boundary.
template <class Dst, class Src>
std::vector<Dst> resultsOf(auto function, const std::vector<Src>& source, KplStatus status = kplStatusOk) {
  const Guarded<Src> src(source, 0);
  const Guarded<Dst> dst(source.size(), 0);
  EXPECT_EQ(function(src.data(), dst.data(), src.size()), status);
  return dst.values();
}

/// What `fill(pDst, len, arguments...)` writes to a guarded array.
template <class T, class... Parameters>
std::vector<T> generated(KplStatus fill(T*, int, Parameters...), int len, Placement placement,
                         std::type_identity_t<Parameters>... arguments) {
  Guarded<T> dst(len, placement);
  EXPECT_EQ(fill(dst, len, arguments...), kplStatusOk);
  return dst.values();
}

/// What query(arguments..., &size) reports. It must succeed.
template <class Size = int>
Size sizeFrom(auto query, auto... arguments) {
  Size size = 0;
  EXPECT_EQ(query(arguments..., &size), kplStatusOk);
  return size;
}

/// The bytes of a transform's record, of the buffer of its init and of its work buffer.
using Sizes = std::array<int, 3>;

/// What query(arguments..., hint, &record, &init, &work) reports. It must succeed.
Sizes sizesFrom(auto query, auto... arguments) {
  Sizes sizes{};
  EXPECT_EQ(query(arguments..., kplHintFast, &sizes[0], &sizes[1], &sizes[2]), kplStatusOk);
  return sizes;
}

}  // namespace kpl::test
