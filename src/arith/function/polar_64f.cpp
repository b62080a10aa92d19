// From polar to Cartesian form in double precision, by the sine and cosine of the elementary functions.
#include "j5/arith/mul.h"
#include "j5/arith/polar.h"
#include "j5/core/complex_parts.h"

#include "core/check.h"
#include "core/chunks.h"
#include "math/elementary.h"

namespace kpl {
namespace {

// The magnitudes are read after both destinations have been written, so pMagn must not overlap
// pDstRe or pDstIm.
void toParts(const Kpl64f* pMagn, const Kpl64f* pPhase, Kpl64f* pDstRe, Kpl64f* pDstIm, int len) {
  // The sine is the imaginary part and the cosine the real one, which is why pDstIm comes before
  // pDstRe here.
  j5_kplsSinCos_64f_A50(pPhase, pDstIm, pDstRe, len);
  j5_kplsMul_64f_I(pMagn, pDstRe, len);
  j5_kplsMul_64f_I(pMagn, pDstIm, len);
}

}  // namespace

KplStatus j5_kplsPolarToCart_64f(const Kpl64f* pSrcMagn, const Kpl64f* pSrcPhase, Kpl64f* pDstRe, Kpl64f* pDstIm,
                                 int len) {
  return checked(toParts, pSrcMagn, pSrcPhase, pDstRe, pDstIm, Length{len});
}

KplStatus j5_kplsPolarToCart_64fc(const Kpl64f* pSrcMagn, const Kpl64f* pSrcPhase, Kpl64fc* pDst, int len) {
  if (const KplStatus error = check(pSrcMagn, pSrcPhase, pDst, Length{len})) return error;
  constexpr int kChunk = 64;
  alignas(64) Kpl64f re[kChunk], im[kChunk];
  // The parts are made in separate arrays and interleaved afterwards, 64 elements at a time. The
  // last chunk may be shorter, so the calls take count and not kChunk.
  forEachChunk(kChunk, len, [&](Count start, int count) {
    toParts(pSrcMagn + start, pSrcPhase + start, re, im, count);
    j5_kplsRealToCplx_64f(re, im, pDst + start, count);
  });
  return kplStatusOk;
}

}  // namespace kpl
