// One Fourier coefficient: by the Goertzel recurrence in double precision, by a Horner scheme in single.
#include "j5/transform/goertzel.h"

#include "core/check.h"
#include "core/convert/rounding.h"
#include "core/fp_mode.h"
#include "core/scale.h"
#include "math/elementary.h"

namespace kpl {
namespace {

struct Angle {
  Kpl64f cosine, sine;

  Angle doubled() const { return {(cosine + cosine) * cosine - 1, (cosine + cosine) * sine}; }
  Angle tripled() const { return {(4 * cosine * cosine - 3) * cosine, (3 - 4 * sine * sine) * sine}; }
};

template <auto sinCos>
Angle angleOf(Kpl64f rFreq) {
  const Kpl64f radians = kTwoPi * rFreq;
  Angle angle;
  sinCos(&radians, &angle.sine, &angle.cosine, 1);
  return angle;
}

/// g[n] = x[n] + 2 cos(w) g[n - 1] - g[n - 2] has a real coefficient, so the parts of a complex source do not mix. The
/// result is exp(iw) g[N - 1] - g[N - 2].
template <class T>
void recurrence(const T* pSrc, Count len, Kpl64fc* pVal, Kpl64f rFreq) {
  using Value = std::conditional_t<Complex<T>, Vec<Kpl64f>, Kpl64f>;
  const auto [cosine, sine] = angleOf<j5_kplsSinCos_64f_A53>(rFreq);
  const Kpl64f twiceCosine = cosine + cosine;
  Value last{}, before{};
  for (Count n = 0; n < len; ++n) {
    before = std::exchange(last, twiceCosine * last + (loadAs<Value>(pSrc + n) - before));
  }
  if constexpr (Complex<T>) {
    store(pVal, (cosine * last - before) + Value{-sine, sine} * swapPairs(last));
  } else {
    storeOne(pVal, {cosine * last - before, sine * last});
  }
}

/// Multiplies two interleaved complex values by exp(-i angle).
class Rotation {
 public:
  explicit Rotation(Angle angle) : cosines_(splat(static_cast<Kpl32f>(angle.cosine))) {
    const Vec<Kpl64f> sines{angle.sine, -angle.sine};
    sines_ = narrow<Kpl32f>(Pair{sines, sines});
  }

  Floats operator()(Floats z) const { return cosines_ * z + sines_ * swapPairs(z); }

  /// A step of the Horner scheme: the rotated z, plus the samples.
  Floats step(Floats z, Floats samples) const { return (samples + cosines_ * z) + sines_ * swapPairs(z); }

