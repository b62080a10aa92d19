// Conversions with floating-point results.
#include "core/check.h"
#include "core/convert/conversion.h"
#include "core/convert/packed24.h"
#include "j5/core/convert.h"

namespace kpl {
namespace {

// Picks the conversion at compile time. Single-precision results are settled first, so the later
// branches deal with double results and differ only in the source lane. The return type is deduced
// because a double result needs more room than a narrower source.
template <class Dst, class X>
auto converted(X x) {
  if constexpr (std::same_as<Dst, Kpl32f>) {
    return toFloat(x);
  } else if constexpr (std::same_as<Lane<X>, Kpl32f>) {
    return widen(x);
  } else if constexpr (std::same_as<Lane<X>, Kpl64s>) {
    // A double has 53 significant bits, so long integers may be rounded: 2^53 + 1 has no double of
    // its own, 2^53 + 2 has.
    return __builtin_convertvector(x, Vec<Kpl64f>);
  } else {
    return toDouble(x);
  }
}

/// The conversions whose long results bypass the cache.
template <class Src, class Dst>
constexpr bool kStreams = std::same_as<Dst, Kpl64f> && (std::same_as<Src, Kpl16s> || std::same_as<Src, Kpl32f>);

template <class Src, class Dst>
void toReal(const Src* pSrc, Dst* pDst, Count len) {
  // For pairs outside kStreams the left operand is a constant false, so outgrowsCache is not even
  // called.
  const bool streaming = kStreams<Src, Dst> && outgrowsCache(pSrc, pDst, len);
  const auto op = [](auto x) { return converted<Dst>(x); };
  mapStreaming(streaming, op, len, pDst, pSrc);
}

template <class Src, class Dst>
void toScaledReal(const Src* pSrc, Dst* pDst, Count len, int scaleFactor) {
  constexpr int kMaxExponent = std::numeric_limits<Dst>::max_exponent;
  // With 16-bit sources and single results the bounds are -112 and 126. A multiplier of 2^112
  // takes the largest magnitude, 2^15, to 2^127, which is still finite, and 2^-126 is the smallest
  // normal single.
  const Times<Dst> scale{multiplierOf<Dst>(scaleFactor, kBits<Src> - kMaxExponent, kMaxExponent - 2)};
  // Scaling follows the conversion, so fractions survive: 3 with a scaleFactor of 1 gives 1.5.
  const auto op = [scale](auto x) { return each(scale, converted<Dst>(x)); };
  if constexpr (kStreams<Src, Dst>) {
    mapStreaming(outgrowsCache(pSrc, pDst, len), op, len, pDst, pSrc);
  } else {
    mapFromFront(op, len, pDst, pSrc);
  }
}

// A factor of 0 means a multiplier of 1, so the unscaled kernel gives the same values without the
// multiplication. Both kernels are template arguments and must be constants.
template <auto unscaled, auto scaled, class Dst>
KplStatus byFactor(const Kpl16s* pSrc, Dst* pDst, int len, int scaleFactor) {
  if (scaleFactor == 0) return checked(unscaled, pSrc, pDst, Length{len});
  return checked(scaled, pSrc, pDst, Length{len}, scaleFactor);
}

// Saturates instead of overflowing: without the clamp, 1e39 would narrow to infinity. Infinities
// are limited too.
void toFiniteSingle(const Kpl64f* pSrc, Kpl32f* pDst, Count len) {
  constexpr Kpl64f kLimit = 3.402823466e38;  // a little below the largest single
  const auto limited = [](Vec<Kpl64f> x) { return clamp(x, splat(-kLimit), splat(kLimit)); };
  // Two vectors of doubles fill one vector of singles, so the operation takes a Pair.
  map([limited](Pair<Vec<Kpl64f>> x) { return narrow<Kpl32f>(each(limited, x)); }, len, pDst, pSrc);
}

constexpr auto j5_ownkplsCnvrt_8s32f = toReal<Kpl8s, Kpl32f>;
constexpr auto j5_ownkplsCnvrt_8u32f = toReal<Kpl8u, Kpl32f>;
constexpr auto j5_ownkplsCnvrt_16s32f = toReal<Kpl16s, Kpl32f>;
constexpr auto j5_ownkplsCnvrt_16u32f = toReal<Kpl16u, Kpl32f>;
constexpr auto j5_ownkplsCnvrt_32s32f = toReal<Kpl32s, Kpl32f>;
constexpr auto j5_ownkplsCnvrt_32s64f = toReal<Kpl32s, Kpl64f>;
// The 24-bit kernels work on the 32-bit lanes of Packing. Every 24-bit integer fits the
// significand of a single, so these results are exact, unlike those from Kpl32s.
constexpr auto j5_ownsConvert_24s32f_J5 = toReal<Kpl24s, Kpl32f>;
constexpr auto j5_ownsConvert_24u32f_J5 = toReal<Kpl24u, Kpl32f>;
constexpr auto j5_ownsConvert_32f64f_J5 = toReal<Kpl32f, Kpl64f>;

// The kernels that byFactor chooses between. The unscaled ones are the same toReal instantiations
// that a plain conversion uses.
constexpr auto j5_ownsConvert_16s32f_J5 = toReal<Kpl16s, Kpl32f>;
constexpr auto j5_ownsConvert_16s32f_Sfs_J5 = toScaledReal<Kpl16s, Kpl32f>;
constexpr auto j5_ownsConvert_16s64f_J5 = toReal<Kpl16s, Kpl64f>;
constexpr auto j5_ownsConvert_16s64f_Sfs_J5 = toScaledReal<Kpl16s, Kpl64f>;

constexpr auto j5_ownsConvert_64f32f_J5 = toFiniteSingle;

}  // namespace

// The entry points hold no loop of their own. Each hands its kernel to `checked` and returns the
// status that comes back.
KplStatus j5_kplsConvert_8s32f(const Kpl8s* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsCnvrt_8s32f, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_8u32f(const Kpl8u* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsCnvrt_8u32f, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_16s32f(const Kpl16s* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsCnvrt_16s32f, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_16u32f(const Kpl16u* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsCnvrt_16u32f, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_32s32f(const Kpl32s* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsCnvrt_32s32f, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_32s64f(const Kpl32s* pSrc, Kpl64f* pDst, int len) {
  return checked(j5_ownkplsCnvrt_32s64f, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_24s32f(const Kpl24s* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownsConvert_24s32f_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_24u32f(const Kpl24u* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownsConvert_24u32f_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConvert_32f64f(const Kpl32f* pSrc, Kpl64f* pDst, int len) {
  return checked(j5_ownsConvert_32f64f_J5, pSrc, pDst, Length{len});
}
// The length is unsigned here, so it can exceed the range of int.
KplStatus j5_kplsConvert_64s64f(const Kpl64s* pSrc, Kpl64f* pDst, Kpl32u len) {
  return checked(toReal<Kpl64s, Kpl64f>, pSrc, pDst, Length{len});
}

KplStatus j5_kplsConvert_16s32f_Sfs(const Kpl16s* pSrc, Kpl32f* pDst, int len, int scaleFactor) {
  return byFactor<j5_ownsConvert_16s32f_J5, j5_ownsConvert_16s32f_Sfs_J5>(pSrc, pDst, len, scaleFactor);
}
// No shortcut for a factor of 0 here: toScaledReal then multiplies by 1.
KplStatus j5_kplsConvert_32s32f_Sfs(const Kpl32s* pSrc, Kpl32f* pDst, int len, int scaleFactor) {
  return checked(toScaledReal<Kpl32s, Kpl32f>, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsConvert_16s64f_Sfs(const Kpl16s* pSrc, Kpl64f* pDst, int len, int scaleFactor) {
  return byFactor<j5_ownsConvert_16s64f_J5, j5_ownsConvert_16s64f_Sfs_J5>(pSrc, pDst, len, scaleFactor);
}
KplStatus j5_kplsConvert_32s64f_Sfs(const Kpl32s* pSrc, Kpl64f* pDst, int len, int scaleFactor) {
  return checked(toScaledReal<Kpl32s, Kpl64f>, pSrc, pDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsConvert_64f32f(const Kpl64f* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownsConvert_64f32f_J5, pSrc, pDst, Length{len});
}

}  // namespace kpl
