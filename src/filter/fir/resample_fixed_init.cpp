// Building the resampler of a fixed ratio, and copying its filters out and in.
#include <numeric>

#include "core/carver.h"
#include "core/check.h"
#include "core/copy.h"
#include "filter/fir/resample_fixed.h"
#include "j5/filter/resample.h"

namespace kpl {
namespace {

using namespace fir;

// Lays out, fills and edits the block that holds a fixed-ratio resampler. The size query and the
// build run one Layout over the same reduced shape, first to count bytes and then to place the
// tables. The build tabulates half of the lowpass in scratch at the end of the block, and draws
// from it one short filter for each phase. Once the record stands, its filters can be copied to a
// caller's array or replaced from one.
constexpr Count kMaxBytes = kMax<int> - 1;

/// 16-bit coefficients have 14 bits behind the point.
template <class Coef>
constexpr Kpl64f kUnit = std::integral<Coef> ? 1 << 14 : 1;

// Room for the longest filter, that of phase 0, in whole vectors. With halfLen 6 its 13 taps take
// 16 in either type; with halfLen 8 its 17 take 20 in single precision but 24 in 16 bits.
template <class Coef>
constexpr Count slotLen(Count halfLen) {
  return roundUp(2 * halfLen + 1, kLanes<Coef>);
}

struct Shape {
  int inRate, outRate, halfLen;

  // The length is made a multiple of 4 before it is halved. Rates of 44100 and 48000 become 147
  // and 160, and a length of 10 gives a halfLen of 6.
  Shape(int in, int out, int len)
      : inRate(in / std::gcd(in, out)), outRate(out / std::gcd(in, out)), halfLen(roundUp(len, 4) / 2) {}

  /// The values of the lowpass from its centre to its end.
  Count halfValues() const { return Count{halfLen} * outRate + 1; }
};

template <class Coef>
struct Layout {
  /// The size query reports this much more than the init needs.
  static constexpr Count kReserve = std::integral<Coef> ? 10 : 8;

  Kpl16s* pStepTable = nullptr;
  void** pFilters = nullptr;
  Coef* pSlots = nullptr;
  Kpl64f* pScratch = nullptr;
  Count bytes = kMaxBytes + 1;

