// Replacing NaNs, by their bits alone.
#include "j5/arith/replace_nan.h"

#include "core/check.h"
#include "core/simd/map.h"
#include "math/lanes.h"

namespace kpl {
namespace {

/// Without its sign, the pattern of a NaN exceeds that of infinity, so their difference borrows into the top bit.
template <Vector V>
Vec<Kpl32s> nanLanes(V x) {
  const Vec<Kpl32s> borrow = as<Kpl32s>(math::bits(kInfinity<Lane<V>>) - math::bits(abs(x))) >> 31;
  return sizeof(Lane<V>) == 4 ? borrow : shuffle<1, 1, 3, 3>(borrow);
}

template <class T>
void replaceNans(T* pSrcDst, Count len, T value) {
  map([](Vec<T> x, Vec<T> other) { return select(nanLanes(x), other, x); }, len, pSrcDst, pSrcDst, repeat(value));
}

}  // namespace

KplStatus j5_kplsReplaceNAN_32f_I(Kpl32f* pSrcDst, int len, Kpl32f value) {
  return checked(replaceNans<Kpl32f>, pSrcDst, Length{len}, value);
}
KplStatus j5_kplsReplaceNAN_64f_I(Kpl64f* pSrcDst, int len, Kpl64f value) {
  return checked(replaceNans<Kpl64f>, pSrcDst, Length{len}, value);
}

}  // namespace kpl
