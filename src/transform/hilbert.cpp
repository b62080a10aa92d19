// The analytic signal has the positive frequencies of the real one twice over, and no negative ones.
#include "j5/transform/hilbert.h"

#include "core/carver.h"
#include "core/check.h"
#include "core/copy.h"
#include "fft/plan.h"
#include "j5/arith/add.h"
#include "j5/dft/dft.h"

namespace kpl {
namespace {

constexpr Count kAlignment = 16, kHeaderBytes = 32;
constexpr KplTransformFlag kFlag = kplTransformScaleInv;

/// It stands at the caller's pointer itself, which may be misaligned, so it is read and written as a whole.
template <class T>
struct Header {
  static constexpr Kpl32u kId = byPrecision<T>(0x434D4146, 0x434D4145);
  using ComplexDft = std::conditional_t<std::same_as<T, Kpl32f>, DFTSpec_C_32fc, DFTSpec_C_64fc>;
  using RealDft = std::conditional_t<std::same_as<T, Kpl32f>, DFTSpec_R_32f, DFTSpec_R_64f>;

  Kpl32u id;
  int len;
  ComplexDft* pComplexDft;
  RealDft* pRealDft;
};

/// Makes room for the spec of a DFT, and raises `bufferBytes` to what its init and its transforms need.
template <class Dft>
KplStatus carveDft(Carver& carver, auto getSize, int len, KplHint hint, Dft*& pDft, Count& bufferBytes) {
  int specBytes, initBytes, workBytes;
  if (const KplStatus error = getSize(len, kFlag, hint, &specBytes, &initBytes, &workBytes)) return error;
  pDft = reinterpret_cast<Dft*>(carver.take<Kpl8u>(specBytes, 1));
  bufferBytes = std::max<Count>({bufferBytes, initBytes, workBytes});
  return kplStatusOk;
}

template <class T>
KplStatus layOut(Carver& carver, int len, KplHint hint, Header<T>& header, Count& bufferBytes) {
  constexpr auto complexSizes = byPrecision<T>(j5_kplsDFTGetSize_C_32fc, j5_kplsDFTGetSize_C_64fc);
  constexpr auto realSizes = byPrecision<T>(j5_kplsDFTGetSize_R_32f, j5_kplsDFTGetSize_R_64f);
  header = {Header<T>::kId, len, nullptr, nullptr};
  bufferBytes = 0;
  carver.take<Kpl8u>(kHeaderBytes);
  if (const KplStatus error = carveDft(carver, complexSizes, len, hint, header.pComplexDft, bufferBytes)) return error;
  return carveDft(carver, realSizes, len, hint, header.pRealDft, bufferBytes);
}

template <class T>
KplStatus getSize(int len, KplHint hint, int* pSpecSize, int* pBufferSize) {
  if (const KplStatus error = check(pSpecSize, pBufferSize, Length{len})) return error;
  Carver carver;
  Header<T> header;
  Count bufferBytes;
  if (const KplStatus error = layOut(carver, len, hint, header, bufferBytes)) return error;
  if (!fitsInt(std::max(carver.used(), bufferBytes) + kAlignment)) return kplStatusSizeOverflow;
  storeOne(pSpecSize, carver.used() + kAlignment);
  storeOne(pBufferSize, bufferBytes + kAlignment);
  return kplStatusOk;
}

template <class T>
KplStatus init(int len, KplHint hint, void* pSpec, Kpl8u* pBuffer) {
  if (const KplStatus error = check(pSpec, pBuffer, Length{len})) return error;
  Carver carver(pSpec, kAlignment);
  Header<T> header;
  Count bufferBytes;
  if (const KplStatus error = layOut(carver, len, hint, header, bufferBytes)) return error;
  storeAs(pSpec, header);
  // The size queries have accepted the arguments, so neither init can fail.
  pBuffer = alignUp(pBuffer, kAlignment);
  byPrecision<T>(j5_kplsDFTInit_C_32fc, j5_kplsDFTInit_C_64fc)(len, kFlag, hint, header.pComplexDft, pBuffer);
  byPrecision<T>(j5_kplsDFTInit_R_32f, j5_kplsDFTInit_R_64f)(len, kFlag, hint, header.pRealDft, pBuffer);
  return kplStatusOk;
}

template <class T>
KplStatus analyticSignal(const T* pSrc, ComplexOf<T>* pDst, const void* pSpec, Kpl8u* pBuffer) {
  constexpr auto forward = byPrecision<T>(j5_kplsDFTFwd_RToCCS_32f, j5_kplsDFTFwd_RToCCS_64f);
  constexpr auto inverse = byPrecision<T>(j5_kplsDFTInv_CToC_32fc, j5_kplsDFTInv_CToC_64fc);
  if (anyNull(pSrc, pDst, pSpec, pBuffer)) return kplStatusNullPointer;
  if (loadAs<Kpl32u>(pSpec) != Header<T>::kId) return kplStatusContextMismatch;
  const auto header = loadAs<Header<T>>(pSpec);

  const int positiveBins = (header.len - 1) / 2;
  if (positiveBins == 0) {
    for (int n = 0; n < header.len; ++n) storeOne(pDst + n, {loadOne(pSrc + n), 0});
    return kplStatusOk;
  }
  pBuffer = alignUp(pBuffer, kAlignment);
  if (const KplStatus error = forward(pSrc, parts(pDst), header.pRealDft, pBuffer)) return error;
  byPrecision<T>(j5_kplsAdd_32fc_I, j5_kplsAdd_64fc_I)(pDst + 1, pDst + 1, positiveBins);
  zeroElements(pDst + header.len - positiveBins, positiveBins);
  return inverse(pDst, pDst, header.pComplexDft, pBuffer);
}

}  // namespace

KplStatus j5_kplsHilbertGetSize_32f32fc(int len, KplHint hint, int* pSpecSize, int* pBufferSize) {
  return getSize<Kpl32f>(len, hint, pSpecSize, pBufferSize);
}
KplStatus j5_kplsHilbertGetSize_64f64fc(int len, KplHint hint, int* pSpecSize, int* pBufferSize) {
  return getSize<Kpl64f>(len, hint, pSpecSize, pBufferSize);
}

KplStatus j5_kplsHilbertInit_32f32fc(int len, KplHint hint, HilbertSpec_32f32fc* pSpec, Kpl8u* pBuffer) {
  return init<Kpl32f>(len, hint, pSpec, pBuffer);
}
KplStatus j5_kplsHilbertInit_64f64fc(int len, KplHint hint, HilbertSpec_64f64fc* pSpec, Kpl8u* pBuffer) {
  return init<Kpl64f>(len, hint, pSpec, pBuffer);
}

KplStatus j5_kplsHilbert_32f32fc(const Kpl32f* pSrc, Kpl32fc* pDst, const HilbertSpec_32f32fc* pSpec, Kpl8u* pBuffer) {
  return analyticSignal(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsHilbert_64f64fc(const Kpl64f* pSrc, Kpl64fc* pDst, const HilbertSpec_64f64fc* pSpec, Kpl8u* pBuffer) {
  return analyticSignal(pSrc, pDst, pSpec, pBuffer);
}

}  // namespace kpl
