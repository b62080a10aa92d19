// Differences of signed 32-bit integers, real and complex.
#include "j5/arith/sub.h"

#include "arith/sum.h"

namespace kpl {
namespace {

using namespace arith;

/// Where they only write zeros, the complex forms with a constant refuse a length whose parts an `int` cannot count.
Length complexLength(int len, int scaleFactor) {
  // The largest difference is 2^32 - 1 in size, so above factor 32 it is less than half a unit and
  // the results are zeros. In that case a len of 2^30, whose 2^31 parts are one more than an int
  // can hold, becomes 0, which makes checked refuse the call. At factor 32 or below the same len
  // is passed on unchanged.
  return {scaleFactor > kDifference32s.right && len > kMaxComplexLength ? 0 : len};
}

// The result is pSrc2 - pSrc1, and a wrapped one is replaced by the limit on the side of pSrc2.
// 2000000000 - (-2000000000) wraps to -294967296; its sign differs from that of the first operand,
// as does the sign of the second operand, so 2147483647 is stored.
constexpr auto j5_ownsSub_32s = vectors<SubtractFrom, Kpl32s>;
// Halving needs no 64-bit lanes, because Halved keeps the lowest bit apart. The largest
// difference, 4294967295, has half = 2147483647 with the low bit set; rounding it up would wrap to
// the lowest value, so it is left as it is.
constexpr auto j5_ownsSub_32s_1Sfs = vectors<SubtractFrom, Kpl32s, Halve>;
// At factor 32 the largest difference has half = 2^31 - 1, so the quotient half >> 31 is 0. The
// rest, 2^31 - 1, exceeds the midpoint 2^30, and the result is 1.
constexpr auto j5_ownsSub_32s_PosSfs = vectors<SubtractFrom, Kpl32s, ShiftRight>;
constexpr auto j5_ownsSub_32s_NegSfs = vectors<SubtractFrom, Kpl32s, ShiftLeft>;
constexpr auto j5_ownsSub_32s_I = inPlace<j5_ownsSub_32s>;
constexpr auto j5_ownsSub_32s_I_1Sfs = inPlace<j5_ownsSub_32s_1Sfs>;
constexpr auto j5_ownsSub_32s_I_PosSfs = inPlace<j5_ownsSub_32s_PosSfs>;
constexpr auto j5_ownsSub_32s_I_NegSfs = inPlace<j5_ownsSub_32s_NegSfs>;

// Subtract is used without a swap, giving pSrc - val.
constexpr auto j5_ownsSubC_32s = constant<Subtract, Kpl32s>;
constexpr auto j5_ownsSubC_32s_1Sfs = constant<Subtract, Kpl32s, Halve>;
constexpr auto j5_ownsSubC_32s_PosSfs = constant<Subtract, Kpl32s, ShiftRight>;
constexpr auto j5_ownsSubC_32s_NegSfs = constant<Subtract, Kpl32s, ShiftLeft>;
constexpr auto j5_ownsSubC_32s_I = inPlace<j5_ownsSubC_32s>;
constexpr auto j5_ownsSubC_32s_I_1Sfs = inPlace<j5_ownsSubC_32s_1Sfs>;
constexpr auto j5_ownsSubC_32s_I_PosSfs = inPlace<j5_ownsSubC_32s_PosSfs>;
constexpr auto j5_ownsSubC_32s_I_NegSfs = inPlace<j5_ownsSubC_32s_NegSfs>;

// The real kernels cannot serve here, since val has one value for the real parts and another for
// the imaginary parts.
constexpr auto j5_ownsSubC_32sc = constant<Subtract, Kpl32sc>;
constexpr auto j5_ownsSubC_32sc_1Sfs = constant<Subtract, Kpl32sc, Halve>;
constexpr auto j5_ownsSubC_32sc_PosSfs = constant<Subtract, Kpl32sc, ShiftRight>;
constexpr auto j5_ownsSubC_32sc_NegSfs = constant<Subtract, Kpl32sc, ShiftLeft>;
constexpr auto j5_ownsSubC_32sc_I = inPlace<j5_ownsSubC_32sc>;
constexpr auto j5_ownsSubC_32sc_I_1Sfs = inPlace<j5_ownsSubC_32sc_1Sfs>;
constexpr auto j5_ownsSubC_32sc_I_PosSfs = inPlace<j5_ownsSubC_32sc_PosSfs>;
constexpr auto j5_ownsSubC_32sc_I_NegSfs = inPlace<j5_ownsSubC_32sc_NegSfs>;

// These give val - pSrc. Saturation then follows the sign of val, the first operand after the
// swap, and not that of the element.
constexpr auto j5_ownsSubCRev_32s = constant<SubtractFrom, Kpl32s>;
constexpr auto j5_ownsSubCRev_32s_1Sfs = constant<SubtractFrom, Kpl32s, Halve>;
constexpr auto j5_ownsSubCRev_32s_PosSfs = constant<SubtractFrom, Kpl32s, ShiftRight>;
constexpr auto j5_ownsSubCRev_32s_NegSfs = constant<SubtractFrom, Kpl32s, ShiftLeft>;
constexpr auto j5_ownsSubCRev_32s_I = inPlace<j5_ownsSubCRev_32s>;
constexpr auto j5_ownsSubCRev_32s_I_1Sfs = inPlace<j5_ownsSubCRev_32s_1Sfs>;
constexpr auto j5_ownsSubCRev_32s_I_PosSfs = inPlace<j5_ownsSubCRev_32s_PosSfs>;
constexpr auto j5_ownsSubCRev_32s_I_NegSfs = inPlace<j5_ownsSubCRev_32s_NegSfs>;

// Both parts of val are reversed against the parts of the element, and each part saturates or
// rounds without regard to the other.
constexpr auto j5_ownsSubCRev_32sc = constant<SubtractFrom, Kpl32sc>;
constexpr auto j5_ownsSubCRev_32sc_1Sfs = constant<SubtractFrom, Kpl32sc, Halve>;
constexpr auto j5_ownsSubCRev_32sc_PosSfs = constant<SubtractFrom, Kpl32sc, ShiftRight>;
constexpr auto j5_ownsSubCRev_32sc_NegSfs = constant<SubtractFrom, Kpl32sc, ShiftLeft>;
constexpr auto j5_ownsSubCRev_32sc_I = inPlace<j5_ownsSubCRev_32sc>;
constexpr auto j5_ownsSubCRev_32sc_I_1Sfs = inPlace<j5_ownsSubCRev_32sc_1Sfs>;
constexpr auto j5_ownsSubCRev_32sc_I_PosSfs = inPlace<j5_ownsSubCRev_32sc_PosSfs>;
constexpr auto j5_ownsSubCRev_32sc_I_NegSfs = inPlace<j5_ownsSubCRev_32sc_NegSfs>;

}  // namespace

// The left limit is 30 because from a shift of 31 on a nonzero difference ends at a limit: 1 *
// 2^31 is clipped to 2^31 - 1, and -1 * 2^31 is the lowest value itself. The bound kernel is
// therefore exact there.
KplStatus j5_kplsSub_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, Kpl32s* pDst, int len, int scaleFactor) {
  return checked(byScale<kDifference32s, j5_ownsSub_32s, j5_ownsSub_32s_1Sfs, j5_ownsSub_32s_PosSfs,
                         j5_ownsSub_32s_NegSfs, vectors<SubtractFrom, Kpl32s, Bound>>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
// The same five policies as in the form with three pointers, wrapped by inPlace, so pSrcDst is the
// minuend and pSrc is taken away from it.
KplStatus j5_kplsSub_32s_ISfs(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference32s, j5_ownsSub_32s_I, j5_ownsSub_32s_I_1Sfs, j5_ownsSub_32s_I_PosSfs,
                         j5_ownsSub_32s_I_NegSfs, inPlace<vectors<SubtractFrom, Kpl32s, Bound>>>,
                 pSrc, pSrcDst, Length{len}, scaleFactor);
}
// Scaling acts on the parts separately, so the real function does the work. This path does not use
// complexLength, which serves just the forms with a constant.
KplStatus j5_kplsSub_32sc_Sfs(const Kpl32sc* pSrc1, const Kpl32sc* pSrc2, Kpl32sc* pDst, int len, int scaleFactor) {
  return overParts(j5_kplsSub_32s_Sfs, pSrc1, pSrc2, pDst, len, scaleFactor);
}
// pSrcDst is passed as second source and as destination; put first, it would yield pSrc - pSrcDst.
KplStatus j5_kplsSub_32sc_ISfs(const Kpl32sc* pSrc, Kpl32sc* pSrcDst, int len, int scaleFactor) {
  return j5_kplsSub_32sc_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

// The elements are real, so len already is the number of values to work on and goes to checked
// without complexLength.
KplStatus j5_kplsSubC_32s_Sfs(const Kpl32s* pSrc, Kpl32s val, Kpl32s* pDst, int len, int scaleFactor) {
  return checked(byScale<kDifference32s, j5_ownsSubC_32s, j5_ownsSubC_32s_1Sfs, j5_ownsSubC_32s_PosSfs,
                         j5_ownsSubC_32s_NegSfs, constant<Subtract, Kpl32s, Bound>>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSubC_32s_ISfs(Kpl32s val, Kpl32s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference32s, j5_ownsSubC_32s_I, j5_ownsSubC_32s_I_1Sfs, j5_ownsSubC_32s_I_PosSfs,
                         j5_ownsSubC_32s_I_NegSfs, inPlace<constant<Subtract, Kpl32s, Bound>>>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

// complexLength needs the same scaleFactor that byScale gets, as it must detect exactly the
// factors for which zeros are written.
KplStatus j5_kplsSubC_32sc_Sfs(const Kpl32sc* pSrc, Kpl32sc val, Kpl32sc* pDst, int len, int scaleFactor) {
  return checked(byScale<kDifference32s, j5_ownsSubC_32sc, j5_ownsSubC_32sc_1Sfs, j5_ownsSubC_32sc_PosSfs,
                         j5_ownsSubC_32sc_NegSfs, constant<Subtract, Kpl32sc, Bound>>,
                 pSrc, val, pDst, complexLength(len, scaleFactor), scaleFactor);
}
// The length rule has to match that of j5_kplsSubC_32sc_Sfs, so that a call is refused in place
// just when it is refused with a separate destination.
KplStatus j5_kplsSubC_32sc_ISfs(Kpl32sc val, Kpl32sc* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference32s, j5_ownsSubC_32sc_I, j5_ownsSubC_32sc_I_1Sfs, j5_ownsSubC_32sc_I_PosSfs,
                         j5_ownsSubC_32sc_I_NegSfs, inPlace<constant<Subtract, Kpl32sc, Bound>>>,
                 val, pSrcDst, complexLength(len, scaleFactor), scaleFactor);
}

// With val = 1, an element of 7 and factor 1 the result is (1 - 7) / 2 = -3.
KplStatus j5_kplsSubCRev_32s_Sfs(const Kpl32s* pSrc, Kpl32s val, Kpl32s* pDst, int len, int scaleFactor) {
  return checked(byScale<kDifference32s, j5_ownsSubCRev_32s, j5_ownsSubCRev_32s_1Sfs, j5_ownsSubCRev_32s_PosSfs,
                         j5_ownsSubCRev_32s_NegSfs, constant<SubtractFrom, Kpl32s, Bound>>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSubCRev_32s_ISfs(Kpl32s val, Kpl32s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference32s, j5_ownsSubCRev_32s_I, j5_ownsSubCRev_32s_I_1Sfs, j5_ownsSubCRev_32s_I_PosSfs,
                         j5_ownsSubCRev_32s_I_NegSfs, inPlace<constant<SubtractFrom, Kpl32s, Bound>>>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

// Reversing the operands does not change how large a difference can get, so kDifference32s and the
// length rule are those of the SubC forms.
KplStatus j5_kplsSubCRev_32sc_Sfs(const Kpl32sc* pSrc, Kpl32sc val, Kpl32sc* pDst, int len, int scaleFactor) {
  return checked(byScale<kDifference32s, j5_ownsSubCRev_32sc, j5_ownsSubCRev_32sc_1Sfs, j5_ownsSubCRev_32sc_PosSfs,
                         j5_ownsSubCRev_32sc_NegSfs, constant<SubtractFrom, Kpl32sc, Bound>>,
                 pSrc, val, pDst, complexLength(len, scaleFactor), scaleFactor);
}
// The constant is the first argument here, yet it is still the value that the elements are taken
// away from.
KplStatus j5_kplsSubCRev_32sc_ISfs(Kpl32sc val, Kpl32sc* pSrcDst, int len, int scaleFactor) {
  return checked(
      byScale<kDifference32s, j5_ownsSubCRev_32sc_I, j5_ownsSubCRev_32sc_I_1Sfs, j5_ownsSubCRev_32sc_I_PosSfs,
              j5_ownsSubCRev_32sc_I_NegSfs, inPlace<constant<SubtractFrom, Kpl32sc, Bound>>>,
      val, pSrcDst, complexLength(len, scaleFactor), scaleFactor);
}

}  // namespace kpl
