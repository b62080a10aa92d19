// Sums with floating-point results.
#include "j5/arith/add.h"

#include "arith/sum.h"

namespace kpl {
namespace {

using namespace arith;

// Adds in integers and converts once at the end. The sum of two 16-bit samples lies in [-65536,
// 65534], which a float holds exactly, so the conversion does not round. The operator accepts only
// Unscaled, so this sum has no scaled kernels.
struct AddToFloat : Operation {
  auto operator()(Vec<Kpl16s> a, Vec<Kpl16s> b, Unscaled) const { return toFloat(weightedSum(a, 1, b, 1)); }
};

constexpr auto j5_ownsAdd_32f = vectors<Streamed<Add>, Kpl32f>;
// The adapter lets pSrcDst serve as the second operand and as the destination of the kernel it
// wraps.
constexpr auto j5_ownsAdd_32f_I = inPlace<j5_ownsAdd_32f>;
constexpr auto j5_ownsAdd_64f = vectors<Streamed<Add>, Kpl64f>;
constexpr auto j5_ownsAdd_64f_I = inPlace<j5_ownsAdd_64f>;
// Kpl32f is the type of the destination alone; the sources are Kpl16s, as the operator of
// AddToFloat demands.
constexpr auto j5_ownsAdd_16s32f = vectors<Streamed<AddToFloat>, Kpl32f>;

constexpr auto j5_ownsAddC_32f = constant<Add, Kpl32f>;
constexpr auto j5_ownsAddC_32f_I = inPlace<j5_ownsAddC_32f>;
constexpr auto j5_ownsAddC_64f = constant<Add, Kpl64f>;
constexpr auto j5_ownsAddC_64f_I = inPlace<j5_ownsAddC_64f>;
// The complex type is needed here because val has two parts, each bound to its own place: (3, 4)
// plus the constant (1, 2) is (4, 6).
constexpr auto j5_ownsAddC_32fc = constant<Add, Kpl32fc>;
constexpr auto j5_ownsAddC_32fc_I = inPlace<j5_ownsAddC_32fc>;
constexpr auto j5_ownsAddC_64fc = constant<Streamed<Add>, Kpl64fc>;
constexpr auto j5_ownsAddC_64fc_I = inPlace<j5_ownsAddC_64fc>;

}  // namespace

KplStatus j5_kplsAdd_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len) {
  return checked(j5_ownsAdd_32f, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsAdd_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len) {
  return checked(j5_ownsAdd_32f_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsAdd_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len) {
  return checked(j5_ownsAdd_64f, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsAdd_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len) {
  return checked(j5_ownsAdd_64f_I, pSrc, pSrcDst, Length{len});
}
// A complex sum adds its parts independently, so the real function can do the work. What is passed
// is the checked entry point and not the kernel, so its tests apply here as well.
KplStatus j5_kplsAdd_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, int len) {
  return overParts(j5_kplsAdd_32f, pSrc1, pSrc2, pDst, len);
}
// Needs no kernel of its own: a result depends only on the elements at its own index, so the
// second source can also be the destination.
KplStatus j5_kplsAdd_32fc_I(const Kpl32fc* pSrc, Kpl32fc* pSrcDst, int len) {
  return j5_kplsAdd_32fc(pSrc, pSrcDst, pSrcDst, len);
}
KplStatus j5_kplsAdd_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pDst, int len) {
  return overParts(j5_kplsAdd_64f, pSrc1, pSrc2, pDst, len);
}
KplStatus j5_kplsAdd_64fc_I(const Kpl64fc* pSrc, Kpl64fc* pSrcDst, int len) {
  return j5_kplsAdd_64fc(pSrc, pSrcDst, pSrcDst, len);
}
KplStatus j5_kplsAdd_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32f* pDst, int len) {
  return checked(j5_ownsAdd_16s32f, pSrc1, pSrc2, pDst, Length{len});
}

KplStatus j5_kplsAddC_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len) {
  return checked(j5_ownsAddC_32f, pSrc, val, pDst, Length{len});
}
// The value comes first in the in-place form, but after the source in j5_kplsAddC_32f.
KplStatus j5_kplsAddC_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len) {
  return checked(j5_ownsAddC_32f_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsAddC_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, int len) {
  return checked(j5_ownsAddC_64f, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsAddC_64f_I(Kpl64f val, Kpl64f* pSrcDst, int len) {
  return checked(j5_ownsAddC_64f_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsAddC_32fc(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, int len) {
  return checked(j5_ownsAddC_32fc, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsAddC_32fc_I(Kpl32fc val, Kpl32fc* pSrcDst, int len) {
  return checked(j5_ownsAddC_32fc_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsAddC_64fc(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, int len) {
  return checked(j5_ownsAddC_64fc, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsAddC_64fc_I(Kpl64fc val, Kpl64fc* pSrcDst, int len) {
  return checked(j5_ownsAddC_64fc_I, val, pSrcDst, Length{len});
}

}  // namespace kpl
