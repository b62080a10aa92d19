// Conversions from floating point to integers.
#include "core/check.h"
#include "core/convert/conversion.h"
#include "core/convert/packed24.h"
#include "core/convert/rounding.h"
#include "core/simd/search.h"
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

/// Writes 0 where the scaled element is a NaN.
template <class Src, class Dst>
void zeroNans(const Src* pSrc, Dst* pDst, Count len, auto scale) {
  const auto isNan = [scale](Vec<Src> x) {
    const Vec<Src> y = scale(x);
    return maskOf(y != y);
  };
  forEachMarked(isNan, pSrc, len, [pDst](Count i) { storeOne(pDst + i, Dst{0}); });
}

/// From this length on, a conversion that leaves its NaN to the invalid-operation flag reads MXCSR after the pass
/// instead of watching its results.
constexpr Count kLongCall = 256;

template <KplRoundMode mode, class Src, class Dst>
void toInteger(const Src* pSrc, Dst* pDst, Count len, int scaleFactor) {
  const auto scaled = [=](auto use) __attribute__((always_inline)) {
    if (scaleFactor == 0) return use(Unscaled{});
    const Src factor = multiplier<Src, Dst>(scaleFactor);
    return factor == 0 ? use(TimesZero{}) : use(Times<Src>{factor});
  };
  // Returns whether a result may be one that an invalid conversion gives, which only a conversion that leaves its NaN
  // to the flag asks. Watching the results costs an instruction a vector; reading MXCSR once more costs as much as
  // watching a few hundred elements.
  const auto convert = [=](auto nanGivesZero) __attribute__((always_inline)) {
    return scaled([=](auto scale) __attribute__((always_inline)) {
      const auto round = [scale](auto x) __attribute__((always_inline)) {
        return roundTo<Dst, mode, decltype(nanGivesZero)::value>(each(scale, x));
      };
      if (nanGivesZero || len >= kLongCall) {
        mapFromFront(round, len, pDst, pSrc);
        return true;
      }
      Vec<Dst> lowest = splat(kMax<Dst>), highest = splat(kMin<Dst>);
      const auto watched = [&](auto x) __attribute__((always_inline)) {
        const Vec<Dst> result = round(x);
        lowest = min(lowest, result);
        if constexpr (!kTopIsExact<Dst, Src>) highest = max(highest, result);
        return result;
      };
      mapFromFront(watched, len, pDst, pSrc);
      return any(lowest == kMin<Dst>) || any(highest == kMax<Dst>);
    });
  };
  const auto testingEach = [=] { convert(std::true_type{}); };
  constexpr Kpl32u kField = mode == kplRoundTowardZero ? 0 : mxcsr::kRounding;
  if constexpr (kSingleStyle<Src, Dst>) {
    // A NaN raises the invalid-operation flag, which these watch anyway; only then are the NaN looked for. That takes
    // the source, which arrays that overlap do not keep.
    if (overlap(pSrc, len, pDst, len))
      return withWordRestored(kRoundingFor<mode>, kField, mxcsr::kInvalid, testingEach);
    // There a NaN has given the lowest integer, which is right if that is 0.
    constexpr bool kZeroesNans = std::is_signed_v<Dst>;
    const auto setting = [=](Kpl32u mask) __attribute__((always_inline)) {
      withWordRestored(
          kRoundingFor<mode>, mask, mxcsr::kInvalid, [=] { return convert(std::false_type{}); },
          [=] {
            if constexpr (kZeroesNans) scaled([=](auto scale) { zeroNans(pSrc, pDst, len, scale); });
          });
    };
    if (len < kLongCall || !kZeroesNans) return setting(kField);
    // A long call reads the flag afterwards in any case. So it runs with the flag down, and the caller's flag, which is
    // sticky and often up, comes back with the caller's word: only the call's own NaN send it looking.
    setting(kField | mxcsr::kInvalid);
  } else if constexpr (std::same_as<Dst, Kpl16s> && mode == kplRoundNearestEven) {
    withWordRestored(kRoundingFor<mode>, kField, 0, testingEach);
  } else {
    MxcsrGuard(kRoundingFor<mode>, kField).run(testingEach);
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
