// Resampling by any factor. The right half of the lowpass is tabulated, and interpolated linearly between its entries.
#include "core/carver.h"
#include "core/check.h"
#include "core/fp_mode.h"
#include "core/simd/reduce.h"
#include "filter/fir/resampling.h"
#include "j5/arith/mul.h"
#include "j5/filter/resample.h"
#include "j5/stats/extrema.h"

namespace kpl {
namespace {

using namespace fir;

/// It lies at any address, so it is copied in and out whole.
struct ResampleSpec {
  int nStep;
  int tableLen;  ///< one more entry repeats the last
  Kpl32f gain;
  Accuracy tableKind;
  const void* pTable;
};

/// No table of this half width has a size that can be reported.
constexpr Kpl32f kTooWide = 0x1p28f;
constexpr Kpl64f kLargestEntry = 16383;

template <class Coef>
struct Layout {
  Count tableLen;
  Coef* pTable;
  Kpl64f* pScratch;
  Count bytes;

  Layout(Carver carver, Kpl32f window, int nStep) {
    // The size query and the init must agree, whatever rounding mode each is called in.
    const Kpl32f halfWidth = withRounding(mxcsr::kNearest, [=] { return window * 0.5f * nStep; });
    tableLen = truncated(halfWidth >= 0 && halfWidth < kTooWide ? halfWidth : kTooWide) + 1;
    carver.take<ResampleSpec>();
    pTable = carver.take<Coef>(tableLen + 1, 1);
    carver.take<Kpl8u>(64 - kSizeOf<ResampleSpec>, 1);  // the header counts as 64 bytes
    pScratch = carver.take<Kpl64f>(tableLen + 1);
    bytes = roundUp(carver.used(), 64);
  }
};

template <class T>
KplStatus getSize(Kpl32f window, int nStep, int* pSize, KplHint hint) {
  if (const KplStatus error = check(pSize, Length{nStep})) return error;
  const Count bytes =
      withCoefType<T>(accuracyOf(hint), [=]<class Coef>(Coef) { return Layout<Coef>(Carver(), window, nStep).bytes; });
  if (2.0 / nStep > window) return kplStatusBadArgument;
  return reportSize(bytes, pSize, kplStatusBadArgument);
}

/// Brings the largest magnitude to kLargestEntry, and returns the gain that undoes it.
Kpl32f scaleForIntegers(Kpl64f* pValues, Count len) {
  Kpl64f highest, lowest;
  j5_kplsMax_64f(pValues, len, &highest);
  j5_kplsMin_64f(pValues, len, &lowest);
  const Kpl64f peak = std::max(highest, -lowest);
  j5_kplsMulC_64f_I(kLargestEntry / peak, pValues, len);
  return peak / kLargestEntry;
}

template <class T>
KplStatus init(Kpl32f window, int nStep, Lowpass lowpass, void* pSpec, KplHint hint) {
  if (!pSpec) return kplStatusNullPointer;
  int bytes;
  if (const KplStatus error = getSize<T>(window, nStep, &bytes, hint)) return error;
  if (!lowpass.isValid()) return kplStatusBadArgument;

  withCoefType<T>(accuracyOf(hint), [&]<class Coef>(Coef) {
    const Layout<Coef> layout(Carver(pSpec, 1), window, nStep);
    const int len = layout.tableLen;
    lowpass.design(nStep, layout.pScratch, len);
    const Kpl32f gain = std::integral<Coef> ? scaleForIntegers(layout.pScratch, len) : 1;
    for (int i = 0; i <= len; ++i) {
      storeOne(layout.pTable + i, fromDouble<Coef>(loadOne(layout.pScratch + std::min(i, len - 1))));
    }
    storeAs(pSpec, ResampleSpec{nStep, len, gain, accuracyOf(hint), layout.pTable});
  });
  return kplStatusOk;
}

/// A position that lies a hair below an entry counts as on it.
constexpr Kpl64f kHair = 1e-5;

/// The places in the table of the samples on one side of an instant, the first of them `distance` samples away. Unless
/// the rate falls, they are whole steps apart and share their fraction.
struct WholeSteps {
  Count entry, step, end;
  Kpl64f fraction;

