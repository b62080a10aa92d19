// The memory of a wavelet channel.
#pragma once

#include "core/copy.h"

namespace kpl::wavelet {

/// The last `capacity` samples of a stream. Each is stored twice, `capacity` places apart, so that they can always be
/// read as one run from the oldest to the newest.
struct WTRing {
  Kpl32f* pData;
  int capacity;
  int index;  ///< of the oldest sample

  bool isValid() const { return pData && index >= 0 && index < capacity; }

  /// The n newest samples.
  const Kpl32f* newest(Count n) const { return pData + index + (capacity - n); }

  void push(Kpl32f sample) {
    pData[index] = pData[Count{index} + capacity] = sample;
    if (++index == capacity) index = 0;
  }

  void append(const Kpl32f* pSamples, Count len) {
    if (len < capacity) {
      for (Count i = 0; i < len; ++i) push(loadOne(pSamples + i));
    } else {
      copyElements(pSamples + (len - capacity), pData, capacity);
      copyElements(pSamples + (len - capacity), pData + capacity, capacity);
      index = 0;
    }
  }

  /// The n newest samples times n taps, the oldest by the first. The products are rounded to single precision, and
  /// their sum only once. The taps lie on a 16-byte boundary.
  Kpl32f filter(const Kpl32f* pTaps, Count n) const {
    const Kpl32f* const pWindow = newest(n);
    Pair<Vec<Kpl64f>> partial{};
    Count j = 0;
    for (; j < (n & ~7); j += 4) partial = partial + widen(load(pWindow + j) * loadAligned(pTaps + j));
    const Vec<Kpl64f> halves = partial.low + partial.high;
    Kpl64f sum = halves[0] + halves[1];
    for (; j < n; ++j) sum += pWindow[j] * pTaps[j];
    return static_cast<Kpl32f>(sum);
  }
};

}  // namespace kpl::wavelet
