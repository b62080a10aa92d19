// The buffer sizes of the radix sorts.
#include "core/check.h"
#include "j5/stats/sort_radix.h"
#include "stats/sort/radix.h"

namespace kpl {
namespace {

/// The width of the keys of a data type; 0 if it cannot be sorted.
int keyBytesOf(KplDataType type) {
  switch (type) {
    case kpl8u: return 1;
    case kpl16u:
    case kpl16s: return 2;
    case kpl32u:
    case kpl32s:
    case kpl32f: return 4;
    case kpl64u:
    case kpl64s:
    case kpl64f: return 8;
    default: return 0;
  }
}

bool isLongInteger(KplDataType type) { return type == kpl64u || type == kpl64s; }

/// Reports the size of a RadixBuffer. `keyBytes` is 0 for a type that the query does not serve.
template <class Size>
KplStatus reportBufferSize(Count len, int keyBytes, Count counterBytes, Count itemBytes, Size* pBufferSize) {
  if (const KplStatus error = check(pBufferSize, Length{len})) return error;
  if (keyBytes == 0) {
    storeOne(pBufferSize, 0);
    return kplStatusDataType;
  }
  const Count fixedBytes = sorting::counterCount(keyBytes) * counterBytes;
  if (len > (kMax<Size> - fixedBytes) / itemBytes) return kplStatusSizeOverflow;
  storeOne(pBufferSize, fixedBytes + len * itemBytes);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsSortRadixGetBufferSize(int len, KplDataType dataType, int* pBufferSize) {
  // The sorts of 64-bit integers run as their _L forms.
  const Count counterBytes = isLongInteger(dataType) ? sizeof(Kpl64u) : sizeof(Kpl32u);
  const int keyBytes = keyBytesOf(dataType);
  return reportBufferSize(len, keyBytes, counterBytes, keyBytes, pBufferSize);
}

KplStatus j5_kplsSortRadixGetBufferSize_L(Kpl64s len, KplDataType dataType, Kpl64s* pBufferSize) {
  const int keyBytes = keyBytesOf(dataType) >= 4 && dataType != kpl32u ? keyBytesOf(dataType) : 0;
  return reportBufferSize(len, keyBytes, sizeof(Kpl64u), keyBytes, pBufferSize);
}

KplStatus j5_kplsSortRadixIndexGetBufferSize(int len, KplDataType dataType, int* pBufferSize) {
  return reportBufferSize(len, keyBytesOf(dataType), sizeof(Kpl32u), sizeof(Kpl32s), pBufferSize);
}

KplStatus j5_kplsSortRadixIndexGetBufferSize_L(Kpl64s len, KplDataType dataType, Kpl64s* pBufferSize) {
  const int keyBytes = isLongInteger(dataType) ? keyBytesOf(dataType) : 0;
  return reportBufferSize(len, keyBytes, sizeof(Kpl64u), sizeof(Kpl64s), pBufferSize);
}

}  // namespace kpl
