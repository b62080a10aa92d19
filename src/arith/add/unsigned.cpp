// Sums of unsigned integers.
#include "j5/arith/add.h"

#include "arith/byte_bound.h"
#include "arith/sum.h"

namespace kpl {
namespace {

using namespace arith;

// Sums of bytes choose among five kernels by scaleFactor, as listed in byScale, whereas scaled
// 16-bit sums leave all factors to one kernel made by anyScale. The sums without a factor go
// straight from checked to their kernel, and those that write 16-bit results first pass
// inOrderBelow, which picks the loop by length. AddToWords widens both bytes before it adds, so
// even 255 + 255 = 510 is exact. The in-place forms reuse the same kernels with pSrcDst as source
// and destination.
struct AddToWords : Operation {
  auto operator()(Vec<Kpl8u> a, Vec<Kpl8u> b, Unscaled) const { return widen(a) + widen(b); }
};

/// Short vectors go element by element, so that there the arrays may overlap in any way.
template <Count shortest, class Op>
constexpr auto inOrderBelow = [](const auto* pSrc1, const auto* pSrc2, Kpl16u* pDst, Count len) {
  // The guarantee for overlapping arrays ends here: with shortest = 39, a length of 38 still goes
  // element by element and 39 goes to the vector kernel.
  if (len >= shortest) return vectors<Op, Kpl16u>(pSrc1, pSrc2, pDst, len);
  // With pDst = pSrc1 + 1, each sum becomes the next source. From pSrc1[0] = 1 and ones throughout
  // pSrc2, the results are 2, 3, 4 and so on, which holds only while each element is stored before
  // the next is loaded.
  mapSingly([](auto a, auto b) { return Op{}(a, b, Unscaled{}); }, 0, len, pDst, pSrc1, pSrc2);
};

constexpr auto j5_ownsAdd_8u = vectors<Add, Kpl8u>;
constexpr auto j5_ownsAdd_8u_1Sfs = vectors<Add, Kpl8u, Halve>;
constexpr auto j5_ownsAdd_8u_PosSfs = vectors<Add, Kpl8u, ShiftRight>;
constexpr auto j5_ownsAdd_8u_NegSfs = vectors<Add, Kpl8u, ShiftLeft>;
// At factor -8 a sum of 1 already becomes 256, so from there down a result is either 0 or 255, and
// no shift is needed to find out which.
constexpr auto j5_ownsAdd_8u_Bound = vectors<Add, Kpl8u, Bound>;
constexpr auto j5_ownsAdd_8u_I = inPlace<j5_ownsAdd_8u>;
constexpr auto j5_ownsAdd_8u_I_1Sfs = inPlace<j5_ownsAdd_8u_1Sfs>;
constexpr auto j5_ownsAdd_8u_I_PosSfs = inPlace<j5_ownsAdd_8u_PosSfs>;
constexpr auto j5_ownsAdd_8u_I_NegSfs = inPlace<j5_ownsAdd_8u_NegSfs>;
constexpr auto j5_ownsAdd_8u_I_Bound = inPlace<j5_ownsAdd_8u_Bound>;

constexpr auto j5_ownsAddC_8u = constant<Add, Kpl8u>;
constexpr auto j5_ownsAddC_8u_1Sfs = constant<Add, Kpl8u, Halve>;
constexpr auto j5_ownsAddC_8u_PosSfs = constant<Add, Kpl8u, ShiftRight>;
constexpr auto j5_ownsAddC_8u_NegSfs = constant<Add, Kpl8u, ShiftLeft>;
constexpr auto j5_ownsAddC_8u_I = inPlace<j5_ownsAddC_8u>;
constexpr auto j5_ownsAddC_8u_I_1Sfs = inPlace<j5_ownsAddC_8u_1Sfs>;
constexpr auto j5_ownsAddC_8u_I_PosSfs = inPlace<j5_ownsAddC_8u_PosSfs>;
constexpr auto j5_ownsAddC_8u_I_NegSfs = inPlace<j5_ownsAddC_8u_NegSfs>;

// The thresholds count elements, not bytes. Changing one changes which lengths tolerate
// overlapping arrays.
constexpr auto j5_ownsAdd_8u16u = inOrderBelow<39, AddToWords>;
constexpr auto j5_ownsAdd_16u = inOrderBelow<23, Add>;

// anyScale builds the kernel from the factor range and the kind of kernel, so scaleFactor travels
// on to it as an ordinary argument.
constexpr auto j5_ownqn_Add_16u_Sfs = anyScale<kSum16u, VectorKernel, Add, Kpl16u>;
constexpr auto j5_ownqn_Add_16u_ISfs = inPlace<j5_ownqn_Add_16u_Sfs>;

constexpr auto j5_ownqn_AddC_16u_Sfs = anyScale<kSum16u, ConstantKernel, Add, Kpl16u>;
constexpr auto j5_ownqn_AddC_16u_ISfs = inPlace<j5_ownqn_AddC_16u_Sfs>;

}  // namespace

KplStatus j5_kplsAdd_8u_Sfs(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len, int scaleFactor) {
  return checked(byScale<kSum8u, j5_ownsAdd_8u, j5_ownsAdd_8u_1Sfs, j5_ownsAdd_8u_PosSfs, j5_ownsAdd_8u_NegSfs,
                         j5_ownsAdd_8u_Bound>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAdd_8u_ISfs(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kSum8u, j5_ownsAdd_8u_I, j5_ownsAdd_8u_I_1Sfs, j5_ownsAdd_8u_I_PosSfs, j5_ownsAdd_8u_I_NegSfs,
                         j5_ownsAdd_8u_I_Bound>,
                 pSrc, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsAddC_8u_Sfs(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len, int scaleFactor) {
  // ByteBound takes the place of a Bound kernel because the constant can settle everything. With
  // val = 3 the whole destination is filled with 255, and with val = 0 the source {0, 7} gives {0,
  // 255}.
  return checked(byScale<kSum8u, j5_ownsAddC_8u, j5_ownsAddC_8u_1Sfs, j5_ownsAddC_8u_PosSfs, j5_ownsAddC_8u_NegSfs,
                         ByteBound<255>{}>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAddC_8u_ISfs(Kpl8u val, Kpl8u* pSrcDst, int len, int scaleFactor) {
  // The same ByteBound type serves in place, as it has a second call operator that takes val
  // first.
  return checked(byScale<kSum8u, j5_ownsAddC_8u_I, j5_ownsAddC_8u_I_1Sfs, j5_ownsAddC_8u_I_PosSfs,
                         j5_ownsAddC_8u_I_NegSfs, ByteBound<255>{}>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsAdd_8u16u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl16u* pDst, int len) {
  return checked(j5_ownsAdd_8u16u, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsAdd_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len) {
  return checked(j5_ownsAdd_16u, pSrc1, pSrc2, pDst, Length{len});
}

KplStatus j5_kplsAdd_16u_Sfs(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len, int scaleFactor) {
  return checked(j5_ownqn_Add_16u_Sfs, pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAdd_16u_ISfs(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len, int scaleFactor) {
  return checked(j5_ownqn_Add_16u_ISfs, pSrc, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsAddC_16u_Sfs(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len, int scaleFactor) {
  return checked(j5_ownqn_AddC_16u_Sfs, pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAddC_16u_ISfs(Kpl16u val, Kpl16u* pSrcDst, int len, int scaleFactor) {
  return checked(j5_ownqn_AddC_16u_ISfs, val, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsAdd_32u(const Kpl32u* pSrc1, const Kpl32u* pSrc2, Kpl32u* pDst, int len) {
  // Unlike the sums with 16-bit results, this one uses the vector kernel at every length, so short
  // vectors get no special treatment for overlap.
  return checked(vectors<Add, Kpl32u>, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsAdd_32u_I(const Kpl32u* pSrc, Kpl32u* pSrcDst, int len) {
  return j5_kplsAdd_32u(pSrc, pSrcDst, pSrcDst, len);
}

}  // namespace kpl
