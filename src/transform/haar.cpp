// One level of the Haar wavelet. A pair of neighbouring samples travels like a complex value.
#include "j5/transform/haar.h"

#include "core/check.h"
#include "core/copy.h"
#include "core/scale.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

// Splits a signal into a low band of half sums and a high band of half differences, or joins two
// bands into a signal again. Small operation types hold the arithmetic, while analyse and
// synthesise walk over the pairs, in blocks or one by one, and treat the last sample of an odd
// length apart. That sample has its place in the low band, which is then one longer than the high
// one. The 16-bit entry points first turn the scale factor into a scale type, and the operation is
// built around it.
template <class T>
using Neighbours = decltype(typeAt<sizeof(T) / 4, Kpl16sc, Kpl32fc, Kpl64fc>());

using Shorts = Vec<Kpl16s>;

// An operation turns interleaved samples into a vector of each band, or back, and says what becomes of the last sample
// of an odd length.

struct FloatAnalysis {
  template <Vector V>
  Pair<V> operator()(Pair<V> samples) const {
    // The low band is the mean, formed as even + high: samples 3 and 7 give high 2 and low 5.
    const V high = (oddLanes(samples) - evenLanes(samples)) * Lane<V>{0.5};
    return {evenLanes(samples) + high, high};
  }
  // A lone sample is its own mean, so it passes unchanged.
  auto unpaired(auto sample) const { return sample; }
};

// Undoes FloatAnalysis: low 5 and high 2 give 5 - 2 = 3 and 5 + 2 = 7.
struct FloatSynthesis {
  auto operator()(Vector auto low, Vector auto high) const { return interleave(low - high, low + high); }
  auto unpaired(auto low) const { return low; }
};

/// a x + b y for each pair (x, y): exact, then scaled.
[[gnu::always_inline]] inline Shorts combine(Pair<Shorts> pairs, Kpl16s a, Kpl16s b, auto scale) {
  return scaleTo<Kpl16s>(scale, each([=](Shorts v) { return multiplyAddPairs(v, splat(Kpl16sc{a, b})); }, pairs));
}

/// The scale includes the halving.
template <class Scale>
struct IntegerAnalysis {
  Scale scale;
  Pair<Shorts> operator()(Pair<Shorts> samples) const {
    // The weights (1, 1) give the sum, and (-1, 1) the odd sample less the even one, as in
    // FloatAnalysis.
    return {combine(samples, 1, 1, scale), combine(samples, -1, 1, scale)};
  }
  // Doubling makes up for the halving within the scale: at scale factor 0, a last sample of 5
  // becomes 10 and is halved to 5 again.
  Kpl16s unpaired(Kpl16s sample) const { return scaleTo<Kpl16s>(scale, 2 * sample); }
};

template <class Scale>
struct IntegerSynthesis {
  Scale scale;
  Pair<Shorts> operator()(Shorts low, Shorts high) const {
    // A scale that rounds needs the exact sum: 30000 + 10000 = 40000 halves to 20000, but
    // saturated to 32767 first it would come out near 16384. Otherwise the cheaper saturated sum
    // in 16 bits will do.
    if constexpr (Scale::kRounds) {
      return interleave(combine(interleave(low, high), 1, -1, scale), combine(interleave(low, high), 1, 1, scale));
    } else {
      return interleave(scale(subSaturated(low, high)), scale(addSaturated(low, high)));
    }
  }
  // Synthesis has no halving in its scale, so nothing is doubled here.
  Kpl16s unpaired(Kpl16s low) const { return scaleTo<Kpl16s>(scale, int{low}); }
};

/// If so, the pairs are taken one by one, in order.
template <class T>
bool overlapsBands(const T* pSignal, Count len, const T* pLow, const T* pHigh) {
  // For an odd length the low band has the extra element: 5 samples make 3 low and 2 high values.
  return overlap(pSignal, len, pLow, (len + 1) / 2) || overlap(pSignal, len, pHigh, len / 2);
}

template <class Op, class T>
void analyse(const T* pSrc, Count len, T* pLow, T* pHigh, Op op) {
  constexpr int n = kLanes<T>;
  const auto* const pPairs = reinterpret_cast<const Neighbours<T>*>(pSrc);
  // Blocks cover the largest multiple of n pairs: 21 samples with n = 4 are 10 pairs, 8 in blocks
  // and 2 singly. With overlapping bands there are no blocks, since a block would load samples
  // that earlier pairs should have overwritten first.
  const Count pairs = len / 2, inBlocks = overlapsBands(pSrc, len, pLow, pHigh) ? 0 : pairs - pairs % n;
#pragma GCC unroll 2
  for (Count i = 0; i < inBlocks; i += n) {
    const auto [low, high] = op(loadBlock<n>(pPairs, i));
    store(pLow + i, low);
    store(pHigh + i, high);
  }
  for (Count i = inBlocks; i < pairs; ++i) {
    const auto [low, high] = op(loadSingle<n>(pPairs, i));
    storeSingle(pLow + i, low);
    storeSingle(pHigh + i, high);
  }
  // The unpaired sample goes to the place after the last pair's low value, and the high band gets
  // nothing for it.
  if (len % 2 == 1) storeOne(pLow + pairs, op.unpaired(loadOne(pSrc + len - 1)));
}

