// Linear ramps by repeated addition. The stretches where an integer ramp is out of range are plain fills.
#include "j5/gen/ramp.h"

#include "core/check.h"
#include "core/copy.h"
#include "gen/samples.h"

namespace kpl {
namespace {

using namespace gen;

/// The conversion instructions are signed, so the wider unsigned ramps run lower by half their range.
template <class T>
constexpr T kBias = 0;
template <>
constexpr Kpl16u kBias<Kpl16u> = 0x8000;
template <>
constexpr Kpl32u kBias<Kpl32u> = 0x80000000;

/// Biased values as elements.
template <class T, class Block>
auto toElements(Block y) {
  if constexpr (std::floating_point<T>) {
    return y;
  } else if constexpr (sizeof(Block) / sizeof(Lane<Block>) > kLanes<T>) {
    return Pair{toElements<T>(y.low), toElements<T>(y.high)};
  } else if constexpr (kBias<T> == 0) {
    return roundTo<T, kCallersRounding>(y);
  } else {
    const auto lowestForNan = [](auto v) { return max(v, splat(-static_cast<Lane<Block>>(kBias<T>))); };
    return as<T>(roundTo<std::make_signed_t<T>, kCallersRounding>(each(lowestForNan, y))) ^ kBias<T>;
  }
}

/// The order of the additions decides the last bits, and it changes at the first 16-byte boundary.
template <class T, class Real = RealFor<T>>
void ramp(T* pDst, Count len, Real offset, Real slope) {
  constexpr int n = 4 * kLanes<Real>;
  constexpr bool kCountsIndices = std::same_as<T, Kpl64f>;
  const auto storeValue = [pDst](Count i, Real y) { storeSingle(pDst + i, toElements<T>(splatBlock<n>(y))); };
  offset -= kBias<T>;

  Vec<Real> indices = {0, 1};
  if constexpr (kLanes<Real> == 4) indices = Vec<Real>{0, 1, 2, 3};
  Vec<Real> rise = indices * slope;
  Count i = 0;
  for (; i < len && !isAligned(pDst + i); ++i) {
    storeValue(i, rise[0] + offset);
    rise = kCountsIndices ? (indices += 1) * slope : rise + slope;
  }

  const auto nextVector = [&] { return std::exchange(rise, rise + kLanes<Real> * slope) + offset; };
  Pair<Pair<Vec<Real>>> y = {{nextVector(), nextVector()}, {nextVector(), nextVector()}};
  for (const auto stride = splatBlock<n>(n * slope); i + n <= len; i += n, y = y + stride) {
    storeBlock<n>(pDst + i, toElements<T>(y));
  }
  for (Real last = y.low.low[0]; i < len; ++i, last += slope) storeValue(i, last);
}

constexpr auto j5_owneVectorSlope_8u = ramp<Kpl8u>;
constexpr auto j5_owneVectorSlope_16u = ramp<Kpl16u>;
constexpr auto j5_owneVectorSlope_16s = ramp<Kpl16s>;
constexpr auto j5_owneVectorSlope_32u = ramp<Kpl32u>;
constexpr auto j5_owneVectorSlope_32s = ramp<Kpl32s>;
constexpr auto j5_owneVectorSlope_32f = ramp<Kpl32f>;
constexpr auto j5_owneVectorSlope_64f = ramp<Kpl64f>;

/// The nearest T, with the caller's rounding or by truncation; 0 for a NaN.
template <class T>
T saturated(double y, bool truncate = false) {
  const auto limited = splat(y != y ? 0 : std::clamp<double>(y, kMin<T>, kMax<T>));
  return static_cast<T>(truncate ? _mm_cvttsd_si64(limited) : _mm_cvtsd_si64(limited));
}

template <class T, class Real>
KplStatus integerRamp(auto kernel, T* pDst, Count len, Real offset, Real slope) {
  if (const KplStatus error = check(pDst, Length{len})) return error;
  if (slope == 0) {
    fillElements(saturated<T>(offset + (offset > 0 ? Real{0.5} : Real{-0.5}), true), pDst, len);
    return kplStatusOk;
  }

  // The first index past the crossing of a level, estimated in single precision.
  const auto indexPast = [=](T level) {
    const auto index = static_cast<Kpl32f>((static_cast<Real>(level) - offset) * static_cast<Kpl32f>(1 / slope) + 1);
    return index > 0 ? std::min(static_cast<Count>(std::min(index, 0x1p31f)), len) : 0;
  };
  const T before = slope > 0 ? kMin<T> : kMax<T>, after = slope > 0 ? kMax<T> : kMin<T>;
  Count end = indexPast(after);
  if (end == 0) end = len;
  Count start = std::min(indexPast(before), end);

  // Where an estimate is off, elements that are in range go back to the kernel.
  const auto valueAt = [=](Count i) { return saturated<T>(offset + static_cast<double>(slope) * i); };
  while (start > 0 && valueAt(start - 1) != before) --start;
  while (end < len && valueAt(end) != after) ++end;

  fillElements(before, pDst, start);
  kernel(pDst + start, end - start, start > 0 ? offset + start * slope : offset, slope);
  fillElements(after, pDst + end, len - end);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsVectorSlope_8u(Kpl8u* pDst, int len, Kpl32f offset, Kpl32f slope) {
  return integerRamp(j5_owneVectorSlope_8u, pDst, len, offset, slope);
}
KplStatus j5_kplsVectorSlope_16u(Kpl16u* pDst, int len, Kpl32f offset, Kpl32f slope) {
  return integerRamp(j5_owneVectorSlope_16u, pDst, len, offset, slope);
}
KplStatus j5_kplsVectorSlope_16s(Kpl16s* pDst, int len, Kpl32f offset, Kpl32f slope) {
  return integerRamp(j5_owneVectorSlope_16s, pDst, len, offset, slope);
}
KplStatus j5_kplsVectorSlope_32u(Kpl32u* pDst, int len, Kpl64f offset, Kpl64f slope) {
  const auto work = [=] { return integerRamp(j5_owneVectorSlope_32u, pDst, len, offset, slope); };
  return withWordRestored(0, 0, mxcsr::kInvalid, work);
}
KplStatus j5_kplsVectorSlope_32s(Kpl32s* pDst, int len, Kpl64f offset, Kpl64f slope) {
  return integerRamp(j5_owneVectorSlope_32s, pDst, len, offset, slope);
}
KplStatus j5_kplsVectorSlope_32f(Kpl32f* pDst, int len, Kpl32f offset, Kpl32f slope) {
  return checked(j5_owneVectorSlope_32f, pDst, Length{len}, offset, slope);
}
KplStatus j5_kplsVectorSlope_64f(Kpl64f* pDst, int len, Kpl64f offset, Kpl64f slope) {
  return checked(j5_owneVectorSlope_64f, pDst, Length{len}, offset, slope);
}

}  // namespace kpl
