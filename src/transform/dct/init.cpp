// Size queries and inits. Both walk the same layout; an init then fills the tables.
#include "core/check.h"
#include "j5/transform/dct.h"
#include "transform/dct/by_chirp.h"
#include "transform/dct/by_fft.h"
#include "transform/dct/direct.h"

namespace kpl {
namespace {

using namespace dct;

// Turns a length into a method, a memory layout and, for an init, a finished record. A query runs
// layOut on a temporary record with a Carver that was given no memory, and reports the bytes
// counted. An init runs it over the caller's block and then calls buildTables, which relies on the
// method and the table pointers that layOut has set. Directions differ only in the tables and in
// the record type, so both share one size query.
template <class T>
constexpr Count kHeaderBytes = byPrecision<T>(96, 104);

/// The longest lengths. An init takes chirp lengths for which the sizes could no longer be reported.
template <class T>
constexpr int kMaxFftLength = byPrecision<T>(1 << 27, 1 << 26);
// For an odd N the convolution has bit_ceil(2N - 1) points, so N = 2^26 - 1 in single precision
// takes 2^27, the longest FFT allowed.
template <class T>
constexpr int kMaxChirpInit = kMaxFftLength<T> / 2;
// At that N the kernel alone fills 2^30 bytes and the three tables beside it nearly 2^29 each,
// more than an int can report. Half the length halves them all.
template <class T>
constexpr int kMaxChirpQuery = kMaxFftLength<T> / 4;

/// Chooses the method for spec.len and places its tables.
template <class T>
KplStatus layOut(DCTSpec<T>& spec, int maxChirpLength, Carver& block, BufferBytes& bytes) {
  // The record lies at the start of the block and the tables follow. If it outgrew this reserve,
  // filling the first table would overwrite its fields.
  static_assert(sizeof(spec) <= kHeaderBytes<T>);
  block.take<Kpl8u>(kHeaderBytes<T>);
  switch (spec.method = methodFor(spec.len)) {
    case Method::kSmallKernel: return kplStatusOk;
    case Method::kDirect:
      // One period of the cosine in 4N points, the same for both directions.
      spec.pCosTab = block.take<T>(4 * spec.len);
      bytes.work = spec.len * kSizeOf<T>;
      return kplStatusOk;
    case Method::kFft:
      if (spec.len > kMaxFftLength<T>) return kplStatusSize;
      return byPrecision<T>(j5_owns_getSizeDct_Fft_32f, j5_owns_getSizeDct_Fft_64f)(spec, block, bytes);
    default:
      if (spec.len > maxChirpLength) return kplStatusSize;
      return byPrecision<T>(j5_owns_getSizeDct_Conv_32f, j5_owns_getSizeDct_Conv_64f)(spec, block, bytes);
  }
}

// Needs a spec that layOut has accepted. The small kernels and the direct sums do not use
// pInitBuf; the other two methods pass it on to the FFT's init.
template <Direction dir, class T>
KplStatus buildTables(DCTSpec<T>& spec, Kpl8u* pInitBuf) {
  switch (spec.method) {
    case Method::kSmallKernel: return kplStatusOk;
    case Method::kDirect:
      // The direct sums are unscaled, so their normalisation is kept in the record. The FFT and
      // chirp methods carry it in their twiddles.
      spec.scale0 = static_cast<T>(firstScale(spec.len));
      spec.scaleK = static_cast<T>(otherScale(spec.len));
      byPrecision<T>(j5_owns_initTabDct_Dir_32f, j5_owns_initTabDct_Dir_64f)(spec.len, spec.pCosTab);
      return kplStatusOk;
    case Method::kFft:
      return kernelFor<T, dir>(j5_owns_initDctFwd_Fft_32f, j5_owns_initDctInv_Fft_32f, j5_owns_initDctFwd_Fft_64f,
                               j5_owns_initDctInv_Fft_64f)(spec, pInitBuf);
    default:
      return kernelFor<T, dir>(j5_owns_initDctFwd_Conv_32f, j5_owns_initDctInv_Conv_32f, j5_owns_initDctFwd_Conv_64f,
                               j5_owns_initDctInv_Conv_64f)(spec, pInitBuf);
  }
}

// The length is checked before the pointers, so a length of 0 gives kplStatusSize even if a
// pointer is null.
template <class T>
KplStatus getSize(int len, int* pSpecSize, int* pInitSize, int* pBufferSize) {
  if (len < 1) return kplStatusSize;
  if (anyNull(pSpecSize, pInitSize, pBufferSize)) return kplStatusNullPointer;
  DCTSpec<T> spec{};
  spec.len = len;
  Carver block;
  BufferBytes bytes;
  if (const KplStatus error = layOut(spec, kMaxChirpQuery<T>, block, bytes)) return error;
  fft::reportSizes(block.used(), bytes, pSpecSize, pInitSize, pBufferSize);
  return kplStatusOk;
}

template <class Spec, class T = typename Spec::Real>
KplStatus init(Spec** ppSpec, int len, KplHint hint, Kpl8u* pSpecMem, Kpl8u* pInitBuf) {
  if (len < 1) return kplStatusSize;
  if (anyNull(ppSpec, pSpecMem)) return kplStatusNullPointer;

  // From here on, a failure leaves no usable record behind.
  Spec& spec = *Carver(pSpecMem).take<Spec>();
  // Clears whatever the memory held before. The id is set only after every step has succeeded, and
  // *ppSpec is written last, so a failed init leaves the caller's pointer as it was.
  spec = {};
  spec.len = len;
  spec.hint = hint;
  // This second Carver starts at pSpecMem again; layOut's first take then steps over the record
  // made above.
  Carver block(pSpecMem);
  BufferBytes bytes;
  if (const KplStatus error = layOut<T>(spec, kMaxChirpInit<T>, block, bytes)) return error;
  if (const KplStatus error = buildTables<Spec::kDirection, T>(spec, pInitBuf)) return error;
  spec.workBytes = bytes.work;
  spec.id = Spec::kId;
  storeOne(ppSpec, &spec);
  return kplStatusOk;
}

}  // namespace

// The hint has no influence on the sizes; an init merely stores it in the record.
KplStatus j5_kplsDCTFwdGetSize_32f(int len, KplHint, int* pSpecSize, int* pInitSize, int* pBufferSize) {
  return getSize<Kpl32f>(len, pSpecSize, pInitSize, pBufferSize);
}
KplStatus j5_kplsDCTInvGetSize_32f(int len, KplHint, int* pSpecSize, int* pInitSize, int* pBufferSize) {
  return getSize<Kpl32f>(len, pSpecSize, pInitSize, pBufferSize);
}
KplStatus j5_kplsDCTFwdGetSize_64f(int len, KplHint, int* pSpecSize, int* pInitSize, int* pBufferSize) {
  return getSize<Kpl64f>(len, pSpecSize, pInitSize, pBufferSize);
}
KplStatus j5_kplsDCTInvGetSize_64f(int len, KplHint, int* pSpecSize, int* pInitSize, int* pBufferSize) {
  return getSize<Kpl64f>(len, pSpecSize, pInitSize, pBufferSize);
}

KplStatus j5_kplsDCTFwdInit_32f(DCTFwdSpec_32f** ppSpec, int len, KplHint hint, Kpl8u* pSpecMem, Kpl8u* pInitBuf) {
  return init(ppSpec, len, hint, pSpecMem, pInitBuf);
}
KplStatus j5_kplsDCTInvInit_32f(DCTInvSpec_32f** ppSpec, int len, KplHint hint, Kpl8u* pSpecMem, Kpl8u* pInitBuf) {
  return init(ppSpec, len, hint, pSpecMem, pInitBuf);
}
KplStatus j5_kplsDCTFwdInit_64f(DCTFwdSpec_64f** ppSpec, int len, KplHint hint, Kpl8u* pSpecMem, Kpl8u* pInitBuf) {
  return init(ppSpec, len, hint, pSpecMem, pInitBuf);
}
KplStatus j5_kplsDCTInvInit_64f(DCTInvSpec_64f** ppSpec, int len, KplHint hint, Kpl8u* pSpecMem, Kpl8u* pInitBuf) {
  return init(ppSpec, len, hint, pSpecMem, pInitBuf);
}

}  // namespace kpl
