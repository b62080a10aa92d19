// Products of unsigned integers.
#include "j5/arith/mul.h"

#include "arith/byte_bound.h"
#include "arith/mul/by_constant_16u.h"
#include "arith/product.h"

namespace kpl {
namespace {

using namespace arith;

// The product needs neither scaling nor clipping: 255 * 255 = 65025 still fits a 16-bit lane, so
// the wide product is the result as it stands. The operator takes just Unscaled, so no kernel with
// another policy can be built from it.
struct MultiplyToWords : Operation {
  auto operator()(Vec<Kpl8u> a, Vec<Kpl8u> b, Unscaled) const { return wideProduct(a, b); }
};

// Multiply forms the product in 16 bits before it scales, so the clipping to a byte comes last:
// 200 * 3 = 600 gives 255 unscaled, 255 at factor 1 (300) and 150 at factor 2.
constexpr auto j5_ownsMul_8u = vectors<Multiply, Kpl8u>;
constexpr auto j5_ownsMul_8u_1Sfs = vectors<Multiply, Kpl8u, Halve>;
constexpr auto j5_ownsMul_8u_PosSfs = vectors<Multiply, Kpl8u, ShiftRight>;
constexpr auto j5_ownsMul_8u_NegSfs = vectors<Multiply, Kpl8u, ShiftLeft>;
// No product is needed here. Once the left shift exceeds 7, even the smallest nonzero product, 1,
// becomes 256 or more, so a result is 255 unless a or b is 0.
constexpr auto j5_ownsMul_8u_Bound = vectors<Multiply, Kpl8u, Bound>;

constexpr auto j5_ownsMulC_8u = constant<Multiply, Kpl8u>;
constexpr auto j5_ownsMulC_8u_1Sfs = constant<Multiply, Kpl8u, Halve>;
constexpr auto j5_ownsMulC_8u_PosSfs = constant<Multiply, Kpl8u, ShiftRight>;
constexpr auto j5_ownsMulC_8u_NegSfs = constant<Multiply, Kpl8u, ShiftLeft>;
constexpr auto j5_ownsMulC_8u_I = inPlace<j5_ownsMulC_8u>;
constexpr auto j5_ownsMulC_8u_I_1Sfs = inPlace<j5_ownsMulC_8u_1Sfs>;
constexpr auto j5_ownsMulC_8u_I_PosSfs = inPlace<j5_ownsMulC_8u_PosSfs>;
constexpr auto j5_ownsMulC_8u_I_NegSfs = inPlace<j5_ownsMulC_8u_NegSfs>;

constexpr auto j5_ownsMul_8u16u = vectors<MultiplyToWords, Kpl16u>;
// Without rounding, Multiply sets all bits of a lane whose high half is nonzero: 300 * 300 = 90000
// = 65536 + 24464 gives 65535, not 24464.
constexpr auto j5_ownqn_Mul_16u_Sfs = anyScale<kProduct16u, VectorKernel, Multiply, Kpl16u>;

}  // namespace

// The right limit of 16 in kProduct8u is the last factor with a nonzero result: 65025 / 2^16
// rounds to 1, while 65025 / 2^17 is below one half and gives 0.
KplStatus j5_kplsMul_8u_Sfs(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len, int scaleFactor) {
  return checked(byScale<kProduct8u, j5_ownsMul_8u, j5_ownsMul_8u_1Sfs, j5_ownsMul_8u_PosSfs, j5_ownsMul_8u_NegSfs,
                         j5_ownsMul_8u_Bound>,
                 pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
// A product does not depend on the order of its sources. As pSrcDst is also the destination, the
// kernel must load a block before it stores over it.
KplStatus j5_kplsMul_8u_ISfs(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len, int scaleFactor) {
  return j5_kplsMul_8u_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsMulC_8u_Sfs(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len, int scaleFactor) {
  return checked(byScale<kProduct8u, j5_ownsMulC_8u, j5_ownsMulC_8u_1Sfs, j5_ownsMulC_8u_PosSfs, j5_ownsMulC_8u_NegSfs,
                         ByteBound<0>{}>,
                 pSrc, val, pDst, Length{len}, scaleFactor);
}
// The constant comes first here but second in the form with two pointers; inPlace puts the
// arguments in the order the kernels expect.
KplStatus j5_kplsMulC_8u_ISfs(Kpl8u val, Kpl8u* pSrcDst, int len, int scaleFactor) {
  return checked(byScale<kProduct8u, j5_ownsMulC_8u_I, j5_ownsMulC_8u_I_1Sfs, j5_ownsMulC_8u_I_PosSfs,
                         j5_ownsMulC_8u_I_NegSfs, ByteBound<0>{}>,
                 val, pSrcDst, Length{len}, scaleFactor);
}

// len counts elements, so pDst takes twice as many bytes as either source.
KplStatus j5_kplsMul_8u16u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl16u* pDst, int len) {
  return checked(j5_ownsMul_8u16u, pSrc1, pSrc2, pDst, Length{len});
}
// The largest product, 65535 * 65535, still rounds to 1 at factor 32 and falls below one half at
// 33, which is why kProduct16u ends at 32.
KplStatus j5_kplsMul_16u_Sfs(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len, int scaleFactor) {
  return checked(j5_ownqn_Mul_16u_Sfs, pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsMul_16u_ISfs(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len, int scaleFactor) {
  return j5_kplsMul_16u_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsMulC_16u_Sfs(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len, int scaleFactor) {
  return checked(j5_ownqn_MulC_16u_Sfs, pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsMulC_16u_ISfs(Kpl16u val, Kpl16u* pSrcDst, int len, int scaleFactor) {
  return checked(j5_ownqn_MulC_16u_ISfs, val, pSrcDst, Length{len}, scaleFactor);
}

}  // namespace kpl
