// The larger or the smaller of two vectors, element by element.
#include "j5/stats/every.h"

#include "core/in_place.h"
#include "core/simd/map.h"
#include "stats/order.h"

namespace kpl {
namespace {

using namespace stats;

// Writes the larger or the smaller of each two elements, with the choice made by the Order type,
// Largest or Smallest. The public functions pass a kernel, the pointers and the length to checked.
// Forms with a separate destination use everyAscending, which looks for partial overlap and then
// goes either one element at a time or through every, the vector path. Most in-place forms use
// every directly, by way of inPlace, while the 64-bit ones keep the overlap test.
template <class Order>
constexpr auto extremeOfTwo = [](auto a, auto b) { return Order::keep(a, b); };

// The vector path. The destination may be one of the sources, since an element then depends only
// on its own index, but it must not overlap a source at another offset.
template <class Order, class T>
void every(const T* pSrc1, const T* pSrc2, T* pDst, Count len) {
  map<4>(extremeOfTwo<Order>, len, pDst, pSrc1, pSrc2);
}

/// For arrays that may overlap in part, where an element may depend on the results before it.
template <class Order, class T>
void everyAscending(const T* pSrc1, const T* pSrc2, T* pDst, Count len) {
  // Overlap with the same start does not count, because no result is then read again as a later
  // input.
  const auto shifted = [=](const T* pSrc) { return pSrc != pDst && overlap(pSrc, len, pDst, len); };
  // One shifted source is enough to need single steps. Take x = 4 1 2 with pSrc1 = x, pDst = x +
  // 1, two elements and zeros in pSrc2. The first maximum, 4, overwrites the 1 and is then read as
  // the second input, so x ends as 4 4 4. A vector step would load 4 1 together and leave 4 4 1.
  if (shifted(pSrc1) || shifted(pSrc2)) return mapSingly(extremeOfTwo<Order>, 0, len, pDst, pSrc1, pSrc2);
  every<Order>(pSrc1, pSrc2, pDst, len);
}

// These kernels take the source, the array that is both source and destination, and the length.
// They have no overlap test, so the two arrays should be the same or apart.
constexpr auto j5_ownqn_MaxEvery_8u_I = inPlace<every<Largest, Kpl8u>>;
constexpr auto j5_ownqn_MaxEvery_16u_I = inPlace<every<Largest, Kpl16u>>;
constexpr auto j5_ownqn_MaxEvery_16s_I = inPlace<every<Largest, Kpl16s>>;
constexpr auto j5_ownqn_MaxEvery_32s_I = inPlace<every<Largest, Kpl32s>>;
constexpr auto j5_ownqn_MaxEvery_32f_I = inPlace<every<Largest, Kpl32f>>;
constexpr auto j5_ownqn_MinEvery_8u_I = inPlace<every<Smallest, Kpl8u>>;
constexpr auto j5_ownqn_MinEvery_16u_I = inPlace<every<Smallest, Kpl16u>>;
constexpr auto j5_ownqn_MinEvery_16s_I = inPlace<every<Smallest, Kpl16s>>;
constexpr auto j5_ownqn_MinEvery_32s_I = inPlace<every<Smallest, Kpl32s>>;
constexpr auto j5_ownqn_MinEvery_32f_I = inPlace<every<Smallest, Kpl32f>>;

}  // namespace

// The length is unsigned here, while most in-place forms take an int.
KplStatus j5_kplsMaxEvery_8u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, Kpl32u len) {
  return checked(everyAscending<Largest, Kpl8u>, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMaxEvery_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, Kpl32u len) {
  return checked(everyAscending<Largest, Kpl16u>, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMaxEvery_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, Kpl32u len) {
  return checked(everyAscending<Largest, Kpl32f>, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMaxEvery_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, Kpl32u len) {
  return checked(everyAscending<Largest, Kpl64f>, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMaxEvery_8u_I(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len) {
  return checked(j5_ownqn_MaxEvery_8u_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMaxEvery_16u_I(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len) {
  return checked(j5_ownqn_MaxEvery_16u_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMaxEvery_16s_I(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len) {
  return checked(j5_ownqn_MaxEvery_16s_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMaxEvery_32s_I(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len) {
  return checked(j5_ownqn_MaxEvery_32s_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMaxEvery_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len) {
  return checked(j5_ownqn_MaxEvery_32f_I, pSrc, pSrcDst, Length{len});
}
// Unlike the narrower in-place forms, this one goes through everyAscending, so a pSrc that partly
// overlaps pSrcDst is handled element by element.
KplStatus j5_kplsMaxEvery_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, Kpl32u len) {
  return checked(inPlace<everyAscending<Largest, Kpl64f>>, pSrc, pSrcDst, Length{len});
}

// The minimum forms mirror the maximum forms above and differ only in the Order. A change to the
// path of one belongs in the other too.
KplStatus j5_kplsMinEvery_8u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, Kpl32u len) {
  return checked(everyAscending<Smallest, Kpl8u>, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMinEvery_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, Kpl32u len) {
  return checked(everyAscending<Smallest, Kpl16u>, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMinEvery_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, Kpl32u len) {
  return checked(everyAscending<Smallest, Kpl32f>, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMinEvery_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, Kpl32u len) {
  return checked(everyAscending<Smallest, Kpl64f>, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMinEvery_8u_I(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len) {
  return checked(j5_ownqn_MinEvery_8u_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMinEvery_16u_I(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len) {
  return checked(j5_ownqn_MinEvery_16u_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMinEvery_16s_I(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len) {
  return checked(j5_ownqn_MinEvery_16s_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMinEvery_32s_I(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len) {
  return checked(j5_ownqn_MinEvery_32s_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMinEvery_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len) {
  return checked(j5_ownqn_MinEvery_32f_I, pSrc, pSrcDst, Length{len});
}
// Keeps the overlap test, as the 64-bit maximum does.
KplStatus j5_kplsMinEvery_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, Kpl32u len) {
  return checked(inPlace<everyAscending<Smallest, Kpl64f>>, pSrc, pSrcDst, Length{len});
}

}  // namespace kpl
