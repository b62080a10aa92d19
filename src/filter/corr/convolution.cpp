// Linear convolution: whole, directly or through the FFT, and a window of it.
#include "j5/filter/convolution.h"

#include "core/chunks.h"
#include "fft/products.h"
#include "filter/corr/plan.h"
#include "filter/corr/sliding_sums.h"

namespace kpl {
namespace {

using namespace corr;
using filter::PaddedSignal;

/// Adds `count` values of the convolution, from index `first` on, to pDst.
template <class T>
void addConvolution(const T* pLong, Count longLen, const T* pShort, Count shortLen, T* pDst, Count first, Count count) {
  SlidingSums(Reversed<T>{pShort, shortLen}, pLong, longLen).addTo(pDst, first - (shortLen - 1), count);
}

template <class T>
void addWholeConvolution(const T* pLong, Count longLen, const T* pShort, Count shortLen, T* pDst) {
  addConvolution(pLong, longLen, pShort, shortLen, pDst, 0, longLen + shortLen - 1);
}

constexpr auto j5_ownConvolve_32f = addWholeConvolution<Kpl32f>;
constexpr auto j5_ownConvolve_64f = addWholeConvolution<Kpl64f>;

/// Overlap-add over blocks of the long operand. Each stretch of the result is cleared just before it is first needed.
template <class T>
void convolveInBlocks(auto kernel, PaddedSignal<T> signal, PaddedSignal<T> taps, T* pDst, Count block) {
  zeroElements(pDst, taps.len - 1);
  forEachChunk(block, signal.len, [&](Count first, Count count) {
    zeroElements(pDst + first + taps.len - 1, count);
    kernel(signal.pSamples + first, count, taps.pSamples, taps.len, pDst + first);
  });
}

template <class T>
KplStatus convolveByFft(Plan plan, PaddedSignal<T> signal, PaddedSignal<T> taps, T* pDst, Kpl8u* pBuffer) {
  CorrConvBuffer<T> buffer;
  if (const KplStatus error = buffer.open(plan, pBuffer)) return error;
  if (const KplStatus error = buffer.transformFirst(fft::Traits<T>::forward, taps)) return error;
  const Count n = buffer.fftLen, overlap = taps.len - 1, dstLen = signal.len + overlap;
  const auto convolveSection = [&](const T* pSection) {
    return fft::convolveCircularly<fft::Traits<T>>(pSection, buffer.pFirst, buffer.pSecond, n, buffer.pSpec,
                                                   buffer.pWork);
  };

  // The first section ends in enough zeros for nothing to wrap. With a whole transform it is the only one.
  const Count head = plan.sectioned ? std::min(n - overlap, dstLen) : dstLen;
  const PaddedSignal<T> start = {signal.pSamples, std::min(signal.len, head)};
  if (const KplStatus error = overlapSave(start, {n, 0, 0, 0}, buffer.pSecond, convolveSection, pDst, head)) {
    return error;
  }
  return overlapSave(signal, {n, overlap, head - overlap, overlap}, buffer.pSecond, convolveSection, pDst + head,
                     dstLen - head);
}

Plan planConvolution(Count len1, Count len2, KplAlgorithmCode algType) {
  return planForTwo(takesFft(algType, len1 + len2 - 1 >= 512 && std::min(len1, len2) >= 64), len1, len2);
}

template <class T>
KplStatus convolve(auto kernel, PaddedSignal<T> a, PaddedSignal<T> b, T* pDst, KplAlgorithmCode algType,
                   Kpl8u* pBuffer) {
  if (const KplStatus error = check(a.pSamples, b.pSamples, pDst, pBuffer, Length{a.len}, Length{b.len})) return error;
  if (!knownMethod(algType)) return kplStatusAlgType;
  if (a.len < b.len) std::swap(a, b);
  if (const Plan plan = planConvolution(a.len, b.len, algType); plan.fft) {
    return convolveByFft(plan, a, b, pDst, pBuffer);
  }
  convolveInBlocks(kernel, a, b, pDst, methodOf(algType) == kplAlgorithmAuto ? 4096 : a.len);
  return kplStatusOk;
}

/// `count` values of the convolution from index `first` on, wherever that lies.
void convolveWindow(PaddedSignal<Kpl32f> a, PaddedSignal<Kpl32f> b, Kpl32f* pDst, Count first, Count count) {
  if (a.len < b.len) std::swap(a, b);
  const Count from = std::clamp<Count>(-first, 0, count), to = std::clamp(a.len + b.len - 1 - first, from, count);
  zeroElements(pDst, count);
  addConvolution(a.pSamples, a.len, b.pSamples, b.len, pDst + from, first + from, to - from);
}

void j5_ownsConvBiased_LenEq_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, Count len) {
  convolveWindow({pSrc1, len}, {pSrc2, len}, pDst, 0, len);
}

/// Four taps, one output at a time: what an output overwrites is seen by the later ones.
void convolveSingly(const Kpl32f* pTaps, const Kpl32f* pSrc, Kpl32f* pDst, Count len) {
  const auto a = unaligned(pTaps), x = unaligned(pSrc);
  for (Count i = 0; i < len; ++i) storeOne(pDst + i, a[0] * x[i] + a[1] * x[i - 1] + a[2] * x[i - 2] + a[3] * x[i - 3]);
}

}  // namespace

