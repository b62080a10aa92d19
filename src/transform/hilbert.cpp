// The analytic signal has the positive frequencies of the real one twice over, and no negative ones.
#include "j5/transform/hilbert.h"

#include <algorithm>

#include "core/carver.h"
#include "core/check.h"
#include "core/copy.h"
#include "dft/traits.h"
#include "fft/sizes.h"
#include "j5/arith/add.h"

namespace kpl {
namespace {

// Computes the analytic signal by way of the spectrum: a real DFT into the destination, a change
// of the bins there, then an inverse complex DFT in place. The caller asks for the sizes,
// initialises the spec, and then transforms as often as needed. Sizing and initialisation share
// one layout routine, so that what is measured is also what is placed. The header keeps pointers
// into the spec's own memory, so a spec copied elsewhere still refers to the old place. The buffer
// is scratch space, shared by both DFTs in turn.
template <class T>
using RealDft = dft::Traits<T>;
template <class T>
using ComplexDft = dft::Traits<ComplexOf<T>>;

constexpr Count kAlignment = 16, kHeaderBytes = 32;
// Sizing and init must pass the same flag to a DFT, because the room is measured for it.
constexpr KplTransformFlag kFlag = kplTransformScaleInv;

/// It stands at the caller's pointer itself, which may be misaligned, so it is read and written as a whole.
template <class T>
struct Header {
  static constexpr Kpl32u kId = byPrecision<T>(0x434D4146, 0x434D4145);

  Kpl32u id;
  int len;
  typename ComplexDft<T>::Spec* pComplexDft;
  typename RealDft<T>::Spec* pRealDft;
};

/// Makes room for the spec of a DFT, and raises `bufferBytes` to what its init and its transforms need.
template <class Dft>
KplStatus carveDft(Carver& carver, int len, KplHint hint, typename Dft::Spec*& pDft, Count& bufferBytes) {
  const fft::NestedSizes nested(Dft::getSize, len, kFlag, hint);
  if (nested.status) return nested.status;
  pDft = carver.takeBytes<typename Dft::Spec>(nested.spec, 1);
  // The maximum is enough, not the sum, because the inits and the transforms use the buffer one
  // after another.
  bufferBytes = std::max<Count>({bufferBytes, nested.init, nested.work});
  return kplStatusOk;
}

template <class T>
KplStatus layOut(Carver& carver, int len, KplHint hint, Header<T>& header, Count& bufferBytes) {
  header = {Header<T>::kId, len, nullptr, nullptr};
  bufferBytes = 0;
  // The header's room comes first, as the header is written at the start of the spec.
  carver.take<Kpl8u>(kHeaderBytes);
  if (const KplStatus error = carveDft<ComplexDft<T>>(carver, len, hint, header.pComplexDft, bufferBytes)) return error;
  return carveDft<RealDft<T>>(carver, len, hint, header.pRealDft, bufferBytes);
}

template <class T>
KplStatus getSize(int len, KplHint hint, int* pSpecSize, int* pBufferSize) {
  if (const KplStatus error = check(pSpecSize, pBufferSize, Length{len})) return error;
  Carver carver;
  Header<T> header;
  Count bufferBytes;
  if (const KplStatus error = layOut(carver, len, hint, header, bufferBytes)) return error;
  // Checked before either size is stored, so an overflow leaves both outputs untouched.
  if (!fitsInt(std::max(carver.used(), bufferBytes) + kAlignment)) return kplStatusSizeOverflow;
  // The extra bytes let init and the transform round a misaligned pointer up to a multiple of 16,
  // which skips at most 15.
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
  // Stored only once the layout has succeeded, with the pointers that it has filled in.
  storeAs(pSpec, header);
  // The size queries have accepted the arguments, so neither init can fail.
  pBuffer = alignUp(pBuffer, kAlignment);
  ComplexDft<T>::init(len, kFlag, hint, header.pComplexDft, pBuffer);
  RealDft<T>::init(len, kFlag, hint, header.pRealDft, pBuffer);
  return kplStatusOk;
}

template <class T>
KplStatus analyticSignal(const T* pSrc, ComplexOf<T>* pDst, const void* pSpec, Kpl8u* pBuffer) {
  if (anyNull(pSrc, pDst, pSpec, pBuffer)) return kplStatusNullPointer;
  if (loadAs<Kpl32u>(pSpec) != Header<T>::kId) return kplStatusContextMismatch;
  const auto header = loadAs<Header<T>>(pSpec);

  // Leaves out bin 0 and, for an even length, the middle bin, which have no separate negative
  // partner. Length 8 gives 3 (bins 1 to 3) and length 7 also gives 3.
  const int positiveBins = (header.len - 1) / 2;
  // Lengths 1 and 2 have no bin to change, so the signal is its own analytic signal, with
  // imaginary parts of 0.
  if (positiveBins == 0) {
    for (int n = 0; n < header.len; ++n) storeOne(pDst + n, {loadOne(pSrc + n), 0});
    return kplStatusOk;
  }
  pBuffer = alignUp(pBuffer, kAlignment);
  // The half spectrum has len / 2 + 1 complex values, so it fits into the destination.
  if (const KplStatus error = RealDft<T>::forwardToCcs(pSrc, parts(pDst), header.pRealDft, pBuffer)) return error;
  // Adding the bins to themselves doubles them.
  byPrecision<T>(j5_kplsAdd_32fc_I, j5_kplsAdd_64fc_I)(pDst + 1, pDst + 1, positiveBins);
  // Clears the negative frequencies, bins 5 to 7 for length 8. The forward DFT does not fill them,
  // so this must come before the inverse.
  zeroElements(pDst + header.len - positiveBins, positiveBins);
  return ComplexDft<T>::inverse(pDst, pDst, header.pComplexDft, pBuffer);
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
