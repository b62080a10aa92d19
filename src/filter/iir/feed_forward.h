// The feed-forward pass of a block: pW[t] = B(n) x[t] + B(n - 1) x[t + 1] + ... + B(0) x[t + n], in that order.
#pragma once

#include "core/specialise.h"
#include "filter/iir/samples.h"

namespace kpl::iir {

/// The first `vectors` vectors of sums. It reads all it needs before it writes.
template <int vectors, class T>
[[gnu::always_inline]] inline void feedForwardVectors(const T* pSrc, T* pW, const Weight<T>* pXCoef, auto order) {
  const auto term = [&](Count j, int v) { return pXCoef[order - j] * loadLanes(pSrc + j + v * kLanes<T>); };

  // Real single precision adds its terms in fours as long as there are four.
  const auto four = [&](Count j, int v) { return (term(j, v) + term(j + 1, v)) + (term(j + 3, v) + term(j + 2, v)); };
  const bool inFours = std::same_as<T, Kpl32f> && order >= 3;

  auto sums = tabulate<vectors>([&](int v) { return inFours ? four(0, v) : term(0, v); });
  Count j = inFours ? 4 : 1;
  for (; inFours && j + 3 <= order; j += 4) unrolled<vectors>([&](int v) { sums[v] = sums[v] + four(j, v); });
  for (; j <= order; ++j) unrolled<vectors>([&](int v) { sums[v] = sums[v] + term(j, v); });
  unrolled<vectors>([&](int v) { storeLanes(pW + v * kLanes<T>, sums[v]); });
}

/// `order` is a number or a compile-time constant. pW may be pSrc.
template <class T>
[[gnu::flatten, gnu::noinline]] void feedForwardSums(const T* pSrc, T* pW, Count count, const Weight<T>* pXCoef,
                                                     auto order) {
  Count t = 0;
  for (; t + 4 * kLanes<T> <= count; t += 4 * kLanes<T>) feedForwardVectors<4>(pSrc + t, pW + t, pXCoef, order);
  for (; t + kLanes<T> <= count; t += kLanes<T>) feedForwardVectors<1>(pSrc + t, pW + t, pXCoef, order);
  for (; t < count; ++t) {
    One<T> sum = firstOf<T>(pXCoef[order]) * read(pSrc + t);
    for (Count j = 1; j <= order; ++j) sum = sum + firstOf<T>(pXCoef[order - j]) * read(pSrc + t + j);
    write(pW + t, sum);
  }
}

/// Samples of another type are widened once, into pW, and then replaced by the sums.
template <class Tap, class Sample>
void feedForward(const Sample* pSrc, Tap* pW, Count count, const Weight<Tap>* pXCoef, Count order) {
  const Tap* const pX = widened(pSrc, pW, count + order);
  specialise<1, 2, 3>(order, [=](auto n) { feedForwardSums(pX, pW, count, pXCoef, n); });
}

template <class Tap, class Sample>
void feedForwardSection(const Sample* pSrc, Tap* pW, Count count, const Weight<Tap>* pXCoef) {
  feedForward(pSrc, pW, count, pXCoef, 2);
}

}  // namespace kpl::iir
