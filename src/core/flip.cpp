/*
 * Reverses the order of an array's elements, into a second array or within the same one. The entry
 * points pass `flipElements`, or its `inPlace` form, to `checked` along with the length. The
 * in-place form hands the kernel one pointer as both source and destination, which works because
 * the kernel loads from both ends before it stores to either.
 */
#include "core/flip.h"
#include "core/check.h"
#include "core/in_place.h"
#include "j5/core/flip.h"

namespace kpl {
namespace {

constexpr auto j5_ownsFlip_8u_J5 = flipElements<Kpl8u>;
constexpr auto j5_ownsFlip_8u_I_J5 = inPlace<j5_ownsFlip_8u_J5>;
constexpr auto j5_ownsFlip_16u_J5 = flipElements<Kpl16u>;
constexpr auto j5_ownsFlip_16u_I_J5 = inPlace<j5_ownsFlip_16u_J5>;
constexpr auto j5_ownsFlip_32f_J5 = flipElements<Kpl32f>;
constexpr auto j5_ownsFlip_32f_I_J5 = inPlace<j5_ownsFlip_32f_J5>;

}  // namespace

// The arrays must be the same or disjoint: with a partial overlap, a store at one end could
// overwrite elements not yet read.
KplStatus j5_kplsFlip_8u(const Kpl8u* pSrc, Kpl8u* pDst, int len) {
  return checked(j5_ownsFlip_8u_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsFlip_8u_I(Kpl8u* pSrcDst, int len) { return checked(j5_ownsFlip_8u_I_J5, pSrcDst, Length{len}); }
KplStatus j5_kplsFlip_16u(const Kpl16u* pSrc, Kpl16u* pDst, int len) {
  return checked(j5_ownsFlip_16u_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsFlip_16u_I(Kpl16u* pSrcDst, int len) { return checked(j5_ownsFlip_16u_I_J5, pSrcDst, Length{len}); }
KplStatus j5_kplsFlip_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownsFlip_32f_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsFlip_32f_I(Kpl32f* pSrcDst, int len) { return checked(j5_ownsFlip_32f_I_J5, pSrcDst, Length{len}); }
KplStatus j5_kplsFlip_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return checked(flipElements<Kpl64f>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsFlip_64f_I(Kpl64f* pSrcDst, int len) {
  return checked(inPlace<flipElements<Kpl64f>>, pSrcDst, Length{len});
}
// A complex number moves as one element, so its real and imaginary parts keep their order.
KplStatus j5_kplsFlip_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return checked(flipElements<Kpl32fc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsFlip_32fc_I(Kpl32fc* pSrcDst, int len) {
  return checked(inPlace<flipElements<Kpl32fc>>, pSrcDst, Length{len});
}
KplStatus j5_kplsFlip_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return checked(flipElements<Kpl64fc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsFlip_64fc_I(Kpl64fc* pSrcDst, int len) {
  return checked(inPlace<flipElements<Kpl64fc>>, pSrcDst, Length{len});
}

}  // namespace kpl
