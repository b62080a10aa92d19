// Radix sorts that leave the values alone and give their order as indices.
#include "core/check.h"
#include "j5/stats/sort_radix.h"
#include "stats/sort/radix.h"
#include "stats/sort/strided.h"

namespace kpl {
namespace {

using namespace sorting;

// Sorts positions instead of values. The items that radixSort moves are the indices 0 to len - 1,
// and each pass fetches the values from the source again to get their keys. So the source has to
// stay unchanged until the last pass is done, and neither the destination nor the buffer may
// overlap it. The public functions below choose only the order and the types. Equal keys keep
// rising indices in both directions, because a descending sort inverts the keys instead of
// reversing the result: 5, 7, 5 gives 0, 2, 1 ascending and 1, 0, 2 descending.
template <Order order, class T, class Index>
KplStatus sortIndices(const T* pSrc, Index srcStrideBytes, Index* pDstIndx, Index len, Kpl8u* pBuffer) {
  if (const KplStatus error = check(pSrc, pDstIndx, pBuffer, Length{len})) return error;
  // A negative stride walks backwards from pSrc, but neighbouring values must not overlap: for
  // four-byte values, strides from -3 to 3 are refused, 0 included, while -4 and 4 pass. The least
  // Index needs a test of its own, since the second condition would let it through.
  if (srcStrideBytes == kMin<Index> || (-kSizeOf<T> < srcStrideBytes && srcStrideBytes < kSizeOf<T>)) {
    return kplStatusSize;
  }

  using Bits = Unsigned<sizeof(T)>;
  // The values are read as bare bits of their own width, the form that radixKey takes. T still
  // goes to radixKey separately, to tell signed and floating-point types apart.
  const Strided<Bits> values{pSrc, srcStrideBytes};
  // The counters are as wide as an index, so the buffer size depends on Index too. Four-byte
  // values with 32-bit indices need 5120 counters, which is 20480 bytes, and then 4 * len bytes
  // for the indices.
  const RadixBuffer<Bits, std::make_unsigned_t<Index>, Index> buffer(pBuffer);

  // The passes alternate between the two arrays, and the last one has to write the destination.
  Index *pFirst = buffer.pItems, *pSecond = pDstIndx;
  // Keys of one and four bytes take one and three passes, so they start with the destination; keys
  // of two and eight bytes take two and six, and start with the buffer. Three passes write to the
  // destination, the buffer and the destination again.
  if (digitCount(sizeof(T)) % 2 == 1) std::swap(pFirst, pSecond);
  // The returned pointer can be dropped, because the swap above has made sure that it equals
  // pDstIndx.
  radixSort([](Count i) { return static_cast<Index>(i); }, len,
            [values](Index i) { return radixKey<order, T>(values[i]); }, buffer.pCounters, pFirst, pSecond);
  return kplStatusOk;
}

}  // namespace

// Index is deduced from the stride, the destination and the length at once, so these three must
// keep the same type. With one-byte keys the single pass writes straight to the destination and
// leaves the index part of the buffer untouched.
KplStatus j5_kplsSortRadixIndexAscend_8u(const Kpl8u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                         Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexAscend_16u(const Kpl16u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                          Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexAscend_16s(const Kpl16s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                          Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexAscend_32u(const Kpl32u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                          Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexAscend_32s(const Kpl32s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                          Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
// The keys order all bit patterns: -0.0 comes directly before +0.0, and a NaN lands behind
// +infinity or in front of -infinity, depending on its sign bit.
KplStatus j5_kplsSortRadixIndexAscend_32f(const Kpl32f* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                          Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexAscend_64u(const Kpl64u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                          Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexAscend_64s(const Kpl64s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                          Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexAscend_64f(const Kpl64f* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                          Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}

// The inverted key of 200 is 55 and that of 0 is 255, so larger values come first while ties still
// keep rising indices.
KplStatus j5_kplsSortRadixIndexDescend_8u(const Kpl8u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                          Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexDescend_16u(const Kpl16u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                           Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexDescend_16s(const Kpl16s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                           Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexDescend_32u(const Kpl32u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                           Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexDescend_32s(const Kpl32s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                           Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexDescend_32f(const Kpl32f* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                           Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexDescend_64u(const Kpl64u* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                           Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexDescend_64s(const Kpl64s* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                           Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexDescend_64f(const Kpl64f* pSrc, int srcStrideBytes, Kpl32s* pDstIndx, int len,
                                           Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}

// With 64-bit indices both the counters and the items take eight bytes: 81920 bytes of counters
// and 8 * len of indices, against 40960 and 4 * len in the form without _L. The buffer size must
// therefore come from the _L query.
KplStatus j5_kplsSortRadixIndexAscend_64u_L(const Kpl64u* pSrc, Kpl64s srcStrideBytes, Kpl64s* pDstIndx, Kpl64s len,
                                            Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexAscend_64s_L(const Kpl64s* pSrc, Kpl64s srcStrideBytes, Kpl64s* pDstIndx, Kpl64s len,
                                            Kpl8u* pBuffer) {
  return sortIndices<Order::kAscending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexDescend_64u_L(const Kpl64u* pSrc, Kpl64s srcStrideBytes, Kpl64s* pDstIndx, Kpl64s len,
                                             Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}
KplStatus j5_kplsSortRadixIndexDescend_64s_L(const Kpl64s* pSrc, Kpl64s srcStrideBytes, Kpl64s* pDstIndx, Kpl64s len,
                                             Kpl8u* pBuffer) {
  return sortIndices<Order::kDescending>(pSrc, srcStrideBytes, pDstIndx, len, pBuffer);
}

}  // namespace kpl
