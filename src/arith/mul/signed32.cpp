// Products of signed 32-bit integers, real and complex.
#include "j5/arith/mul.h"

#include "arith/product.h"
#include "arith/through_double.h"

namespace kpl {
namespace {

using namespace arith;

// Converting a 32-bit integer to double is exact, and so is a product of up to 53 bits. A longer
// product is far outside the 32-bit range, so without scaling its rounding cannot affect an
// in-range result.
struct MultiplyThroughDouble : Operation {
  auto operator()(Vec<Kpl32s> a, Vec<Kpl32s> b, auto scale) const {
    return scaleToInt(scale, toDouble(a) * toDouble(b));
  }
};

constexpr auto j5_ownsMul_32s = vectors<MultiplyThroughDouble, Kpl32s>;
// The scale is a factor to multiply by, so one kernel serves shifts in both directions. Only the
// scaled kernel needs toNearest: an unscaled product is whole if it fits, whereas 3 * 5 halved is
// 7.5 and must be rounded.
constexpr auto j5_ownsMul_32s_Sfs = toNearest<vectors<MultiplyThroughDouble, Kpl32s, Times<Kpl64f>>>;
constexpr auto j5_ownsMul_32s_I = inPlace<j5_ownsMul_32s>;
constexpr auto j5_ownsMul_32s_I_Sfs = inPlace<j5_ownsMul_32s_Sfs>;

}  // namespace

KplStatus j5_kplsMul_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, Kpl32s* pDst, int len, int scaleFactor) {
  // The same kernel fills the slots for halving, right and left shifts. The bound slot goes to the
  // integer Multiply instead of the route through double.
  return checked(byScale<kProduct32s, j5_ownsMul_32s, j5_ownsMul_32s_Sfs, j5_ownsMul_32s_Sfs, j5_ownsMul_32s_Sfs,
                         vectors<Multiply, Kpl32s, Bound>>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsMul_32s_ISfs(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kProduct32s, j5_ownsMul_32s_I, j5_ownsMul_32s_I_Sfs, j5_ownsMul_32s_I_Sfs,
                         j5_ownsMul_32s_I_Sfs, inPlace<vectors<Multiply, Kpl32s, Bound>>>,
                 pSrc, pSrcDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsMul_32sc_Sfs(const Kpl32sc* pSrc1, const Kpl32sc* pSrc2, Kpl32sc* pDst, int len, int scaleFactor) {
  // anyScale builds the set of kernels from the operation, so none are named here.
  return checked(anyScale<kProduct32sc, VectorKernel, MultiplyComplex, Kpl32sc>, pSrc1, pSrc2, pDst, Length{len},
                 scaleFactor);
}
KplStatus j5_kplsMul_32sc_ISfs(const Kpl32sc* pSrc, Kpl32sc* pSrcDst, int len, int scaleFactor) {
  return j5_kplsMul_32sc_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

// This and both in-place forms forward to j5_kplsMulC_32s_Sfs_L, where the kernel for real
// constants is chosen; an int length widens without loss.
KplStatus j5_kplsMulC_32s_Sfs(const Kpl32s* pSrc, Kpl32s val, Kpl32s* pDst, int len, int scaleFactor) {
  return j5_kplsMulC_32s_Sfs_L(pSrc, val, pDst, len, scaleFactor);
}
KplStatus j5_kplsMulC_32s_ISfs(Kpl32s val, Kpl32s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsMulC_32s_Sfs_L(pSrcDst, val, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsMulC_32s_Sfs_L(const Kpl32s* pSrc, Kpl32s val, Kpl32s* pDst, Kpl64s len, int scaleFactor) {
  return checked(anyScale<kProduct32s, ConstantKernel, Multiply, Kpl32s>, pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsMulC_32s_ISfs_L(Kpl32s val, Kpl32s* pSrcDst, Kpl64s len, int scaleFactor) {
  return j5_kplsMulC_32s_Sfs_L(pSrcDst, val, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsMulC_32sc_Sfs(const Kpl32sc* pSrc, Kpl32sc val, Kpl32sc* pDst, int len, int scaleFactor) {
  return checked(anyScale<kProduct32sc, ConstantKernel, MultiplyComplex, Kpl32sc>, pSrc, val, pDst, Length{len},
                 scaleFactor);
}
// pSrcDst serves as source and destination of the out-of-place form.
KplStatus j5_kplsMulC_32sc_ISfs(Kpl32sc val, Kpl32sc* pSrcDst, int len, int scaleFactor) {
  return j5_kplsMulC_32sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}

}  // namespace kpl
