// The step between the spectrum X of N real samples and the transform Z of their M = N/2 pairs, read as complex values.
// With W = exp(-2 pi i / N) it joins each bin k = 1 to N/4 with its partner p = M - k:
//
//     2 X[k] = (Z[k] + conj Z[p]) - i W^k  (Z[k] - conj Z[p])
//     2 Z[k] = (X[k] + conj X[p]) + i W^-k (X[k] - conj X[p])
//
// Bin 0 is left to the caller.
#pragma once

#include "fft/layout.h"
#include "fft/plan.h"
#include "fft/quarter_wave.h"

namespace kpl::fft {

/// From this real order on a table holds W^j for one short run of j, then the first power of every run.
template <class T>
inline constexpr int kMinTwoLevelOrder = byPrecision<T>(19, 18);
inline constexpr Count kFineBlocks = 256;
template <class T>
inline constexpr Count kFineLength = Count{kLanes<T>} * kFineBlocks;

template <class T>
constexpr Count recombinationBytes(int order) {
  const Count quarter = lengthOf(order) / 4;
  const Count values = order < kMinTwoLevelOrder<T> ? quarter : kFineLength<T> + quarter / kFineLength<T>;
  return roundUp(values * kSizeOf<ComplexOf<T>>, 64);
}

/// Which bin of a block a lane holds: 0 1 in double precision; 1 0 3 2 in single, as the partners lie in memory.
template <class T>
constexpr int binInLane(int lane) {
  return lane ^ (Packed<T>::kCount - 1);
}

/// The one-level forward table folds the halves into the factors: (cos / 2, (1 - sin) / 2).
template <class T, Direction dir>
Kpl8u* buildRecombination(int order, QuarterWave<T> base, Block<T>* table) {
  const Count quarter = lengthOf(order) / 4;
  const bool twoLevel = order >= kMinTwoLevelOrder<T>;
  Block<T>* out = table;
  for (Count k = 1; k <= (twoLevel ? kFineLength<T> : quarter); k += kLanes<T>) {
    Block<T> w = base.roots([=](int lane) { return k + binInLane<T>(lane); }, order);
    *out++ = dir == kForward && !twoLevel ? Block<T>{w.re * T{0.5}, T{0.5} + w.im * T{0.5}} : w;
  }
  if (twoLevel) {
    auto* coarse = reinterpret_cast<Split<T>*>(out);
    for (Count k = 0; k < quarter; k += kFineLength<T>) *coarse++ = base.root(k, order);
  }
  return reinterpret_cast<Kpl8u*>(table) + recombinationBytes<T>(order);
}

/// A block of bins and the block of their partners, lane by lane.
template <class T>
struct Partners {
  static constexpr int kStep = Packed<T>::kCount;
  Block<T> x, y;

  static Partners read(const ComplexOf<T>* data, Count k, Count p) {
    Pair up{load(data + k), load(data + k + kStep)};
    Pair down{load(data + p + 1 - kStep), load(data + p + 1 - 2 * kStep)};
    Block<T> y{evenLanes(down), oddLanes(down)};
    if constexpr (kStep == 2) {
      return {{shuffle<2, 0, 6, 4>(up.low, up.high), shuffle<3, 1, 7, 5>(up.low, up.high)}, y};
    } else {
      return {{evenLanes(up), oddLanes(up)}, y};
    }
  }

