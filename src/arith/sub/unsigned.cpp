// Differences of unsigned integers.
#include "j5/arith/sub.h"

#include "arith/sum.h"

namespace kpl {
namespace {

using namespace arith;

// The result is pSrc2 - pSrc1 and stops at 0: 10 in pSrc2 and 30 in pSrc1 give 0 at any scale
// factor, because the difference is cut off before it is scaled.
constexpr auto j5_ownsSub_8u = vectors<SubtractFrom, Kpl8u>;
// Bytes have no shifts of their own, so the cut-off difference is widened to be scaled: 200 - 50 =
// 150 gives 75 here.
constexpr auto j5_ownsSub_8u_1Sfs = vectors<SubtractFrom, Kpl8u, Halve>;
constexpr auto j5_ownsSub_8u_PosSfs = vectors<SubtractFrom, Kpl8u, ShiftRight>;
constexpr auto j5_ownsSub_8u_NegSfs = vectors<SubtractFrom, Kpl8u, ShiftLeft>;
// Past a left shift of 7 the smallest nonzero difference, 1, already becomes 256, so a result is
// either 0 or 255.
constexpr auto j5_ownsSub_8u_Bound = vectors<SubtractFrom, Kpl8u, Bound>;
constexpr auto j5_ownsSub_8u_I = inPlace<j5_ownsSub_8u>;
constexpr auto j5_ownsSub_8u_I_1Sfs = inPlace<j5_ownsSub_8u_1Sfs>;
constexpr auto j5_ownsSub_8u_I_PosSfs = inPlace<j5_ownsSub_8u_PosSfs>;
constexpr auto j5_ownsSub_8u_I_NegSfs = inPlace<j5_ownsSub_8u_NegSfs>;
constexpr auto j5_ownsSub_8u_I_Bound = inPlace<j5_ownsSub_8u_Bound>;

// The constant is taken away, so elements not above val give 0: with val = 100, elements of 30 and
// 130 give 0 and 30.
constexpr auto j5_ownsSubC_8u = constant<Subtract, Kpl8u>;
constexpr auto j5_ownsSubC_8u_1Sfs = constant<Subtract, Kpl8u, Halve>;
constexpr auto j5_ownsSubC_8u_PosSfs = constant<Subtract, Kpl8u, ShiftRight>;
constexpr auto j5_ownsSubC_8u_NegSfs = constant<Subtract, Kpl8u, ShiftLeft>;
constexpr auto j5_ownsSubC_8u_Bound = constant<Subtract, Kpl8u, Bound>;
constexpr auto j5_ownsSubC_8u_I = inPlace<j5_ownsSubC_8u>;
constexpr auto j5_ownsSubC_8u_I_1Sfs = inPlace<j5_ownsSubC_8u_1Sfs>;
constexpr auto j5_ownsSubC_8u_I_PosSfs = inPlace<j5_ownsSubC_8u_PosSfs>;
constexpr auto j5_ownsSubC_8u_I_NegSfs = inPlace<j5_ownsSubC_8u_NegSfs>;
constexpr auto j5_ownsSubC_8u_I_Bound = inPlace<j5_ownsSubC_8u_Bound>;

// The 16-bit kernels get their scale factor at run time. Unlike a sum, a difference cut off at 0
// cannot outgrow its lane, so Subtract scales it directly, without widening, whether or not the
// policy rounds.
constexpr auto j5_ownqn_Sub_16u_Sfs = anyScale<kDifference16u, VectorKernel, SubtractFrom, Kpl16u>;
// The choice by factor lies inside the wrapped kernel, so one inPlace covers all policies, where
// the byte kernels are wrapped one by one.
constexpr auto j5_ownqn_Sub_16u_ISfs = inPlace<j5_ownqn_Sub_16u_Sfs>;

constexpr auto j5_ownqn_SubC_16u_Sfs = anyScale<kDifference16u, ConstantKernel, Subtract, Kpl16u>;
constexpr auto j5_ownqn_SubC_16u_ISfs = inPlace<j5_ownqn_SubC_16u_Sfs>;

// The reversed form is not the negative of SubC. With val = 100, elements of 30 and 130 give 70
// and 0, so at least one of the two directions yields 0 for a given element.
constexpr auto j5_ownqn_SubCRev_16u_Sfs = anyScale<kDifference16u, ConstantKernel, SubtractFrom, Kpl16u>;
constexpr auto j5_ownqn_SubCRev_16u_ISfs = inPlace<j5_ownqn_SubCRev_16u_Sfs>;

}  // namespace

// kDifference8u ends at 8 on the right: 255 / 2^8 rounds to 1, while 255 / 2^9 is below one half
// and gives 0.
KplStatus j5_kplsSub_8u_Sfs(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len, int scaleFactor) {
  return checked(byScale<kDifference8u, j5_ownsSub_8u, j5_ownsSub_8u_1Sfs, j5_ownsSub_8u_PosSfs, j5_ownsSub_8u_NegSfs,
                         j5_ownsSub_8u_Bound>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
// The minuend is pSrcDst, so elements where pSrc is the larger one become 0.
KplStatus j5_kplsSub_8u_ISfs(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference8u, j5_ownsSub_8u_I, j5_ownsSub_8u_I_1Sfs, j5_ownsSub_8u_I_PosSfs,
                         j5_ownsSub_8u_I_NegSfs, j5_ownsSub_8u_I_Bound>,
                 pSrc, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsSubC_8u_Sfs(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len, int scaleFactor) {
  return checked(byScale<kDifference8u, j5_ownsSubC_8u, j5_ownsSubC_8u_1Sfs, j5_ownsSubC_8u_PosSfs,
                         j5_ownsSubC_8u_NegSfs, j5_ownsSubC_8u_Bound>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
// The kernel list must name the in-place kernels, whose arguments begin with the constant.
KplStatus j5_kplsSubC_8u_ISfs(Kpl8u val, Kpl8u* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kDifference8u, j5_ownsSubC_8u_I, j5_ownsSubC_8u_I_1Sfs, j5_ownsSubC_8u_I_PosSfs,
                         j5_ownsSubC_8u_I_NegSfs, j5_ownsSubC_8u_I_Bound>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsSubCRev_8u_Sfs(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len, int scaleFactor) {
  return checked(anyScale<kDifference8u, ConstantKernel, SubtractFrom, Kpl8u>, pSrc, val, pDst, Length{len},
                 scaleFactor);
}
// Passing pSrcDst as source and as destination relies on the kernel reading a block before it
// writes there. The constant moves from first to second place in the call.
KplStatus j5_kplsSubCRev_8u_ISfs(Kpl8u val, Kpl8u* pSrcDst, int len, int scaleFactor) {
  return j5_kplsSubCRev_8u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}

// The limits of kDifference16u are 16 to the right, where 65535 / 2^16 still rounds to 1, and 15
// to the left, where a difference of 1 becomes 32768 and still fits.
KplStatus j5_kplsSub_16u_Sfs(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len, int scaleFactor) {
  return checked(j5_ownqn_Sub_16u_Sfs, pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSub_16u_ISfs(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len, int scaleFactor) {
  return checked(j5_ownqn_Sub_16u_ISfs, pSrc, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsSubC_16u_Sfs(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len, int scaleFactor) {
  return checked(j5_ownqn_SubC_16u_Sfs, pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSubC_16u_ISfs(Kpl16u val, Kpl16u* pSrcDst, int len, int scaleFactor) {
  return checked(j5_ownqn_SubC_16u_ISfs, val, pSrcDst, Length{len}, scaleFactor);
}

// At factor -1 with val = 40000 an element of 1000 gives 39000 * 2 = 78000, which is clipped to
// 65535, and an element of 50000 gives 0.
KplStatus j5_kplsSubCRev_16u_Sfs(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len, int scaleFactor) {
  return checked(j5_ownqn_SubCRev_16u_Sfs, pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSubCRev_16u_ISfs(Kpl16u val, Kpl16u* pSrcDst, int len, int scaleFactor) {
  return checked(j5_ownqn_SubCRev_16u_ISfs, val, pSrcDst, Length{len}, scaleFactor);
}

}  // namespace kpl
