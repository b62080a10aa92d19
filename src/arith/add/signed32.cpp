// Sums of signed 32-bit integers, real and complex.
#include "j5/arith/add.h"

#include "arith/sum.h"

namespace kpl {
namespace {

using namespace arith;

// The functions with a scaleFactor hand their arguments to checked, and byScale then picks one of
// five kernels by that factor: the plain sum, half of it, a right shift, a left shift, or the
// bound of each result. The kernels are templates filled in with Add, an element type and a
// scaling, and inPlace derives the forms that write over a source. Complex vectors go through the
// real function, while complex constants have kernels of their own. AddWidened serves the mixed
// sum, where one vector of 16-bit values widens to match a pair of 32-bit ones.
struct AddWidened : Operation {
  auto operator()(Vec<Kpl16s> a, Pair<Vec<Kpl32s>> b, Unscaled) const { return Add{}(widen(a), b, Unscaled{}); }
};

constexpr auto j5_ownsAdd_32s = vectors<Add, Kpl32s>;
// A sum of two 32-bit values can need 33 bits although half of it fits again: 2147483647 +
// 2147483647 = 4294967294 becomes 2147483647 at factor 1. Scaling must therefore see the full sum.
constexpr auto j5_ownsAdd_32s_1Sfs = vectors<Add, Kpl32s, Halve>;
constexpr auto j5_ownsAdd_32s_PosSfs = vectors<Add, Kpl32s, ShiftRight>;
constexpr auto j5_ownsAdd_32s_NegSfs = vectors<Add, Kpl32s, ShiftLeft>;
constexpr auto j5_ownsAdd_32s_I = inPlace<j5_ownsAdd_32s>;
constexpr auto j5_ownsAdd_32s_I_1Sfs = inPlace<j5_ownsAdd_32s_1Sfs>;
constexpr auto j5_ownsAdd_32s_I_PosSfs = inPlace<j5_ownsAdd_32s_PosSfs>;
constexpr auto j5_ownsAdd_32s_I_NegSfs = inPlace<j5_ownsAdd_32s_NegSfs>;
// The 16-bit source has to stay the first operand, as AddWidened takes the narrow vector first and
// the wide pair second.
constexpr auto j5_ownsAdd_16s32s_I = inPlace<vectors<AddWidened, Kpl32s>>;

constexpr auto j5_ownsAddC_32s = constant<Add, Kpl32s>;
constexpr auto j5_ownsAddC_32s_1Sfs = constant<Add, Kpl32s, Halve>;
constexpr auto j5_ownsAddC_32s_PosSfs = constant<Add, Kpl32s, ShiftRight>;
constexpr auto j5_ownsAddC_32s_NegSfs = constant<Add, Kpl32s, ShiftLeft>;
// The constant moves to the front in place: these kernels take val, pSrcDst and the length.
constexpr auto j5_ownsAddC_32s_I = inPlace<j5_ownsAddC_32s>;
constexpr auto j5_ownsAddC_32s_I_1Sfs = inPlace<j5_ownsAddC_32s_1Sfs>;
constexpr auto j5_ownsAddC_32s_I_PosSfs = inPlace<j5_ownsAddC_32s_PosSfs>;
constexpr auto j5_ownsAddC_32s_I_NegSfs = inPlace<j5_ownsAddC_32s_NegSfs>;

// A complex constant adds re and im in turn, which a kernel that adds one real value throughout
// cannot do: (1, 2) + (10, 20) is (11, 22).
constexpr auto j5_ownsAddC_32sc = constant<Add, Kpl32sc>;
constexpr auto j5_ownsAddC_32sc_1Sfs = constant<Add, Kpl32sc, Halve>;
constexpr auto j5_ownsAddC_32sc_PosSfs = constant<Add, Kpl32sc, ShiftRight>;
constexpr auto j5_ownsAddC_32sc_NegSfs = constant<Add, Kpl32sc, ShiftLeft>;
constexpr auto j5_ownsAddC_32sc_I = inPlace<j5_ownsAddC_32sc>;
constexpr auto j5_ownsAddC_32sc_I_1Sfs = inPlace<j5_ownsAddC_32sc_1Sfs>;
constexpr auto j5_ownsAddC_32sc_I_PosSfs = inPlace<j5_ownsAddC_32sc_PosSfs>;
constexpr auto j5_ownsAddC_32sc_I_NegSfs = inPlace<j5_ownsAddC_32sc_NegSfs>;

}  // namespace

KplStatus j5_kplsAdd_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, Kpl32s* pDst, int len, int scaleFactor) {
  return checked(byScale<kSum32s, j5_ownsAdd_32s, j5_ownsAdd_32s_1Sfs, j5_ownsAdd_32s_PosSfs, j5_ownsAdd_32s_NegSfs,
                         vectors<Add, Kpl32s, Bound>>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAdd_32s_ISfs(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kSum32s, j5_ownsAdd_32s_I, j5_ownsAdd_32s_I_1Sfs, j5_ownsAdd_32s_I_PosSfs,
                         j5_ownsAdd_32s_I_NegSfs, inPlace<vectors<Add, Kpl32s, Bound>>>,
                 pSrc, pSrcDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAdd_32sc_Sfs(const Kpl32sc* pSrc1, const Kpl32sc* pSrc2, Kpl32sc* pDst, int len, int scaleFactor) {
  // Complex addition does not mix re with im, so the real sum can run over the parts.
  return overParts(j5_kplsAdd_32s_Sfs, pSrc1, pSrc2, pDst, len, scaleFactor);
}
KplStatus j5_kplsAdd_32sc_ISfs(const Kpl32sc* pSrc, Kpl32sc* pSrcDst, int len, int scaleFactor) {
  // pSrcDst is both the second source and the destination, so an element must be read before its
  // sum is stored.
  return j5_kplsAdd_32sc_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsAdd_16s32s_I(const Kpl16s* pSrc, Kpl32s* pSrcDst, int len) {
  // AddWidened accepts only Unscaled, so there is no factor to choose by.
  return checked(j5_ownsAdd_16s32s_I, pSrc, pSrcDst, Length{len});
}

KplStatus j5_kplsAddC_32s_Sfs(const Kpl32s* pSrc, Kpl32s val, Kpl32s* pDst, int len, int scaleFactor) {
  return checked(byScale<kSum32s, j5_ownsAddC_32s, j5_ownsAddC_32s_1Sfs, j5_ownsAddC_32s_PosSfs, j5_ownsAddC_32s_NegSfs,
                         constant<Add, Kpl32s, Bound>>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAddC_32s_ISfs(Kpl32s val, Kpl32s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kSum32s, j5_ownsAddC_32s_I, j5_ownsAddC_32s_I_1Sfs, j5_ownsAddC_32s_I_PosSfs,
                         j5_ownsAddC_32s_I_NegSfs, inPlace<constant<Add, Kpl32s, Bound>>>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsAddC_32sc_Sfs(const Kpl32sc* pSrc, Kpl32sc val, Kpl32sc* pDst, int len, int scaleFactor) {
  // The factor range of real sums holds here too, since each part is a 32-bit sum of its own.
  return checked(byScale<kSum32s, j5_ownsAddC_32sc, j5_ownsAddC_32sc_1Sfs, j5_ownsAddC_32sc_PosSfs,
                         j5_ownsAddC_32sc_NegSfs, constant<Add, Kpl32sc, Bound>>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAddC_32sc_ISfs(Kpl32sc val, Kpl32sc* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kSum32s, j5_ownsAddC_32sc_I, j5_ownsAddC_32sc_I_1Sfs, j5_ownsAddC_32sc_I_PosSfs,
                         j5_ownsAddC_32sc_I_NegSfs, inPlace<constant<Add, Kpl32sc, Bound>>>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

}  // namespace kpl
