// The sorts that need no buffer.
#include "core/check.h"
#include "j5/stats/sort.h"
#include "stats/sort/counting.h"
#include "stats/sort/quicksort.h"

namespace kpl {
namespace {

using namespace sorting;

// The values run from 0 to len - 1, the identity permutation from which an index sort starts.
void j5_ownOneTwoThreeFell(Kpl32s* pDst, Count len) {
  for (Kpl32s i = 0; i < len; ++i) storeOne(pDst + i, i);
}

template <Order order, class T>
void sortValues(T* pSrcDst, Count len) {
  // Wider types discard this branch at compile time and go to the quicksort at any length.
  if constexpr (sizeof(T) == 1) {
    constexpr Count kCountFrom = 128;
    // An array of 127 bytes still goes to the quicksort, one of 128 to the counting sort. Equal
    // bytes are interchangeable, so counting them loses nothing when no indices are kept.
    if (len >= kCountFrom) {
      // A 32-bit counter can hold any int length, even if all bytes are equal. The array lies on
      // the stack, so the caller supplies no buffer, and its contents are undefined when
      // countingSort receives it.
      Kpl32u counters[kByteValues];
      return countingSort(order, pSrcDst, len, counters);
    }
  }
  // The false flag goes with passing the values alone; sortWithIndices passes true and a second
  // pointer.
  Quicksort<order, T, false>(pSrcDst).run(len);
}

// The indices travel with the values, so afterwards pDstIndx[i] is the earlier position of
// pSrcDst[i]: 30, 10, 20 ascending becomes 10, 20, 30 with 1, 2, 0. Bytes take the quicksort here
// at every length.
template <Order order, class T>
void sortWithIndices(T* pSrcDst, Kpl32s* pDstIndx, Count len) {
  // This must come before the sort, which reorders these entries. Whatever the caller left in
  // pDstIndx is overwritten.
  j5_ownOneTwoThreeFell(pDstIndx, len);
  Quicksort<order, T, true>(pSrcDst, pDstIndx).run(len);
}

}  // namespace

KplStatus j5_kplsSortAscend_8u_I(Kpl8u* pSrcDst, int len) {
  // The sort is handed over uncalled, so the arguments can be checked before an element is
  // touched.
  return checked(sortValues<Order::kAscending, Kpl8u>, pSrcDst, Length{len});
}
KplStatus j5_kplsSortAscend_16u_I(Kpl16u* pSrcDst, int len) {
  return checked(sortValues<Order::kAscending, Kpl16u>, pSrcDst, Length{len});
}
KplStatus j5_kplsSortAscend_16s_I(Kpl16s* pSrcDst, int len) {
  return checked(sortValues<Order::kAscending, Kpl16s>, pSrcDst, Length{len});
}
KplStatus j5_kplsSortAscend_32s_I(Kpl32s* pSrcDst, int len) {
  return checked(sortValues<Order::kAscending, Kpl32s>, pSrcDst, Length{len});
}
KplStatus j5_kplsSortAscend_32f_I(Kpl32f* pSrcDst, int len) {
  return checked(sortValues<Order::kAscending, Kpl32f>, pSrcDst, Length{len});
}
KplStatus j5_kplsSortAscend_64f_I(Kpl64f* pSrcDst, int len) {
  return checked(sortValues<Order::kAscending, Kpl64f>, pSrcDst, Length{len});
}

KplStatus j5_kplsSortDescend_8u_I(Kpl8u* pSrcDst, int len) {
  // The direction is a template argument, fixed at compile time: 3, 1, 2 becomes 3, 2, 1.
  return checked(sortValues<Order::kDescending, Kpl8u>, pSrcDst, Length{len});
}
KplStatus j5_kplsSortDescend_16u_I(Kpl16u* pSrcDst, int len) {
  return checked(sortValues<Order::kDescending, Kpl16u>, pSrcDst, Length{len});
}
KplStatus j5_kplsSortDescend_16s_I(Kpl16s* pSrcDst, int len) {
  return checked(sortValues<Order::kDescending, Kpl16s>, pSrcDst, Length{len});
}
KplStatus j5_kplsSortDescend_32s_I(Kpl32s* pSrcDst, int len) {
  return checked(sortValues<Order::kDescending, Kpl32s>, pSrcDst, Length{len});
}
KplStatus j5_kplsSortDescend_32f_I(Kpl32f* pSrcDst, int len) {
  return checked(sortValues<Order::kDescending, Kpl32f>, pSrcDst, Length{len});
}
KplStatus j5_kplsSortDescend_64f_I(Kpl64f* pSrcDst, int len) {
  return checked(sortValues<Order::kDescending, Kpl64f>, pSrcDst, Length{len});
}

KplStatus j5_kplsSortIndexAscend_8u_I(Kpl8u* pSrcDst, Kpl32s* pDstIndx, int len) {
  // pDstIndx needs room for len 32-bit entries, however narrow the elements are.
  return checked(sortWithIndices<Order::kAscending, Kpl8u>, pSrcDst, pDstIndx, Length{len});
}
KplStatus j5_kplsSortIndexAscend_16u_I(Kpl16u* pSrcDst, Kpl32s* pDstIndx, int len) {
  return checked(sortWithIndices<Order::kAscending, Kpl16u>, pSrcDst, pDstIndx, Length{len});
}
KplStatus j5_kplsSortIndexAscend_16s_I(Kpl16s* pSrcDst, Kpl32s* pDstIndx, int len) {
  return checked(sortWithIndices<Order::kAscending, Kpl16s>, pSrcDst, pDstIndx, Length{len});
}
KplStatus j5_kplsSortIndexAscend_32s_I(Kpl32s* pSrcDst, Kpl32s* pDstIndx, int len) {
  return checked(sortWithIndices<Order::kAscending, Kpl32s>, pSrcDst, pDstIndx, Length{len});
}
KplStatus j5_kplsSortIndexAscend_32f_I(Kpl32f* pSrcDst, Kpl32s* pDstIndx, int len) {
  return checked(sortWithIndices<Order::kAscending, Kpl32f>, pSrcDst, pDstIndx, Length{len});
}
KplStatus j5_kplsSortIndexAscend_64f_I(Kpl64f* pSrcDst, Kpl32s* pDstIndx, int len) {
  return checked(sortWithIndices<Order::kAscending, Kpl64f>, pSrcDst, pDstIndx, Length{len});
}

KplStatus j5_kplsSortIndexDescend_8u_I(Kpl8u* pSrcDst, Kpl32s* pDstIndx, int len) {
  // The indices still count from the front of the unsorted array: 30, 10, 20 becomes 30, 20, 10
  // with 0, 2, 1.
  return checked(sortWithIndices<Order::kDescending, Kpl8u>, pSrcDst, pDstIndx, Length{len});
}
KplStatus j5_kplsSortIndexDescend_16u_I(Kpl16u* pSrcDst, Kpl32s* pDstIndx, int len) {
  return checked(sortWithIndices<Order::kDescending, Kpl16u>, pSrcDst, pDstIndx, Length{len});
}
KplStatus j5_kplsSortIndexDescend_16s_I(Kpl16s* pSrcDst, Kpl32s* pDstIndx, int len) {
  return checked(sortWithIndices<Order::kDescending, Kpl16s>, pSrcDst, pDstIndx, Length{len});
}
KplStatus j5_kplsSortIndexDescend_32s_I(Kpl32s* pSrcDst, Kpl32s* pDstIndx, int len) {
  return checked(sortWithIndices<Order::kDescending, Kpl32s>, pSrcDst, pDstIndx, Length{len});
}
KplStatus j5_kplsSortIndexDescend_32f_I(Kpl32f* pSrcDst, Kpl32s* pDstIndx, int len) {
  return checked(sortWithIndices<Order::kDescending, Kpl32f>, pSrcDst, pDstIndx, Length{len});
}
KplStatus j5_kplsSortIndexDescend_64f_I(Kpl64f* pSrcDst, Kpl32s* pDstIndx, int len) {
  return checked(sortWithIndices<Order::kDescending, Kpl64f>, pSrcDst, pDstIndx, Length{len});
}

}  // namespace kpl
