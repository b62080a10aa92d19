// The autocorrelation: direct sums, or the inverse transform of the power spectrum.
#include "filter/corr/cross_spectrum.h"
#include "filter/corr/direct_correlation.h"
#include "filter/corr/normalise.h"
#include "filter/corr/plan.h"
#include "j5/filter/correlation.h"

namespace kpl {
namespace {

using namespace corr;

// Computes the autocorrelation of a signal for lags from 0 up, either by direct sums or by
// transforming, forming the power spectrum and transforming back. The exported functions pass the
// direct kernel for their type to autoCorr, which checks the arguments, lets planAutoCorr choose
// the method, fills the lags beyond the signal with zeros and normalises last. The buffer size
// query uses the same planAutoCorr, so the size it reports fits the method that later runs if
// lengths, type and algorithm code are the same.
template <class T>
void directAutoCorr(const T* pSrc, Count srcLen, T* pDst, Count lags) {
  lastTriangle(pSrc, pSrc, srcLen, pDst, lags);
}

constexpr auto j5_ownAutoCorr_32f = directAutoCorr<Kpl32f>;
constexpr auto j5_ownAutoCorr_64f = directAutoCorr<Kpl64f>;
constexpr auto j5_ownAutoCorr_32fc = directAutoCorr<Kpl32fc>;
constexpr auto j5_ownAutoCorr_64fc = directAutoCorr<Kpl64fc>;

/// A transform of twice the source's length keeps the circular correlation from wrapping.
template <class T>
Plan planAutoCorr(Count srcLen, Count dstLen, KplAlgorithmCode algType) {
  // The smaller length is the number of lags to compute. At 400 lags both complex types reach
  // their limit, while the real ones stay below theirs.
  constexpr Count kFewestLags = !Complex<T> ? 856 : std::same_as<T, Kpl32fc> ? 152 : 368;
  // The order depends on srcLen alone, so a short destination does not shrink the transform. A
  // source of 1000 samples gives 2000, hence order 11 and length 2048.
  return {takesFft(algType, std::min(srcLen, dstLen) >= kFewestLags), ceilLog2(2 * srcLen), Complex<T> ? 2 : 1};
}

template <class T>
KplStatus autoCorrByFft(Plan plan, const T* pSrc, Count srcLen, T* pDst, Count lags, Kpl8u* pBuffer) {
  using Spectrum = CrossSpectrum<T>;
  CorrConvBuffer<T> buffer;
  if (const KplStatus error = buffer.open(plan, pBuffer)) return error;
  if (const KplStatus error = buffer.transformFirst(Spectrum::forward, {pSrc, srcLen})) return error;
  T* const p = buffer.pFirst;
  // The spectrum is both the operand and the origin of the factor, and the product overwrites it.
  Spectrum::multiply(p, Spectrum::factor(p, buffer.pSecond, buffer.fftLen), p, buffer.fftLen);
  if (const KplStatus error = Spectrum::inverse(p, p, buffer.pSpec, buffer.pWork)) return error;
  // Lag 0 comes first and negative lags wrap to the end. With 1000 samples in 2048 places, lags 0
  // to 999 lie in front and -999 starts at 1049, so the copy meets none of them.
  copyElements(p, pDst, lags);
  return kplStatusOk;
}

template <class T>
KplStatus autoCorr(auto kernel, const T* pSrc, int srcLen, T* pDst, int dstLen, KplAlgorithmCode algType,
                   Kpl8u* pBuffer) {
  if (const KplStatus error = check(pSrc, pDst, pBuffer, Length{srcLen}, Length{dstLen})) return error;
  if (!knownMethod(algType)) return kplStatusAlgType;

  const Count lags = std::min(srcLen, dstLen);
  if (const Plan plan = planAutoCorr<T>(srcLen, dstLen, algType); !plan.fft) {
    kernel(pSrc, srcLen, pDst, lags);
  } else if (const KplStatus error = autoCorrByFft(plan, pSrc, srcLen, pDst, lags, pBuffer)) {
    return error;
  }
  // From lag srcLen on, no samples overlap. With srcLen 5 and dstLen 8, elements 5 to 7 become
  // zero.
  zeroElements(pDst + lags, dstLen - lags);

  // Only the computed lags are normalised. Biased division uses srcLen throughout; unbiased
  // division uses the number of products in each lag, 5, 4, 3, 2, 1 for srcLen 5, which cannot
  // reach zero because lags is at most srcLen.
  if (normOf(algType) == kplCorrNormBiased) {
    scaleByCount(pDst, lags, srcLen);
  } else if (normOf(algType) == kplCorrNormUnbiased) {
    if constexpr (std::same_as<T, Kpl32fc>) {
      divideByCounts<-1>(divideByEstimate, pDst, lags, srcLen);
    } else {
      divideByFallingCounts(pDst, lags, srcLen);
    }
  }
  // An unknown norm is reported only here, after the unscaled values have been written.
  return knownNorm(algType) ? kplStatusOk : kplStatusAlgType;
}

}  // namespace

KplStatus j5_kplsAutoCorrNormGetBufferSize(int srcLen, int dstLen, KplDataType dataType, KplAlgorithmCode algType,
                                           int* pBufferSize) {
  if (const KplStatus error = check(pBufferSize, Length{srcLen}, Length{dstLen})) return error;
  if (!knownNorm(algType) || !knownMethod(algType)) return kplStatusAlgType;
  // The argument is there only for its type, from which the plan takes its threshold.
  const auto planFor = [=]<class T>(T) { return planAutoCorr<T>(srcLen, dstLen, algType); };
  return reportBufferSize<Kpl32f, Kpl64f, Kpl32fc, Kpl64fc>(dataType, 64, pBufferSize, planFor);
}

KplStatus j5_kplsAutoCorrNorm_32f(const Kpl32f* pSrc, int srcLen, Kpl32f* pDst, int dstLen, KplAlgorithmCode algType,
                                  Kpl8u* pBuffer) {
  return autoCorr(j5_ownAutoCorr_32f, pSrc, srcLen, pDst, dstLen, algType, pBuffer);
}
KplStatus j5_kplsAutoCorrNorm_64f(const Kpl64f* pSrc, int srcLen, Kpl64f* pDst, int dstLen, KplAlgorithmCode algType,
                                  Kpl8u* pBuffer) {
  return autoCorr(j5_ownAutoCorr_64f, pSrc, srcLen, pDst, dstLen, algType, pBuffer);
}
KplStatus j5_kplsAutoCorrNorm_32fc(const Kpl32fc* pSrc, int srcLen, Kpl32fc* pDst, int dstLen, KplAlgorithmCode algType,
                                   Kpl8u* pBuffer) {
  return autoCorr(j5_ownAutoCorr_32fc, pSrc, srcLen, pDst, dstLen, algType, pBuffer);
}
KplStatus j5_kplsAutoCorrNorm_64fc(const Kpl64fc* pSrc, int srcLen, Kpl64fc* pDst, int dstLen, KplAlgorithmCode algType,
                                   Kpl8u* pBuffer) {
  return autoCorr(j5_ownAutoCorr_64fc, pSrc, srcLen, pDst, dstLen, algType, pBuffer);
}

}  // namespace kpl
