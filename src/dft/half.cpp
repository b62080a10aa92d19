// Half precision: the single-precision transform between two conversions, and a reference that follows the definition.
#include <algorithm>

#include "dft/spec.h"
#include "fft/flag.h"
#include "j5/core/convert.h"
#include "j5/dft/dft.h"
#include "math/elementary.h"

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

struct InnerSizes {
  InnerSizes(int len, KplTransformFlag flag, KplHint hint)
      : status(j5_kplsDFTGetSize_C_32fc(len, flag, hint, &spec, &init, &work)),
        wholeSpec(Count{spec} + kHeaderRoom),
        wholeWork(work + 2 * copyBytes(len)) {}

  bool overflows() const { return status == kplStatusOk && !fitsInt(std::max(wholeSpec, wholeWork)); }

  int spec = 0, init = 0, work = 0;
  KplStatus status;
  Count wholeSpec, wholeWork;
};

KplStatus j5_ownsDFTGetSize_C_16fc(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitSize,
                                   int* pWorkSize) {
  const InnerSizes sizes(len, flag, hint);
  storeOne(pSpecSize, saturate<int>(sizes.wholeSpec));
  storeOne(pInitSize, sizes.init);
  storeOne(pWorkSize, saturate<int>(sizes.wholeWork));
  return sizes.overflows() ? kplStatusSize : sizes.status;
}

KplStatus j5_ownsDFTInit_C_16fc(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_16fc* pSpec, Kpl8u* pInit) {
  storeAs<Kpl32u>(pSpec, 0);
  const InnerSizes sizes(len, flag, hint);
  if (sizes.overflows()) return kplStatusSize;
  auto* const pInner = reinterpret_cast<DFTSpec_C_32fc*>(reinterpret_cast<Kpl8u*>(pSpec) + sizeof(DFTSpec_C_16fc));
  if (const KplStatus error = j5_kplsDFTInit_C_32fc(len, flag, hint, pInner, pInit)) return error;
  const int bytes = copyBytes(len);
  storeOne(pSpec, {kId<DFTSpec_C_16fc>, pInner, 2 * bytes, sizes.work, sizes.work + bytes});
  return kplStatusOk;
}

template <auto single>
KplStatus transformWidened(const Kpl16fc* pSrc, Kpl16fc* pDst, const DFTSpec_C_16fc* pSpec, Kpl8u* pWork) {
  const DFTSpec_C_16fc spec = loadOne(pSpec);
  auto* const pIn = reinterpret_cast<Kpl32fc*>(pWork + spec.inOffset);
  auto* const pOut = reinterpret_cast<Kpl32fc*>(pWork + spec.outOffset);
  const int count = spec.bytes32 / kSizeOf<Kpl32fc>;
  j5_kplsConvert_16f32f(parts(pSrc), parts(pIn), count);
  const KplStatus status = single(pIn, pOut, spec.spec32, pWork);
  j5_kplsConvert_32f16f(parts(pOut), parts(pDst), count, kplRoundNearestEven);
  return status;
}

constexpr auto j5_ownsDFTFwd_CToC_16fc = transformWidened<j5_kplsDFTFwd_CToC_32fc>;
constexpr auto j5_ownsDFTInv_CToC_16fc = transformWidened<j5_kplsDFTInv_CToC_32fc>;

KplStatus transform(auto kernel, const Kpl16fc* pSrc, Kpl16fc* pDst, const DFTSpec_C_16fc* pSpec, Kpl8u* pWork) {
  if (pSpec && loadAs<Kpl32u>(pSpec) != kId<DFTSpec_C_16fc>) return kplStatusContextMismatch;
  return checked(kernel, pSrc, pDst, pSpec, pWork);
}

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
      const Kpl32f angle = n * (k * 6.283185307179586) / len;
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

KplStatus j5_kplsDFTGetSize_C_16fc(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitSize,
                                   int* pWorkSize) {
  return checked(j5_ownsDFTGetSize_C_16fc, Length{len}, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

KplStatus j5_kplsDFTInit_C_16fc(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_16fc* pSpec, Kpl8u* pInit) {
  if (const KplStatus error = check(pSpec, Length{len})) return error;
  return fft::isTransformFlag(flag) ? j5_ownsDFTInit_C_16fc(len, flag, hint, pSpec, pInit) : kplStatusFftFlag;
}

KplStatus j5_kplsDFTFwd_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, const DFTSpec_C_16fc* pSpec, Kpl8u* pWork) {
  return transform(j5_ownsDFTFwd_CToC_16fc, pSrc, pDst, pSpec, pWork);
}
KplStatus j5_kplsDFTInv_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, const DFTSpec_C_16fc* pSpec, Kpl8u* pWork) {
  return transform(j5_ownsDFTInv_CToC_16fc, pSrc, pDst, pSpec, pWork);
}

KplStatus j5_kplsDFTFwd_Direct_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, int len) {
  return transformByDefinition(kForward, pSrc, pDst, len);
}
KplStatus j5_kplsDFTInv_Direct_CToC_16fc(const Kpl16fc* pSrc, Kpl16fc* pDst, int len) {
  return transformByDefinition(kInverse, pSrc, pDst, len);
}

}  // namespace kpl
