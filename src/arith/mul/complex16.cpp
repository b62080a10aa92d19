// Products of complex 16-bit integers.
#include "j5/arith/mul.h"

#include "arith/product.h"

namespace kpl {
namespace {

using namespace arith;

/// For a constant whose imaginary part is not -32768. It can be conjugated beforehand, and no sum reaches 2^31.
struct MultiplyByNegatable : Operation {
  // Takes x as pairs (xr, xi) and returns xr cr - xi ci and xr ci + xi cr for each, scaled. For x
  // = 3+4i and c = 2+5i the sums are 3*2 + 4*(-5) = -14 and 3*5 + 4*2 = 23.
  auto operator()(Vec<Kpl16s> x, Vec<Kpl16s> c, auto scale) const {
    // Negating ci lets one multiply-add form the difference for the real part. With ci at least
    // -32767, the largest sum is 32768*32768 + 32768*32767 = 2^31 - 32768, which still fits in a
    // signed 32-bit lane.
    const Vec<Kpl32s> re = multiplyAddPairs(x, c * splat(Kpl16sc{1, -1})), im = multiplyAddPairs(x, swapPairs(c));
    // The sums may come that close to 2^31, so no bit is spare above them, hence kNone.
    // Interleaving puts each real part back beside its imaginary part.
    return scaleWide<Kpl16s, Headroom::kNone>(scale, interleave(re, im));
  }
};

// One kernel for each way of scaling. The policy is a type, so the loop itself never tests the
// scale factor; byScale makes that choice once per call.
constexpr auto j5_ownsMul_16sc = vectors<MultiplyComplex, Kpl16sc>;
constexpr auto j5_ownsMul_16sc_1Sfs = vectors<MultiplyComplex, Kpl16sc, Halve>;
constexpr auto j5_ownsMul_16sc_PosSfs = vectors<MultiplyComplex, Kpl16sc, ShiftRight>;
constexpr auto j5_ownsMul_16sc_NegSfs = vectors<MultiplyComplex, Kpl16sc, ShiftLeft>;
constexpr auto j5_ownsMul_16sc_Bound = vectors<MultiplyComplex, Kpl16sc, Bound>;
// The in-place forms wrap the kernels above and reuse their loops, so a change to a kernel reaches
// both.
constexpr auto j5_ownsMul_16sc_I = inPlace<j5_ownsMul_16sc>;
constexpr auto j5_ownsMul_16sc_I_1Sfs = inPlace<j5_ownsMul_16sc_1Sfs>;
constexpr auto j5_ownsMul_16sc_I_PosSfs = inPlace<j5_ownsMul_16sc_PosSfs>;
constexpr auto j5_ownsMul_16sc_I_NegSfs = inPlace<j5_ownsMul_16sc_NegSfs>;
constexpr auto j5_ownsMul_16sc_I_Bound = inPlace<j5_ownsMul_16sc_Bound>;

// ConstantKernel skips its shortcuts for complex types, so constants such as 0 and 1 run through
// the full loop as well.
constexpr auto j5_ownsMulC_16sc = constant<MultiplyByNegatable, Kpl16sc>;
constexpr auto j5_ownsMulC_16sc_1Sfs = constant<MultiplyByNegatable, Kpl16sc, Halve>;
constexpr auto j5_ownsMulC_16sc_PosSfs = constant<MultiplyByNegatable, Kpl16sc, ShiftRight>;
constexpr auto j5_ownsMulC_16sc_NegSfs = constant<MultiplyByNegatable, Kpl16sc, ShiftLeft>;
constexpr auto j5_ownsMulC_16sc_Bound = constant<MultiplyByNegatable, Kpl16sc, Bound>;
constexpr auto j5_ownsMulC_16sc_I = inPlace<j5_ownsMulC_16sc>;
constexpr auto j5_ownsMulC_16sc_I_1Sfs = inPlace<j5_ownsMulC_16sc_1Sfs>;
constexpr auto j5_ownsMulC_16sc_I_PosSfs = inPlace<j5_ownsMulC_16sc_PosSfs>;
constexpr auto j5_ownsMulC_16sc_I_NegSfs = inPlace<j5_ownsMulC_16sc_NegSfs>;
constexpr auto j5_ownsMulC_16sc_I_Bound = inPlace<j5_ownsMulC_16sc_Bound>;

// These take over when ci is -32768. They use the operation of the array products, which does not
// rely on a negated constant.
constexpr auto j5_ownsMulC_16sc_Ovf = constant<MultiplyComplex, Kpl16sc>;
constexpr auto j5_ownsMulC_16sc_1OvfSfs = constant<MultiplyComplex, Kpl16sc, Halve>;
constexpr auto j5_ownsMulC_16sc_PosOvfSfs = constant<MultiplyComplex, Kpl16sc, ShiftRight>;
constexpr auto j5_ownsMulC_16sc_NegOvfSfs = constant<MultiplyComplex, Kpl16sc, ShiftLeft>;
constexpr auto j5_ownsMulC_16sc_BoundOvf = constant<MultiplyComplex, Kpl16sc, Bound>;
constexpr auto j5_ownsMulC_16sc_I_Ovf = inPlace<j5_ownsMulC_16sc_Ovf>;
constexpr auto j5_ownsMulC_16sc_I_1OvfSfs = inPlace<j5_ownsMulC_16sc_1OvfSfs>;
constexpr auto j5_ownsMulC_16sc_I_PosOvfSfs = inPlace<j5_ownsMulC_16sc_PosOvfSfs>;
constexpr auto j5_ownsMulC_16sc_I_NegOvfSfs = inPlace<j5_ownsMulC_16sc_NegOvfSfs>;
constexpr auto j5_ownsMulC_16sc_I_BoundOvf = inPlace<j5_ownsMulC_16sc_BoundOvf>;

}  // namespace

// The kernels are listed by scale: none, halving, right shift, left shift, bound. Every byScale
// list here keeps this order.
KplStatus j5_kplsMul_16sc_Sfs(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, Kpl16sc* pDst, int len, int scaleFactor) {
  return checked(byScale<kProduct16sc, j5_ownsMul_16sc, j5_ownsMul_16sc_1Sfs, j5_ownsMul_16sc_PosSfs,
                         j5_ownsMul_16sc_NegSfs, j5_ownsMul_16sc_Bound>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsMul_16sc_ISfs(const Kpl16sc* pSrc, Kpl16sc* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kProduct16sc, j5_ownsMul_16sc_I, j5_ownsMul_16sc_I_1Sfs, j5_ownsMul_16sc_I_PosSfs,
                         j5_ownsMul_16sc_I_NegSfs, j5_ownsMul_16sc_I_Bound>,
                 pSrc, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsMulC_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc val, Kpl16sc* pDst, int len, int scaleFactor) {
  // In 16 bits -(-32768) wraps to -32768. An element i times -32768i would then give -32768
  // instead of 32768. Only the imaginary part matters, because the real part is never negated.
  if (val.im == kMin<Kpl16s>) {
    return checked(byScale<kProduct16sc, j5_ownsMulC_16sc_Ovf, j5_ownsMulC_16sc_1OvfSfs, j5_ownsMulC_16sc_PosOvfSfs,
                           j5_ownsMulC_16sc_NegOvfSfs, j5_ownsMulC_16sc_BoundOvf>,
                   pSrc, val, pDst, Length{len}, scaleFactor);
  }
  return checked(byScale<kProduct16sc, j5_ownsMulC_16sc, j5_ownsMulC_16sc_1Sfs, j5_ownsMulC_16sc_PosSfs,
                         j5_ownsMulC_16sc_NegSfs, j5_ownsMulC_16sc_Bound>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsMulC_16sc_ISfs(Kpl16sc val, Kpl16sc* pSrcDst, int len, int scaleFactor) {
  // The in-place form has its own kernels and does not pass through j5_kplsMulC_16sc_Sfs, so this
  // test has to stay the same as the one there.
  if (val.im == kMin<Kpl16s>) {
    return checked(byScale<kProduct16sc, j5_ownsMulC_16sc_I_Ovf, j5_ownsMulC_16sc_I_1OvfSfs,
                           j5_ownsMulC_16sc_I_PosOvfSfs, j5_ownsMulC_16sc_I_NegOvfSfs, j5_ownsMulC_16sc_I_BoundOvf>,
                   val, pSrcDst, Length{len}, scaleFactor);
  }
  return checked(byScale<kProduct16sc, j5_ownsMulC_16sc_I, j5_ownsMulC_16sc_I_1Sfs, j5_ownsMulC_16sc_I_PosSfs,
                         j5_ownsMulC_16sc_I_NegSfs, j5_ownsMulC_16sc_I_Bound>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

}  // namespace kpl
