// What the correlations and the convolution share: the algorithm argument, the orders of their transforms, and the
// work buffer. A family states its choice once, as a Plan, for both its size query and its function.
#pragma once

#include <kpl/filter/correlation.h>

#include <bit>

#include "core/carver.h"
#include "core/check.h"
#include "core/data_type.h"
#include "fft/sizes.h"
#include "fft/traits.h"
#include "filter/overlap_save.h"

namespace kpl::corr {

constexpr KplAlgorithmCode methodOf(KplAlgorithmCode algType) { return algType & 0xFF; }
constexpr KplCorrNormCode normOf(KplAlgorithmCode algType) { return algType & 0xFF00; }

constexpr bool knownMethod(KplAlgorithmCode algType) { return methodOf(algType) <= kplAlgorithmFft; }
constexpr bool knownNorm(KplAlgorithmCode algType) { return normOf(algType) <= kplCorrNormUnbiased; }

/// `fftPays` is the family's rule for the automatic choice.
constexpr bool takesFft(KplAlgorithmCode algType, bool fftPays) {
  return methodOf(algType) == kplAlgorithmAuto ? fftPays : methodOf(algType) == kplAlgorithmFft;
}

constexpr int ceilLog2(Count x) { return std::bit_width(static_cast<Kpl64u>(x - 1)); }

struct Plan {
  bool fft;
  int order;
  int arrays;              ///< of one transform's length, in the work buffer
  bool sectioned = false;  ///< the transform is sized for the shorter operand, and the longer one is cut up
};

constexpr Plan planForTwo(bool fft, Count len1, Count len2) {
  const Count shorter = std::min(len1, len2);
  const bool sectioned = std::max(len1, len2) >= 3 * shorter;
  return {fft, sectioned ? ceilLog2(2 * shorter) + 1 : ceilLog2(len1 + len2 - 1), 2, sectioned};
}

/// The work buffer of the FFT methods. Nothing in it outlives a call.
template <class T>
struct CorrConvBuffer {
  using Fft = fft::Traits<T>;

  typename Fft::Spec* pSpec;
  Kpl8u *pSpecMem, *pInitBuf, *pWork;
  T *pFirst, *pSecond;
  Count fftLen, bytes;

  KplStatus carve(Plan plan, Carver carver) {
    const fft::NestedSizes nested(Fft::getSize, plan.order, kplTransformScaleInv);
    if (nested.status) return nested.status;
    fftLen = Count{1} << plan.order;
    pSpecMem = carver.take<Kpl8u>(nested.spec);
    pInitBuf = carver.take<Kpl8u>(nested.init);
    pWork = carver.take<Kpl8u>(nested.work);
    pFirst = carver.take<T>(fftLen);
    pSecond = carver.take<T>((plan.arrays - 1) * fftLen, sizeof(T));
    bytes = withSlack(roundUp(carver.used(), 64));
    return fitsInt(bytes) ? kplStatusOk : kplStatusSize;
  }

  /// Carves the caller's memory and builds the transform in it.
  KplStatus open(Plan plan, Kpl8u* pBuffer) {
    if (const KplStatus error = carve(plan, Carver(pBuffer))) return error;
    if (!pBuffer) return kplStatusNullPointer;
    return Fft::init(&pSpec, plan.order, kplTransformScaleInv, 0, pSpecMem, pInitBuf);
  }

  /// pFirst becomes the spectrum of a zero-padded signal.
  KplStatus transformFirst(auto forward, filter::PaddedSignal<T> signal) const {
    return forward(signal.section(0, fftLen, pFirst), pFirst, pSpec, pWork);
  }
};

/// The end of every size query. `planFor(T{})` is the plan for each of the served element types.
template <class... Served>
KplStatus reportBufferSize(KplDataType dataType, int directBytes, int* pBufferSize, auto planFor) {
  storeOne(pBufferSize, 0);
  return withDataType<Served...>(dataType, [&]<class T>(T element) -> KplStatus {
    const Plan plan = planFor(element);
    CorrConvBuffer<T> buffer;
    if (const KplStatus error = plan.fft ? buffer.carve(plan, Carver()) : kplStatusOk) return error;
    storeOne(pBufferSize, plan.fft ? buffer.bytes : directBytes);
    return kplStatusOk;
  });
}

}  // namespace kpl::corr
