// Between the caller's samples and the tap type. The recursion never sees a narrowed, scaled or rounded value.
#pragma once

#include "core/simd/map.h"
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
  map(convert, Complex<Tap> ? 2 * len : len, parts(pDst), parts(pSrc));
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

/// 2^-scaleFactor, made in the exponent field. In single precision 127 gives 0.
template <class Real>
Real scaleOf(int scaleFactor) {
  using Bits = Unsigned<sizeof(Real)>;
  const Bits exponent = std::numeric_limits<Real>::max_exponent - 1 - std::clamp(scaleFactor, -127, 127);
  return std::bit_cast<Real>(exponent << (std::numeric_limits<Real>::digits - 1));
}

/// Converts outputs into the destination of a block, in the caller's rounding mode.
template <class Tap, class Sample>
class Writer {
 public:
  Writer(Sample* pDst, int scaleFactor) : pDst_(pDst), scale_(scaleOf<Real>(scaleFactor)) {}

  /// Where the kernels keep the outputs as they are.
  Tap* exactOutputs(const State<Tap>& state) const { return state.pWork2; }

  void putOne(Count k, One<Tap> y) const {
    const Vec<Real> v = vectorOf(spread<Tap>(y));
    putFirst<1>(k, converted(v, v));
  }

  void putStep(Count k, Step<Tap> y) const {
    putFirst<kDepth<Tap>>(k, converted(vectorOf(y.front()), vectorOf(y.back())));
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
      const auto limited = [&](Vec<Real> y) {
        return max(min(y * scale_, splat<Real>(kMax<Part>)), splat<Real>(kMin<Part>));
      };
      const auto integers = roundToInt(Pair{limited(low), limited(high)});
      if constexpr (sizeof(Part) == 4) {
        return integers;
      } else if constexpr (Paired<std::remove_const_t<decltype(integers)>>) {
        return narrow<Part>(integers);
      } else {
        return narrow<Part>(Pair{integers, integers});
      }
    }
  }

  template <int count>
  void putFirst(Count k, Vec<Part> v) const {
    if constexpr (count * sizeof(Sample) == 16) {
      store(pDst_ + k, v);
    } else {
      storeAs(pDst_ + k, as<Unsigned<count * sizeof(Sample)>>(v)[0]);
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
