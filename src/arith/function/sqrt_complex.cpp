// Principal square roots of complex floating-point values.
//
// The larger part of the root of z is u = sqrt(|z| / 2 + |re| / 2) and the smaller one v = |im| / 2u, so nothing
// cancels. The root is (u, v) in the right half plane and (v, u) in the left, conjugated in the lower one.
#include "j5/arith/root.h"

#include "core/check.h"
#include "core/in_place.h"
#include "core/simd/groups.h"
#include "math/estimates.h"
#include "math/scalar.h"

namespace kpl {
namespace {

/// z / 2 = a + bi, and its squared magnitude.
template <Vector V>
struct HalfOf {
  explicit HalfOf(Pair<V> z) : a(evenLanes(z) * Lane<V>{0.5}), b(oddLanes(z) * Lane<V>{0.5}), norm(a * a + b * b) {}
  V a, b, norm;
};

Kpl32fc rootOfOne(Kpl32fc z) {
  const float a = 0.5f * z.re, b = 0.5f * z.im, norm = a * a + b * b;
  if (norm == 0 || math::isNan(norm)) return {norm, norm};
  const float u = j5_kplsSqrtOneF(j5_kplsSqrtOneF(norm) + math::magnitude(a)), v = math::magnitude(b) / u;
  const Kpl32fc root = a >= 0 ? Kpl32fc{u, v} : Kpl32fc{v, u};
  return {root.re, b < 0 ? 0 - root.im : root.im};
}

/// Here the sign bits choose the half planes, so -0 counts as negative.
Pair<Floats> placed(const HalfOf<Floats>& z, Floats u, Floats v) {
  const Ints left = Ints(z.a) >> 31, below = Ints(z.b) >> 31;
  const Floats im = select(left, u, v);
  return interleave(select(left, v, u), select(below, (im - im) - im, im));
}

Pair<Floats> exactRoots(const HalfOf<Floats>& z) {
  const Floats u = sqrt(sqrt(z.norm) + abs(z.a));
  return placed(z, u, abs(z.b) / select(u == 0, splat(0.5f), u));
}

Pair<Floats> refinedRoots(const HalfOf<Floats>& z) {
  const Floats square = math::refinedRoot(z.norm) + abs(z.a), inverse = math::refinedInverseRoot(square);
  return placed(z, square * inverse, abs(z.b) * inverse);
}

void j5_ownkplsSqrt_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, Count len) {
  const auto group = [](Pair<Pair<Floats>> z) {
    const HalfOf<Floats> low(z.low), high(z.high);
    if (any((low.norm < 0x1p-126f) | (high.norm < 0x1p-126f))) return Pair{exactRoots(low), exactRoots(high)};
    return Pair{refinedRoots(low), refinedRoots(high)};
  };
  const Count head = headLength(pDst, len);
  if (head) storeOne(pDst, rootOfOne(loadOne(pSrc)));
  mapGroups<8>(group, head, len, pDst, pSrc);
}
constexpr auto j5_ownkplsSqrt_32fc_I = inPlace<j5_ownkplsSqrt_32fc>;

void j5_ownkplsSqrt_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, Count len) {
  const auto roots = [](Pair<Doubles> values) {
    const HalfOf<Doubles> z(values);
    const Doubles square = sqrt(z.norm) + abs(z.a), u = sqrt(square);
    const Doubles v = abs(z.b) * (1 / select(square == 0, splat(1.0), u));
    const auto left = z.a < 0;
    return interleave(select(left, v, u), bitXor(select(left, u, v), bitAnd(splat(-0.0), z.b < 0)));
  };
  mapGroups<2>(roots, 0, len, pDst, pSrc);
}

}  // namespace

KplStatus j5_kplsSqrt_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return checked(j5_ownkplsSqrt_32fc, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSqrt_32fc_I(Kpl32fc* pSrcDst, int len) { return checked(j5_ownkplsSqrt_32fc_I, pSrcDst, Length{len}); }
KplStatus j5_kplsSqrt_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return checked(j5_ownkplsSqrt_64fc, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSqrt_64fc_I(Kpl64fc* pSrcDst, int len) { return j5_kplsSqrt_64fc(pSrcDst, pSrcDst, len); }

}  // namespace kpl
