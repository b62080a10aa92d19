// The reference transform of half precision: the sums of the definition, for a fixed list of lengths.
#include <algorithm>
#include <iterator>

#include "core/check.h"
#include "fft/direction.h"
#include "j5/core/convert.h"
#include "j5/dft/dft.h"
#include "math/elementary.h"

namespace kpl {
namespace {

using namespace fft;

constexpr Kpl16s kReferenceLengths[] = {4,    8,    12,   16,   24,   32,   36,   48,   60,   64,   72,   96,   108,
                                        120,  128,  144,  180,  192,  216,  240,  256,  288,  300,  324,  360,  384,
                                        432,  480,  512,  540,  576,  600,  648,  720,  768,  864,  900,  960,  972,
                                        1024, 1080, 1152, 1200, 1296, 1440, 1500, 1536, 1620, 1728, 1800, 1920, 1944,
                                        2048, 2160, 2304, 2400, 2592, 2700, 2880, 2916, 3000, 3072, 3240, 4096};

KplStatus transformByDefinition(Direction dir, const Kpl16fc* pSrc, Kpl16fc* pDst, int len) {
  if (anyNull(pSrc, pDst)) return kplStatusNullPointer;
  if (!std::binary_search(std::begin(kReferenceLengths), std::end(kReferenceLengths), len)) return kplStatusSize;

  Kpl32fc x[std::end(kReferenceLengths)[-1]];  // the whole source, since the destination may be the same array
  j5_kplsConvert_16f32f(parts(pSrc), parts(x), 2 * len);
  for (int k = 0; k < len; ++k) {
    Kpl32fc sum{0, 0};
    for (int n = 0; n < len; ++n) {
      const Kpl32f angle = n * (k * kTwoPi) / len;
      Kpl32f sine, cosine;
      j5_kplsSinCos_32f_A11(&angle, &sine, &cosine, 1);
      if (dir == kInverse) sine = -sine;
      sum = {(sum.re + cosine * x[n].re) + sine * x[n].im, (sum.im - sine * x[n].re) + cosine * x[n].im};
    }
    j5_kplsConvert_32f16f(parts(&sum), parts(pDst + k), 2, kplRoundNearestEven);
  }
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsDFTFwd_Direct_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, int len) {
  return transformByDefinition(kForward, pSrc, pDst, len);
}
KplStatus j5_kplsDFTInv_Direct_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, int len) {
  return transformByDefinition(kInverse, pSrc, pDst, len);
}

}  // namespace kpl
