// Phases of interleaved single-precision values, by the arctangent of the elementary functions.
#include "j5/arith/phase.h"
#include "j5/core/complex_parts.h"

#include "core/check.h"
#include "core/chunks.h"
#include "math/elementary.h"

namespace kpl {

KplStatus j5_kplsPhase_32fc(const Kpl32fc* pSrc, Kpl32f* pDst, int len) {
  if (const KplStatus error = check(pSrc, pDst, Length{len})) return error;
  constexpr int kChunk = 128;
  alignas(32) Kpl32f re[kChunk], im[kChunk];
  forEachChunk(kChunk, len, [&](Count start, int count) {
    j5_kplsCplxToReal_32fc(pSrc + start, re, im, count);
    j5_kplsAtan2_32f_A21(im, re, pDst + start, count);
  });
  return kplStatusOk;
}

}  // namespace kpl
