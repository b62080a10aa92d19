// The three blocks that every kind of transform asks its caller for: the record, the init buffer and the work buffer.
#pragma once

#include "core/carver.h"

namespace kpl::fft {

/// What a method needs of the two buffers, without the room for aligning them.
struct BufferBytes {
  Count init = 0, work = 0;
};

/// The end of a size query.
inline void reportSizes(Count specBytes, BufferBytes bytes, int* pSpecSize, int* pInitSize, int* pWorkSize) {
  storeOne(pSpecSize, withSlack(specBytes));
  storeOne(pInitSize, withSlack(bytes.init));
  storeOne(pWorkSize, withSlack(bytes.work));
}

/// What the size query of an FFT or a DFT answers a family that nests the transform in its own record.
struct NestedSizes {
  NestedSizes(auto getSize, int orderOrLen, KplTransformFlag flag, KplHint hint = 0)
      : status(getSize(orderOrLen, flag, hint, &spec, &init, &work)) {}

  int spec = 0, init = 0, work = 0;
  KplStatus status;
};

}  // namespace kpl::fft
