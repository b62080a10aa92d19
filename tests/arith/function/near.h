// Checks for functions whose last bits depend on the processor's estimates or on where an element lies.
#pragma once

#include "core/fp_mode.h"
#include "support/sweep.h"

namespace kpl::test {

/// The error that is allowed: `relative` times the magnitude of the exact value, plus `absolute`.
struct Tolerance {
  double relative, absolute = 0;
};

/// Zeros, infinities and NaNs among real values must come out as such, unless there is an absolute tolerance.
template <class T>
bool isNear(T actual, Exact expected, Tolerance tolerance) {
  if constexpr (!Complex<T>) {
    const bool special = !std::isfinite(expected.real()) || (expected.real() == 0 && tolerance.absolute == 0);
    if (special) return sameValue<T>(actual, expected.real());
  }
  return std::abs(exact(actual) - expected) <= tolerance.relative * std::abs(expected) + tolerance.absolute;
}

/// Sweeps function(sources..., pDst, len), and accepts every result that is near reference(sources[i]...). The wrapper
/// turns good results into zeros and bad ones into all ones, which the sweep then reports with their arguments.
template <class Dst, class... Src>
void sweepNear(auto function, auto reference, Tolerance tolerance, SweepOptions options,
               const std::vector<Src>&... sources) {
  const auto judged = [=](const Src*... pSrc, Dst* pDst, int len) {
    std::vector<Exact> expected;
    for (int i = 0; i < len && (pSrc && ...); ++i) expected.push_back(Exact(reference(loadOne(pSrc + i)...)));
    const KplStatus status = function(pSrc..., pDst, len);
    for (int i = 0; i < len && status >= 0; ++i) {
      std::memset(pDst + i, isNear(loadOne(pDst + i), expected[i], tolerance) ? 0 : 0xFF, sizeof(Dst));
    }
    return status;
  };
  sweep<Dst(Src...)>(
      judged, [](Src...) { return Dst{}; }, sources..., options);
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

/// A scaled function at one factor.
auto atFactor(auto function, int scaleFactor) {
  return [=](auto... args) { return function(args..., scaleFactor); };
}

/// The results of function(pSrc, pDst, len) in arrays on a 16-byte boundary.
template <class Dst, class Src>
std::vector<Dst> resultsOf(auto function, const std::vector<Src>& source, KplStatus status = kplStatusOk) {
  const Guarded<Src> src(source, 0);
  const Guarded<Dst> dst(source.size(), 0);
  EXPECT_EQ(function(src.data(), dst.data(), src.size()), status);
  return dst.values();
}

/// For EXPECT_TRUE: whether accept(source[i], results[i]) holds everywhere.
template <class Src, class Dst>
testing::AssertionResult allAccepted(const std::vector<Src>& source, const std::vector<Dst>& results, auto accept) {
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (!accept(source[i], results[i]))
      return testing::AssertionFailure() << show(source[i]) << " gives " << show(results[i]);
  }
  return testing::AssertionSuccess();
}

/// Every value of an integer type of 8 or 16 bits, ascending.
template <class T>
std::vector<T> everyValue() {
  std::vector<T> values;
  for (int x = kMin<T>; x <= kMax<T>; ++x) values.push_back(x);
  return values;
}

/// The factors from `low` to `high`, and extreme ones.
inline std::vector<int> factors(int low, int high) {
  std::vector<int> all{kMin<int>, -1000, 1000, kMax<int>};
  for (int scaleFactor = low; scaleFactor <= high; ++scaleFactor) all.push_back(scaleFactor);
  return all;
}

/// x 2^-scaleFactor, rounded half to even and saturated.
template <class T>
T nearest(long double x, int scaleFactor = 0) {
  return std::clamp<long double>(std::rint(std::ldexp(x, -std::clamp(scaleFactor, -2000, 2000))), kMin<T>, kMax<T>);
}

}  // namespace kpl::test
