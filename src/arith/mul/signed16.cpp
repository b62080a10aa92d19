// Products of real signed 16-bit integers.
#include "j5/arith/mul.h"

#include "arith/product.h"

namespace kpl {
namespace {

using namespace arith;

// Keeps the whole product. Its magnitude is at most 32768 * 32768 = 2^30, so it fits in 32 bits
// unscaled or shifted right, and only a left shift can take it out of range: 2^30 doubled is 2^31,
// one more than the largest Kpl32s.
struct MultiplyTo32s : Operation {
  auto operator()(Vec<Kpl16s> a, Vec<Kpl16s> b, auto scale) const { return each(scale, wideProduct(a, b)); }
};

constexpr auto j5_ownsMul_16s = vectors<Multiply, Kpl16s>;
constexpr auto j5_ownsMul_16s_1Sfs = vectors<Multiply, Kpl16s, Halve>;
constexpr auto j5_ownsMul_16s_PosSfs = vectors<Multiply, Kpl16s, ShiftRight>;
constexpr auto j5_ownsMul_16s_NegSfs = vectors<Multiply, Kpl16s, ShiftLeft>;
constexpr auto j5_ownsMul_16s_Bound = vectors<Multiply, Kpl16s, Bound>;

// ConstantKernel may copy for a neutral constant only in the unscaled kernel. Under a scale even a
// constant of 1 changes the elements: with halving, 6 becomes 3.
constexpr auto j5_ownsMulC_16s = constant<Multiply, Kpl16s>;
constexpr auto j5_ownsMulC_16s_PosSfs = constant<Multiply, Kpl16s, ShiftRight>;
constexpr auto j5_ownsMulC_16s_NegSfs = constant<Multiply, Kpl16s, ShiftLeft>;
constexpr auto j5_ownsMulC_16s_Bound = constant<Multiply, Kpl16s, Bound>;

// These name the same instantiations as the 16s kernels, since T is only the result type. The
// unsigned first operand comes in through the pointer type, which is deduced at the call.
constexpr auto j5_ownsMul_16u16s = vectors<Multiply, Kpl16s>;
constexpr auto j5_ownsMul_16u16s_1Sfs = vectors<Multiply, Kpl16s, Halve>;
constexpr auto j5_ownsMul_16u16s_PosSfs = vectors<Multiply, Kpl16s, ShiftRight>;
constexpr auto j5_ownsMul_16u16s_NegSfs = vectors<Multiply, Kpl16s, ShiftLeft>;
constexpr auto j5_ownsMul_16u16s_Bound = vectors<Multiply, Kpl16s, Bound>;

constexpr auto j5_ownsMul_16s32s = vectors<MultiplyTo32s, Kpl32s>;
constexpr auto j5_ownsMul_16s32s_1Sfs = vectors<MultiplyTo32s, Kpl32s, Halve>;
constexpr auto j5_ownsMul_16s32s_PosSfs = vectors<MultiplyTo32s, Kpl32s, ShiftRight>;

}  // namespace

// The other real 16s array products end up here. A scale factor of 2 divides by 4, so 300 * 200 =
// 60000 is stored as 15000.
KplStatus j5_kplsMul_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(byScale<kProduct16s, j5_ownsMul_16s, j5_ownsMul_16s_1Sfs, j5_ownsMul_16s_PosSfs, j5_ownsMul_16s_NegSfs,
                         j5_ownsMul_16s_Bound>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
// pSrcDst is passed as the second source and as the destination, so no in-place kernels are
// needed.
KplStatus j5_kplsMul_16s_ISfs(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsMul_16s_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsMul_16s(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len) {
  return j5_kplsMul_16s_Sfs(pSrc1, pSrc2, pDst, len, 0);
}
KplStatus j5_kplsMul_16s_I(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len) {
  return j5_kplsMul_16s_Sfs(pSrc, pSrcDst, pSrcDst, len, 0);
}

// The in-place constant forms below forward to this one, with pSrcDst as both source and
// destination.
KplStatus j5_kplsMulC_16s_Sfs(const Kpl16s* pSrc, Kpl16s val, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(byScale<kProduct16s, j5_ownsMulC_16s, constant<Multiply, Kpl16s, Halve>, j5_ownsMulC_16s_PosSfs,
                         j5_ownsMulC_16s_NegSfs, j5_ownsMulC_16s_Bound>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsMulC_16s_ISfs(Kpl16s val, Kpl16s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsMulC_16s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsMulC_16s_I(Kpl16s val, Kpl16s* pSrcDst, int len) {
  return j5_kplsMulC_16s_Sfs(pSrcDst, val, pSrcDst, len, 0);
}

// The operands cannot be exchanged: the first is read as unsigned. Products run from -2147450880
// to 2147385345, about twice as far as those of two signed values, and byScale gets a product kind
// of its own for them.
KplStatus j5_kplsMul_16u16s_Sfs(const Kpl16u* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(byScale<kProduct16u16s, j5_ownsMul_16u16s, j5_ownsMul_16u16s_1Sfs, j5_ownsMul_16u16s_PosSfs,
                         j5_ownsMul_16u16s_NegSfs, j5_ownsMul_16u16s_Bound>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsMul_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32s* pDst, int len, int scaleFactor) {
  return checked(byScale<kProduct16s32s, j5_ownsMul_16s32s, j5_ownsMul_16s32s_1Sfs, j5_ownsMul_16s32s_PosSfs,
                         vectors<MultiplyTo32s, Kpl32s, ShiftLeft>, vectors<MultiplyTo32s, Kpl32s, Bound>>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}

}  // namespace kpl
