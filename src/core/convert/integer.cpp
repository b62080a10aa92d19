// Conversions between integer types.
#include "core/check.h"
#include "core/convert/conversion.h"
#include "core/convert/packed24.h"
#include "core/copy.h"
#include "j5/core/convert.h"

namespace kpl {
namespace {

template <class Src, class Dst>
void resize(const Src* pSrc, Dst* pDst, Count len) {
  const auto op = [](auto x) {
    if constexpr (sizeof(Dst) > sizeof(Src)) {
      return widen(x);
    } else {
      return narrow<Dst>(x);
    }
  };
  mapStreaming(sizeof(Src) > 1 && outgrowsCache(pSrc, pDst, len), op, len, pDst, pSrc);
}

template <class Src, class Dst>
void unpack(const Src* pSrc, Dst* pDst, Count len) {
  map(Unscaled{}, len, pDst, pSrc);
}

void dropNegatives(const Kpl8s* pSrc, Kpl8u* pDst, Count len) {
  mapFromFront([](Vec<Kpl8s> x) { return as<Kpl8u>(bitClear(x, x < 0)); }, len, pDst, pSrc);
}

template <class Src, class Dst, class Scale>
void rescale(const Src* pSrc, Dst* pDst, Count len, Scale scale) {
  const auto op = [scale](auto x) {
    if constexpr (Packed24<Dst>) {
      return min(max(scale(x), splat(Packing<Dst>::kLowest)), splat(Packing<Dst>::kHighest));
    } else {
      return scaleTo<Dst>(scale, x);
    }
  };
  map(op, len, pDst, pSrc);
}

template <auto unscaled, auto right, auto left, class Src, class Dst>
KplStatus byFactor(const Src* pSrc, Dst* pDst, int len, int scaleFactor) {
  const int bits = std::clamp(scaleFactor, Packed24<Dst> ? -31 : 1 - kBits<Dst>, 31);
  if (bits == 0) return checked(unscaled, pSrc, pDst, Length{len}, Unscaled{});
  if (bits > 0) return checked(right, pSrc, pDst, Length{len}, ShiftRightIn<kplRoundNearestEven>{bits});
  return checked(left, pSrc, pDst, Length{len}, ShiftLeft{-bits});
}

/// Shifts of 16 and 17 bits, past what a 16-bit lane can round. The lowest bits go first, and whether any of them was
/// set stays in the new lowest bit. The 15 bits that are left to drop are more than one, so they round that value as
/// they would the exact one, in every mode.
template <KplRoundMode mode>
struct ShiftRightFar {
  static constexpr bool kRounds = true;
  int bits;

  template <class X>
  X operator()(X x) const {
    const ShiftRightIn<mode> last{15};
    const int first = bits - last.bits;
    const auto dropped = static_cast<Lane<X>>((1 << first) - 1);
    return last((x >> first) | (((x & dropped) + dropped) >> first));
  }
};

/// Rounding to nearest for shifts of up to 8 bits into bytes. Where the rounding sum leaves the lane, it saturates
/// instead; 32767 >> bits still lies above 127, so the byte saturates as it would. The sum is x + 2^(bits - 1) - 1, and
/// one more where a tie goes up: where the floor of the quotient is odd (to even) or x is not negative (away from
/// zero).
template <KplRoundMode mode>
struct HalveToBytes {
  static constexpr bool kRounds = true;
  int bits;

