// The direct method of every correlation and convolution: taps that slide over a signal and past both of its ends.
//
// The terms that a block of outputs has in common go through the register kernel of the FIR filters. What is left at
// either end goes to the two halves of the block, and so on down to single outputs. Nothing is padded with zeros, so an
// infinity reaches only the sums that contain it.
#pragma once

#include "filter/direct_form.h"

namespace kpl::corr {

template <class T>
Vec<T> conjugatesIfComplex(Vec<T> v) {
  if constexpr (Complex<T>) {
    return conjugates(v);
  } else {
    return v;
  }
}

/// The taps of a correlation: an array, conjugated. `from(j)` is a vector of them.
template <class T>
struct Conjugated {
  const T* p;
  Count len;

  T operator()(Count j) const {
    T tap = loadOne(p + j);
    if constexpr (Complex<T>) tap.im = -tap.im;
    return tap;
  }
  Vec<T> from(Count j) const { return conjugatesIfComplex<T>(load(p + j)); }
};

/// The taps of a convolution: an array, backwards.
template <class T>
struct Reversed {
  const T* p;
  Count len;

  T operator()(Count j) const { return loadOne(p + (len - 1 - j)); }
  Vec<T> from(Count j) const { return reverse<T>(load(p + (len - kLanes<T> - j))); }
};

/// The sum at position i is that of taps(j) pSrc[i + j] over all j for which both exist. i may be negative.
template <template <class> class Taps, class T>
class SlidingSums {
 public:
  SlidingSums(Taps<T> taps, const T* pSrc, Count srcLen) : taps_(taps), pSrc_(pSrc), srcLen_(srcLen) {}

  /// Adds the sums from position `first` on to `count` outputs.
  template <int width = (Complex<T> ? 4 : 8) * kLanes<T>>
  void addTo(T* pDst, Count first, Count count) const {
    Count i = 0;
    for (; i + width <= count; i += width) addTerms<width>(pDst + i, first + i, 0, taps_.len);
    if constexpr (width > 1) addTo<narrower(width)>(pDst + i, first + i, count - i);
  }

 private:
  static constexpr int n = kLanes<T>;

  static constexpr int narrower(int width) { return width > n ? width / 2 : 1; }

  /// The terms from <= j < to of `width` outputs.
  template <int width>
  void addTerms(T* pDst, Count position, Count from, Count to) const {
    const Count commonFrom = std::max(from, -position), commonTo = std::min(to, srcLen_ - (position + width - 1));
    if (commonFrom >= commonTo) return addTermsInParts<width>(pDst, position, from, to);

    if constexpr (width == 1) {
      storeSingle(pDst, loadSingle<n>(pDst, 0) + dotProduct(position, commonFrom, commonTo));
    } else {
      const T* const pWindow = pSrc_ + (position + commonFrom);
      const auto sums =
          filter::windowSums<width / n>([&](Count j) { return taps_(commonFrom + j); }, commonTo - commonFrom,
                                        [=](Count j, int v) { return load(pWindow + j + v * n); });
      unrolled<width / n>([&](int v) { store(pDst + v * n, load(pDst + v * n) + sums[v]); });
      if (from < commonFrom) addTermsInParts<width>(pDst, position, from, commonFrom);
      if (commonTo < to) addTermsInParts<width>(pDst, position, commonTo, to);
    }
  }

  template <int width>
  void addTermsInParts(T* pDst, Count position, Count from, Count to) const {
    if constexpr (width > 1) {
#pragma GCC unroll 1
      for (int i = 0; i < width; i += narrower(width)) addTerms<narrower(width)>(pDst + i, position + i, from, to);
    }
  }

  /// One sum, in the first element of the vector. Here the lanes are neighbouring terms.
  Vec<T> dotProduct(Count position, Count j, Count to) const {
    const auto product = [](Vec<T> a, Vec<T> b) {
      if constexpr (Complex<T>) {
        return complexProduct(a, b);
      } else {
        return a * b;
      }
    };
    Vec<T> sum{};
    if (to - j >= 4 * n) {
      Vec<T> sums[4] = {};
      for (; j + 4 * n <= to; j += 4 * n) {
        unrolled<4>([&](int v) { sums[v] += product(load(pSrc_ + (position + j) + v * n), taps_.from(j + v * n)); });
      }
      sum = (sums[0] + sums[1]) + (sums[2] + sums[3]);
      if (n > 1) sum += reverse<Kpl64f>(sum);
      if (n > 2) sum += swapPairs(sum);
    }
#pragma GCC unroll 1
    for (; j < to; ++j) sum += product(loadSingle<n>(pSrc_, position + j), splat(taps_(j)));
    return sum;
  }

  Taps<T> taps_;
  const T* pSrc_;
  Count srcLen_;
};

}  // namespace kpl::corr
