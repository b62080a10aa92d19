// Absolute values.
#include "j5/arith/abs.h"

#include "core/check.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

// Writes the absolute value of each element of a real vector, with one template serving 16-bit and
// 32-bit integers and both floating-point precisions. The public functions hand a kernel, the
// pointers and the wrapped length to `checked` and return its status. The in-place forms go
// through the two-pointer forms, so a change to those reaches both.
template <class T>
void absoluteValues(const T* pSrc, T* pDst, Count len) {
  map<4>([](Vec<T> x) { return abs(x); }, len, pDst, pSrc);
}

constexpr auto j5_ownkplsAbs_16s = absoluteValues<Kpl16s>;
constexpr auto j5_ownkplsAbs_32s = absoluteValues<Kpl32s>;
constexpr auto j5_ownkplsAbs_32f = absoluteValues<Kpl32f>;
constexpr auto j5_ownkplsAbs_64f = absoluteValues<Kpl64f>;

}  // namespace

KplStatus j5_kplsAbs_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len) {
  return checked(j5_ownkplsAbs_16s, pSrc, pDst, Length{len});
}
// Source and destination are one pointer here, so the kernel has to stay correct while it
// overwrites its own input.
KplStatus j5_kplsAbs_16s_I(Kpl16s* pSrcDst, int len) { return j5_kplsAbs_16s(pSrcDst, pSrcDst, len); }
KplStatus j5_kplsAbs_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len) {
  return checked(j5_ownkplsAbs_32s, pSrc, pDst, Length{len});
}
KplStatus j5_kplsAbs_32s_I(Kpl32s* pSrcDst, int len) { return j5_kplsAbs_32s(pSrcDst, pSrcDst, len); }
KplStatus j5_kplsAbs_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsAbs_32f, pSrc, pDst, Length{len});
}
KplStatus j5_kplsAbs_32f_I(Kpl32f* pSrcDst, int len) { return j5_kplsAbs_32f(pSrcDst, pSrcDst, len); }
KplStatus j5_kplsAbs_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return checked(j5_ownkplsAbs_64f, pSrc, pDst, Length{len});
}
KplStatus j5_kplsAbs_64f_I(Kpl64f* pSrcDst, int len) { return j5_kplsAbs_64f(pSrcDst, pSrcDst, len); }

}  // namespace kpl
