// Conversions from floating point to integers.
#include "core/check.h"
#include "core/convert/conversion.h"
#include "core/convert/packed24.h"
#include "core/convert/rounding.h"
#include "j5/core/convert.h"

namespace kpl {
namespace {

/// A multiplier of 0, which leaves infinities and NaN what they are.
struct TimesZero {
  template <Vector V>
  V operator()(V x) const {
    return bitClear(x, abs(x) <= kMax<Lane<V>>);
  }
};

/// 2^-scaleFactor as repeated halving or doubling in T would leave it: subnormal, 0 or infinite where it must be.
template <class T>
T ownSetScFctr(int scaleFactor) {
  using Limits = std::numeric_limits<T>;
  if (scaleFactor <= -Limits::max_exponent) return Limits::infinity();
  if (scaleFactor > Limits::digits - Limits::min_exponent) return 0;
  return powerOfTwo<T>(-scaleFactor / 2) * powerOfTwo<T>(scaleFactor / 2 - scaleFactor);
}

/// The conversions whose multiplier has single precision. They also keep their invalid-operation flag to themselves.
template <class Src, class Dst>
constexpr bool kSingleStyle = std::same_as<Src, Kpl32f> || std::same_as<Dst, Kpl32s>;

template <class Src, class Dst>
Src multiplier(int scaleFactor) {
  if (kSingleStyle<Src, Dst>) return ownSetScFctr<Kpl32f>(scaleFactor);
  return ownSetScFctr<Src>(sizeof(Dst) == 8 ? scaleFactor : std::clamp(scaleFactor, -1008, 1022));
}

template <KplRoundMode mode, class Src, class Dst>
void toInteger(const Src* pSrc, Dst* pDst, Count len, int scaleFactor) {
  const auto work = [=] {
    const auto run = [=](auto scale) {
      const auto op = [scale](auto x) __attribute__((always_inline)) { return roundTo<Dst, mode>(each(scale, x)); };
      mapFromFront(op, len, pDst, pSrc);
    };
    if (scaleFactor == 0) return run(Unscaled{});
    const Src factor = multiplier<Src, Dst>(scaleFactor);
    factor == 0 ? run(TimesZero{}) : run(Times<Src>{factor});
  };
  constexpr Kpl32u kField = mode == kplRoundTowardZero ? 0 : mxcsr::kRounding;
  if constexpr (kSingleStyle<Src, Dst> || (std::same_as<Dst, Kpl16s> && mode == kplRoundNearestEven)) {
    withWordRestored(kRoundingFor<mode>, kField, kSingleStyle<Src, Dst> ? mxcsr::kInvalid : 0, work);
  } else {
    MxcsrGuard(kRoundingFor<mode>, kField).run(work);
  }
}

template <class Src, class Dst>
void roundOrTruncate(const Src* pSrc, Dst* pDst, Count len, bool round, int scaleFactor) {
  const auto kernel = round ? toInteger<kplRoundNearestEven, Src, Dst> : toInteger<kplRoundTowardZero, Src, Dst>;
  kernel(pSrc, pDst, len, scaleFactor);
}

template <auto evenOrZero, auto halfAway>
KplStatus byMode(const auto* pSrc, auto* pDst, Count len, KplRoundMode rndMode, int scaleFactor) {
  const bool round = rndMode == kplRoundNearestEven;
  if (round || rndMode == kplRoundTowardZero) return checked(evenOrZero, pSrc, pDst, Length{len}, round, scaleFactor);
  return checked(halfAway, pSrc, pDst, Length{len}, scaleFactor);
}

template <class Dst>
void inAnyMode(const Kpl64f* pSrc, Dst* pDst, Count len, KplRoundMode rndMode, int scaleFactor) {
  withRoundMode(rndMode, [&](auto mode) { toInteger<mode()>(pSrc, pDst, len, scaleFactor); });
}

KplStatus toLongs(const Kpl64f* pSrc, Kpl64s* pDst, Count len, KplRoundMode rndMode, int scaleFactor) {
  if (rndMode < kplRoundTowardZero || rndMode > kplRoundHalfAway) return kplStatusRoundMode;
  inAnyMode(pSrc, pDst, len, rndMode, scaleFactor);
  return kplStatusOk;
}

template <Packed24 Dst, class Scale>
void toPacked(const Kpl32f* pSrc, Dst* pDst, Count len, Scale scale) {
  withWordRestored(mxcsr::kNearest, mxcsr::kRounding, 0, [=] {
    const auto op = [scale](Vec<Kpl32f> x) {
      const auto limited =
          min(max(scale(x), splat<Kpl32f>(Packing<Dst>::kLowest)), splat<Kpl32f>(Packing<Dst>::kHighest));
      return as<typename Packing<Dst>::Wide>(roundToInt(limited));
    };
    map(op, len, pDst, pSrc);
  });
}

template <auto unscaled, auto scaled, class Dst>
KplStatus byFactor(const Kpl32f* pSrc, Dst* pDst, int len, int scaleFactor) {
  if (scaleFactor == 0) return checked(unscaled, pSrc, pDst, Length{len}, Unscaled{});
  if (scaleFactor >= 127) return checked(toPacked<Dst, TimesZero>, pSrc, pDst, Length{len}, TimesZero{});
  return checked(scaled, pSrc, pDst, Length{len}, Times<Kpl32f>{powerOfTwo<Kpl32f>(-std::max(scaleFactor, -127))});
}

constexpr auto j5_ownkplsCnvrt_32f8u_Sfs = roundOrTruncate<Kpl32f, Kpl8u>;
constexpr auto j5_ownkplsCnvrtFin_32f8u_Sfs = toInteger<kplRoundHalfAway, Kpl32f, Kpl8u>;
constexpr auto j5_ownkplsCnvrt_32f8s_Sfs = roundOrTruncate<Kpl32f, Kpl8s>;
constexpr auto j5_ownkplsCnvrtFin_32f8s_Sfs = toInteger<kplRoundHalfAway, Kpl32f, Kpl8s>;
constexpr auto j5_ownkplsCnvrt_32f16u_Sfs = roundOrTruncate<Kpl32f, Kpl16u>;
constexpr auto j5_ownkplsCnvrtFin_32f16u_Sfs = toInteger<kplRoundHalfAway, Kpl32f, Kpl16u>;
constexpr auto j5_ownkplsCnvrt_32f16s_Sfs = roundOrTruncate<Kpl32f, Kpl16s>;
constexpr auto j5_ownkplsCnvrtFin_32f16s_Sfs = toInteger<kplRoundHalfAway, Kpl32f, Kpl16s>;
constexpr auto j5_ownkplsCnvrt_32f32s_Sfs = roundOrTruncate<Kpl32f, Kpl32s>;
constexpr auto j5_ownkplsCnvrtFin_32f32s_Sfs = toInteger<kplRoundHalfAway, Kpl32f, Kpl32s>;
constexpr auto j5_ownkplsCnvrt_64f32s_Sfs = roundOrTruncate<Kpl64f, Kpl32s>;
constexpr auto j5_ownkplsCnvrtFin_64f32s_Sfs = toInteger<kplRoundHalfAway, Kpl64f, Kpl32s>;

constexpr auto j5_ownsConvert_64f16s_OPT = roundOrTruncate<Kpl64f, Kpl16s>;
constexpr auto j5_ownsConvertFin_64f16s_OPT = toInteger<kplRoundHalfAway, Kpl64f, Kpl16s>;

constexpr auto j5_ownsConvert_32f24s_Sfs0_J5 = toPacked<Kpl24s, Unscaled>;
constexpr auto j5_ownsConvert_32f24s_SfsPosNeg_J5 = toPacked<Kpl24s, Times<Kpl32f>>;
constexpr auto j5_ownsConvert_32f24u_Sfs0_J5 = toPacked<Kpl24u, Unscaled>;
constexpr auto j5_ownsConvert_32f24u_SfsPosNeg_J5 = toPacked<Kpl24u, Times<Kpl32f>>;

}  // namespace

KplStatus j5_kplsConvert_32f8u_Sfs(const Kpl32f* pSrc, Kpl8u* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return byMode<j5_ownkplsCnvrt_32f8u_Sfs, j5_ownkplsCnvrtFin_32f8u_Sfs>(pSrc, pDst, len, rndMode, scaleFactor);
}
KplStatus j5_kplsConvert_32f8s_Sfs(const Kpl32f* pSrc, Kpl8s* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return byMode<j5_ownkplsCnvrt_32f8s_Sfs, j5_ownkplsCnvrtFin_32f8s_Sfs>(pSrc, pDst, len, rndMode, scaleFactor);
}
KplStatus j5_kplsConvert_32f16u_Sfs(const Kpl32f* pSrc, Kpl16u* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return byMode<j5_ownkplsCnvrt_32f16u_Sfs, j5_ownkplsCnvrtFin_32f16u_Sfs>(pSrc, pDst, len, rndMode, scaleFactor);
}
KplStatus j5_kplsConvert_32f16s_Sfs(const Kpl32f* pSrc, Kpl16s* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return byMode<j5_ownkplsCnvrt_32f16s_Sfs, j5_ownkplsCnvrtFin_32f16s_Sfs>(pSrc, pDst, len, rndMode, scaleFactor);
}
KplStatus j5_kplsConvert_32f32s_Sfs(const Kpl32f* pSrc, Kpl32s* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return byMode<j5_ownkplsCnvrt_32f32s_Sfs, j5_ownkplsCnvrtFin_32f32s_Sfs>(pSrc, pDst, len, rndMode, scaleFactor);
}
KplStatus j5_kplsConvert_64f32s_Sfs(const Kpl64f* pSrc, Kpl32s* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return byMode<j5_ownkplsCnvrt_64f32s_Sfs, j5_ownkplsCnvrtFin_64f32s_Sfs>(pSrc, pDst, len, rndMode, scaleFactor);
}

KplStatus j5_kplsConvert_64f8u_Sfs(const Kpl64f* pSrc, Kpl8u* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return checked(inAnyMode<Kpl8u>, pSrc, pDst, Length{len}, rndMode, scaleFactor);
}
KplStatus j5_kplsConvert_64f8s_Sfs(const Kpl64f* pSrc, Kpl8s* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return checked(inAnyMode<Kpl8s>, pSrc, pDst, Length{len}, rndMode, scaleFactor);
}
KplStatus j5_kplsConvert_64f16u_Sfs(const Kpl64f* pSrc, Kpl16u* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return checked(inAnyMode<Kpl16u>, pSrc, pDst, Length{len}, rndMode, scaleFactor);
}
KplStatus j5_kplsConvert_64f16s_Sfs(const Kpl64f* pSrc, Kpl16s* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return byMode<j5_ownsConvert_64f16s_OPT, j5_ownsConvertFin_64f16s_OPT>(pSrc, pDst, len, rndMode, scaleFactor);
}

KplStatus j5_kplsConvert_64f64s_Sfs(const Kpl64f* pSrc, Kpl64s* pDst, Kpl32u len, KplRoundMode rndMode,
                                    int scaleFactor) {
  return checked(toLongs, pSrc, pDst, Length{len}, rndMode, scaleFactor);
}

KplStatus j5_kplsConvert_32f24s_Sfs(const Kpl32f* pSrc, Kpl24s* pDst, int len, int scaleFactor) {
  return byFactor<j5_ownsConvert_32f24s_Sfs0_J5, j5_ownsConvert_32f24s_SfsPosNeg_J5>(pSrc, pDst, len, scaleFactor);
}
KplStatus j5_kplsConvert_32f24u_Sfs(const Kpl32f* pSrc, Kpl24u* pDst, int len, int scaleFactor) {
  return byFactor<j5_ownsConvert_32f24u_Sfs0_J5, j5_ownsConvert_32f24u_SfsPosNeg_J5>(pSrc, pDst, len, scaleFactor);
}

}  // namespace kpl