template <class Op, class T>
void synthesise(const T* pLow, const T* pHigh, T* pDst, Count len, Op op) {
  auto* const pPairs = reinterpret_cast<Neighbours<T>*>(pDst);
  const Count pairs = len / 2;
  if (overlapsBands(pDst, len, pLow, pHigh)) {
    mapSingly(op, 0, pairs, pPairs, pLow, pHigh);
  } else {
    map(op, pairs, pPairs, pLow, pHigh);
  }
  // Here the low band is read at index len / 2, so it must hold (len + 1) / 2 values.
  if (len % 2 == 1) storeOne(pDst + len - 1, op.unpaired(loadOne(pLow + pairs)));
}

/// The kernel of an operation that has no parameter.
template <class Op, class T>
void analysis(const T* pSrc, Count len, T* pLow, T* pHigh) {
  analyse(pSrc, len, pLow, pHigh, Op{});
}
template <class Op, class T>
void synthesis(const T* pLow, const T* pHigh, T* pDst, Count len) {
  synthesise(pLow, pHigh, pDst, len, Op{});
}

constexpr auto j5_ownsWTHaarFwd_32f_J5 = analysis<FloatAnalysis, Kpl32f>;
constexpr auto j5_ownsWTHaarFwd_64f_J5 = analysis<FloatAnalysis, Kpl64f>;
constexpr auto j5_ownsWTHaarFwd_16s_J5 = analysis<IntegerAnalysis<Halve>, Kpl16s>;
constexpr auto j5_ownsWTHaarInv_32f_J5 = synthesis<FloatSynthesis, Kpl32f>;
constexpr auto j5_ownsWTHaarInv_64f_J5 = synthesis<FloatSynthesis, Kpl64f>;
constexpr auto j5_ownsWTHaarInv_16s_J5 = synthesis<IntegerSynthesis<Unscaled>, Kpl16s>;

/// The longest shifts after which a sum of 17 bits can be other than 0, and other than saturated.
constexpr int kMaxRight = 16, kMaxLeft = 15;

}  // namespace

KplStatus j5_kplsWTHaarFwd_32f(const Kpl32f* pSrc, int len, Kpl32f* pDstLow, Kpl32f* pDstHigh) {
  return checked(j5_ownsWTHaarFwd_32f_J5, pSrc, Length{len}, pDstLow, pDstHigh);
}
KplStatus j5_kplsWTHaarFwd_64f(const Kpl64f* pSrc, int len, Kpl64f* pDstLow, Kpl64f* pDstHigh) {
  return checked(j5_ownsWTHaarFwd_64f_J5, pSrc, Length{len}, pDstLow, pDstHigh);
}
KplStatus j5_kplsWTHaarFwd_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16s* pDstLow, Kpl16s* pDstHigh, int scaleFactor) {
  if (const KplStatus error = check(pSrc, Length{len}, pDstLow, pDstHigh)) return error;
  // The added 1 is the halving, so scale factor 0 arrives as 1. The limit comes first, so that the
  // addition cannot overflow for a huge factor, and 16 or more still ends up at 17, beyond
  // kMaxRight.
  withScale<kMaxRight, kMaxLeft>(std::min(scaleFactor, kMaxRight) + 1, [=]<class Scale>(Scale scale) {
    if constexpr (std::same_as<Scale, Vanish>) {
      // len - len / 2 rounds up, which includes the extra low value of an odd length.
      zeroElements(pDstLow, len - len / 2);
      zeroElements(pDstHigh, len / 2);
    } else if constexpr (std::same_as<Scale, Halve>) {
      j5_ownsWTHaarFwd_16s_J5(pSrc, len, pDstLow, pDstHigh);
    } else {
      analyse(pSrc, len, pDstLow, pDstHigh, IntegerAnalysis<Scale>{scale});
    }
  });
  return kplStatusOk;
}

KplStatus j5_kplsWTHaarInv_32f(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, Kpl32f* pDst, int len) {
  return checked(j5_ownsWTHaarInv_32f_J5, pSrcLow, pSrcHigh, pDst, Length{len});
}
KplStatus j5_kplsWTHaarInv_64f(const Kpl64f* pSrcLow, const Kpl64f* pSrcHigh, Kpl64f* pDst, int len) {
  return checked(j5_ownsWTHaarInv_64f_J5, pSrcLow, pSrcHigh, pDst, Length{len});
}
KplStatus j5_kplsWTHaarInv_16s_Sfs(const Kpl16s* pSrcLow, const Kpl16s* pSrcHigh, Kpl16s* pDst, int len,
                                   int scaleFactor) {
  if (const KplStatus error = check(pSrcLow, pSrcHigh, pDst, Length{len})) return error;
  // The factor is passed on without the 1 that the forward transform adds. At factor 0 on both
  // sides, 3 and 7 become 5 and 2, and then 3 and 7 again.
  withScale<kMaxRight, kMaxLeft>(scaleFactor, [=]<class Scale>(Scale scale) {
    if constexpr (std::same_as<Scale, Vanish>) {
      zeroElements(pDst, len);
    } else if constexpr (std::same_as<Scale, Unscaled>) {
      j5_ownsWTHaarInv_16s_J5(pSrcLow, pSrcHigh, pDst, len);
    } else {
      synthesise(pSrcLow, pSrcHigh, pDst, len, IntegerSynthesis<Scale>{scale});
    }
  });
  return kplStatusOk;
}

}  // namespace kpl
