// Differences with floating-point results.
#include "j5/arith/sub.h"

#include "arith/sum.h"

namespace kpl {
namespace {

using namespace arith;

// The weights -1 and 1 give b - a, the same operand order as SubtractFrom. The extreme case, 32767
// - (-32768) = 65535, does not fit a signed 16-bit lane, but a float with its 24-bit significand
// holds it exactly, so the conversion does not round.
struct SubtractToFloat : Operation {
  auto operator()(Vec<Kpl16s> a, Vec<Kpl16s> b, Unscaled) const { return toFloat(weightedSum(a, -1, b, 1)); }
};

// SubtractFrom takes the first source away from the second: 5 in pSrc1 and 8 in pSrc2 give 3. For
// floating-point lanes Subtract ignores the scale policy and does not saturate, so no policy is
// named here and a difference too large for the type becomes an infinity.
constexpr auto j5_ownsSub_32f = vectors<SubtractFrom, Kpl32f>;
constexpr auto j5_ownsSub_32f_I = inPlace<j5_ownsSub_32f>;
constexpr auto j5_ownsSub_64f = vectors<SubtractFrom, Kpl64f>;
constexpr auto j5_ownsSub_64f_I = inPlace<j5_ownsSub_64f>;
constexpr auto j5_ownsSub_16s32f = vectors<SubtractToFloat, Kpl32f>;

// The elements are the first operand and the constant the second, so plain Subtract gives pSrc -
// val, without the swap that the vector kernels need.
constexpr auto j5_ownsSubC_32f = constant<Subtract, Kpl32f>;
constexpr auto j5_ownsSubC_32f_I = inPlace<j5_ownsSubC_32f>;
constexpr auto j5_ownsSubC_64f = constant<Subtract, Kpl64f>;
constexpr auto j5_ownsSubC_64f_I = inPlace<j5_ownsSubC_64f>;
// A complex constant needs a kernel of its own. Its two parts have to meet the real and the
// imaginary lanes in turn, which a real kernel with its single value cannot do.
constexpr auto j5_ownsSubC_32fc = constant<Subtract, Kpl32fc>;
constexpr auto j5_ownsSubC_32fc_I = inPlace<j5_ownsSubC_32fc>;
constexpr auto j5_ownsSubC_64fc = constant<Subtract, Kpl64fc>;
constexpr auto j5_ownsSubC_64fc_I = inPlace<j5_ownsSubC_64fc>;

// SubtractFrom turns the operands round, giving val - pSrc. It does not take over the neutral 0
// that Subtract declares, since 0 - x is -x and not x.
constexpr auto j5_ownsSubCRev_32f = constant<SubtractFrom, Kpl32f>;
constexpr auto j5_ownsSubCRev_32f_I = inPlace<j5_ownsSubCRev_32f>;
constexpr auto j5_ownsSubCRev_64f = constant<SubtractFrom, Kpl64f>;
constexpr auto j5_ownsSubCRev_64f_I = inPlace<j5_ownsSubCRev_64f>;
constexpr auto j5_ownsSubCRev_32fc = constant<SubtractFrom, Kpl32fc>;
constexpr auto j5_ownsSubCRev_32fc_I = inPlace<j5_ownsSubCRev_32fc>;
constexpr auto j5_ownsSubCRev_64fc = constant<SubtractFrom, Kpl64fc>;
constexpr auto j5_ownsSubCRev_64fc_I = inPlace<j5_ownsSubCRev_64fc>;

}  // namespace

KplStatus j5_kplsSub_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len) {
  return checked(j5_ownsSub_32f, pSrc1, pSrc2, pDst, Length{len});
}
// The data in place is the second source, the one subtracted from, so the result is pSrcDst -
// pSrc.
KplStatus j5_kplsSub_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len) {
  return checked(j5_ownsSub_32f_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsSub_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len) {
  return checked(j5_ownsSub_64f, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsSub_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len) {
  return checked(j5_ownsSub_64f_I, pSrc, pSrcDst, Length{len});
}
// A complex difference is taken part by part, as in (5 + 2i) - (3 + 7i) = 2 - 5i, so the real
// function can do the work on the parts.
KplStatus j5_kplsSub_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, int len) {
  return overParts(j5_kplsSub_32f, pSrc1, pSrc2, pDst, len);
}
// The order of the arguments matters: with pSrc first the result is pSrcDst - pSrc, and a swap of
// the first two would negate it.
KplStatus j5_kplsSub_32fc_I(const Kpl32fc* pSrc, Kpl32fc* pSrcDst, int len) {
  return j5_kplsSub_32fc(pSrc, pSrcDst, pSrcDst, len);
}
KplStatus j5_kplsSub_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pDst, int len) {
  return overParts(j5_kplsSub_64f, pSrc1, pSrc2, pDst, len);
}
KplStatus j5_kplsSub_64fc_I(const Kpl64fc* pSrc, Kpl64fc* pSrcDst, int len) {
  return j5_kplsSub_64fc(pSrc, pSrcDst, pSrcDst, len);
}
// The sources have 2 bytes per element and pDst has 4, so pDst needs twice the room of a source
// for the same len.
KplStatus j5_kplsSub_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32f* pDst, int len) {
  return checked(j5_ownsSub_16s32f, pSrc1, pSrc2, pDst, Length{len});
}

KplStatus j5_kplsSubC_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len) {
  return checked(j5_ownsSubC_32f, pSrc, val, pDst, Length{len});
}
// The constant comes first in the in-place forms and second in the others, and the two orders must
// not be mixed up when a call is moved from one to the other.
KplStatus j5_kplsSubC_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len) {
  return checked(j5_ownsSubC_32f_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsSubC_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, int len) {
  return checked(j5_ownsSubC_64f, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsSubC_64f_I(Kpl64f val, Kpl64f* pSrcDst, int len) {
  return checked(j5_ownsSubC_64f_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsSubC_32fc(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, int len) {
  return checked(j5_ownsSubC_32fc, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsSubC_32fc_I(Kpl32fc val, Kpl32fc* pSrcDst, int len) {
  return checked(j5_ownsSubC_32fc_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsSubC_64fc(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, int len) {
  return checked(j5_ownsSubC_64fc, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsSubC_64fc_I(Kpl64fc val, Kpl64fc* pSrcDst, int len) {
  return checked(j5_ownsSubC_64fc_I, val, pSrcDst, Length{len});
}

// With val = 10 an element of 4 gives 6, where j5_kplsSubC_32f gives -6.
KplStatus j5_kplsSubCRev_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len) {
  return checked(j5_ownsSubCRev_32f, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsSubCRev_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len) {
  return checked(j5_ownsSubCRev_32f_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsSubCRev_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, int len) {
  return checked(j5_ownsSubCRev_64f, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsSubCRev_64f_I(Kpl64f val, Kpl64f* pSrcDst, int len) {
  return checked(j5_ownsSubCRev_64f_I, val, pSrcDst, Length{len});
}
// Both parts are reversed: val = 1 + 2i and an element 4 + i give -3 + i.
KplStatus j5_kplsSubCRev_32fc(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, int len) {
  return checked(j5_ownsSubCRev_32fc, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsSubCRev_32fc_I(Kpl32fc val, Kpl32fc* pSrcDst, int len) {
  return checked(j5_ownsSubCRev_32fc_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsSubCRev_64fc(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, int len) {
  return checked(j5_ownsSubCRev_64fc, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsSubCRev_64fc_I(Kpl64fc val, Kpl64fc* pSrcDst, int len) {
  return checked(j5_ownsSubCRev_64fc_I, val, pSrcDst, Length{len});
}

}  // namespace kpl
