// The arbitrary-order filter, block by block.
//
// A long block bypasses the delay line after its first n samples. From the last n inputs and outputs it then rebuilds
// what the one-sample recursion would have left: d(i) = the sum of B(j) x[N + i - j] - A(j) y[N + i - j] over
// j = n ... i + 1. Callers can read the result, so the order of these additions is fixed for each type.
#pragma once

#include "filter/iir/kernels.h"

namespace kpl::iir {

/// start + term(0) + ... + term(count - 1), with the even and the odd terms apart if there are more than `inOneSum`.
template <class T>
T alternatingSum(T start, Count count, Count inOneSum, auto term) {
  Count t = 0;
  if (count > inOneSum) {
    T odd = 0;
    for (; t + 2 <= count; t += 2) {
      start += term(t);
      odd += term(t + 1);
    }
    start += odd;
  }
  for (; t < count; ++t) start += term(t);
  return start;
}

/// The inputs' share before the recursive pass can overwrite them, and the outputs' share after it.
template <class Tap, class Sample>
struct RebuildInTwoParts {
  static void fromInputs(const State<Tap>& state, const Sample* pLast) {
    constexpr bool kAlwaysSplit = std::same_as<Sample, Kpl16s>;
    const Count n = state.dlyLineLen;
    const Tap* const pB = state.pTaps;
    for (Count i = 0; i < n; ++i) {
      const auto tap = [&](Count t) { return read(pB + n - t); };
      write(state.pDlyLine + i, accumulate<false>(One<Tap>{}, n - i, kAlwaysSplit ? 0 : 6, tap, pLast + i));
    }
  }

  static void fromOutputs(const State<Tap>& state, const Tap* pLast) {
    const Count n = state.dlyLineLen;
    const Tap* const pA = state.pTaps + n;
    for (Count i = 0; i < n; ++i) {
      const auto tap = [&](Count t) { return read(pA + n - t); };
      write(state.pDlyLine + i, accumulate<true>(read(state.pDlyLine + i), n - i, 6, tap, pLast + i));
    }
  }

 private:
  template <bool subtract>
  static One<Tap> accumulate(One<Tap> sum, Count count, Count inOneSum, auto tap, const auto* pValues) {
    if constexpr (Complex<Tap>) {
      for (Count t = 0; t < count; ++t) sum = addProduct<subtract>(sum, weightOf(readAs<Tap>(pValues + t)), tap(t));
      return sum;
    } else {
      return alternatingSum(sum, count, inOneSum, [&](Count t) {
        const Tap product = tap(t) * readAs<Tap>(pValues + t);
        return subtract ? -product : product;
      });
    }
  }
};

/// One sum of differences, after the recursive pass. The inputs wait in the delay line: d(i) needs none before the ith.
template <class Tap, class Sample>
struct RebuildFromDifferences {
  static void fromInputs(const State<Tap>& state, const Sample* pLast) {
    widenSamples(pLast, state.pDlyLine, state.dlyLineLen);
  }

  static void fromOutputs(const State<Tap>& state, const Tap* pLast) {
    const Count n = state.dlyLineLen;
    const Tap *const pB = state.pTaps, *const pA = pB + n;
    Tap* const pD = state.pDlyLine;
    for (Count i = 0; i < n; ++i) {
      Tap sum = 0;
      for (Count t = 0; t < n - i; ++t) sum += pB[n - t] * pD[i + t] - pA[n - t] * pLast[i + t];
      pD[i] = sum;
    }
  }
};

/// Every input is read before an output can take its place, so pDst may be pSrc.
template <class Tap, class Sample>
void filterArbitrary(const Sample* pSrc, Sample* pDst, Count len, const State<Tap>& state, int scaleFactor) {
  using Kernel = Kernels<Tap, Sample>;
  using Rebuild = std::conditional_t<std::same_as<Tap, Kpl64f> && std::integral<Sample>,
                                     RebuildFromDifferences<Tap, Sample>, RebuildInTwoParts<Tap, Sample>>;
  const Count n = state.dlyLineLen;
  forEachBlock<Tap>(pSrc, pDst, len, scaleFactor, [&](const Sample* pX, Count count, Writer<Tap, Sample> writer) {
    if (!isLongBlock(count, n)) return Kernel::shortBlock(pX, count, state, writer);

    Tap* const pY = writer.exactOutputs(state);
    Kernel::feedForward(pX, state.pWork, count - n, state.pXCoef, n);
    Kernel::startOfLongBlock(pX, n, state, writer);
    Rebuild::fromInputs(state, pX + count - n);
    Kernel::lookAhead(state.pWork, pY, count - n, state.pYCoef, n, writer);
    Rebuild::fromOutputs(state, pY + count - n);
  });
}

}  // namespace kpl::iir
