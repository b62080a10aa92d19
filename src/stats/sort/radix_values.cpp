// Radix sorts of values in place.
#include "core/check.h"
#include "j5/stats/sort_radix.h"
#include "stats/sort/counting.h"
#include "stats/sort/radix.h"

namespace kpl {
namespace {

using namespace sorting;

// Sorts in place by letting the passes go back and forth between the array and the buffer. The
// array is the source of the first pass and the target of the second. This works because radixSort
// counts all digits before it moves anything, and its first pass writes to the buffer. The public
// functions below fix Counter, which has to agree with the counter width that the size queries
// assume for the same type and form.
template <Order order, class Counter, class T>
void sortValues(T* pSrcDst, Count len, Kpl8u* pBuffer) {
  // Bytes need no second array, so only the 256 counters at the start of the buffer are used.
  // countingSort takes Kpl8u values and Kpl32u counters, which makes this branch fit for that pair
  // alone.
  if constexpr (sizeof(T) == 1) {
    countingSort(order, pSrcDst, len, reinterpret_cast<Counter*>(pBuffer));
  } else {
    using Bits = Unsigned<sizeof(T)>;
    // Moving bits instead of numbers carries every floating-point pattern through unchanged,
    // including NaN payloads and the signs of zeros.
    auto* const pBits = reinterpret_cast<Bits*>(pSrcDst);
    const RadixBuffer<Bits, Counter, Bits> buffer(pBuffer);
    // The key is computed anew from the bits in each pass and never stored, so the sorted array
    // holds the original values and nothing has to be converted back.
    const Bits* pSorted =
        radixSort([pBits](Count i) { return loadOne(pBits + i); }, len,
                  [](Bits bits) { return radixKey<order, T>(bits); }, buffer.pCounters, buffer.pItems, pBits);
    // Two and six passes end in the array itself. Four-byte values take three, which write to the
    // buffer, the array and the buffer, so only they need this copy.
    if (pSorted != pBits) copyElements(pSorted, pBits, len);
  }
}

}  // namespace

KplStatus j5_kplsSortRadixAscend_8u_I(Kpl8u* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl32u, Kpl8u>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixAscend_16u_I(Kpl16u* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl32u, Kpl16u>, pSrcDst, Length{len}, pBuffer);
}
// Flipping the sign bit turns -1 from 0xFFFF into 0x7FFF and 0 into 0x8000, so negative values
// sort first as unsigned keys.
KplStatus j5_kplsSortRadixAscend_16s_I(Kpl16s* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl32u, Kpl16s>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixAscend_32u_I(Kpl32u* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl32u, Kpl32u>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixAscend_32s_I(Kpl32s* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl32u, Kpl32s>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixAscend_32f_I(Kpl32f* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl32u, Kpl32f>, pSrcDst, Length{len}, pBuffer);
}
// The 64-bit integer sorts hand over to their _L forms and thus use 64-bit counters. The int size
// query allows for this with 81920 bytes of counters for these two types.
KplStatus j5_kplsSortRadixAscend_64u_I(Kpl64u* pSrcDst, int len, Kpl8u* pBuffer) {
  return j5_kplsSortRadixAscend_64u_I_L(pSrcDst, len, pBuffer);
}
KplStatus j5_kplsSortRadixAscend_64s_I(Kpl64s* pSrcDst, int len, Kpl8u* pBuffer) {
  return j5_kplsSortRadixAscend_64s_I_L(pSrcDst, len, pBuffer);
}
// Unlike the 64-bit integers, this type keeps 32-bit counters here, 40960 bytes of them. Passing
// it on to the _L form would overrun a buffer sized by the int query.
KplStatus j5_kplsSortRadixAscend_64f_I(Kpl64f* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl32u, Kpl64f>, pSrcDst, Length{len}, pBuffer);
}

KplStatus j5_kplsSortRadixDescend_8u_I(Kpl8u* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl32u, Kpl8u>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_16u_I(Kpl16u* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl32u, Kpl16u>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_16s_I(Kpl16s* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl32u, Kpl16s>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_32u_I(Kpl32u* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl32u, Kpl32u>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_32s_I(Kpl32s* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl32u, Kpl32s>, pSrcDst, Length{len}, pBuffer);
}
// The inverted keys put +0.0 directly in front of -0.0, and a NaN with a clear sign bit in front
// of +infinity.
KplStatus j5_kplsSortRadixDescend_32f_I(Kpl32f* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl32u, Kpl32f>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_64u_I(Kpl64u* pSrcDst, int len, Kpl8u* pBuffer) {
  return j5_kplsSortRadixDescend_64u_I_L(pSrcDst, len, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_64s_I(Kpl64s* pSrcDst, int len, Kpl8u* pBuffer) {
  return j5_kplsSortRadixDescend_64s_I_L(pSrcDst, len, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_64f_I(Kpl64f* pSrcDst, int len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl32u, Kpl64f>, pSrcDst, Length{len}, pBuffer);
}

// The counters are 64 bits wide here even for four-byte values, so they take 40960 bytes instead
// of 20480. A buffer sized by the int query is too small for this form.
KplStatus j5_kplsSortRadixAscend_32s_I_L(Kpl32s* pSrcDst, Kpl64s len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl64u, Kpl32s>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixAscend_32f_I_L(Kpl32f* pSrcDst, Kpl64s len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl64u, Kpl32f>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixAscend_64u_I_L(Kpl64u* pSrcDst, Kpl64s len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl64u, Kpl64u>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixAscend_64s_I_L(Kpl64s* pSrcDst, Kpl64s len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl64u, Kpl64s>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixAscend_64f_I_L(Kpl64f* pSrcDst, Kpl64s len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kAscending, Kpl64u, Kpl64f>, pSrcDst, Length{len}, pBuffer);
}

KplStatus j5_kplsSortRadixDescend_32s_I_L(Kpl32s* pSrcDst, Kpl64s len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl64u, Kpl32s>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_32f_I_L(Kpl32f* pSrcDst, Kpl64s len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl64u, Kpl32f>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_64u_I_L(Kpl64u* pSrcDst, Kpl64s len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl64u, Kpl64u>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_64s_I_L(Kpl64s* pSrcDst, Kpl64s len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl64u, Kpl64s>, pSrcDst, Length{len}, pBuffer);
}
KplStatus j5_kplsSortRadixDescend_64f_I_L(Kpl64f* pSrcDst, Kpl64s len, Kpl8u* pBuffer) {
  return checked(sortValues<Order::kDescending, Kpl64u, Kpl64f>, pSrcDst, Length{len}, pBuffer);
}

}  // namespace kpl