  /// The bin N/4 is its own partner, and keeps the partner's result.
  void write(ComplexOf<T>* data, Count k, Count p) const {
    store(data + k, reverse<ComplexOf<T>>(interleaveLow(x.re, x.im)));
    store(data + k + kStep, reverse<ComplexOf<T>>(interleaveHigh(x.re, x.im)));
    store(data + p + 1 - kStep, interleaveLow(y.re, y.im));
    store(data + p + 1 - 2 * kStep, interleaveHigh(y.re, y.im));
  }
};

/// Replaces `count` bins from `first` on, and their partners, by join(bins, partners, factor(block number)).
template <class T>
void joinPartners(const ComplexOf<T>* pSrc, ComplexOf<T>* pDst, Count m, Count first, Count count, auto join,
                  auto factor) {
  for (Count i = 0; i < count / kLanes<T>; ++i) {
    const Count k = first + i * kLanes<T>;
    auto [x, y] = Partners<T>::read(pSrc, k, m - k);
    join(x, y, factor(i)).write(pDst, k, m - k);
  }
}

template <class T>
void recombine(const ComplexOf<T>* pSrc, ComplexOf<T>* pDst, Count m, const Block<T>* table, auto joinOneLevel,
               auto joinTwoLevel) {
  if (2 * m < lengthOf(kMinTwoLevelOrder<T>)) {
    return joinPartners<T>(pSrc, pDst, m, 1, m / 2, joinOneLevel, [=](Count i) { return table[i]; });
  }
  const auto* coarse = reinterpret_cast<const Split<T>*>(table + kFineBlocks);
  for (Count first = 1; first <= m / 2; first += kFineLength<T>, ++coarse) {
    Block<T> w{splat(coarse->re), splat(coarse->im)};
    joinPartners<T>(pSrc, pDst, m, first, kFineLength<T>, joinTwoLevel,
                    [=](Count i) { return twiddle<kForward>(table[i], w); });
  }
}

/// From Z to X, in place.
template <class T>
[[gnu::flatten]] void recombineForward(ComplexOf<T>* data, Count m, const Block<T>* table) {
  const auto withFoldedFactors = [](Block<T> x, Block<T> y, Block<T> w) {
    const Vec<T> a = x.re - y.re, b = x.im + y.im;
    const Vec<T> d1 = w.im * b - w.re * a, d2 = w.re * b + w.im * a;
    return Partners<T>{{y.re + d2, d1 - y.im}, {x.re - d2, d1 - x.im}};
  };
  const auto withRoots = [](Block<T> x, Block<T> y, Block<T> w) {
    x = x * T{0.5};
    y = y * T{0.5};
    const Vec<T> a = x.re - y.re, b = x.im + y.im;
    const Vec<T> r = b * w.re + a * w.im, t = b * w.im - a * w.re;
    Block<T> even{x.re + y.re, x.im - y.im};
    return Partners<T>{{even.re + r, even.im + t}, {even.re - r, t - even.im}};
  };
  recombine<T>(data, data, m, table, withFoldedFactors, withRoots);
}

/// From X to 2 Z, between arrays that are the same or disjoint.
template <class T>
[[gnu::flatten]] void recombineInverse(const ComplexOf<T>* pSrc, ComplexOf<T>* pDst, Count m, const Block<T>* table) {
  const auto join = [](Block<T> x, Block<T> y, Block<T> w) {
    const Vec<T> a = x.re - y.re, b = x.im + y.im;
    const Vec<T> f = w.im * a - w.re * b, g = w.re * a + w.im * b;
    Block<T> even{x.re + y.re, x.im - y.im};
    return Partners<T>{{even.re + f, even.im + g}, {even.re - f, g - even.im}};
  };
  recombine<T>(pSrc, pDst, m, table, join, join);
}

inline constexpr auto j5_owns_initTabTwdRealRec_32f = buildRecombination<Kpl32f, kForward>;
inline constexpr auto j5_owns_initTabTwdRealRec_64f = buildRecombination<Kpl64f, kForward>;
inline constexpr auto j5_owns_initTabTwdCcsRec_32f = buildRecombination<Kpl32f, kInverse>;
inline constexpr auto j5_owns_initTabTwdCcsRec_64f = buildRecombination<Kpl64f, kInverse>;
inline constexpr auto j5_owns_cRealRecombine_32f = recombineForward<Kpl32f>;
inline constexpr auto j5_owns_cRealRecombine_64f = recombineForward<Kpl64f>;
inline constexpr auto j5_owns_cCcsRecombine_32f = recombineInverse<Kpl32f>;
inline constexpr auto j5_owns_cCcsRecombine_64f = recombineInverse<Kpl64f>;

}  // namespace kpl::fft
