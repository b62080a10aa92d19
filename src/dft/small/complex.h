// Straight-line complex transforms of 3, 5, 6, 7 and 9 to 15 points. All of the first stage precedes the first store.
#pragma once

#include <algorithm>

#include "dft/small/factors.h"
#include "fft/butterfly.h"

namespace kpl::dft {

/// Shares out `items` groups or columns among vectors that hold `width` (1 or 2) complex values. If an item is left
/// over it is item 0, which never has a twiddle, and it fills both halves of its vector.
template <int items, int width>
struct Batches {
  static constexpr int kCount = (items + width - 1) / width;
  static constexpr int high(int batch) { return items - 1 - (kCount - 1 - batch) * width; }
  static constexpr int low(int batch) { return std::max(high(batch) - width + 1, 0); }
  static constexpr int holding(int item) { return (item + items % width) / width; }
};

/// Multiplies the values in the low and the high half by the ninth roots of unity with the given exponents.
template <fft::Direction dir, class T>
fft::Packed<T> twiddleNinths(fft::Packed<T> z, int low, int high) {
  const auto inHalves = [](T lowRe, T lowIm, T highRe, T highIm) {
    if constexpr (std::same_as<T, Kpl32f>) {
      return Vec<T>{lowRe, lowIm, highRe, highIm};
    } else {
      return Vec<T>{lowRe, lowIm};
    }
  };
  const UnitRoot a = ninthRoot(low), b = ninthRoot(high);
  const Vec<T> cosines = inHalves(a.cosine, a.cosine, b.cosine, b.cosine);
  const Vec<T> sines = inHalves(a.sine, -a.sine, b.sine, -b.sine);
  const Vec<T> straight = z.parts * cosines, crossed = swapPairs(z.parts) * sines;
  return {dir == fft::kForward ? straight + crossed : straight - crossed};
}

/// The second stage. `groups` holds the transforms of the batches of groups; put(k, half, z) is to store result k,
/// which is in that half of z.
template <int n, fft::Direction dir, int width, class T>
void transformColumns(const auto& groups, auto put) {
  using F = Factors<n>;
  using Groups = Batches<F::q, width>;
  using Columns = Batches<F::p, width>;
  unrolled<Columns::kCount>([&](int batch) {
    const int low = Columns::low(batch), high = Columns::high(batch);
    const auto x = [&](int group) {
      const auto& outputs = groups[Groups::holding(group)];
      fft::Packed<T> z = outputs[low];
      if constexpr (width == 2) {
        z.parts = transpose(std::array{z.parts, outputs[high].parts})[group != Groups::low(Groups::holding(group))];
      }
      return F::kTwiddled && group * low > 0 ? twiddleNinths<dir>(z, group * low, group * high) : z;
    };
    std::array<fft::Packed<T>, F::q> y;
    if constexpr (F::q == 3) {
      y = turningButterfly<3, dir, T>(x);
    } else {
      y = fft::dft<F::q, dir>(x);
    }
    unrolled<F::q>([&](int l) {
      put(F::output(low, l), 0, y[l]);
      if (high != low) put(F::output(high, l), 1, y[l]);
    });
  });
}

/// The scale multiplies the results; in single precision at 6, 10 and 14 points, the inputs of the second stage.
template <class T, int n, fft::Direction dir, class... Scale>
[[gnu::flatten]] void j5_ownscDFT(const ComplexOf<T>* pSrc, ComplexOf<T>* pDst, Scale... scale) {
  using F = Factors<n>;
  constexpr bool kSingle = std::same_as<T, Kpl32f>;
  constexpr bool kScaleEarly = kSingle && F::q == 2;
  constexpr int kWidth = kSingle && F::q > 1 ? 2 : 1;
  using Groups = Batches<F::q, kWidth>;

  const auto groups = tabulate<Groups::kCount>([&](int batch) {
    const auto y = turningButterfly<F::p, dir, T>([&](int j) -> fft::Packed<T> {
      const auto *pLow = pSrc + F::input(Groups::low(batch), j), *pHigh = pSrc + F::input(Groups::high(batch), j);
      if constexpr (kSingle) {
        return {as<T>(Vec<Kpl64f>{loadAs<Kpl64f>(pLow), loadAs<Kpl64f>(pHigh)})};
      } else {
        return {load(pLow)};
      }
    });
    return tabulate<F::p>([&](int m) { return kScaleEarly ? fft::scaled(y[m], scale...) : y[m]; });
  });
  transformColumns<n, dir, kWidth, T>(groups, [&](int k, int half, fft::Packed<T> z) {
    if (!kScaleEarly) z = fft::scaled(z, scale...);
    if (!kSingle) return store(pDst + k, z.parts);
    half == 0 ? storeLow(pDst + k, z.parts) : storeHigh(pDst + k, z.parts);
  });
}

/// The scale multiplies the heads, sums and differences of the first stage. The two parts of a value share a vector,
/// each in a lane of its own.
template <class T, int n, class... Scale>
[[gnu::flatten]] void j5_ownscrDFTfwd(const T* pSrcRe, const T* pSrcIm, T* pDstRe, T* pDstIm, Scale... scale) {
  using F = Factors<n>;
  const auto groups = tabulate<F::q>([&](auto group) {
    const auto x = [&](int j) {
      const int i = F::input(group, j);
      return fft::Packed<T>{Vec<T>{loadOne(pSrcRe + i), loadOne(pSrcIm + i)}};
    };
    constexpr HeadOrder order = kGroupOrder<n, sizeof...(Scale) != 0, decltype(group)::value>;
    return oddButterfly<T, F::p, fft::kForward, order>(x, scale...);
  });
  transformColumns<n, fft::kForward, 1, T>(groups, [&](int k, int, fft::Packed<T> z) {
    storeOne(pDstRe + k, z.parts[0]);
    storeOne(pDstIm + k, z.parts[1]);
  });
}

/// Exchanging the parts of all inputs and outputs reverses the direction, to the last bit.
template <class T, int n, class... Scale>
void j5_ownscrDFTinv(const T* pSrcRe, const T* pSrcIm, T* pDstRe, T* pDstIm, Scale... scale) {
  j5_ownscrDFTfwd<T, n>(pSrcIm, pSrcRe, pDstIm, pDstRe, scale...);
}

}  // namespace kpl::dft
