// Sums of signed 16-bit integers, real and complex.
#include "j5/arith/add.h"

#include "arith/sum.h"

namespace kpl {
namespace {

using namespace arith;

// The five kernels of an operation differ only in the type of the scale, so the case is chosen
// once per call and not per element. This one also serves the function without a scale factor,
// which therefore matches a factor of 0.
constexpr auto j5_ownsAdd_16s = vectors<Add, Kpl16s>;
// The sum lies in [-65536, 65534], so its half lies in [-32768, 32767] and cannot saturate.
constexpr auto j5_ownsAdd_16s_1Sfs = vectors<Add, Kpl16s, Halve>;
constexpr auto j5_ownsAdd_16s_PosSfs = vectors<Add, Kpl16s, ShiftRight>;
// A negative factor multiplies: 3 + 4 at -2 gives 28, while 10000 + 0 would give 40000 and
// saturates to 32767.
constexpr auto j5_ownsAdd_16s_NegSfs = vectors<Add, Kpl16s, ShiftLeft>;
// For left shifts past the limit only the sign of the sum still counts: at -15 even a sum of 1
// becomes 32768, which is above the largest value.
constexpr auto j5_ownsAdd_16s_Bound = vectors<Add, Kpl16s, Bound>;
constexpr auto j5_ownsAdd_16s_I = inPlace<j5_ownsAdd_16s>;
constexpr auto j5_ownsAdd_16s_I_1Sfs = inPlace<j5_ownsAdd_16s_1Sfs>;
constexpr auto j5_ownsAdd_16s_I_PosSfs = inPlace<j5_ownsAdd_16s_PosSfs>;
constexpr auto j5_ownsAdd_16s_I_NegSfs = inPlace<j5_ownsAdd_16s_NegSfs>;
constexpr auto j5_ownsAdd_16s_I_Bound = inPlace<j5_ownsAdd_16s_Bound>;

constexpr auto j5_ownsAddC_16s = constant<Add, Kpl16s>;
constexpr auto j5_ownsAddC_16s_1Sfs = constant<Add, Kpl16s, Halve>;
constexpr auto j5_ownsAddC_16s_PosSfs = constant<Add, Kpl16s, ShiftRight>;
constexpr auto j5_ownsAddC_16s_NegSfs = constant<Add, Kpl16s, ShiftLeft>;
constexpr auto j5_ownsAddC_16s_Bound = constant<Add, Kpl16s, Bound>;
// Takes (val, pSrcDst, len), whereas the kernel it wraps takes (pSrc, val, pDst, len).
constexpr auto j5_ownsAddC_16s_I = inPlace<j5_ownsAddC_16s>;
constexpr auto j5_ownsAddC_16s_I_1Sfs = inPlace<j5_ownsAddC_16s_1Sfs>;
constexpr auto j5_ownsAddC_16s_I_PosSfs = inPlace<j5_ownsAddC_16s_PosSfs>;
constexpr auto j5_ownsAddC_16s_I_NegSfs = inPlace<j5_ownsAddC_16s_NegSfs>;
constexpr auto j5_ownsAddC_16s_I_Bound = inPlace<j5_ownsAddC_16s_Bound>;

// With the complex type, the real part of val meets the real places and its imaginary part the
// imaginary ones.
constexpr auto j5_ownsAddC_16sc = constant<Add, Kpl16sc>;
constexpr auto j5_ownsAddC_16sc_1Sfs = constant<Add, Kpl16sc, Halve>;
constexpr auto j5_ownsAddC_16sc_PosSfs = constant<Add, Kpl16sc, ShiftRight>;
constexpr auto j5_ownsAddC_16sc_NegSfs = constant<Add, Kpl16sc, ShiftLeft>;
constexpr auto j5_ownsAddC_16sc_Bound = constant<Add, Kpl16sc, Bound>;
constexpr auto j5_ownsAddC_16sc_I = inPlace<j5_ownsAddC_16sc>;
constexpr auto j5_ownsAddC_16sc_I_1Sfs = inPlace<j5_ownsAddC_16sc_1Sfs>;
constexpr auto j5_ownsAddC_16sc_I_PosSfs = inPlace<j5_ownsAddC_16sc_PosSfs>;
constexpr auto j5_ownsAddC_16sc_I_NegSfs = inPlace<j5_ownsAddC_16sc_NegSfs>;
constexpr auto j5_ownsAddC_16sc_I_Bound = inPlace<j5_ownsAddC_16sc_Bound>;

}  // namespace

// byScale picks the kernel from the factor and the limits in kSum16s. The order of the list
// carries the meaning: no scaling, a factor of 1, larger factors, negative ones, and the case
// beyond the limits.
KplStatus j5_kplsAdd_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(byScale<kSum16s, j5_ownsAdd_16s, j5_ownsAdd_16s_1Sfs, j5_ownsAdd_16s_PosSfs, j5_ownsAdd_16s_NegSfs,
                         j5_ownsAdd_16s_Bound>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAdd_16s_ISfs(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kSum16s, j5_ownsAdd_16s_I, j5_ownsAdd_16s_I_1Sfs, j5_ownsAdd_16s_I_PosSfs,
                         j5_ownsAdd_16s_I_NegSfs, j5_ownsAdd_16s_I_Bound>,
                 pSrc, pSrcDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAdd_16s(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len) {
  return checked(j5_ownsAdd_16s, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsAdd_16s_I(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len) {
  return checked(j5_ownsAdd_16s_I, pSrc, pSrcDst, Length{len});
}
// One factor acts on both parts, so the real sum can do the work: (3, 5) + (1, 3) at a factor of 1
// gives (2, 4).
KplStatus j5_kplsAdd_16sc_Sfs(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, Kpl16sc* pDst, int len, int scaleFactor) {
  return overParts(j5_kplsAdd_16s_Sfs, pSrc1, pSrc2, pDst, len, scaleFactor);
}
// pSrcDst is second source and destination at once, so an element must be read before its result
// is stored.
KplStatus j5_kplsAdd_16sc_ISfs(const Kpl16sc* pSrc, Kpl16sc* pSrcDst, int len, int scaleFactor) {
  return j5_kplsAdd_16sc_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsAddC_16s_Sfs(const Kpl16s* pSrc, Kpl16s val, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(byScale<kSum16s, j5_ownsAddC_16s, j5_ownsAddC_16s_1Sfs, j5_ownsAddC_16s_PosSfs, j5_ownsAddC_16s_NegSfs,
                         j5_ownsAddC_16s_Bound>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAddC_16s_ISfs(Kpl16s val, Kpl16s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kSum16s, j5_ownsAddC_16s_I, j5_ownsAddC_16s_I_1Sfs, j5_ownsAddC_16s_I_PosSfs,
                         j5_ownsAddC_16s_I_NegSfs, j5_ownsAddC_16s_I_Bound>,
                 val, pSrcDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAddC_16s_I(Kpl16s val, Kpl16s* pSrcDst, int len) {
  return checked(j5_ownsAddC_16s_I, val, pSrcDst, Length{len});
}

// Unlike the complex vector sum, this cannot go through the real function, which takes a single
// val for all places.
KplStatus j5_kplsAddC_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc val, Kpl16sc* pDst, int len, int scaleFactor) {
  return checked(byScale<kSum16s, j5_ownsAddC_16sc, j5_ownsAddC_16sc_1Sfs, j5_ownsAddC_16sc_PosSfs,
                         j5_ownsAddC_16sc_NegSfs, j5_ownsAddC_16sc_Bound>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
// The list must hold the in-place kernels throughout, as val comes before the array here.
KplStatus j5_kplsAddC_16sc_ISfs(Kpl16sc val, Kpl16sc* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kSum16s, j5_ownsAddC_16sc_I, j5_ownsAddC_16sc_I_1Sfs, j5_ownsAddC_16sc_I_PosSfs,
                         j5_ownsAddC_16sc_I_NegSfs, j5_ownsAddC_16sc_I_Bound>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

}  // namespace kpl
