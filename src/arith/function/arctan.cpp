// Arctangents.
#include "j5/arith/phase.h"

#include "core/check.h"
#include "math/elementary.h"

namespace kpl {

// Runs the single and double precision arctangent kernels through `checked` and returns its
// status; the in-place forms pass one pointer twice, so the kernels must accept a destination
// equal to the source.
KplStatus j5_kplsArctan_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_kplsAtan_32f_A21, pSrc, pDst, Length{len});
}
KplStatus j5_kplsArctan_32f_I(Kpl32f* pSrcDst, int len) { return j5_kplsArctan_32f(pSrcDst, pSrcDst, len); }
KplStatus j5_kplsArctan_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return checked(j5_kplsAtan_64f_A50, pSrc, pDst, Length{len});
}
KplStatus j5_kplsArctan_64f_I(Kpl64f* pSrcDst, int len) { return j5_kplsArctan_64f(pSrcDst, pSrcDst, len); }

}  // namespace kpl
