// Between the caller's samples and the tap type. The recursion never sees a narrowed, scaled or rounded value.
#pragma once

#include "core/convert/rounding.h"
#include "core/scale.h"
#include "core/simd/map.h"
#include "core/simd/partial.h"
#include "core/simd/transpose.h"
#include "filter/iir/state.h"

namespace kpl::iir {

template <class Tap, class Sample>
void widenSamples(const Sample* pSrc, Tap* pDst, Count len) {
  const auto convert = [](Vec<Sample> v) {
    if constexpr (std::floating_point<PartOf<Sample>>) {
      return widen(v);
    } else if constexpr (std::same_as<PartOf<Tap>, Kpl32f>) {
      return toFloat(v);
    } else {
      return toDouble(v);
    }
  };
  map(convert, kParts<Tap> * len, parts(pDst), parts(pSrc));
}

/// The samples as values of the tap type: where they are, or else widened into pSpare.
template <class Tap, class Sample>
const Tap* widened(const Sample* pSrc, Tap* pSpare, Count len) {
  if constexpr (std::same_as<Sample, Tap>) {
    return pSrc;
  } else {
    widenSamples(pSrc, pSpare, len);
    return pSpare;
  }
}

/// Converts outputs into the destination of a block, in the caller's rounding mode.
template <class Tap, class Sample>
class Writer {
 public:
  Writer(Sample* pDst, int scaleFactor) : pDst_(pDst), scale_(multiplierOf<Real>(scaleFactor, -127, 127)) {}

  /// Where the kernels keep the outputs as they are.
  Tap* exactOutputs(const State<Tap>& state) const { return state.pWork2; }

  void putOne(Count k, One<Tap> y) const {
    const Vec<Real> v = vectorOf(spread<Tap>(y));
    storeFirst<1>(pDst_ + k, converted(v, v));
  }

  void putStep(Count k, Step<Tap> y) const {
    storeFirst<kDepth<Tap>>(pDst_ + k, converted(vectorOf(y.front()), vectorOf(y.back())));
  }

  void putBlock(const Tap* pY, Count count) const {
    Count k = 0;
    for (; k + kDepth<Tap> <= count; k += kDepth<Tap>) {
      putStep(k, tabulate<kStepVectors<Tap>>([&](int v) { return loadLanes(pY + k + v * kLanes<Tap>); }));
    }
    for (; k < count; ++k) putOne(k, read(pY + k));
  }

 private:
  using Real = PartOf<Tap>;
  using Part = PartOf<Sample>;

  auto converted(Vec<Real> low, Vec<Real> high) const {
    if constexpr (std::floating_point<Part>) {
      return narrow<Part>(Pair{low, high});
    } else {
      const auto integers = roundToInt(limitTo<Part>(Pair{low * scale_, high * scale_}));
      if constexpr (sizeof(Part) == 4) {
        return integers;
      } else if constexpr (Paired<std::remove_const_t<decltype(integers)>>) {
        return narrow<Part>(integers);
      } else {
        return narrow<Part>(Pair{integers, integers});
      }
    }
  }

  Sample* pDst_;
  Real scale_;
};

/// A pure filter has nothing to convert: it keeps its outputs in the destination.
template <class Tap>
class Writer<Tap, Tap> {
 public:
  Writer() = default;
  Writer(Tap* pDst, int) : pDst_(pDst) {}

  Tap* exactOutputs(const State<Tap>&) const { return pDst_; }
  void putOne(Count, One<Tap>) const {}
  void putStep(Count, Step<Tap>) const {}
  void putBlock(const Tap*, Count) const {}

 private:
  Tap* pDst_ = nullptr;
};

}  // namespace kpl::iir
