// What the two resamplers share: the lowpass, and the way from double precision to samples and coefficients.
#pragma once

#include "core/simd/vec.h"

namespace kpl::fir {

/// A record is built for one of two degrees of accuracy. The fast one gives 16-bit data 16-bit coefficients.
enum class Accuracy : Kpl32s { kAccurate = 1, kFast = 2 };

constexpr Accuracy accuracyOf(KplHint hint) { return hint == kplHintAccurate ? Accuracy::kAccurate : Accuracy::kFast; }

/// Calls `f` with a value of the type of the coefficients for samples of type T.
template <class T>
auto withCoefType(Accuracy accuracy, auto f) {
  return accuracy == Accuracy::kFast ? f(T{}) : f(Kpl32f{});
}

/// A sinc under a Kaiser window.
struct Lowpass {
  Kpl64f cutoff, alpha;

  bool isValid() const;

  /// Its right half as `len` values, `perSample` of them to a sample of the lower rate. The values at whole samples, of
  /// both halves, add up to 1.
  void design(Count perSample, Kpl64f* pHalf, Count len) const;
};

/// Rounds to single precision, or half away from zero with saturation. In 16 bits a NaN becomes 0.
template <class T>
T fromDouble(Kpl64f y) {
  if constexpr (std::integral<T>) {
    const Vec<Kpl64f> limited = max(splat<Kpl64f>(kMin<T>), min(splat<Kpl64f>(kMax<T>), splat(y)));
    return static_cast<T>(_mm_cvttsd_si32(limited + bitOr(splat(0.5), bitAnd(limited, splat(-0.0)))));
  } else {
    return static_cast<T>(y);
  }
}

/// Toward zero. NaN and values beyond 32 bits give -2^31.
inline Count truncated(Kpl64f x) { return _mm_cvttsd_si32(splat(x)); }

inline Count floored(Kpl64f x) { return truncated(x) - (truncated(x) > x); }

/// Whether trunc(time), and it plus len, fit an int, which NaN and the infinities do not. Beyond, the instants cannot
/// be told apart from samples far outside the source.
inline bool isAddressable(Kpl64f time, int len) {
  return time > kMin<int> - 1.0 && time < kMax<int> + 1.0 && fitsInt(truncated(time) + len);
}

}  // namespace kpl::fir
