// Half precision: the single-precision transform between two conversions.
#include <algorithm>

#include "dft/spec.h"
#include "fft/flag.h"
#include "j5/core/convert.h"
#include "j5/dft/dft.h"

/// The header in front of the single-precision spec. It lies at the caller's own pointer, so it is only copied whole.
/// The work buffer holds that of the single-precision transform, then its source, then its destination.
struct DFTSpec_C_16fc {
  Kpl32u id;
  DFTSpec_C_32fc* spec32;
  int bytes32;  ///< of source and destination together
  int inOffset, outOffset;
};

namespace kpl {
namespace {

using namespace dft;

constexpr int kHeaderRoom = 48;
static_assert(sizeof(DFTSpec_C_16fc) <= kHeaderRoom);

constexpr Count copyBytes(int len) { return len * kSizeOf<Kpl32fc>; }

struct InnerSizes : fft::NestedSizes {
  InnerSizes(int len, KplTransformFlag flag, KplHint hint)
      : NestedSizes(j5_kplsDFTGetSize_C_32fc, len, flag, hint),
        wholeSpec(Count{spec} + kHeaderRoom),
        wholeWork(work + 2 * copyBytes(len)) {}

  bool overflows() const { return status == kplStatusOk && !fitsInt(std::max(wholeSpec, wholeWork)); }

  Count wholeSpec, wholeWork;
};

KplStatus j5_ownsDFTGetSize_C_16fc(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                   int* pWorkBufSize) {
  const InnerSizes sizes(len, flag, hint);
  storeOne(pSpecSize, saturate<int>(sizes.wholeSpec));
  storeOne(pInitBufSize, sizes.init);
  storeOne(pWorkBufSize, saturate<int>(sizes.wholeWork));
  return sizes.overflows() ? kplStatusSize : sizes.status;
}

KplStatus j5_ownsDFTInit_C_16fc(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_16fc* pSpec, Kpl8u* pInitBuf) {
  storeAs<Kpl32u>(pSpec, 0);
  const InnerSizes sizes(len, flag, hint);
  if (sizes.overflows()) return kplStatusSize;
  auto* const pInner = reinterpret_cast<DFTSpec_C_32fc*>(reinterpret_cast<Kpl8u*>(pSpec) + sizeof(DFTSpec_C_16fc));
  if (const KplStatus error = j5_kplsDFTInit_C_32fc(len, flag, hint, pInner, pInitBuf)) return error;
  const int bytes = copyBytes(len);
  storeOne(pSpec, {kId<DFTSpec_C_16fc>, pInner, 2 * bytes, sizes.work, sizes.work + bytes});
  return kplStatusOk;
}

template <auto single>
KplStatus transformWidened(const Kpl16fc* pSrc, Kpl16fc* pDst, const DFTSpec_C_16fc* pSpec, Kpl8u* pBuffer) {
  const DFTSpec_C_16fc spec = loadOne(pSpec);
  auto* const pIn = reinterpret_cast<Kpl32fc*>(pBuffer + spec.inOffset);
  auto* const pOut = reinterpret_cast<Kpl32fc*>(pBuffer + spec.outOffset);
  const int count = spec.bytes32 / kSizeOf<Kpl32fc>;
  j5_kplsConvert_16f32f(parts(pSrc), parts(pIn), count);
  const KplStatus status = single(pIn, pOut, spec.spec32, pBuffer);
  j5_kplsConvert_32f16f(parts(pOut), parts(pDst), count, kplRoundNearestEven);
  return status;
}

constexpr auto j5_ownsDFTFwd_CToC_16fc = transformWidened<j5_kplsDFTFwd_CToC_32fc>;
constexpr auto j5_ownsDFTInv_CToC_16fc = transformWidened<j5_kplsDFTInv_CToC_32fc>;

KplStatus transform(auto kernel, const Kpl16fc* pSrc, Kpl16fc* pDst, const DFTSpec_C_16fc* pSpec, Kpl8u* pBuffer) {
  if (pSpec && loadAs<Kpl32u>(pSpec) != kId<DFTSpec_C_16fc>) return kplStatusContextMismatch;
  return checked(kernel, pSrc, pDst, pSpec, pBuffer);
}

}  // namespace

KplStatus j5_kplsDFTGetSize_C_16fc(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                   int* pWorkBufSize) {
  return checked(j5_ownsDFTGetSize_C_16fc, Length{len}, flag, hint, pSpecSize, pInitBufSize, pWorkBufSize);
}

KplStatus j5_kplsDFTInit_C_16fc(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_16fc* pSpec, Kpl8u* pInitBuf) {
  if (const KplStatus error = check(pSpec, Length{len})) return error;
  return fft::isTransformFlag(flag) ? j5_ownsDFTInit_C_16fc(len, flag, hint, pSpec, pInitBuf) : kplStatusFftFlag;
}

KplStatus j5_kplsDFTFwd_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, const DFTSpec_C_16fc* pSpec, Kpl8u* pBuffer) {
  return transform(j5_ownsDFTFwd_CToC_16fc, pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, const DFTSpec_C_16fc* pSpec, Kpl8u* pBuffer) {
  return transform(j5_ownsDFTInv_CToC_16fc, pSrc, pDst, pSpec, pBuffer);
}

}  // namespace kpl
