// The plan of the prime-factor method: a decimation in time with one stage for each radix.
#pragma once

#include <algorithm>

#include "core/carver.h"
#include "dft/butterfly/twiddle_layout.h"
#include "dft/spec.h"

namespace kpl::dft {

template <class T>
DFTDirTable<T>* takeDirTable(Carver& block, int n) {
  const Count bytes = byPrecision<T>(j5_ownsGetSizeTabDftDir_32f, j5_ownsGetSizeTabDftDir_64f)(n);
  return block.takeBytes<DFTDirTable<T>>(bytes);
}

/// Fills in the records of a transform of n points and finds the places of their tables.
template <class T>
BufferBytes layOutStages(DFTSpec<T>& spec, int n, const Radices& radices, Carver& block) {
  spec.factorsMinus2 = radices.count - 2;
  int stride = 1, count = 1;
  int scratch = 0;  // the complex values that a generic butterfly keeps
  const DFTFactorRec<T>* pLastGeneric = nullptr;
  for (int i = 0; i < radices.count; ++i) spec.factors[i].radix = radices.values[i];

  const auto provideFor = [&](DFTFactorRec<T>& record, int width) {
    if (!isGeneric(record.radix)) return;
    const bool shares = pLastGeneric && pLastGeneric->radix == record.radix;
    record.radixDirTable = shares ? pLastGeneric->radixDirTable : takeDirTable<T>(block, record.radix);
    pLastGeneric = &record;
    scratch = std::max(scratch, record.radix * width);
  };

  for (int i = 0; i <= spec.factorsMinus2; ++i) {
    DFTFactorRec<T>& record = spec.factors[i];
    record.subLen = n / stride / record.radix;
    record.stride = stride;
    record.count = count;
    provideFor(record, liesInBlocks<T>(n) ? kLanes<T> : 1);
    if (i == spec.factorsMinus2) provideFor(spec.factors[i + 1], 1);
    record.twiddles = block.take<T>(2 * record.groupLength());
    stride *= record.radix;
    count = spec.goesDepthFirst(i) ? 1 : count * record.radix;
  }
  spec.primePerm = block.take<DFTPrimePerm>(spec.factors[spec.factorsMinus2].count);
  return {.work = (n + scratch) * kSizeOf<ComplexOf<T>> + 128};
}

template <class T>
void buildTwiddles(const DFTFactorRec<T>& record, bool real, DFTBaseTable<T> base) {
  const Count M = record.subLen, step = base.len / record.groupLength();
  const Run run = real ? Run::kOne : liesInBlocks<T>(M) ? Run::kBlock : interleavedRun<T>(record.radix);
  const TwiddleLayout layout{record.radix, run};
  const int width = widthOf<T>(run);
  const int toNextColumn = run == Run::kBlock ? 1 : 2, toImaginary = run == Run::kBlock ? width : 1;
  for (Count m = layout.firstColumn(M); m < M; m += width) {
    for (Count k = 1; k < record.radix; ++k) {
      T* pPart = record.twiddles + 2 * layout.entry<T>(k, m);
      for (int i = 0; i < width; ++i, pPart += toNextColumn) {
        const ComplexOf<T> w = base.roots[k * (m + i) * step];
        pPart[0] = w.re;
        pPart[toImaginary] = w.im;
      }
    }
  }
}

/// Group j of the first stage starts at j with its digits reversed. The digits are those of the records that run
/// breadth first; the recursion of the drivers supplies the others.
template <class T>
void buildPermutation(const DFTSpec<T>& spec) {
  for (int j = 0; j < spec.factors[spec.factorsMinus2].count; ++j) {
    int start = 0;
    for (int rest = j, i = spec.factorsMinus2 - 1; rest > 0; rest /= spec.factors[i--].radix) {
      start += rest % spec.factors[i].radix * spec.factors[i].stride;
    }
    spec.primePerm[j] = start;
  }
}

template <class T>
void buildStages(const DFTSpec<T>& spec, DFTBaseTable<T> base) {
  constexpr auto buildDir = byPrecision<T>(j5_ownsInitTabDftDir_32f, j5_ownsInitTabDftDir_64f);
  for (int i = 0; i < spec.factorsMinus2 + 2; ++i) {
    const DFTFactorRec<T>& record = spec.factors[i];
    if (record.radixDirTable) buildDir(record.radix, base, record.radixDirTable);
    if (record.twiddles) buildTwiddles(record, spec.realPrimeFact, base);
  }
  buildPermutation(spec);
}

inline constexpr auto j5_ownsGetSizeDftPrimeFact_32f_32f = layOutStages<Kpl32f>;
inline constexpr auto j5_ownsGetSizeDftPrimeFact_64f_64f = layOutStages<Kpl64f>;
inline constexpr auto j5_ownsInitDftPrimeFact_32f_32f = buildStages<Kpl32f>;
inline constexpr auto j5_ownsInitDftPrimeFact_64f_64f = buildStages<Kpl64f>;

}  // namespace kpl::dft
