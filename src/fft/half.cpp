// The half-precision transform: the single-precision one, on a widened copy in the work buffer.
#include <kplcore.h>

#include "core/fp_mode.h"
#include "fft/flag.h"
#include "fft/plan.h"
#include "fft/sizes.h"
#include "fft/spec.h"
#include "j5/core/convert.h"
#include "j5/fft/fft.h"

/// The header in front of the single-precision record. It may be misaligned, so it is read and written as a whole.
struct FFTSpec_C_16fc {
  static constexpr Kpl32u kId = 4;

  Kpl32u id;
  const FFTSpec_C_32fc* innerSpec;
  int floatBytes;
  int innerWorkSize;  ///< the copy lies this far into the work buffer
};

namespace kpl {
namespace {

using namespace fft;

/// One order more, and the work size would not fit an int.
constexpr int kMaxHalfOrder = 27;

constexpr int floatBytes(int order) { return lengthOf(order) * kSizeOf<Kpl32fc>; }

constexpr KplStatus checkOrderAndFlag(int order, KplTransformFlag flag) {
  if (order < 0 || order > kMaxQueryOrder) return kplStatusFftOrder;
  return isTransformFlag(flag) ? kplStatusOk : kplStatusFftFlag;
}

NestedSizes innerSizes(int order, KplTransformFlag flag, KplHint hint) {
  return {j5_kplsFFTGetSize_C_32fc, order, flag, hint};
}

KplStatus transform(auto single, const Kpl16fc* pSrc, Kpl16fc* pDst, const FFTSpec_C_16fc* pSpec, Kpl8u* pBuffer) {
  if (!pSpec) return kplStatusNullPointer;
  if (!isGenuine(pSpec)) return kplStatusContextMismatch;
  if (anyNull(pSrc, pDst, pBuffer)) return kplStatusNullPointer;

  const FFTSpec_C_16fc spec = loadOne(pSpec);
  auto* const copy = reinterpret_cast<Kpl32fc*>(pBuffer + spec.innerWorkSize);
  const int count = spec.floatBytes / kSizeOf<Kpl32f>;
  // Under denormals-are-zero, which the init turns on, the widening would lose every subnormal half.
  MxcsrGuard(0, mxcsr::kDenormalsAreZero).run([&] { j5_kplsConvert_16f32f(parts(pSrc), parts(copy), count); });
  const KplStatus status = single(copy, spec.innerSpec, pBuffer);
  j5_kplsConvert_32f16f(parts(copy), parts(pDst), count, kplRoundNearestEven);
  return status;
}

}  // namespace

KplStatus j5_kplsFFTGetSize_C_16fc(int order, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                   int* pWorkBufSize) {
  if (anyNull(pSpecSize, pInitBufSize, pWorkBufSize)) return kplStatusNullPointer;
  if (const KplStatus error = checkOrderAndFlag(order, flag)) return error;
  if (order > kMaxHalfOrder) return kplStatusFftOrder;
  const NestedSizes inner = innerSizes(order, flag, hint);
  storeOne(pSpecSize, inner.spec + kSizeOf<FFTSpec_C_16fc>);
  storeOne(pInitBufSize, inner.init);
  storeOne(pWorkBufSize, inner.work + floatBytes(order));
  return kplStatusOk;
}

KplStatus j5_kplsFFTInit_C_16fc(FFTSpec_C_16fc** ppSpec, int order, KplTransformFlag flag, KplHint hint,
                                Kpl8u* pSpecMem, Kpl8u* pInitBuf) {
  if (anyNull(ppSpec, pSpecMem)) return kplStatusNullPointer;
  if (const KplStatus error = checkOrderAndFlag(order, flag)) return error;
  kplSetFlushToZero(1, nullptr);  // for good, whatever happens next: callers may rely on it
  kplSetDenormAreZeros(1);
  if (order > kMaxHalfOrder) return kplStatusFftOrder;

  FFTSpec_C_32fc* inner = nullptr;
  if (const KplStatus error =
          j5_kplsFFTInit_C_32fc(&inner, order, flag, hint, pSpecMem + sizeof(FFTSpec_C_16fc), pInitBuf)) {
    return error;
  }
  auto* const pSpec = reinterpret_cast<FFTSpec_C_16fc*>(pSpecMem);
  storeOne(pSpec, {FFTSpec_C_16fc::kId, inner, floatBytes(order), innerSizes(order, flag, hint).work});
  storeOne(ppSpec, pSpec);
  return kplStatusOk;
}

KplStatus j5_kplsFFTFwd_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, const FFTSpec_C_16fc* pSpec, Kpl8u* pBuffer) {
  return transform(j5_kplsFFTFwd_CToC_32fc_I, pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, const FFTSpec_C_16fc* pSpec, Kpl8u* pBuffer) {
  return transform(j5_kplsFFTInv_CToC_32fc_I, pSrc, pDst, pSpec, pBuffer);
}

}  // namespace kpl
