// The later stages of a real transform of odd length: forward they merge p real spectra of length M into one, inverse
// they split it again. Source and destination must not overlap.
//
// Column 0 of the short spectra is real. Each column m = 1 ... (M - 1) / 2 goes through the complex butterfly, whose
// output q is bin qM + m of the long spectrum. The upper half of those bins is not stored, but their conjugates are the
// bins (p - q) M - m, which no other column gives.
#pragma once

#include "dft/butterfly/kernels.h"
#include "dft/butterfly/real_first_stage.h"

namespace kpl::dft {

/// The run of columns from m on.
template <Direction dir, Run run, class T>
void realColumns(auto radix, const T* pSrc, T* pDst, Count M, Count m, const T* pTw) {
  constexpr int width = widthOf<T>(run);
  const int p = radix.size;
  const TwiddleLayout layout{p, Run::kOne};
  const auto twiddled = [&](int k, Packed<T> z) {
    if (k == 0) return z;
    const auto entries = tabulate<width>([&](int i) { return layout.entry<T>(k, m + i); });
    return twiddle<dir>(z, gather(Interleaved<const T>{pTw}, entries));
  };
  const auto mirror = [](Packed<T> z) {
    return Packed<T>{width == 1 ? conjugates(z.parts) : reverse<ComplexOf<T>>(conjugates(z.parts))};
  };
  const auto shortBin = [&](int k) { return k * M + 2 * m - 1; };
  const auto longBin = [&](int q) { return 2 * (q <= p / 2 ? q * M + m : (p - q) * M - m - (width - 1)) - 1; };
  const auto read = [&](Count i) { return loadRun<run>(Interleaved<const T>{pSrc + i}, 0); };
  const auto write = [&](Count i, Packed<T> z) { storeRun<run>(Interleaved<T>{pDst + i}, 0, z); };

  if constexpr (dir == kForward) {
    complexButterfly<dir>(
        radix, [&](int k) { return twiddled(k, read(shortBin(k))); },
        [&](int q, Packed<T> y) { write(longBin(q), q <= p / 2 ? y : mirror(y)); });
  } else {
    complexButterfly<dir>(
        radix, [&](int q) { return q <= p / 2 ? read(longBin(q)) : mirror(read(longBin(q))); },
        [&](int k, Packed<T> y) { write(shortBin(k), twiddled(k, y)); });
  }
}

template <Direction dir, class Radix, class T>
void realGroup(Radix radix, const T* pSrc, T* pDst, Count M, const T* pTw) {
  if constexpr (dir == kForward) {
    realTransform(radix, pSrc, M, pDst, M);
  } else {
    realInverseTransform(radix, pSrc, pDst, M, M);
  }
  Count m = 1;
  if constexpr (kSingle<T> && !Radix::kGeneric) {
    for (; m < M / 2; m += 2) realColumns<dir, Run::kPair>(radix, pSrc, pDst, M, m, pTw);
  }
  for (; m <= M / 2; ++m) realColumns<dir, Run::kOne>(radix, pSrc, pDst, M, m, pTw);
}

/// `count` groups.
template <int p, Direction dir, class T>
[[gnu::flatten]] void realStage(const T* pSrc, T* pDst, Count M, Count count, const T* pTw) {
  for (Count g = 0; g < count; ++g) realGroup<dir>(FixedRadix<T, p>{}, pSrc + g * p * M, pDst + g * p * M, M, pTw);
}

/// One group of the generic radix p.
template <Direction dir, class T>
[[gnu::flatten]] void genericRealStage(const T* pSrc, T* pDst, int p, Count M, const DFTDirTable<T>* pDir, const T* pTw,
                                       void* pWork) {
  realGroup<dir>(GenericRadix<T, Summation::kAlternating>{p, pDir, pWork}, pSrc, pDst, M, pTw);
}

/// The table of one direction, from the stages that have names of their own.
template <Direction dir, class T>
constexpr RealKernels<T> makeRealKernels(auto first11, auto first13, auto stage5, auto stage7, auto stage11,
                                         auto stage13, auto genericStage) {
  return {.fixed = {{},
                    {realFirstStage<3, dir, T>, realStage<3, dir, T>},
                    {realFirstStage<5, dir, T>, stage5},
                    {realFirstStage<7, dir, T>, stage7},
                    {},
                    {first11, stage11},
                    {first13, stage13}},
          .generic = {genericRealFirstStage<dir, T>, genericStage}};
}

}  // namespace kpl::dft
