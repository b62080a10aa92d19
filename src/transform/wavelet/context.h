// What the decimating and the interpolating filter have in common.
#pragma once

#include "core/carver.h"
#include "core/simd/vec.h"

namespace kpl::wavelet {

/// Every piece of a wavelet state begins on a multiple of this.
inline constexpr Count kAlignment = 16;

/// A record in a slot of so many bytes.
template <class Record, Count bytes>
Record* takeSlot(Carver& carver) {
  static_assert(sizeof(Record) <= bytes);
  return carver.takeBytes<Record>(bytes, kAlignment);
}

/// The taps of a filter as they were given, and in the form that its kernel multiplies by.
struct FilterContext {
  int tapsLen;
  Kpl32f* pTaps;
  Vec<Kpl32f>* pTable;
};

/// Places a context and its arrays at pContext, which may be null, and returns their bytes.
inline Count layOutContext(FilterContext* pContext, int tapsLen, Count tableLen) {
  Carver carver(pContext, kAlignment);
  takeSlot<FilterContext, 32>(carver);
  const FilterContext context{tapsLen, carver.take<Kpl32f>(tapsLen, kAlignment),
                              carver.take<Vec<Kpl32f>>(tableLen, kAlignment)};
  if (pContext) *pContext = context;
  return carver.used();
}

inline bool isValidContext(const FilterContext* pContext) {
  return pContext && pContext->pTaps && pContext->pTable && pContext->tapsLen >= 1;
}

}  // namespace kpl::wavelet