  Layout(Carver carver, Shape shape) {
    // Too many values leave the pointers null and `bytes` above the limit, which both callers test
    // before they go on.
    if (!fitsInt(shape.halfValues())) return;
    carver.take<FixedResampleSpec>();
    pStepTable = carver.take<Kpl16s>(roundUp(shape.outRate, 8), 1);
    pFilters = carver.take<void*>(roundUp(shape.outRate + 1, 4), 1);
    pSlots = carver.take<Coef>(shape.outRate * slotLen<Coef>(shape.halfLen), 1);
    if constexpr (std::integral<Coef>) carver.take<Kpl8u>(8 + shape.halfValues() * kSizeOf<Coef>, 1);  // reserved
    // Needed only while the filters are built, yet it is part of the size the caller must provide.
    pScratch = carver.take<Kpl64f>(shape.halfValues(), 1);
    bytes = carver.used();
  }
};

template <class T>
KplStatus getSize(int inRate, int outRate, int len, int* pSize, int* pFilterLen, int* pFilterCount, KplHint hint) {
  if (const KplStatus error = check(pSize, pFilterLen, pFilterCount, Length{inRate}, Length{outRate}, Length{len})) {
    return error;
  }
  const Shape shape(inRate, outRate, len);
  const Count bytes = withCoefType<T>(
      accuracyOf(hint), [=]<class Coef>(Coef) { return Layout<Coef>(Carver(), shape).bytes + Layout<Coef>::kReserve; });
  if (bytes > kMaxBytes) return kplStatusBadArgument;
  storeOne(pSize, bytes);
  storeOne(pFilterLen, 2 * shape.halfLen);
  storeOne(pFilterCount, shape.outRate);
  return kplStatusOk;
}

template <class Coef>
KplStatus build(Shape shape, Lowpass lowpass, void* pSpec, Accuracy accuracy) {
  if (Layout<Coef>(Carver(), shape).bytes > kMaxBytes) return kplStatusBadArgument;
  const Layout<Coef> layout(Carver(pSpec, 1), shape);
  const FixedResampleSpec spec{shape.inRate, shape.outRate,     1 / kUnit<Coef>, shape.halfLen,
                               accuracy,     layout.pStepTable, layout.pFilters};
  const Count phases = spec.outRate, slot = slotLen<Coef>(spec.halfLen);
  const auto sampleAtOrAfter = [phases](Count instant) { return (instant + phases - 1) / phases; };

  // The table advances by 1 / outRate of an input sample. A sample of the lower rate spans inRate
  // such steps if the rate falls, else outRate: from 3 to 2 it is 1.5 input samples, or 3 steps.
  lowpass.design(std::max(spec.inRate, spec.outRate), layout.pScratch, shape.halfValues());
  zeroElements(layout.pSlots, phases * slot);
  for (Count phase = 0; phase < phases; ++phase) {
    Coef* const pFilter = layout.pSlots + phase * slot;
    for (Count i = 0; i < spec.tapsOf(phase); ++i) {
      // How far the sample of this tap lies from the instant, in steps of the table. The sign is
      // dropped below, as the lowpass is symmetric. With 2 phases and halfLen 2, phase 0 reads
      // entries 4, 2, 0, 2, 4 and phase 1 reads 3, 1, 1, 3, so the last entry, halfLen * outRate,
      // is never passed.
      const Count distance = (sampleAtOrAfter(phase) - spec.halfLen + i) * phases - phase;
      storeOne(pFilter + i, fromDouble<Coef>(loadOne(layout.pScratch + std::max(distance, -distance)) * kUnit<Coef>));
    }
    storeOne(spec.pFilters + phase, pFilter);
    // Either 0 or 1. From 3 to 2, the window moves on by 1 + 1 samples after phase 0 and by 1 + 0
    // after phase 1, together inRate.
    storeOne(spec.pStepTable + phase, sampleAtOrAfter(phase + spec.inRate % phases) - sampleAtOrAfter(phase));
  }
  // In single precision this element is the start of the scratch, so it must wait until the loop
  // has read its last value.
  storeOne(layout.pSlots + phases * slot, 0);  // a copy of all the filters takes one element more
  // Its pointers lead into this same block, so a bytewise copy elsewhere would still use the
  // tables of the original.
  storeAs(pSpec, spec);
  return kplStatusOk;
}

template <class T>
KplStatus init(int inRate, int outRate, int len, Lowpass lowpass, void* pSpec, KplHint hint) {
  if (const KplStatus error = check(pSpec, Length{inRate}, Length{outRate}, Length{len})) return error;
  if (!lowpass.isValid()) return kplStatusBadArgument;
  return withCoefType<T>(accuracyOf(hint), [=]<class Coef>(Coef) {
    return build<Coef>({inRate, outRate, len}, lowpass, pSpec, accuracyOf(hint));
  });
}

/// Copies filters to an array, or from it if it is const. The array has one element more than its rows: after the first
/// row, or after the last if they are as long as a slot of single-precision taps. That element may belong to the next
/// filter, and then is only read.
template <class Element, class T = std::remove_const_t<Element>>
KplStatus exchangeFilters(Element* pArray, int filterStep, int filterCount, const void* pSpec) {
  if (const KplStatus error = check(pSpec, pArray, Length{filterStep}, Length{filterCount})) return error;
  const auto spec = loadAs<FixedResampleSpec>(pSpec);
  if (filterCount > spec.outRate) return kplStatusSize;
  if (std::integral<T> && spec.filterKind != Accuracy::kFast) return kplStatusContextMismatch;

  const Count slot = slotLen<T>(spec.halfLen), fullRow = slotLen<Kpl32f>(spec.halfLen);
  const auto exchange = [&](Count position, Count filter, Count count) {
    // Reckoned from the first slot, as `filter` may be one past the last, for which no pointer was
    // stored.
    T* const pSlot = spec.filter<T>(0) + filter * slot;
    if constexpr (!std::is_const_v<Element>) {
      copyElements(pSlot, pArray + position, count);
    } else if (filter < filterCount) {
      copyElements(pArray + position, pSlot, std::min(count, slot));
    }
  };
  if (filterStep == fullRow) {
    for (Count i = 0; i <= filterCount; ++i) exchange(i * fullRow, i, i < filterCount ? fullRow : 1);
  } else {
    // The extra element of the first row shifts all later ones by 1. With halfLen 6 and a
    // filterStep of 12, the first row takes elements 0 to 12, all 13 taps of phase 0, and the next
    // rows start at 13 and 25.
    const Count row = std::min<Count>(fullRow, filterStep);
    exchange(0, 0, row + 1);
    for (Count i = 1; i < filterCount; ++i) exchange(1 + i * filterStep, i, row);
  }
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsResamplePolyphaseFixedGetSize_32f(int inRate, int outRate, int len, int* pSize, int* pFilterLen,
                                                   int* pFilterCount, KplHint hint) {
  return getSize<Kpl32f>(inRate, outRate, len, pSize, pFilterLen, pFilterCount, hint);
}
// The hint decides between 16-bit and single-precision taps, and so the size; the init must be
// given the same one.
KplStatus j5_kplsResamplePolyphaseFixedGetSize_16s(int inRate, int outRate, int len, int* pSize, int* pFilterLen,
                                                   int* pFilterCount, KplHint hint) {
  return getSize<Kpl16s>(inRate, outRate, len, pSize, pFilterLen, pFilterCount, hint);
}

KplStatus j5_kplsResamplePolyphaseFixedInit_32f(int inRate, int outRate, int len, Kpl32f cutoff, Kpl32f alpha,
                                                ResamplePolyphaseFixedSpec_32f* pSpec, KplHint hint) {
  return init<Kpl32f>(inRate, outRate, len, {cutoff, alpha}, pSpec, hint);
}
KplStatus j5_kplsResamplePolyphaseFixedInit_16s(int inRate, int outRate, int len, Kpl32f cutoff, Kpl32f alpha,
                                                ResamplePolyphaseFixedSpec_16s* pSpec, KplHint hint) {
  return init<Kpl16s>(inRate, outRate, len, {cutoff, alpha}, pSpec, hint);
}

KplStatus j5_kplsResamplePolyphaseGetFixedFilter_32f(Kpl32f* pDst, int filterStep, int filterCount,
                                                     const ResamplePolyphaseFixedSpec_32f* pSpec) {
  return exchangeFilters(pDst, filterStep, filterCount, pSpec);
}
KplStatus j5_kplsResamplePolyphaseGetFixedFilter_16s(Kpl16s* pDst, int filterStep, int filterCount,
                                                     const ResamplePolyphaseFixedSpec_16s* pSpec) {
  return exchangeFilters(pDst, filterStep, filterCount, pSpec);
}

KplStatus j5_kplsResamplePolyphaseSetFixedFilter_32f(const Kpl32f* pSrc, int filterStep, int filterCount,
                                                     ResamplePolyphaseFixedSpec_32f* pSpec) {
  return exchangeFilters(pSrc, filterStep, filterCount, pSpec);
}
KplStatus j5_kplsResamplePolyphaseSetFixedFilter_16s(const Kpl16s* pSrc, int filterStep, int filterCount,
                                                     ResamplePolyphaseFixedSpec_16s* pSpec) {
  return exchangeFilters(pSrc, filterStep, filterCount, pSpec);
}

}  // namespace kpl
