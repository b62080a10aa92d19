// The work buffer of the single-rate filter, which its size query and its filtering lay out alike.
#pragma once

#include "filter/fir/blocks.h"
#include "filter/fir/record.h"

namespace kpl::fir {

/// Real taps filter complex data as one stream of parts, in which the samples lie this far apart.
template <class Tap, class Sample>
inline constexpr Count kPartsPerTap = sizeof(Sample) / sizeof(Tap);

template <class Sample>
struct SingleRateBuffer {
  Sample* pHead;  ///< the history and the samples that follow it
  Sample* pLine;  ///< the history between blocks
  Sample* pStaging;
  Kpl8u* pFftArea;  ///< a section and the work buffer of its transforms; it is as long as they need

  SingleRateBuffer(Carver& carver, Count tapsLen)
      : pHead(carver.take<Sample>(2 * tapsLen)),
        pLine(carver.take<Sample>(2 * (tapsLen - 1))),
        pStaging(carver.take<Sample>(kStagingBytes / kSizeOf<Sample>)),
        pFftArea(carver.take<Kpl8u>(0)) {}
};

}  // namespace kpl::fir
