// What all windows share. A weight is formed once and applied to a pair: the elements k and len - 1 - k.
#pragma once

#include "core/check.h"
#include "core/in_place.h"
#include "gen/samples.h"

namespace kpl::gen {

/// A vector of weights, one for each part of an element.
template <class T>
using Weights = Vec<RealFor<T>>;

/// How many elements a vector, or a Pair of vectors, of weights serves.
template <class T, class Block = Weights<T>>
inline constexpr int kWeighted = sizeof(Block) / sizeof(RealFor<T>) / kParts<T>;

/// For each lane of Weights<T>, the element that it serves: 0 1 2 3 for real data, 0 0 1 1 for complex data.
template <class T>
Weights<T> elementOfLane() {
  Weights<T> elements{};
  unrolled<kLanes<RealFor<T>>>([&](int lane) { elements[lane] = lane / kParts<T>; });
  return elements;
}

/// A vector of weights for as many elements, spread over their parts.
template <class T>
auto forEachPart(Weights<T> w) {
  if constexpr (Complex<T>) {
    return interleave(w, w);
  } else {
    return w;
  }
}

template <class Block>
Block backwards(Block w) {
  if constexpr (Paired<Block>) {
    return {backwards(w.high), backwards(w.low)};
  } else {
    return reverse<Lane<Block>>(w);
  }
}

/// The source and the destination of a window, which may be one array.
template <class T>
struct Windowed {
  const T* pSrc;
  T* pDst;
  Count len;

  /// The pairs from k on. The two ends may overlap, even in place; then the back end has the last word.
  template <class Block>
  void weighPairs(Count k, Block w) const {
    const Count mirror = len - k - kWeighted<T, Block>;
    const auto front = product(pSrc + k, w), back = product(pSrc + mirror, backwards(w));
    put(pDst + k, front);
    put(pDst + mirror, back);
  }

  void weighPair(Count k, RealFor<T> w) const {
    mapPair(k, [w](PartOf<T> x) -> PartOf<T> {
      if constexpr (kIsInteger) {
        return rounded(splat(x * w))[0];
      } else {
        return x * w;
      }
    });
  }

  /// Applies f to every part of the pair k.
  void mapPair(Count k, auto f) const {
    for (const Count i : {k, len - 1 - k}) {
      for (int part = 0; part < kParts<T>; ++part) storeOne(parts(pDst + i) + part, f(loadOne(parts(pSrc + i) + part)));
    }
  }

  void zeroEnds() const {
    storeOne(pDst, T{});
    storeOne(pDst + len - 1, T{});
  }

  /// The middle of an odd length has the weight 1.
  void keepMiddle() const {
    if (len % 2) storeOne(pDst + len / 2, loadOne(pSrc + len / 2));
  }

  /// The weights 0, 1, 0, whatever the ends hold.
  void applyShortest() const {
    zeroEnds();
    keepMiddle();
  }

  /// The first `pairs` pairs from the ends inwards, with a block of weights from each call of `next`.
  [[gnu::flatten]] void weighInwards(Count pairs, auto&& next) const {
    constexpr int n = kWeighted<T, decltype(next())>;
    Count k = 0;
    for (; k + n <= pairs; k += n) weighPairs(k, next());
    if (k == pairs) return;
    const auto rest = lanesOf(next());
    for (int i = 0; i < pairs % n; ++i) weighPair(k + i, rest[i * kParts<T>]);
  }

  /// All pairs but the ends, from the middle outwards.
  [[gnu::flatten]] void weighOutwards(auto&& next) const {
    constexpr int n = kWeighted<T>;
    Count k = len / 2;
    for (; k > n; k -= n) weighPairs(k - n, backwards(next()));
    const auto rest = lanesOf(next());
    for (int i = 0; i < k - 1; ++i) weighPair(k - 1 - i, rest[i * kParts<T>]);
  }

 private:
  static constexpr bool kIsInteger = std::integral<PartOf<T>>;

  /// Four 16-bit results. A NaN gives -32768.
  static Vec<Kpl16s> rounded(Vec<Kpl32f> y) {
    const auto integers = roundToInt(min(splat(32767.0f), y));
    return narrow<Kpl16s>(Pair{integers, integers});
  }

  template <class Block>
  static auto product(const T* p, Block w) {
    if constexpr (Paired<Block>) {
      return Pair{product(p, w.low), product(p + kWeighted<T>, w.high)};
    } else if constexpr (kIsInteger) {
      return rounded(toFloat(loadLow(parts(p))).low * w);
    } else {
      return load(p) * w;
    }
  }

  template <class Block>
  static void put(T* p, Block y) {
    if constexpr (Paired<Block>) {
      put(p, y.low);
      put(p + kWeighted<T>, y.high);
    } else if constexpr (kIsInteger) {
      storeLow(p, y);
    } else {
      store(p, y);
    }
  }
};

/// The front end of every window but Kaiser's, out of place and in place.
template <class T>
KplStatus window(auto kernel, const T* pSrc, T* pDst, int len, auto... shape) {
  if (const KplStatus error = check(pSrc, pDst)) return error;
  if (len < 3) return kplStatusSize;
  kernel(pSrc, pDst, len, shape...);
  return kplStatusOk;
}
template <class T>
KplStatus window(auto kernel, T* pSrcDst, int len, auto... shape) {
  return window([=](auto, T* p, auto... rest) { kernel(p, rest...); }, pSrcDst, pSrcDst, len, shape...);
}

}  // namespace kpl::gen
