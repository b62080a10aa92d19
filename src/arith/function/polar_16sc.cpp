// From polar to Cartesian form for scaled 16-bit integers, through single precision.
#include "j5/arith/polar.h"
#include "j5/core/complex_parts.h"
#include "j5/core/convert.h"

#include "core/check.h"
#include "core/chunks.h"
#include "core/scale.h"
#include "core/simd/map.h"
#include "math/elementary.h"

namespace kpl {
namespace {

/// The numbers that a block of integers stands for.
auto unscaling(int scaleFactor) {
  const Times<Kpl32f> scale{multiplierOf<Kpl32f>(scaleFactor, -126, 126)};
  return [scale](Vec<Kpl16s> x) { return each(scale, toFloat(x)); };
}

}  // namespace

KplStatus j5_kplsPolarToCart_16sc_Sfs(const Kpl16s* pSrcMagn, const Kpl16s* pSrcPhase, Kpl16sc* pDst, int len,
                                      int magnScaleFactor, int phaseScaleFactor) {
  if (const KplStatus error = check(pSrcMagn, pSrcPhase, pDst, Length{len})) return error;
  constexpr int kChunk = 128;
  // The arrays hold one chunk at a time, so an input of any length needs no heap. A length of 300
  // goes through them as 128, 128 and 44 elements.
  alignas(16) Kpl32f cosines[kChunk], sines[kChunk];
  alignas(16) Kpl16s re[kChunk], im[kChunk];
  const auto stretch = [magnitude = unscaling(magnScaleFactor)](auto unit, auto m) { return unit * magnitude(m); };

  forEachChunk(kChunk, len, [&](Count start, int count) {
    const auto toPart = [&](Kpl32f* pUnit, Kpl16s* pPart) {
      // The unit vector is overwritten by its product with the magnitudes, so each array of sines
      // or cosines can be used only once per chunk.
      map(stretch, count, pUnit, pUnit, pSrcMagn + start);
      j5_kplsConvert_32f16s_Sfs(pUnit, pPart, count, kplRoundNearestEven, 0);
    };
    // The array for the sines first holds the unscaled phases. The next call reads them there and
    // puts the sines in their place, so these two steps must stay in this order.
    map(unscaling(phaseScaleFactor), count, sines, pSrcPhase + start);
    j5_kplsSinCos_32f_A21(sines, sines, cosines, count);
    toPart(cosines, re);
    toPart(sines, im);
    j5_kplsRealToCplx_16s(re, im, pDst + start, count);
  });
  return kplStatusOk;
}

}  // namespace kpl
