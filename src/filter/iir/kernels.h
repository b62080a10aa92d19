// How the block drivers find the kernels of a tap type and a sample type.
#pragma once

#include "core/chunks.h"
#include "filter/iir/feed_forward.h"
#include "filter/iir/look_ahead.h"
#include "filter/iir/one_sample.h"

namespace kpl::iir {

/// The one-sample kernels take a run of samples, so that the order is looked at once. Without kernels of their own,
/// the sections of a cascade run as arbitrary-order filters of order 2.
template <auto xAR, auto yAR, auto arOne, auto arHead, auto bqOne, auto xBQ = nullptr, auto yBQ = nullptr>
struct KernelSet {
  static constexpr auto feedForward = xAR;
  static constexpr auto lookAhead = yAR;
  static constexpr auto shortBlock = arOne;
  static constexpr auto startOfLongBlock = arHead;
  static constexpr auto shortCascadeBlock = bqOne;

  static constexpr bool kHasSectionKernels = !std::is_null_pointer_v<decltype(xBQ)>;
  static constexpr auto feedForwardSection = xBQ;
  static constexpr auto lookAheadSection = yBQ;
};

/// A KernelSet, which the file of each tap type names for its sample types.
template <class Tap, class Sample>
struct Kernels;

/// Calls filterBlock(pSrc, len, writer) on one block after another.
template <class Tap, class Sample>
void forEachBlock(const Sample* pSrc, Sample* pDst, Count len, int scaleFactor, auto filterBlock) {
  forEachChunk(kBlock, len, [&](Count first, Count count) {
    filterBlock(pSrc + first, count, Writer<Tap, Sample>(pDst + first, scaleFactor));
  });
}

}  // namespace kpl::iir
