// Differences of signed 16-bit integers, real and complex.
#include "j5/arith/sub.h"

#include "arith/sum.h"

namespace kpl {
namespace {

using namespace arith;

// The result is pSrc2 - pSrc1, saturated to the lane: 30000 in pSrc2 and -10000 in pSrc1 make
// 40000, which is stored as 32767.
constexpr auto j5_ownsSub_16s = vectors<SubtractFrom, Kpl16s>;
// Factor 1 has a policy of its own because the ShiftRight formula puts its midpoint at bit
// scale.bits - 2, which needs a factor of at least 2. Ties go to the even neighbour: differences
// of 3 and 5 both give 2. The largest difference, 65535, would round up to 32768 and is held at
// 32767.
constexpr auto j5_ownsSub_16s_1Sfs = vectors<SubtractFrom, Kpl16s, Halve>;
// At factor 2 a difference of 6 is held as half = 3 with an even lowest bit. The quotient is 3 >>
// 1 = 1 and the rest is just the midpoint, so the odd quotient goes up and 1.5 becomes 2. A
// difference of 10 has half = 5 and quotient 2, so 2.5 stays at 2.
constexpr auto j5_ownsSub_16s_PosSfs = vectors<SubtractFrom, Kpl16s, ShiftRight>;
// Saturating before the shift loses nothing, because a difference that is already outside the lane
// stays outside it when it is multiplied further.
constexpr auto j5_ownsSub_16s_NegSfs = vectors<SubtractFrom, Kpl16s, ShiftLeft>;
// Past a left shift of 15 just the sign of the difference counts: 1 and -1 become 65536 and
// -65536, both outside the lane, while 0 stays 0.
constexpr auto j5_ownsSub_16s_Bound = vectors<SubtractFrom, Kpl16s, Bound>;
constexpr auto j5_ownsSub_16s_I = inPlace<j5_ownsSub_16s>;
constexpr auto j5_ownsSub_16s_I_1Sfs = inPlace<j5_ownsSub_16s_1Sfs>;
constexpr auto j5_ownsSub_16s_I_PosSfs = inPlace<j5_ownsSub_16s_PosSfs>;
constexpr auto j5_ownsSub_16s_I_NegSfs = inPlace<j5_ownsSub_16s_NegSfs>;
constexpr auto j5_ownsSub_16s_I_Bound = inPlace<j5_ownsSub_16s_Bound>;

// Here the constant is what is taken away, so Subtract is used as it is: an element of 7 with val
// = 10 gives -3.
constexpr auto j5_ownsSubC_16s = constant<Subtract, Kpl16s>;
constexpr auto j5_ownsSubC_16s_1Sfs = constant<Subtract, Kpl16s, Halve>;
constexpr auto j5_ownsSubC_16s_PosSfs = constant<Subtract, Kpl16s, ShiftRight>;
constexpr auto j5_ownsSubC_16s_NegSfs = constant<Subtract, Kpl16s, ShiftLeft>;
constexpr auto j5_ownsSubC_16s_Bound = constant<Subtract, Kpl16s, Bound>;
constexpr auto j5_ownsSubC_16s_I = inPlace<j5_ownsSubC_16s>;
constexpr auto j5_ownsSubC_16s_I_1Sfs = inPlace<j5_ownsSubC_16s_1Sfs>;
constexpr auto j5_ownsSubC_16s_I_PosSfs = inPlace<j5_ownsSubC_16s_PosSfs>;
constexpr auto j5_ownsSubC_16s_I_NegSfs = inPlace<j5_ownsSubC_16s_NegSfs>;
constexpr auto j5_ownsSubC_16s_I_Bound = inPlace<j5_ownsSubC_16s_Bound>;

// The policies listed here must stay in step with what anyScale selects for j5_kplsSubC_16sc_Sfs,
// or the two forms would differ for the same input.
constexpr auto j5_ownsSubC_16sc_I = inPlace<constant<Subtract, Kpl16sc>>;
constexpr auto j5_ownsSubC_16sc_I_1Sfs = inPlace<constant<Subtract, Kpl16sc, Halve>>;
constexpr auto j5_ownsSubC_16sc_I_PosSfs = inPlace<constant<Subtract, Kpl16sc, ShiftRight>>;
constexpr auto j5_ownsSubC_16sc_I_NegSfs = inPlace<constant<Subtract, Kpl16sc, ShiftLeft>>;
constexpr auto j5_ownsSubC_16sc_I_Bound = inPlace<constant<Subtract, Kpl16sc, Bound>>;

// These give val - pSrcDst. SubtractFrom swaps the operands before the difference is formed, so
// saturation and rounding apply to the reversed difference and not to a negated result.
constexpr auto j5_ownsSubCRev_16s_I = inPlace<constant<SubtractFrom, Kpl16s>>;
constexpr auto j5_ownsSubCRev_16s_I_1Sfs = inPlace<constant<SubtractFrom, Kpl16s, Halve>>;
constexpr auto j5_ownsSubCRev_16s_I_PosSfs = inPlace<constant<SubtractFrom, Kpl16s, ShiftRight>>;
constexpr auto j5_ownsSubCRev_16s_I_NegSfs = inPlace<constant<SubtractFrom, Kpl16s, ShiftLeft>>;
constexpr auto j5_ownsSubCRev_16s_I_Bound = inPlace<constant<SubtractFrom, Kpl16s, Bound>>;

constexpr auto j5_ownsSubCRev_16sc_I = inPlace<constant<SubtractFrom, Kpl16sc>>;
constexpr auto j5_ownsSubCRev_16sc_I_1Sfs = inPlace<constant<SubtractFrom, Kpl16sc, Halve>>;
constexpr auto j5_ownsSubCRev_16sc_I_PosSfs = inPlace<constant<SubtractFrom, Kpl16sc, ShiftRight>>;
constexpr auto j5_ownsSubCRev_16sc_I_NegSfs = inPlace<constant<SubtractFrom, Kpl16sc, ShiftLeft>>;
constexpr auto j5_ownsSubCRev_16sc_I_Bound = inPlace<constant<SubtractFrom, Kpl16sc, Bound>>;

}  // namespace

// The limits follow from the widest difference, 65535 in size: at factor 16 it still rounds to 1
// or -1, and at 17 it is below one half. To the left, -1 * 2^15 = -32768 is still a value of the
// lane.
KplStatus j5_kplsSub_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(byScale<kDifference16s, j5_ownsSub_16s, j5_ownsSub_16s_1Sfs, j5_ownsSub_16s_PosSfs,
                         j5_ownsSub_16s_NegSfs, j5_ownsSub_16s_Bound>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSub_16s_ISfs(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference16s, j5_ownsSub_16s_I, j5_ownsSub_16s_I_1Sfs, j5_ownsSub_16s_I_PosSfs,
                         j5_ownsSub_16s_I_NegSfs, j5_ownsSub_16s_I_Bound>,
                 pSrc, pSrcDst, Length{len}, scaleFactor);
}
// This runs the kernel that the scaled form has for its unscaled case, so the results agree with
// those at scale factor 0.
KplStatus j5_kplsSub_16s(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len) {
  return checked(j5_ownsSub_16s, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsSub_16s_I(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len) {
  return checked(j5_ownsSub_16s_I, pSrc, pSrcDst, Length{len});
}
// The real and imaginary parts are scaled and clipped independently, so the real function and its
// limits hold unchanged; one part may saturate while the other does not.
KplStatus j5_kplsSub_16sc_Sfs(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, Kpl16sc* pDst, int len, int scaleFactor) {
  return overParts(j5_kplsSub_16s_Sfs, pSrc1, pSrc2, pDst, len, scaleFactor);
}
KplStatus j5_kplsSub_16sc_ISfs(const Kpl16sc* pSrc, Kpl16sc* pSrcDst, int len, int scaleFactor) {
  return j5_kplsSub_16sc_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsSubC_16s_Sfs(const Kpl16s* pSrc, Kpl16s val, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(byScale<kDifference16s, j5_ownsSubC_16s, j5_ownsSubC_16s_1Sfs, j5_ownsSubC_16s_PosSfs,
                         j5_ownsSubC_16s_NegSfs, j5_ownsSubC_16s_Bound>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSubC_16s_ISfs(Kpl16s val, Kpl16s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference16s, j5_ownsSubC_16s_I, j5_ownsSubC_16s_I_1Sfs, j5_ownsSubC_16s_I_PosSfs,
                         j5_ownsSubC_16s_I_NegSfs, j5_ownsSubC_16s_I_Bound>,
                 val, pSrcDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSubC_16s_I(Kpl16s val, Kpl16s* pSrcDst, int len) {
  return checked(j5_ownsSubC_16s_I, val, pSrcDst, Length{len});
}

// kDifference16s serves for complex elements too, since each part is a single 16-bit difference.
// anyScale is given the limits, the operation and the type, so no policy has to be listed.
KplStatus j5_kplsSubC_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc val, Kpl16sc* pDst, int len, int scaleFactor) {
  return checked(anyScale<kDifference16s, ConstantKernel, Subtract, Kpl16sc>, pSrc, val, pDst, Length{len},
                 scaleFactor);
}
KplStatus j5_kplsSubC_16sc_ISfs(Kpl16sc val, Kpl16sc* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference16s, j5_ownsSubC_16sc_I, j5_ownsSubC_16sc_I_1Sfs, j5_ownsSubC_16sc_I_PosSfs,
                         j5_ownsSubC_16sc_I_NegSfs, j5_ownsSubC_16sc_I_Bound>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

// With val = 100, an element of 300 and factor 2 the result is (100 - 300) / 4 = -50.
KplStatus j5_kplsSubCRev_16s_Sfs(const Kpl16s* pSrc, Kpl16s val, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(anyScale<kDifference16s, ConstantKernel, SubtractFrom, Kpl16s>, pSrc, val, pDst, Length{len},
                 scaleFactor);
}
KplStatus j5_kplsSubCRev_16s_ISfs(Kpl16s val, Kpl16s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference16s, j5_ownsSubCRev_16s_I, j5_ownsSubCRev_16s_I_1Sfs, j5_ownsSubCRev_16s_I_PosSfs,
                         j5_ownsSubCRev_16s_I_NegSfs, j5_ownsSubCRev_16s_I_Bound>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsSubCRev_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc val, Kpl16sc* pDst, int len, int scaleFactor) {
  return checked(anyScale<kDifference16s, ConstantKernel, SubtractFrom, Kpl16sc>, pSrc, val, pDst, Length{len},
                 scaleFactor);
}
// The five kernels go by position: unscaled, halved, shifted right, shifted left and bound.
KplStatus j5_kplsSubCRev_16sc_ISfs(Kpl16sc val, Kpl16sc* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference16s, j5_ownsSubCRev_16sc_I, j5_ownsSubCRev_16sc_I_1Sfs,
                         j5_ownsSubCRev_16sc_I_PosSfs, j5_ownsSubCRev_16sc_I_NegSfs, j5_ownsSubCRev_16sc_I_Bound>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

}  // namespace kpl
