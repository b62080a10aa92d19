// Means, from the sums.
#include "j5/stats/mean.h"

#include "j5/stats/sum.h"
#include "stats/sum.h"

namespace kpl {
namespace {

using namespace stats;

// Computes means by dividing a sum from the summation kernels by the length. The floating-point
// and 16-bit forms divide in floating point, and the 16-bit ones scale and round afterwards. The
// 32-bit integer form stays in 64-bit integers and has two kernels, chosen by the sign of the
// scale factor.
Kpl64f j5_ownkplsMean_64f(const Kpl64f* pSrc, Count len) { return j5_ownkplsSum_64f(pSrc, len) / len; }

Kpl32f j5_ownkplsMean_32f(const Kpl32f* pSrc, Count len, KplHint hint) {
  // Dividing in double leaves a single rounding to Kpl32f, on return.
  return Kpl64f{j5_ownkplsSum_32f(pSrc, len, hint)} / len;
}

Kpl32fc j5_ownkplsMean_32fc(const Kpl32fc* pSrc, Count len, KplHint hint) {
  const auto [re, im] = j5_ownkplsSum_32fc(pSrc, len, hint);
  return toSingle({re / len, im / len});
}

Kpl16s j5_ownkplsMean_16s_ASM(Kpl64f sum, Count len, int scaleFactor) {
  // The quotient stays unrounded until it is scaled, so no fraction is lost early.
  return roundScaled<Kpl16s>(sum / len, scaleFactor);
}

Kpl16sc j5_ownkplsMean_16sc_ASM(Kpl64fc sum, Count len, int scaleFactor) {
  return roundPartsScaled<Kpl16sc>({sum.re / len, sum.im / len}, scaleFactor);
}

Kpl16s j5_ownkplsMean_16s_Sfs(const Kpl16s* pSrc, Count len, int scaleFactor) {
  return j5_ownkplsMean_16s_ASM(j5_ownkplsSum_16s64f(pSrc, len), len, scaleFactor);
}

Kpl16sc j5_ownkplsMean_16sc_Sfs(const Kpl16sc* pSrc, Count len, int scaleFactor) {
  return j5_ownkplsMean_16sc_ASM(j5_ownkplsSum_16sc64fc(pSrc, len), len, scaleFactor);
}

/// x / n, rounded half to even.
Kpl64s roundedQuotient(Kpl64s x, Count n) {
  const Kpl64s magnitude = x < 0 ? -x : x, quotient = magnitude / n;
  // 5 / 2 leaves quotient 2, and 2 + 0 > 2 fails, giving 2; 7 / 2 leaves quotient 3, and 2 + 1 > 2
  // holds, giving 4.
  const Kpl64s rounded = quotient + (2 * (magnitude % n) + (quotient & 1) > n);
  return x < 0 ? -rounded : rounded;
}

/// For factors from 0 on. The mean is rounded, and then its magnitude once more, half up.
Kpl32s j5_ownsMean_32s_Sfs(const Kpl32s* pSrc, Count len, int scaleFactor) {
  const Kpl64s mean = roundedQuotient(sumOfWords(pSrc, len), len);
  // A mean is at most 2^31 in magnitude, so a shift of 33 already yields 0. The cap keeps larger
  // factors from shifting out of range.
  const int bits = std::min(scaleFactor, 33);
  const Kpl64s half = Kpl64s{1} << bits >> 1;
  // Working on the magnitude makes halves round away from zero: with factor 1, 5 gives 3 and -5
  // gives -3.
  return mean < 0 ? -((half - mean) >> bits) : (half + mean) >> bits;
}

/// For negative factors. The shift comes before the division where the shifted sum is sure to fit 64 bits.
Kpl32s magnifiedMean(const Kpl32s* pSrc, Count len, int scaleFactor) {
  const Kpl64s sum = sumOfWords(pSrc, len);
  if (scaleFactor < -31 || sum != saturate<Kpl32s>(sum)) return scaleExact(roundedQuotient(sum, len), scaleFactor);
  // The sum fits 32 bits and the shift is at most 31, so the product stays within 2^62. Shifting
  // first keeps the fraction: sum 5, len 2 and factor -1 give 10 / 2 = 5, whereas dividing first
  // would round 2.5 to 2.
  return saturate<Kpl32s>(roundedQuotient(sum << -scaleFactor, len));
}

}  // namespace

KplStatus j5_kplsMean_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16s* pMean, int scaleFactor) {
  return reduceInto(pMean, j5_ownkplsMean_16s_Sfs, pSrc, Length{len}, scaleFactor);
}
KplStatus j5_kplsMean_16sc_Sfs(const Kpl16sc* pSrc, int len, Kpl16sc* pMean, int scaleFactor) {
  return reduceInto(pMean, j5_ownkplsMean_16sc_Sfs, pSrc, Length{len}, scaleFactor);
}
KplStatus j5_kplsMean_32f(const Kpl32f* pSrc, int len, Kpl32f* pMean, KplHint hint) {
  return reduceInto(pMean, j5_ownkplsMean_32f, pSrc, Length{len}, hint);
}
KplStatus j5_kplsMean_32fc(const Kpl32fc* pSrc, int len, Kpl32fc* pMean, KplHint hint) {
  return reduceInto(pMean, j5_ownkplsMean_32fc, pSrc, Length{len}, hint);
}
KplStatus j5_kplsMean_64f(const Kpl64f* pSrc, int len, Kpl64f* pMean) {
  return reduceInto(pMean, j5_ownkplsMean_64f, pSrc, Length{len});
}
KplStatus j5_kplsMean_32s_Sfs(const Kpl32s* pSrc, int len, Kpl32s* pMean, int scaleFactor) {
  return reduceInto(pMean, scaleFactor >= 0 ? j5_ownsMean_32s_Sfs : magnifiedMean, pSrc, Length{len}, scaleFactor);
}
KplStatus j5_kplsMean_64fc(const Kpl64fc* pSrc, int len, Kpl64fc* pMean) {
  if (const KplStatus error = j5_kplsSum_64fc(pSrc, len, pMean)) return error;
  // The sum passes through *pMean and is multiplied by the reciprocal, which can differ from a
  // division in the last bit.
  store(pMean, load(pMean) * (1.0 / len));
  return kplStatusOk;
}

}  // namespace kpl
