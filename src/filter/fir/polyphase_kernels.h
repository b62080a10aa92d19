// The kernels of the multi-rate filter. They compute whole cycles, four outputs at a time, and never ask where the line
// ends: the zeros that pad the tables may meet one sample beyond the last that counts.
//
// The order of the additions decides the result bits, and differs from kernel to kernel.
#pragma once

#include "core/simd/complex.h"
#include "core/simd/reduce.h"
#include "core/simd/transpose.h"
#include "filter/fir/polyphase.h"

namespace kpl::fir {

/// n elements of a table that begin on a 16-byte boundary.
template <int n, class T>
[[gnu::always_inline]] inline auto loadCoefs(const T* p) {
  if constexpr (n == kLanes<T>) {
    return loadAligned(p);
  } else {
    return Pair{loadCoefs<n / 2>(p), loadCoefs<n / 2>(p + n / 2)};
  }
}

/// Calls `fourOutputs(pLine, n, pDst)` for every fourth output n of every cycle, with the line of that cycle.
template <class Tap, class T>
[[gnu::always_inline, gnu::flatten]] inline void forEachGroup(const FIRMRState<Tap, T>& state, const T* pLine, T* pDst,
                                                              Count cycles, auto fourOutputs) {
  for (; cycles > 0; --cycles, pLine += state.cycleInputs()) {
    for (Count n = 0; n < state.cycleOutputs(); n += 4, pDst += 4) fourOutputs(pLine, n, pDst);
  }
}

/// Each of four samples in a block of four lanes.
[[gnu::always_inline]] inline auto spreadFour(const Kpl32f* p) {
  const auto bits = as<Kpl32s>(load(p));  // the integer shuffle needs no copy of its source
  return tabulate<4>([=](auto k) { return as<Kpl32f>(_mm_shuffle_epi32(raw(bits), 0x55 * k.value)); });
}
[[gnu::always_inline]] inline auto spreadFour(const Kpl64f* p) {
  return tabulate<4>([=](int k) { return loadSingle<4>(p, k); });
}

/// The lanes are the four outputs of a group.
template <class T>
void directCycles(FIRMRState<T, T> state, const T* pLine, T* pDst, Count cycles) {
  const Count len = state.coefsPerOutput;
  forEachGroup(state, pLine, pDst, cycles, [&](const T* pCycle, Count n, T* pGroup) {
    const T* const pWindow = pCycle + state.pStartTable[n / 4];
    const T* const pCoefs = state.pCoefTable + n * len;
    const auto product = [=](Count c) { return loadSingle<4>(pWindow, c) * loadCoefs<4>(pCoefs + 4 * c); };
    decltype(product(0)) sum{};
    Count c = 0;
    for (; c + 4 <= len; c += 4) {
      const auto samples = spreadFour(pWindow + c);
      const auto p = tabulate<4>([&](int k) { return samples[k] * loadCoefs<4>(pCoefs + 4 * (c + k)); });
      sum = sum + ((p[0] + p[1]) + (p[2] + p[3]));
    }
    if (len - c == 1) {
      sum = sum + product(c);
    } else if (len - c == 2) {
      sum = sum + (product(c) + product(c + 1));
    } else if (len - c == 3 && std::same_as<T, Kpl32f>) {
      sum = (sum + product(c)) + (product(c + 1) + product(c + 2));
    } else if (len - c == 3) {
      sum = sum + ((product(c) + product(c + 1)) + product(c + 2));
    }
    storeBlock<4>(pGroup, sum);
  });
}

/// From blocks of partial sums, one for each of the outputs that fill a vector, to one vector for each partial sum.
template <Vector V, std::size_t n>
[[gnu::always_inline]] inline auto byPartialSum(std::array<V, n> outputs) {
  return transpose(outputs);
}
template <Vector V>
[[gnu::always_inline]] inline auto byPartialSum(std::array<Pair<V>, 2> outputs) {
  const auto low = transpose(std::array{outputs[0].low, outputs[1].low});
  const auto high = transpose(std::array{outputs[0].high, outputs[1].high});
  return std::array{low[0], low[1], high[0], high[1]};
}

/// Four dot products of `len` terms, each dealt to `ways` partial sums unless it has fewer than four.
template <int ways, class T>
[[gnu::always_inline, gnu::flatten]] inline void fourDotProducts(std::array<const T*, 4> windows,
                                                                 std::array<const T*, 4> rows, Count len, T* pDst) {
  constexpr int n = kLanes<T>;
  // Term c of the outputs from `first` on.
  const auto terms = [&](int first, Count c) {
    return std::bit_cast<Vec<T>>(
        tabulate<n>([&](int j) { return loadOne(windows[first + j] + c) * rows[first + j][c]; }));
  };
  if (len < 4) {
    return unrolled<4 / n>([&](int v) {
      Vec<T> sum = terms(v * n, 0);
      for (Count c = 1; c < len; ++c) sum += terms(v * n, c);
      store(pDst + v * n, sum);
    });
  }

  const auto products = [&](int j, Count c) { return loadBlock<ways>(windows[j], c) * loadBlock<ways>(rows[j], c); };
  auto sums = tabulate<4>([&](int j) { return products(j, 0); });
  const Count whole = len / ways * ways;
  for (Count c = ways; c < whole; c += ways) unrolled<4>([&](int j) { sums[j] = sums[j] + products(j, c); });

  unrolled<4 / n>([&](int v) {
    auto s = byPartialSum(tabulate<n>([&](int j) { return sums[v * n + j]; }));
    if constexpr (ways == 4) {
      if (len & 2) {
        s[0] += terms(v * n, whole);
        s[std::same_as<T, Kpl32f> ? 1 : 2] += terms(v * n, whole + 1);
      }
    }
    if (len & 1) s[0] += terms(v * n, len - 1);
    if constexpr (ways == 4) {
      store(pDst + v * n, (s[0] + s[2]) + (s[1] + s[3]));
    } else {
      store(pDst + v * n, s[0] + s[1]);
    }
  });
}

template <class Tap, class T>
[[gnu::always_inline]] inline auto windowsOf(const FIRMRState<Tap, T>& state, const T* pCycle, Count n) {
  return tabulate<4>([&](int j) { return pCycle + state.pStartTable[n + j]; });
}

template <class T>
[[gnu::always_inline]] inline auto rowsOf(const FIRMRState<T, T>& state, Count n) {
  return tabulate<4>([&](int j) -> const T* { return state.pCoefTable + (n + j) * state.coefsPerOutput; });
}

template <class T>
void decimatingCycles(FIRMRState<T, T> state, const T* pLine, T* pDst, Count cycles) {
  const T* const pRow = state.pCoefTable;
  forEachGroup(state, pLine, pDst, cycles, [&](const T* pCycle, Count, T* pGroup) {
    fourDotProducts<kLanes<T>>(windowsOf(state, pCycle, 0), {pRow, pRow, pRow, pRow}, state.tapsPerPhase, pGroup);
  });
}

template <class T>
void indexedCycles(FIRMRState<T, T> state, const T* pLine, T* pDst, Count cycles) {
  forEachGroup(state, pLine, pDst, cycles, [&](const T* pCycle, Count n, T* pGroup) {
    fourDotProducts<4>(windowsOf(state, pCycle, n), rowsOf(state, n), state.tapsPerPhase, pGroup);
  });
}

/// The real part of an output is a real dot product with the first table, the imaginary part one with the second.
template <Complex T>
void indexedComplexCycles(FIRMRState<T, T> state, const T* pLine, T* pDst, Count cycles) {
  constexpr int lanes = kLanes<T>;
  const Count len = state.tapsPerPhase, secondTable = state.tableLen();
  forEachGroup(state, pLine, pDst, cycles, [&](const T* pCycle, Count n, T* pGroup) {
    const auto windows = windowsOf(state, pCycle, n), rows = rowsOf(state, n);
    std::array<Pair<Vec<T>>, 4> sums{};
    const auto add = [&](int j, Count c, Vec<T> x) {
      sums[j] = sums[j] + Pair{x * loadAligned(rows[j] + c), x * loadAligned(rows[j] + secondTable + c)};
    };
    Count c = 0;
    for (; c + lanes <= len; c += lanes) unrolled<4>([&](int j) { add(j, c, load(windows[j] + c)); });
    if (lanes == 2 && c < len) unrolled<4>([&](int j) { add(j, c, loadLow(windows[j] + c)); });

    unrolled<4 / lanes>([&](int v) {
      Pair<Vec<T>> parts = sums[v];
      if constexpr (lanes == 2) {
        const auto evenPlusOdd = [&](int j) {
          const auto [even, odd] = transpose(std::array{sums[j].low, sums[j].high});
          return even + odd;
        };
        parts = {evenPlusOdd(2 * v), evenPlusOdd(2 * v + 1)};
      }
      store(pGroup + v * lanes, evenLanes(parts) + oddLanes(parts));
    });
  });
}

/// A vector holds two outputs, and every sum runs from left to right.
inline void interleavedCycles(FIRMRState<Kpl32f, Kpl32fc> state, const Kpl32fc* pLine, Kpl32fc* pDst, Count cycles) {
  forEachGroup(state, pLine, pDst, cycles, [&](const Kpl32fc* pCycle, Count n, Kpl32fc* pGroup) {
    const auto windows = windowsOf(state, pCycle, n);
    const Kpl32fc* const pCoefs = state.coefsOf(n);
    Pair<Vec<Kpl32f>> sums{};
    for (Count c = 0; c < state.tapsPerPhase; ++c) {
      const auto products = [&](int j) {
        const Vec<Kpl64s> samples{loadAs<Kpl64s>(windows[j] + c), loadAs<Kpl64s>(windows[j + 1] + c)};
        return as<Kpl32f>(samples) * realParts(loadAligned(pCoefs + 4 * c + j));
      };
      sums = sums + Pair{products(0), products(2)};
    }
    storeBlock<4>(pGroup, sums);
  });
}

}  // namespace kpl::fir
