// Floating-point division by a constant is multiplication by its reciprocal.
#include "j5/arith/div.h"
#include "j5/arith/mul.h"

#include "core/check.h"

namespace kpl {
namespace {

// The reciprocal of val is computed once and handed, with the source, to the public multiplication
// for the same type, which does the work and supplies the status. Arguments are checked before
// val, so a bad pointer or length is reported ahead of a zero divisor. The in-place forms pass
// pSrcDst as both source and destination.
template <class T>
KplStatus timesReciprocal(auto multiply, const T* pSrc, T val, T* pDst, int len) {
  if (const KplStatus error = check(pSrc, pDst, Length{len})) return error;
  if constexpr (Complex<T>) {
    const PartOf<T> norm = val.re * val.re + val.im * val.im;
    if (norm == 0) return kplStatusDivideByZero;
    const PartOf<T> inverseNorm = 1 / norm;
    // The reciprocal is conj(val) / |val|^2. For val = (3, 4) the norm is 25, so the multiplier is
    // (0.12, -0.16).
    return multiply(pSrc, T{val.re * inverseNorm, -(inverseNorm * val.im)}, pDst, len);
  } else {
    // -0.0 also equals 0 and is refused. On that path nothing is written to pDst.
    return val == 0 ? kplStatusDivideByZero : multiply(pSrc, 1 / val, pDst, len);
  }
}

}  // namespace

KplStatus j5_kplsDivC_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len) {
  return timesReciprocal(j5_kplsMulC_32f, pSrc, val, pDst, len);
}
KplStatus j5_kplsDivC_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len) {
  return j5_kplsDivC_32f(pSrcDst, val, pSrcDst, len);
}

KplStatus j5_kplsDivC_32fc(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, int len) {
  return timesReciprocal(j5_kplsMulC_32fc, pSrc, val, pDst, len);
}
KplStatus j5_kplsDivC_32fc_I(Kpl32fc val, Kpl32fc* pSrcDst, int len) {
  return j5_kplsDivC_32fc(pSrcDst, val, pSrcDst, len);
}

KplStatus j5_kplsDivC_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, int len) {
  return timesReciprocal(j5_kplsMulC_64f, pSrc, val, pDst, len);
}
KplStatus j5_kplsDivC_64f_I(Kpl64f val, Kpl64f* pSrcDst, int len) {
  return j5_kplsDivC_64f(pSrcDst, val, pSrcDst, len);
}

KplStatus j5_kplsDivC_64fc(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, int len) {
  return timesReciprocal(j5_kplsMulC_64fc, pSrc, val, pDst, len);
}
KplStatus j5_kplsDivC_64fc_I(Kpl64fc val, Kpl64fc* pSrcDst, int len) {
  return j5_kplsDivC_64fc(pSrcDst, val, pSrcDst, len);
}

}  // namespace kpl
