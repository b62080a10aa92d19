// The cascade of biquad sections, block by block. In a long block each section makes the passes of an arbitrary-order
// filter of order 2, with closed formulas for its first two outputs and its new delay values.
#pragma once

#include "filter/iir/kernels.h"

namespace kpl::iir {

/// Section s of a filter on `Sample`s. Only the first section reads such samples and only the last writes them; between
/// the sections the signal lies in pY.
template <class Sample, class Tap, class In, class Out>
void filterSection(const In* pX, Tap* pY, Count count, const State<Tap>& state, Count s, Writer<Tap, Out> writer) {
  constexpr bool kSectionKernels = Kernels<Tap, Sample>::kHasSectionKernels;
  const Tap* const pTaps = state.pTaps + 5 * s;
  const Weight<Tap>* const pXCoef = state.pXCoef + 3 * s;
  const Row<Tap>* const pYCoef = state.pYCoef + lookAheadRows<Tap>(2) * s;
  Tap* const pD = state.pDlyLine + 2 * s;

  // The order of the additions at the two ends of the block is fixed for each type.
  constexpr bool kTermByTerm = Complex<Tap> && std::floating_point<PartOf<Sample>>;
  const bool newerFirst = !kTermByTerm && (s == 0 || std::same_as<Sample, Tap> || std::same_as<PartOf<Sample>, Kpl32s>);

  if constexpr (kSectionKernels) {
    Kernels<Tap, In>::feedForwardSection(pX, state.pWork, count - 2, pXCoef);
  } else {
    Kernels<Tap, In>::feedForward(pX, state.pWork, count - 2, pXCoef, 2);
  }

  const One<Tap> b0 = read(pTaps), b1 = read(pTaps + 1), b2 = read(pTaps + 2);
  const One<Tap> c1 = -read(pTaps + 3), c2 = -read(pTaps + 4);
  const One<Tap> xFirst = readAs<Tap>(pX), xSecond = readAs<Tap>(pX + 1);
  const One<Tap> x2 = readAs<Tap>(pX + count - 2), x1 = readAs<Tap>(pX + count - 1);

  const One<Tap> yFirst = b0 * xFirst + read(pD), carried = read(pD + 1) + c1 * yFirst;
  const One<Tap> ySecond = newerFirst ? (carried + b0 * xSecond) + b1 * xFirst : (carried + b1 * xFirst) + b0 * xSecond;
  write(pY, yFirst);
  write(pY + 1, ySecond);
  writer.putOne(0, yFirst);
  writer.putOne(1, ySecond);

  if constexpr (kSectionKernels) {
    Kernels<Tap, Out>::lookAheadSection(state.pWork, pY, count - 2, pYCoef, writer);
  } else {
    Kernels<Tap, Out>::lookAhead(state.pWork, pY, count - 2, pYCoef, 2, writer);
  }

  const One<Tap> y2 = read(pY + count - 2), y1 = read(pY + count - 1), forward = b2 * x2 + b1 * x1;
  write(pD, kTermByTerm ? (forward + c2 * y2) + c1 * y1 : forward + (c2 * y2 + c1 * y1));
  write(pD + 1, b2 * x1 + c2 * y1);
  if constexpr (std::same_as<Sample, Kpl32s>) {
    if (state.pHistory) state.pHistory[s] = {x2, x1, y2, y1};
  }
}

/// pDst may be pSrc.
template <class Tap, class Sample, auto shortBlock = Kernels<Tap, Sample>::shortCascadeBlock>
void filterCascade(const Sample* pSrc, Sample* pDst, Count len, const State<Tap>& state, int scaleFactor) {
  const Count last = state.numBq - 1;
  forEachBlock<Tap>(pSrc, pDst, len, scaleFactor, [&](const Sample* pX, Count count, Writer<Tap, Sample> writer) {
    if (!isLongBlock(count, state.numBq)) return shortBlock(pX, count, state, writer);

    Tap* const pY = writer.exactOutputs(state);
    if (last == 0) return filterSection<Sample>(pX, pY, count, state, 0, writer);

    const Writer<Tap, Tap> inner;
    filterSection<Sample>(pX, pY, count, state, 0, inner);
    for (Count s = 1; s < last; ++s) filterSection<Sample>(pY, pY, count, state, s, inner);
    filterSection<Sample>(pY, pY, count, state, last, writer);
  });
}

}  // namespace kpl::iir
