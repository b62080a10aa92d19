// Conversions from and to half precision.
#include "core/check.h"
#include "core/convert/conversion.h"
#include "core/convert/rounding.h"
#include "j5/core/convert.h"

namespace kpl {
namespace {

// A half moved 13 bits up is a single that is 2^112 times too small, whether it is normal or subnormal. So one
// multiplication changes the bias, in either direction.

Vec<Kpl32f> toSingle(Vec<Kpl32u> half) {
  const Vec<Kpl32u> magnitude = (half & 0x7FFF) << 13, sign = (half & 0x8000) << 16;
  const Vec<Kpl32u> notFinite = as<Kpl32u>(as<Kpl32s>(magnitude) >= 0x7C00 << 13) & 0x7F800000;
  return as<Kpl32f>(sign | magnitude | notFinite) * 0x1p112f;
}

Pair<Vec<Kpl32f>> toSingles(Vec<Kpl16f> halves) { return each(toSingle, widen(halves)); }

/// The bits of |x| as a half; above 0x7FFF for a NaN that is rounded.
template <bool round>
Vec<Kpl32s> halfMagnitude(Vec<Kpl32f> x) {
  const Vec<Kpl32f> size = abs(x);
  const Vec<Kpl32s> finite = round ? Vec<Kpl32s>{} : as<Kpl32s>(size) < 0x7F800000;
  const Vec<Kpl32f> limit = as<Kpl32f>(as<Kpl32s>(splat(65536.0f)) + finite);  // truncation keeps finite values finite
  const Vec<Kpl32u> bits = as<Kpl32u>(min(limit, size) * 0x1p-112f);
  return as<Kpl32s>(round ? ShiftRight{13}.withHeadroom(bits) : bits >> 13 & 0x7FFF);
}

template <bool round>
Vec<Kpl16f> toHalf(Pair<Vec<Kpl32f>> x) {
  const Vec<Kpl16s> signs = narrow<Kpl16s>(Pair{as<Kpl32s>(x.low), as<Kpl32s>(x.high)}) & kMin<Kpl16s>;
  return as<Kpl16f>(narrow<Kpl16s>(each(halfMagnitude<round>, x)) | signs);
}

void halvesToSingles(const Kpl16f* pSrc, Kpl32f* pDst, Count len) { map(toSingles, len, pDst, pSrc); }

template <class Src>
void toHalves(const Src* pSrc, Kpl16f* pDst, Count len, bool round) {
  const auto singles = [](auto x) {
    if constexpr (std::integral<Src>) {
      return toFloat(x);
    } else {
      return x;
    }
  };
  if (round) {
    map([singles](auto x) { return toHalf<true>(singles(x)); }, len, pDst, pSrc);
  } else {
    map([singles](auto x) { return toHalf<false>(singles(x)); }, len, pDst, pSrc);
  }
}

constexpr auto j5_ownkplsCnvrt_32f16f_Asm = toHalves<Kpl32f>;

void singlesToHalves(const Kpl32f* pSrc, Kpl16f* pDst, Count len, bool round) {
  withWordRestored(round ? mxcsr::kNearest : mxcsr::kTowardZero, mxcsr::kRounding | mxcsr::kFlushToZero, 0,
                   [=] { j5_ownkplsCnvrt_32f16f_Asm(pSrc, pDst, len, round); });
}

template <KplRoundMode mode>
void j5_ownkplsCnvrt_16f16s_Asm(const Kpl16f* pSrc, Kpl16s* pDst, Count len, Times<Kpl32f> scale) {
  map([scale](Vec<Kpl16f> x) { return roundTo<Kpl16s, mode>(each(scale, toSingles(x))); }, len, pDst, pSrc);
}

// Beyond the factors -40 and 17 no result changes any more. Subnormal halves count here, so they must not read as 0.
void halvesToShorts(const Kpl16f* pSrc, Kpl16s* pDst, Count len, bool round, int scaleFactor) {
  const auto kernel =
      round ? j5_ownkplsCnvrt_16f16s_Asm<kplRoundNearestEven> : j5_ownkplsCnvrt_16f16s_Asm<kplRoundTowardZero>;
  withWordRestored(mxcsr::kNearest, (round ? mxcsr::kRounding : 0) | mxcsr::kDenormalsAreZero, 0,
                   [=] { kernel(pSrc, pDst, len, {multiplierOf<Kpl32f>(scaleFactor, -40, 17)}); });
}

template <auto kernel>
constexpr auto inHalfMode = [](auto* pSrc, auto* pDst, Count len, KplRoundMode rndMode, auto... rest) -> KplStatus {
  if (rndMode == kplRoundHalfAway) return kplStatusRoundModeNotSupported;
  kernel(pSrc, pDst, len, rndMode == kplRoundNearestEven, rest...);
  return kplStatusOk;
};

constexpr auto j5_ownkplsCnvrt_16f32f = halvesToSingles;

constexpr auto j5_ownkplsCnvrt_16s16f = toHalves<Kpl16s>;
constexpr auto j5_ownkplsCnvrt_32f16f = singlesToHalves;

constexpr auto j5_ownkplsCnvrt_16f16s_Sfs = halvesToShorts;

}  // namespace

KplStatus j5_kplsConvert_16f32f(const Kpl16f* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsCnvrt_16f32f, pSrc, pDst, Length{len});
}

KplStatus j5_kplsConvert_16s16f(const Kpl16s* pSrc, Kpl16f* pDst, int len, KplRoundMode rndMode) {
  return checked(inHalfMode<j5_ownkplsCnvrt_16s16f>, pSrc, pDst, Length{len}, rndMode);
}
KplStatus j5_kplsConvert_32f16f(const Kpl32f* pSrc, Kpl16f* pDst, int len, KplRoundMode rndMode) {
  return checked(inHalfMode<j5_ownkplsCnvrt_32f16f>, pSrc, pDst, Length{len}, rndMode);
}

KplStatus j5_kplsConvert_16f16s_Sfs(const Kpl16f* pSrc, Kpl16s* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return checked(inHalfMode<j5_ownkplsCnvrt_16f16s_Sfs>, pSrc, pDst, Length{len}, rndMode, scaleFactor);
}

}  // namespace kpl
