// Cube roots.
#include "j5/arith/root.h"
#include "j5/core/convert.h"

#include "core/check.h"
#include "core/chunks.h"
#include "math/elementary.h"

namespace kpl {
namespace {

// Takes cube roots of floats directly, and of 32-bit integers by way of a stack buffer of 256
// floats that is filled, rooted in place and rounded to 16 bits chunk by chunk.
void scaledCubeRoots(const Kpl32s* pSrc, Kpl16s* pDst, Count len, int scaleFactor) {
  constexpr int kChunk = 256;
  alignas(16) Kpl32f roots[kChunk];
  forEachChunk(kChunk, len, [&](Count start, int count) {
    j5_kplsConvert_32s32f(pSrc + start, roots, count);
    j5_kplsCbrt_32f_A21(roots, roots, count);
    // Nonzero roots lie between 1 and about 1290 in size, so factors beyond 32 either way change
    // no result.
    j5_kplsConvert_32f16s_Sfs(roots, pDst + start, count, kplRoundNearestEven, std::clamp(scaleFactor, -32, 32));
  });
}

}  // namespace

KplStatus j5_kplsCubrt_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_kplsCbrt_32f_A21, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCubrt_32s16s_Sfs(const Kpl32s* pSrc, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(scaledCubeRoots, pSrc, pDst, Length{len}, scaleFactor);
}

}  // namespace kpl
