// The cross-correlation r(lag) = the sum of conj(pSrc1[i]) pSrc2[i + lag], over a window of lags.
//
// The operands overlap from lag 1 - len1 to lag len2 - 1. The number of terms grows, stays at the shorter length, and
// shrinks again.
#include "filter/corr/cross_spectrum.h"
#include "filter/corr/direct_correlation.h"
#include "filter/corr/normalise.h"
#include "filter/corr/plan.h"
#include "j5/filter/correlation.h"

namespace kpl {
namespace {

using namespace corr;
using filter::PaddedSignal;

/// `count` consecutive lags.
struct Lags {
  // A run is half open: it holds `low` up to, but without, `low + count`, so a count of 0 is an
  // empty run that still has a place.
  Count low, count;

  /// Those from `from` up to, but without, `to`. If there are none, they begin at the end of these that is nearer.
  Lags within(Count from, Count to) const {
    // The second clamp starts from `first`, so the count cannot be negative even if `to` lies
    // below `from`. From lags -2 ... 2, within(0, 10) gives {0, 3}, and within(5, 9) gives {3, 0}.
    const Count first = std::clamp(from, low, low + count);
    return {first, std::clamp(to, first, low + count) - first};
  }
};

// With lengths 3 and 5 the operands overlap at lags -2 ... 4, so a window of 6 lags from -4 is cut
// to {-2, 4}.
Lags overlapping(Count len1, Count len2, Lags window) { return window.within(1 - len1, len2); }

// The size query and the correlation both take their plan from here. They must pass the same
// lengths, clipped lags and algType, or the buffer may not suit the transform.
template <class T>
Plan planCrossCorr(Count len1, Count len2, Lags lags, KplAlgorithmCode algType) {
  constexpr float kLeastCost = sizeof(PartOf<T>) == 8 ? 512 : Complex<T> ? 256 : 384;
  const float shorter = std::min(len1, len2), longer = std::max(len1, len2);
  // The estimate weighs the lags by the ratio of the lengths. Two operands of 1000 samples and 400
  // lags give 400, which reaches the limit of 384 for Kpl32f but not that of 512 for Kpl64f. The
  // arithmetic is in floating point, so the ratio keeps its fraction.
  return planForTwo(takesFft(algType, static_cast<float>(lags.count) * shorter / longer >= kLeastCost), len1, len2);
}

// ---- Direct sums.

constexpr auto j5_ownFirstTriangle_32f = firstTriangle<Kpl32f>;
constexpr auto j5_ownFirstTriangle_64f = firstTriangle<Kpl64f>;
constexpr auto j5_ownFirstTriangle_32fc = firstTriangle<Kpl32fc>;
constexpr auto j5_ownFirstTriangle_64fc = firstTriangle<Kpl64fc>;
constexpr auto j5_ownForwFilter_32f = forwardFilter<Kpl32f>;
constexpr auto j5_ownForwFilter_64f = forwardFilter<Kpl64f>;
constexpr auto j5_ownForwFilter_32fc = forwardFilter<Kpl32fc>;
constexpr auto j5_ownForwFilter_64fc = forwardFilter<Kpl64fc>;
constexpr auto j5_ownBackFilter_32f = backwardFilter<Kpl32f>;
constexpr auto j5_ownBackFilter_64f = backwardFilter<Kpl64f>;
constexpr auto j5_ownBackFilter_32fc = backwardFilter<Kpl32fc>;
constexpr auto j5_ownBackFilter_64fc = backwardFilter<Kpl64fc>;
constexpr auto j5_ownLastTriangle_32f = lastTriangle<Kpl32f>;
constexpr auto j5_ownLastTriangle_64f = lastTriangle<Kpl64f>;
constexpr auto j5_ownLastTriangle_32fc = lastTriangle<Kpl32fc>;
constexpr auto j5_ownLastTriangle_64fc = lastTriangle<Kpl64fc>;

/// Splits overlapping lags into the runs in which the number of terms grows, stays and shrinks.
template <class T, auto growing, auto forward, auto backward, auto shrinking>
void directCrossCorr(const T* pSrc1, Count len1, const T* pSrc2, Count len2, T* pDst, Lags lags) {
  // For lengths 3 and 5 the runs are -2 ... -1, 0 ... 1 and 2 ... 4. Lag 2 still has all 3 terms
  // but goes to the shrinking kernel, which starts at its full length. With equal lengths the
  // middle run is empty.
  const Count fullFrom = std::min<Count>(len2 - len1, 0), fullTo = std::max<Count>(len2 - len1, 0);
  if (const auto [low, count] = lags.within(1 - len1, fullFrom); count > 0) {
    const Count last = low + count - 1;
    // The growing kernel works downwards from the last lag, where the sum is longest, so it is
    // given the last output of the run. `last` is negative here, so pSrc1 - last points forward
    // into pSrc1. The run starts at pDst itself because the lags were clipped to the overlap
    // beforehand.
    growing(pSrc1 - last, pSrc2, len1 + last, pDst + count - 1, count);
  }
  if (const auto [low, count] = lags.within(fullFrom, fullTo); count > 0) {
    T* const pRun = pDst + (low - lags.low);
    // The sum runs over the whole of the shorter operand while the longer one slides. `low` is at
    // least 0 in the first case and negative in the second, so both adjusted pointers stay within
    // their operand.
    len1 < len2 ? forward(pSrc2 + low, pSrc1, len1, pRun, count) : backward(pSrc1 - low, pSrc2, len2, pRun, count);
  }
  if (const auto [low, count] = lags.within(fullTo, len2); count > 0) {
    // At lag `low` there are len2 - low terms left, and one fewer at each lag after it.
    shrinking(pSrc2 + low, pSrc1, len2 - low, pDst + (low - lags.low), count);
  }
}

// The four kernels share one signature, so two given in the wrong order would still compile. The
// order is growing, forward, backward, shrinking.
constexpr auto j5__kplsCrossCorrDirect_32f = directCrossCorr<Kpl32f, j5_ownFirstTriangle_32f, j5_ownForwFilter_32f,
                                                             j5_ownBackFilter_32f, j5_ownLastTriangle_32f>;
constexpr auto kDirect64f = directCrossCorr<Kpl64f, j5_ownFirstTriangle_64f, j5_ownForwFilter_64f, j5_ownBackFilter_64f,
                                            j5_ownLastTriangle_64f>;
constexpr auto kDirect32fc = directCrossCorr<Kpl32fc, j5_ownFirstTriangle_32fc, j5_ownForwFilter_32fc,
                                             j5_ownBackFilter_32fc, j5_ownLastTriangle_32fc>;
constexpr auto kDirect64fc = directCrossCorr<Kpl64fc, j5_ownFirstTriangle_64fc, j5_ownForwFilter_64fc,
                                             j5_ownBackFilter_64fc, j5_ownLastTriangle_64fc>;

// ---- Through the FFT.

/// Correlates `signal`, section by section, with the spectrum of `kernel`. A whole transform is a single section that
/// begins at the lowest lag of all.
template <class T>
KplStatus crossCorrByFft(Plan plan, PaddedSignal<T> kernel, PaddedSignal<T> signal, T* pDst, Lags lags,
                         Kpl8u* pBuffer) {
  using Spectrum = CrossSpectrum<T>;
  // In sections the kernel has to be the shorter operand, since each section loses kernel.len - 1
  // outputs to the overlap.
  const bool exchanged = plan.sectioned && kernel.len > signal.len;
  if (exchanged) {
    std::swap(kernel, signal);
    // Exchanged operands give the same sums at negated lags, so the new lowest lag is minus the
    // old last one: lags -2 ... 4 become -4 ... 2.
    lags.low = 1 - (lags.low + lags.count);
  }

  CorrConvBuffer<T> buffer;
  if (const KplStatus error = buffer.open(plan, pBuffer)) return error;
  if (const KplStatus error = buffer.transformFirst(Spectrum::forward, kernel)) return error;
  // The overlap must be taken after the exchange, as it depends on which operand became the
  // kernel.
  const Count n = buffer.fftLen, overlap = kernel.len - 1;
  // The kernel's spectrum serves as its own spare room, so a complex one is conjugated in place,
  // once for all sections.
  const T* const pFactor = Spectrum::factor(buffer.pFirst, buffer.pFirst, n);
  T* const pBlock = buffer.pSecond;

  const auto correlateSection = [&](const T* pSection) {
    if (const KplStatus error = Spectrum::forward(pSection, pBlock, buffer.pSpec, buffer.pWork)) return error;
    // Multiplying by a conjugated spectrum gives a circular correlation. Outputs for which the
    // kernel would reach past the end of the section wrap round to its start, which is why
    // sections must overlap.
    Spectrum::multiply(pBlock, pFactor, pBlock, n);
    return Spectrum::inverse(pBlock, pBlock, buffer.pSpec, buffer.pWork);
  };
  // A whole transform starts at lag -overlap, so the lowest lag wanted lies lags.low + overlap
  // elements in. With a kernel of 3 samples, lag 0 is element 2.
  const auto sections =
      plan.sectioned ? filter::Sections{n, overlap, lags.low, 0} : filter::Sections{n, 0, -overlap, lags.low + overlap};
  if (const KplStatus error = overlapSave(signal, sections, pBlock, correlateSection, pDst, lags.count)) return error;
  // The outputs stand in order of the negated lags, so they can be turned round only when all
  // sections are done.
  if (exchanged) mirror(pDst, lags.count);
  return kplStatusOk;
}

// ---- The front end.

template <class T>
void removeBias(T* pDst, Count len1, Count len2, Lags lags) {
  const Count shorter = std::min(len1, len2);
  // These runs differ from those of the direct sums: every lag with the full number of terms
  // belongs to the middle one, which is scaled by a single factor. For lengths 3 and 5 they are -2
  // ... -1, 0 ... 2 and 3 ... 4, with divisors 1, 2, then 3, then 2, 1. As the lags are clipped to
  // the overlap, no divisor is 0.
  const Lags growing = lags.within(1 - len1, shorter - len1), full = lags.within(shorter - len1, len2 - shorter + 1),
             shrinking = lags.within(len2 - shorter + 1, len2);
  divideByCounts<1>(divide, pDst, growing.count, len1 + growing.low);
  scaleByCount(pDst + growing.count, full.count, shorter);
  divideByFallingCounts(pDst + growing.count + full.count, shrinking.count, len2 - shrinking.low);
}

template <class T>
KplStatus crossCorr(auto direct, const T* pSrc1, int len1, const T* pSrc2, int len2, T* pDst, int dstLen, int lowLag,
                    KplAlgorithmCode algType, Kpl8u* pBuffer) {
  // Nothing is written until the arguments and the method have passed.
  if (const KplStatus error = check(pSrc1, pSrc2, pDst, Length{len1}, Length{len2}, Length{dstLen})) return error;
  if (!knownMethod(algType)) return kplStatusAlgType;

  const Lags lags = overlapping(len1, len2, {lowLag, dstLen});
  // Lags without overlap have no terms and are set to 0. For lengths 3 and 5 and 10 lags from -4,
  // that is 2 outputs before and 1 after the 7 that overlap. If none overlap, the two fills cover
  // all of pDst. They come before the operands are read, so pDst must not share memory with them.
  const Count before = lags.low - lowLag;
  zeroElements(pDst, before);
  // From here on pDst[0] belongs to lags.low, which the direct sums, the FFT and the normalisation
  // all rely on.
  pDst += before;
  zeroElements(pDst + lags.count, dstLen - before - lags.count);
  if (lags.count == 0) return kplStatusOk;

  if (const Plan plan = planCrossCorr<T>(len1, len2, lags, algType); !plan.fft) {
    direct(pSrc1, len1, pSrc2, len2, pDst, lags);
  } else if (const KplStatus error = crossCorrByFft(plan, {pSrc1, len1}, {pSrc2, len2}, pDst, lags, pBuffer)) {
    return error;
  }

  // The biased form divides each lag by the shorter length, however few terms it has; the unbiased
  // one divides by the actual number of terms.
  if (normOf(algType) == kplCorrNormBiased) scaleByCount(pDst, lags.count, std::min(len1, len2));
  if (normOf(algType) == kplCorrNormUnbiased) removeBias(pDst, len1, len2, lags);
  // The sums are already in pDst when an unknown normalisation is reported here.
  return knownNorm(algType) ? kplStatusOk : kplStatusAlgType;
}

}  // namespace

KplStatus j5_kplsCrossCorrNormGetBufferSize(int src1Len, int src2Len, int dstLen, int lowLag, KplDataType dataType,
                                            KplAlgorithmCode algType, int* pBufferSize) {
  if (const KplStatus error = check(pBufferSize, Length{src1Len}, Length{src2Len}, Length{dstLen})) return error;
  if (!knownNorm(algType) || !knownMethod(algType)) return kplStatusAlgType;
  const Lags lags = overlapping(src1Len, src2Len, {lowLag, dstLen});
  // The argument only carries the sample type, which decides the cost limit in the plan.
  const auto planFor = [=]<class T>(T) { return planCrossCorr<T>(src1Len, src2Len, lags, algType); };
  return reportBufferSize<Kpl32f, Kpl64f, Kpl32fc, Kpl64fc>(dataType, 0, pBufferSize, planFor);
}

// The typed entry points differ only in the direct kernels they hand over; the sample type follows
// from the pointers.
KplStatus j5_kplsCrossCorrNorm_32f(const Kpl32f* pSrc1, int src1Len, const Kpl32f* pSrc2, int src2Len, Kpl32f* pDst,
                                   int dstLen, int lowLag, KplAlgorithmCode algType, Kpl8u* pBuffer) {
  return crossCorr(j5__kplsCrossCorrDirect_32f, pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer);
}
KplStatus j5_kplsCrossCorrNorm_64f(const Kpl64f* pSrc1, int src1Len, const Kpl64f* pSrc2, int src2Len, Kpl64f* pDst,
                                   int dstLen, int lowLag, KplAlgorithmCode algType, Kpl8u* pBuffer) {
  return crossCorr(kDirect64f, pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer);
}
KplStatus j5_kplsCrossCorrNorm_32fc(const Kpl32fc* pSrc1, int src1Len, const Kpl32fc* pSrc2, int src2Len, Kpl32fc* pDst,
                                    int dstLen, int lowLag, KplAlgorithmCode algType, Kpl8u* pBuffer) {
  return crossCorr(kDirect32fc, pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer);
}
KplStatus j5_kplsCrossCorrNorm_64fc(const Kpl64fc* pSrc1, int src1Len, const Kpl64fc* pSrc2, int src2Len, Kpl64fc* pDst,
                                    int dstLen, int lowLag, KplAlgorithmCode algType, Kpl8u* pBuffer) {
  return crossCorr(kDirect64fc, pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer);
}

}  // namespace kpl