  Vec<Kpl16s> operator()(Vec<Kpl16s> x) const {
    const Kpl16s half = 1 << (bits - 1);
    if constexpr (mode == kplRoundNearestEven) {
      return addSaturated(addSaturated(x, splat<Kpl16s>(half - 1)), (x >> bits) & 1) >> bits;
    } else {
      return addSaturated(addSaturated(x, splat(half)), x >> 15) >> bits;  // x >> 15 is -1 where x is negative
    }
  }
};

/// Scales in 16-bit lanes, which bytes widen to. They hold the sum of each rounding rule for shifts of up to 15 bits.
template <class Src, int maxRight>
void rescaleToBytes(const Src* pSrc, Kpl8s* pDst, Count len, KplRoundMode rndMode, int scaleFactor) {
  const auto run = [=](auto scale) {
    const auto words = [](auto x) {
      if constexpr (sizeof(Src) == 1) {
        return each([](auto v) { return as<Kpl16s>(v); }, widen(x));  // signed lanes are the cheaper ones to pack
      } else {
        return x;
      }
    };
    mapFromFront([scale, words](auto x) { return scaleTo<Kpl8s>(scale, words(x)); }, len, pDst, pSrc);
  };
  if (scaleFactor > maxRight) return zeroElements(pDst, len);
  if constexpr (maxRight > 15) {
    if (scaleFactor > 15) return withRoundMode(rndMode, [&](auto mode) { run(ShiftRightFar<mode()>{scaleFactor}); });
  }
  if (scaleFactor > 0 && scaleFactor <= 8 && rndMode != kplRoundTowardZero) {
    if (rndMode == kplRoundNearestEven) return run(HalveToBytes<kplRoundNearestEven>{scaleFactor});
    return run(HalveToBytes<kplRoundHalfAway>{scaleFactor});
  }
  if (scaleFactor > 0) return withRoundMode(rndMode, [&](auto mode) { run(ShiftRightIn<mode()>{scaleFactor}); });
  if (scaleFactor == 0) return run(Unscaled{});
  run(ShiftLeft{-std::max(scaleFactor, -7)});
}

constexpr auto j5_ownsConvert_64s32s_SfPos_J5 = rescale<Kpl64s, Kpl32s, ShiftRightIn<kplRoundNearestEven>>;
constexpr auto j5_ownsConvert_64s32s_SfPosFin_J5 = rescale<Kpl64s, Kpl32s, ShiftRightIn<kplRoundHalfAway>>;

void rescaleLongs(const Kpl64s* pSrc, Kpl32s* pDst, Count len, KplRoundMode rndMode, int scaleFactor) {
  const int bits = std::clamp(scaleFactor, -31, 63);
  if (bits == 0) return rescale(pSrc, pDst, len, Unscaled{});
  if (bits < 0) return rescale(pSrc, pDst, len, ShiftLeft{-bits});
  if (rndMode == kplRoundTowardZero) return rescale(pSrc, pDst, len, ShiftRightIn<kplRoundTowardZero>{bits});
  if (rndMode == kplRoundNearestEven) return j5_ownsConvert_64s32s_SfPos_J5(pSrc, pDst, len, {bits});
  j5_ownsConvert_64s32s_SfPosFin_J5(pSrc, pDst, len, {bits});
}

constexpr auto j5_ownsConvert_8s16s_J5 = resize<Kpl8s, Kpl16s>;
constexpr auto j5_ownsConvert_16s32s_J5 = resize<Kpl16s, Kpl32s>;
constexpr auto j5_ownsConvert_24s32s_J5 = unpack<Kpl24s, Kpl32s>;
constexpr auto j5_ownsConvert_24u32u_J5 = unpack<Kpl24u, Kpl32u>;

constexpr auto j5_ownkplsConvert_8s8u_ccode = dropNegatives;
constexpr auto j5_ownsConvert_32s16s_J5 = resize<Kpl32s, Kpl16s>;

constexpr auto j5_ownsConvert_32s16s_Sfs0_J5 = rescale<Kpl32s, Kpl16s, Unscaled>;
constexpr auto j5_ownsConvert_32s16s_SfsPos_J5 = rescale<Kpl32s, Kpl16s, ShiftRightIn<kplRoundNearestEven>>;
constexpr auto j5_ownsConvert_32s16s_SfsNeg_J5 = rescale<Kpl32s, Kpl16s, ShiftLeft>;
constexpr auto j5_ownsConvert_32s24s_Sfs0_J5 = rescale<Kpl32s, Kpl24s, Unscaled>;
constexpr auto j5_ownsConvert_32s24s_SfsPos_J5 = rescale<Kpl32s, Kpl24s, ShiftRightIn<kplRoundNearestEven>>;
constexpr auto j5_ownsConvert_32s24s_SfsNeg_J5 = rescale<Kpl32s, Kpl24s, ShiftLeft>;
constexpr auto j5_ownsConvert_32u24u_Sfs0_J5 = rescale<Kpl32u, Kpl24u, Unscaled>;
constexpr auto j5_ownsConvert_32u24u_SfsPos_J5 = rescale<Kpl32u, Kpl24u, ShiftRightIn<kplRoundNearestEven>>;
constexpr auto j5_ownsConvert_32u24u_SfsNeg_J5 = rescale<Kpl32u, Kpl24u, ShiftLeft>;

constexpr auto j5_ownkplsConvert_8u8s_ccode = rescaleToBytes<Kpl8u, 8>;

}  // namespace

KplStatus j5_kplsConvert_8s16s(const Kpl8s* pSrc, Kpl16s* pDst, int len) {
  return checked(j5_ownsConvert_8s16s_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_16s32s(const Kpl16s* pSrc, Kpl32s* pDst, int len) {
  return checked(j5_ownsConvert_16s32s_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_24s32s(const Kpl24s* pSrc, Kpl32s* pDst, int len) {
  return checked(j5_ownsConvert_24s32s_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_24u32u(const Kpl24u* pSrc, Kpl32u* pDst, int len) {
  return checked(j5_ownsConvert_24u32u_J5, pSrc, pDst, Length{len});
}

KplStatus j5_kplsConvert_8s8u(const Kpl8s* pSrc, Kpl8u* pDst, int len) {
  return checked(j5_ownkplsConvert_8s8u_ccode, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_32s16s(const Kpl32s* pSrc, Kpl16s* pDst, int len) {
  return checked(j5_ownsConvert_32s16s_J5, pSrc, pDst, Length{len});
}

KplStatus j5_kplsConvert_32s16s_Sfs(const Kpl32s* pSrc, Kpl16s* pDst, int len, int scaleFactor) {
  return byFactor<j5_ownsConvert_32s16s_Sfs0_J5, j5_ownsConvert_32s16s_SfsPos_J5, j5_ownsConvert_32s16s_SfsNeg_J5>(
      pSrc, pDst, len, scaleFactor);
}
KplStatus j5_kplsConvert_32s24s_Sfs(const Kpl32s* pSrc, Kpl24s* pDst, int len, int scaleFactor) {
  return byFactor<j5_ownsConvert_32s24s_Sfs0_J5, j5_ownsConvert_32s24s_SfsPos_J5, j5_ownsConvert_32s24s_SfsNeg_J5>(
      pSrc, pDst, len, scaleFactor);
}
KplStatus j5_kplsConvert_32u24u_Sfs(const Kpl32u* pSrc, Kpl24u* pDst, int len, int scaleFactor) {
  return byFactor<j5_ownsConvert_32u24u_Sfs0_J5, j5_ownsConvert_32u24u_SfsPos_J5, j5_ownsConvert_32u24u_SfsNeg_J5>(
      pSrc, pDst, len, scaleFactor);
}

KplStatus j5_kplsConvert_8u8s_Sfs(const Kpl8u* pSrc, Kpl8s* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return checked(j5_ownkplsConvert_8u8s_ccode, pSrc, pDst, Length{len}, rndMode, scaleFactor);
}
KplStatus j5_kplsConvert_16s8s_Sfs(const Kpl16s* pSrc, Kpl8s* pDst, Kpl32u len, KplRoundMode rndMode, int scaleFactor) {
  return checked(rescaleToBytes<Kpl16s, 17>, pSrc, pDst, Length{len}, rndMode, scaleFactor);
}
KplStatus j5_kplsConvert_64s32s_Sfs(const Kpl64s* pSrc, Kpl32s* pDst, int len, KplRoundMode rndMode, int scaleFactor) {
  return checked(rescaleLongs, pSrc, pDst, Length{len}, rndMode, scaleFactor);
}

}  // namespace kpl