 private:
  Floats cosines_, sines_;
};

/// The imaginary part with which real samples enter the Horner scheme. Results depend on it.
constexpr Kpl32f kRealSampleIm = 1e-7f;

Pair<Floats> loadFour(const Kpl32f* p) { return interleave(load(p), splat(kRealSampleIm)); }
Pair<Floats> loadFour(const Kpl32fc* p) { return {load(p), load(p + 2)}; }
Pair<Floats> loadFour(const Kpl16s* p) { return interleave(toFloat(loadLow(p)).low, splat(kRealSampleIm)); }
Pair<Floats> loadFour(const Kpl16sc* p) { return toFloat(load(p)); }

/// One sample in both halves of a vector. A real one gets the given imaginary part.
template <class T>
Floats loadTwice(const T* p, [[maybe_unused]] Kpl32f im) {
  const T sample = loadOne(p);
  if constexpr (Complex<T>) {
    return splat(Kpl32fc{static_cast<Kpl32f>(sample.re), static_cast<Kpl32f>(sample.im)});
  } else {
    return splat(Kpl32fc{static_cast<Kpl32f>(sample), im});
  }
}

/// The sum of x[n] exp(-iwn), in both halves. Four Horner schemes in exp(-4iw) take every fourth sample each, from the
/// end backwards; then each is turned by the index of its first sample.
template <class T>
Floats fourierSum(const T* pSrc, Count len, Angle angle) {
  const Rotation by1(angle), by2(angle.doubled()), by3(angle.tripled()), by4(angle.doubled().doubled());
  Pair<Floats> sums{};
  for (Count n = len - 4; n >= 0; n -= 4) {
    sums = each([&](Floats z, Floats samples) { return by4.step(z, samples); }, sums, loadFour(pSrc + n));
  }

  const Floats p0 = shuffle<0, 1, 0, 1>(sums.low), p1 = shuffle<2, 3, 2, 3>(sums.low);
  const Floats p2 = shuffle<0, 1, 0, 1>(sums.high), p3 = shuffle<2, 3, 2, 3>(sums.high);
  const auto led = [&](Floats z, Count n) {
    return by4.step(z, loadTwice(pSrc + n, std::same_as<T, Kpl32f> ? kRealSampleIm : 0));
  };
  switch (len % 4) {
    case 0: return (by2(p2) + p0) + (by3(p3) + by1(p1));
    case 1: return loadTwice(pSrc, 0) + ((by3(p2) + by1(p0)) + (by4(p3) + by2(p1)));
    case 2: return (by2(p0) + led(p2, 0)) + (by3(p1) + by1(led(p3, 1)));
    default: return (by3(p0) + by1(led(p2, 1))) + (by4.step(p1, loadTwice(pSrc, 0)) + by2(led(p3, 2)));
  }
}

template <class T>
void hornerToFloat(const T* pSrc, Count len, Kpl32fc* pVal, Kpl32f rFreq) {
  storeLow(pVal, fourierSum(pSrc, len, angleOf<j5_kplsSinCos_64f_A50>(rFreq)));
}

template <class T>
void hornerToInteger(const T* pSrc, Count len, Kpl16sc* pVal, Kpl32f rFreq, int scaleFactor) {
  const Kpl32f factor = multiplierOf<Kpl32f>(scaleFactor, -127, 126);
  // The sum is formed in the caller's rounding mode.
  const Floats scaled =
      outOfLine([=] { return fourierSum(pSrc, len, angleOf<j5_kplsSinCos_64f_A26>(rFreq)) * factor; });
  const Floats limited = limitTo<Kpl16s>(scaled);
  const Vec<Kpl32s> rounded = withRounding(mxcsr::kNearest, [limited] { return roundToInt(limited); });
  storeOne(pVal, {static_cast<Kpl16s>(rounded[0]), static_cast<Kpl16s>(rounded[1])});
}

constexpr auto j5_ownsGoertz_64f = recurrence<Kpl64f>;
constexpr auto j5_ownsGoertz_64fc = recurrence<Kpl64fc>;
constexpr auto j5_ownsGoertz_32f = hornerToFloat<Kpl32f>;
constexpr auto j5_ownsGoertz_32fc = hornerToFloat<Kpl32fc>;
constexpr auto j5_ownsGoertz_16s = hornerToInteger<Kpl16s>;
constexpr auto j5_ownsGoertz_16sc = hornerToInteger<Kpl16sc>;

template <auto kernel>
KplStatus goertzel(const auto* pSrc, int len, auto* pVal, auto rFreq, auto... scaleFactor) {
  if (const KplStatus error = check(pSrc, Length{len}, pVal)) return error;
  if (rFreq < 0 || rFreq >= 1) return kplStatusGoertzFreq;
  kernel(pSrc, len, pVal, rFreq, scaleFactor...);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsGoertz_32f(const Kpl32f* pSrc, int len, Kpl32fc* pVal, Kpl32f rFreq) {
  return goertzel<j5_ownsGoertz_32f>(pSrc, len, pVal, rFreq);
}
KplStatus j5_kplsGoertz_32fc(const Kpl32fc* pSrc, int len, Kpl32fc* pVal, Kpl32f rFreq) {
  return goertzel<j5_ownsGoertz_32fc>(pSrc, len, pVal, rFreq);
}
KplStatus j5_kplsGoertz_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16sc* pVal, Kpl32f rFreq, int scaleFactor) {
  return goertzel<j5_ownsGoertz_16s>(pSrc, len, pVal, rFreq, scaleFactor);
}
KplStatus j5_kplsGoertz_16sc_Sfs(const Kpl16sc* pSrc, int len, Kpl16sc* pVal, Kpl32f rFreq, int scaleFactor) {
  return goertzel<j5_ownsGoertz_16sc>(pSrc, len, pVal, rFreq, scaleFactor);
}
KplStatus j5_kplsGoertz_64f(const Kpl64f* pSrc, int len, Kpl64fc* pVal, Kpl64f rFreq) {
  return goertzel<j5_ownsGoertz_64f>(pSrc, len, pVal, rFreq);
}
KplStatus j5_kplsGoertz_64fc(const Kpl64fc* pSrc, int len, Kpl64fc* pVal, Kpl64f rFreq) {
  return goertzel<j5_ownsGoertz_64fc>(pSrc, len, pVal, rFreq);
}

}  // namespace kpl
