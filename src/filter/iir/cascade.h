// The cascade of biquad sections, block by block. In a long block each section makes the passes of an arbitrary-order
// filter of order 2, with closed formulas for its first two outputs and its new delay values.
#pragma once

#include "filter/iir/kernels.h"
#include "filter/iir/one_pass.h"

namespace kpl::iir {

/// Section s of a filter on `Sample`s. Only the first section reads such samples and only the last writes them; between
/// the sections the signal lies in pY.
template <class Sample, class Tap, class In, class Out>
void filterSection(const In* pX, Tap* pY, Count count, const State<Tap>& state, Count s, Writer<Tap, Out> writer) {
  constexpr bool kSectionKernels = Kernels<Tap, Sample>::kHasSectionKernels;
  const Weight<Tap>* const pXCoef = state.pXCoef + 3 * s;
  const Row<Tap>* const pYCoef = state.pYCoef + lookAheadRows<Tap>(2) * s;

  if constexpr (kSectionKernels) {
    Kernels<Tap, In>::feedForwardSection(pX, state.pWork, count - 2, pXCoef);
  } else {
    Kernels<Tap, In>::feedForward(pX, state.pWork, count - 2, pXCoef, 2);
  }

  const auto start = SectionEnds<Tap, Sample>::open(state, s, readAs<Tap>(pX), readAs<Tap>(pX + 1));
  const One<Tap> x2 = readAs<Tap>(pX + count - 2), x1 = readAs<Tap>(pX + count - 1);
  write(pY, start.y2);
  write(pY + 1, start.y1);
  writer.putBlock(pY, 2);

  if constexpr (kSectionKernels) {
    Kernels<Tap, Out>::lookAheadSection(state.pWork, pY, count - 2, pYCoef, writer);
  } else {
    Kernels<Tap, Out>::lookAhead(state.pWork, pY, count - 2, pYCoef, 2, writer);
  }
  SectionEnds<Tap, Sample>::close(state, s, {x2, x1, read(pY + count - 2), read(pY + count - 1)});
}

/// From this length on, real sections gain more from running side by side than it costs to fill and drain the lanes. A
/// complex section keeps the lanes busy by itself.
inline constexpr Count kShortestSideBySide = 128;

template <class Tap, class Sample>
void filterSections(const Sample* pSrc, Count count, const State<Tap>& state, Writer<Tap, Sample> writer) {
  Tap* const pY = writer.exactOutputs(state);
  const Count last = state.numBq - 1;
  if (last == 0 && (Complex<Tap> || count >= kShortestSideBySide)) {
    return filterSection<Sample>(pSrc, pY, count, state, 0, writer);
  }

  if constexpr (Complex<Tap>) {
    const Writer<Tap, Tap> inner;
    filterSection<Sample>(pSrc, pY, count, state, 0, inner);
    for (Count s = 1; s < last; ++s) filterSection<Sample>(pY, pY, count, state, s, inner);
  } else {
    const Tap* pX = widened(pSrc, pY, count);
    const auto filter = [&](auto group) { filterGroup<Sample>(std::exchange(pX, pY), pY, count, state, group); };
    if (count < kShortestSideBySide) {
      for (Count s = 0; s <= last; ++s) filter(SectionGroup<Tap, 1>{s});
      return writer.putBlock(pY, count);
    }
    if (forEachGroup<Tap>(state.numBq, filter) > last) return writer.putBlock(pY, count);
  }
  filterSection<Sample>(pY, pY, count, state, last, writer);
}

/// pDst may be pSrc.
template <class Tap, class Sample, auto shortBlock = Kernels<Tap, Sample>::shortCascadeBlock>
void filterCascade(const Sample* pSrc, Sample* pDst, Count len, const State<Tap>& state, int scaleFactor) {
  forEachBlock<Tap>(pSrc, pDst, len, scaleFactor, [&](const Sample* pX, Count count, Writer<Tap, Sample> writer) {
    isLongBlock(count, state.numBq) ? filterSections(pX, count, state, writer) : shortBlock(pX, count, state, writer);
  });
}

}  // namespace kpl::iir