  WholeSteps(const ResampleSpec& spec, Kpl64f, Kpl64f distance)
      : entry(truncated(spec.nStep * distance + kHair)),
        step(spec.nStep),
        end(spec.tableLen),
        fraction(spec.nStep * distance - entry) {}

  bool inTable() const { return entry < end; }
  std::pair<Count, Kpl64f> next() { return {std::exchange(entry, entry + step), fraction}; }
};

/// When the rate falls, the lowpass is stretched by as much.
struct StretchedSteps {
  Kpl64f step, position, end;

  StretchedSteps(const ResampleSpec& spec, Kpl64f factor, Kpl64f distance)
      : step(factor * spec.nStep), position(step * distance), end(spec.tableLen - kHair) {}

  bool inTable() const { return position < end; }
  std::pair<Count, Kpl64f> next() {
    const Count entry = truncated(position);
    return {entry, std::exchange(position, position + step) - entry};
  }
};

Vec<Kpl64f> twoAsDoubles(const Kpl32f* p) { return widen(loadLow(p)).low; }
Vec<Kpl64f> twoAsDoubles(const Kpl16s* p) { return toDouble(loadPadded<8, 2>(p)).low.low; }

/// The weighted samples from pNearest on, backwards or forwards, as two partial sums.
template <int direction, class T, class Coef>
[[gnu::always_inline]] inline Vec<Kpl64f> wing(const T* pNearest, const Coef* pTable, auto steps) {
  // The two shares of the next weight.
  const auto shares = [&] {
    const auto [entry, fraction] = steps.next();
    return twoAsDoubles(pTable + entry) * Vec<Kpl64f>{1 - fraction, fraction};
  };
  Vec<Kpl64f> sums{};
  for (Count k = 0; steps.inTable(); k += 2 * direction) {
    const Vec<Kpl64f> near = shares();
    if (!steps.inTable()) return sums + Vec<Kpl64f>{loadOne(pNearest + k) * (near[0] + near[1]), 0};
    const Vec<Kpl64f> far = shares();
    const Pair<Vec<Kpl64f>> inOrder = direction > 0 ? Pair{near, far} : Pair{far, near};
    sums += twoAsDoubles(pNearest + k - (direction < 0)) * (evenLanes(inOrder) + oddLanes(inOrder));
  }
  return sums;
}

template <class Coef, class T>
void resample(const ResampleSpec& spec, const T* pSrc, int len, T* pDst, Kpl64f* pTime, int* pOutlen, Kpl64f factor,
              Kpl32f norm) {
  const auto* const pTable = static_cast<const Coef*>(spec.pTable);
  Kpl64f time = loadOne(pTime);
  const Kpl64f end = len + truncated(time), period = 1 / factor;
  Count count = 0;
  const auto run = [&]<class Steps>(Kpl64f scale) {
    for (; time < end; time += period) {
      const Count n = floored(time);
      const Kpl64f fraction = time - n;
      const Vec<Kpl64f> sums = wing<-1>(pSrc + n, pTable, Steps(spec, factor, fraction)) +
                               wing<1>(pSrc + n + 1, pTable, Steps(spec, factor, 1 - fraction));
      storeOne(pDst + count++, fromDouble<T>(sumLanes(sums) * scale));
    }
  };
  if (factor >= 1) {
    run.template operator()<WholeSteps>(Kpl64f{spec.gain} * norm);
  } else {
    run.template operator()<StretchedSteps>(spec.gain * factor * norm);
  }
  storeOne(pTime, time);
  storeOne(pOutlen, count);
}

constexpr auto j5_ownsResample_32f = resample<Kpl32f, Kpl32f>;
constexpr auto j5_ownsResample_16s = resample<Kpl16s, Kpl16s>;

/// Whether the outputs of a run and the terms of a wing can be counted in an int. A factor that is infinite or NaN
/// cannot pass: the step of the time would vanish, or the wings would run through billions of samples far from the
/// source.
bool isCountable(const ResampleSpec& spec, int len, Kpl64f factor) {
  return len * factor <= kMax<int> && (spec.tableLen - 1) / (factor * spec.nStep) <= kMax<int>;
}

/// Whether the rounded sums of the time keep the count of outputs within the room of pDst: one more than the exact
/// count. Each sum errs by at most 2^-53 of the largest magnitude it reaches, and the errors of all steps must add up
/// to less than a quarter of a step; beyond, the count drifts, or the time stands still. While the time is below the
/// end, the largest magnitude is that of the time or of the end.
bool keepsCount(Kpl64f time, int len, Kpl64f factor) {
  const Kpl64f end = len + truncated(time), largest = std::max(-time, end) + 1 / factor;
  return largest * 0x1p-53 * factor * std::max((end - time) * factor, 1.0) <= 0.25;
}

template <auto fast, class T>
KplStatus run(const T* pSrc, int len, T* pDst, Kpl64f factor, Kpl32f norm, Kpl64f* pTime, int* pOutlen,
              const void* pSpec) {
  if (const KplStatus error = check(pSpec, pTime, pSrc, pDst, pOutlen, Length{len})) return error;
  if (factor <= 0) return kplStatusSize;
  const auto spec = loadAs<ResampleSpec>(pSpec);
  if (!isCountable(spec, len, factor)) return kplStatusSize;
  const Kpl64f time = loadOne(pTime);
  if (!isAddressable(time, len) || !keepsCount(time, len, factor)) return kplStatusBadArgument;
  const auto kernel = spec.tableKind == Accuracy::kFast ? fast : resample<Kpl32f, T>;
  kernel(spec, pSrc, len, pDst, pTime, pOutlen, factor, norm);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsResamplePolyphaseGetSize_32f(Kpl32f window, int nStep, int* pSize, KplHint hint) {
  return getSize<Kpl32f>(window, nStep, pSize, hint);
}
KplStatus j5_kplsResamplePolyphaseGetSize_16s(Kpl32f window, int nStep, int* pSize, KplHint hint) {
  return getSize<Kpl16s>(window, nStep, pSize, hint);
}

KplStatus j5_kplsResamplePolyphaseInit_32f(Kpl32f window, int nStep, Kpl32f cutoff, Kpl32f alpha,
                                           ResamplePolyphaseSpec_32f* pSpec, KplHint hint) {
  return init<Kpl32f>(window, nStep, {cutoff, alpha}, pSpec, hint);
}
KplStatus j5_kplsResamplePolyphaseInit_16s(Kpl32f window, int nStep, Kpl32f cutoff, Kpl32f alpha,
                                           ResamplePolyphaseSpec_16s* pSpec, KplHint hint) {
  return init<Kpl16s>(window, nStep, {cutoff, alpha}, pSpec, hint);
}

KplStatus j5_kplsResamplePolyphase_32f(const Kpl32f* pSrc, int len, Kpl32f* pDst, Kpl64f factor, Kpl32f norm,
                                       Kpl64f* pTime, int* pOutlen, const ResamplePolyphaseSpec_32f* pSpec) {
  return run<j5_ownsResample_32f>(pSrc, len, pDst, factor, norm, pTime, pOutlen, pSpec);
}
KplStatus j5_kplsResamplePolyphase_16s(const Kpl16s* pSrc, int len, Kpl16s* pDst, Kpl64f factor, Kpl32f norm,
                                       Kpl64f* pTime, int* pOutlen, const ResamplePolyphaseSpec_16s* pSpec) {
  return run<j5_ownsResample_16s>(pSrc, len, pDst, factor, norm, pTime, pOutlen, pSpec);
}

}  // namespace kpl