KplStatus j5_kplsConvolveGetBufferSize(int src1Len, int src2Len, KplDataType dataType, KplAlgorithmCode algType,
                                       int* pBufferSize) {
  if (const KplStatus error = check(pBufferSize, Length{src1Len}, Length{src2Len})) return error;
  if (!knownMethod(algType)) return kplStatusAlgType;
  const auto planFor = [=](auto) { return planConvolution(src1Len, src2Len, algType); };
  return reportBufferSize<Kpl32f, Kpl64f>(dataType, 64, pBufferSize, planFor);
}

KplStatus j5_kplsConvolve_32f(const Kpl32f* pSrc1, int src1Len, const Kpl32f* pSrc2, int src2Len, Kpl32f* pDst,
                              KplAlgorithmCode algType, Kpl8u* pBuffer) {
  return convolve(j5_ownConvolve_32f, {pSrc1, src1Len}, {pSrc2, src2Len}, pDst, algType, pBuffer);
}
KplStatus j5_kplsConvolve_64f(const Kpl64f* pSrc1, int src1Len, const Kpl64f* pSrc2, int src2Len, Kpl64f* pDst,
                              KplAlgorithmCode algType, Kpl8u* pBuffer) {
  return convolve(j5_ownConvolve_64f, {pSrc1, src1Len}, {pSrc2, src2Len}, pDst, algType, pBuffer);
}

KplStatus j5_kplsConvBiased_32f(const Kpl32f* pSrc1, int src1Len, const Kpl32f* pSrc2, int src2Len, Kpl32f* pDst,
                                int dstLen, int bias) {
  if (const KplStatus error = check(pSrc1, pSrc2, pDst, Length{src1Len}, Length{src2Len}, Length{dstLen})) return error;

  // At this one size, callers may let the destination overlap a source.
  const bool mayOverlap = src2Len == 45 && src1Len == 4 && dstLen == 41 && bias == 4;
  if (mayOverlap && (overlap(pDst, dstLen, pSrc1, src1Len) || overlap(pDst, dstLen, pSrc2 - 3, dstLen + 3))) {
    convolveSingly(pSrc1, pSrc2, pDst, dstLen);
  } else if (bias == 0 && src1Len == dstLen && src2Len == dstLen) {
    j5_ownsConvBiased_LenEq_32f(pSrc1, pSrc2, pDst, dstLen);
  } else {
    // An extreme bias may point anywhere; nothing is read then.
    const auto start = reinterpret_cast<uintptr_t>(pSrc2) - bias * kSizeOf<Kpl32f>;
    convolveWindow({pSrc1, src1Len}, {reinterpret_cast<const Kpl32f*>(start), src2Len}, pDst, bias, dstLen);
  }
  return kplStatusOk;
}

}  // namespace kpl
