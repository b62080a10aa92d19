// Products with floating-point results.
#include "j5/arith/mul.h"

#include "arith/product.h"

namespace kpl {
namespace {

using namespace arith;

/// (xr cr + xi (-ci), xi cr + xr ci). Under directed rounding this differs from subtracting xi ci.
struct MultiplyByComplexConstant : Operation {
  // With c = 2+5i and x = 3+4i the real lane is 3*2 + 4*(-5) = -14 and the imaginary lane 4*2 +
  // 3*5 = 23. When rounding upwards, an inexact xi ci and its negation do not round to opposite
  // values, so it matters that the sign is changed before the multiplication.
  template <Vector V>
  V operator()(V x, V c, Unscaled) const {
    // -0.0 has only its sign bit set and 0.0 has no bit set, so the exclusive or negates ci in the
    // real lanes and leaves it alone in the imaginary ones.
    const V realSign = splat(ComplexOf<Lane<V>>{-0.0, 0.0});
    return x * realParts(c) + swapPairs(x) * bitXor(imaginaryParts(c), realSign);
  }
};

// One vector of reals belongs to two vectors of complex numbers. Interleaving a with itself
// doubles each real, {2, 3} becoming {2, 2, 3, 3}, so that a plain lane-wise product scales both
// parts: 2 times 5+7i is 10+14i.
struct MultiplyRealByComplex : Operation {
  auto operator()(Vec<Kpl32f> a, Pair<Vec<Kpl32f>> b, Unscaled) const { return interleave(a, a) * b; }
};

// The product is exact in 32 bits and is rounded only by the conversion. Such rounding does occur:
// 32767 * 32767 = 1073676289 needs 30 bits, more than the 24 of a float, and becomes 1073676288 in
// round-to-nearest mode.
struct MultiplyToFloat : Operation {
  auto operator()(Vec<Kpl16s> a, Vec<Kpl16s> b, Unscaled) const { return toFloat(wideProduct(a, b)); }
};

constexpr auto j5_ownsMul_32f = vectors<Multiply, Kpl32f>;
constexpr auto j5_ownsMul_32f_I = inPlace<j5_ownsMul_32f>;
// Streamed makes evaluate write around the cache once the results exceed 512 KiB, here more than
// 65536 elements, provided that the destination is none of the sources. The in-place form
// therefore does not stream.
constexpr auto j5_ownsMul_64f = vectors<Streamed<Multiply>, Kpl64f>;
constexpr auto j5_ownsMul_64f_I = inPlace<j5_ownsMul_64f>;
constexpr auto j5_ownsMul_32fc = vectors<Streamed<MultiplyComplex>, Kpl32fc>;
constexpr auto j5_ownsMul_32fc_I = inPlace<j5_ownsMul_32fc>;
// With kAlways the in-place form streams too, above 32768 elements of 16 bytes.
constexpr auto j5_ownsMul_64fc = vectors<Streamed<MultiplyComplex, Streaming::kAlways>, Kpl64fc>;
constexpr auto j5_ownsMul_64fc_I = inPlace<j5_ownsMul_64fc>;
// T is the type of the results, hence complex; the type of the real operand is deduced from the
// pointer.
constexpr auto j5_ownqn_Mul_32f32fc = vectors<MultiplyRealByComplex, Kpl32fc>;
constexpr auto j5_ownqn_Mul_32f32fc_I = inPlace<j5_ownqn_Mul_32f32fc>;

// Streaming is chosen per type and form: by a constant it is the 32f product that is wrapped in
// Streamed and the 64f one that is not, the reverse of the array products. A repeated constant
// never counts as an array, so only pSrc is compared with pDst.
constexpr auto j5_ownsMulC_32f = constant<Streamed<Multiply>, Kpl32f>;
constexpr auto j5_ownsMulC_32f_I = inPlace<j5_ownsMulC_32f>;
constexpr auto j5_ownsMulC_64f = constant<Multiply, Kpl64f>;
constexpr auto j5_ownsMulC_64f_I = inPlace<j5_ownsMulC_64f>;
// Complex constants use the operation above instead of MultiplyComplex. This kernel also streams
// in place, above 65536 elements.
constexpr auto j5_ownsMulC_32fc = constant<Streamed<MultiplyByComplexConstant, Streaming::kAlways>, Kpl32fc>;
constexpr auto j5_ownsMulC_32fc_I = inPlace<j5_ownsMulC_32fc>;
constexpr auto j5_ownsMulC_64fc = constant<MultiplyByComplexConstant, Kpl64fc>;
constexpr auto j5_ownsMulC_64fc_I = inPlace<j5_ownsMulC_64fc>;

}  // namespace

// No scale is passed in this file: the kernels are instantiated with Unscaled, and their last
// parameter defaults to it.
KplStatus j5_kplsMul_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len) {
  return checked(j5_ownsMul_32f, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMul_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len) {
  return checked(j5_ownsMul_32f_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMul_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len) {
  return checked(j5_ownsMul_64f, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMul_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len) {
  return checked(j5_ownsMul_64f_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMul_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, int len) {
  return checked(j5_ownsMul_32fc, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMul_32fc_I(const Kpl32fc* pSrc, Kpl32fc* pSrcDst, int len) {
  return checked(j5_ownsMul_32fc_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMul_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pDst, int len) {
  return checked(j5_ownsMul_64fc, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMul_64fc_I(const Kpl64fc* pSrc, Kpl64fc* pSrcDst, int len) {
  return checked(j5_ownsMul_64fc_I, pSrc, pSrcDst, Length{len});
}
// The real array must come first, since MultiplyRealByComplex doubles its first operand. Here len
// counts reals and complex numbers alike, not floats.
KplStatus j5_kplsMul_32f32fc(const Kpl32f* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, int len) {
  return checked(j5_ownqn_Mul_32f32fc, pSrc1, pSrc2, pDst, Length{len});
}
// Only the complex operand can be overwritten, because the results are complex.
KplStatus j5_kplsMul_32f32fc_I(const Kpl32f* pSrc, Kpl32fc* pSrcDst, int len) {
  return checked(j5_ownqn_Mul_32f32fc_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMul_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32f* pDst, int len) {
  return checked(vectors<MultiplyToFloat, Kpl32f>, pSrc1, pSrc2, pDst, Length{len});
}

KplStatus j5_kplsMulC_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len) {
  return checked(j5_ownsMulC_32f, pSrc, val, pDst, Length{len});
}
// The _L forms differ from the others only in their 64-bit length; both run the same kernel.
KplStatus j5_kplsMulC_32f_L(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, Kpl64s len) {
  return checked(j5_ownsMulC_32f, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsMulC_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len) {
  return checked(j5_ownsMulC_32f_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsMulC_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, int len) {
  return checked(j5_ownsMulC_64f, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsMulC_64f_L(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, Kpl64s len) {
  return checked(j5_ownsMulC_64f, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsMulC_64f_I(Kpl64f val, Kpl64f* pSrcDst, int len) {
  return checked(j5_ownsMulC_64f_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsMulC_64f_I_L(Kpl64f val, Kpl64f* pSrcDst, Kpl64s len) {
  return checked(j5_ownsMulC_64f_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsMulC_32fc(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, int len) {
  return checked(j5_ownsMulC_32fc, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsMulC_32fc_L(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, Kpl64s len) {
  return checked(j5_ownsMulC_32fc, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsMulC_32fc_I(Kpl32fc val, Kpl32fc* pSrcDst, int len) {
  return checked(j5_ownsMulC_32fc_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsMulC_32fc_I_L(Kpl32fc val, Kpl32fc* pSrcDst, Kpl64s len) {
  return checked(j5_ownsMulC_32fc_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsMulC_64fc(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, int len) {
  return checked(j5_ownsMulC_64fc, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsMulC_64fc_L(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, Kpl64s len) {
  return checked(j5_ownsMulC_64fc, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsMulC_64fc_I(Kpl64fc val, Kpl64fc* pSrcDst, int len) {
  return checked(j5_ownsMulC_64fc_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsMulC_64fc_I_L(Kpl64fc val, Kpl64fc* pSrcDst, Kpl64s len) {
  return checked(j5_ownsMulC_64fc_I, val, pSrcDst, Length{len});
}

}  // namespace kpl
