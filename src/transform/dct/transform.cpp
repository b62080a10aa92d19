// The transforms. Every method has read its whole source before it writes, so the destination may be the source.
#include "core/check.h"
#include "j5/transform/dct.h"
#include "transform/dct/by_chirp.h"
#include "transform/dct/by_fft.h"
#include "transform/dct/direct.h"
#include "transform/dct/small.h"

namespace kpl {
namespace {

using namespace dct;

// Runs a prepared cosine transform, forward or inverse, in single or double precision. The public
// functions all lead to one template, whose spec type fixes the direction and the expected id at
// compile time. It checks the arguments, aligns the caller's buffer and hands over to the kernel
// for the method recorded in the spec. The spec is only read, and intermediate values go to the
// buffer.
template <class T>
void normalise(const DCTSpec<T>& spec, T* pCoefficients) {
  storeOne(pCoefficients, loadOne(pCoefficients) * spec.scale0);
  fft::scaleBy(spec.scaleK, pCoefficients + 1, spec.len - 1);
}

template <Direction dir, class T>
void transformDirectly(const DCTSpec<T>& spec, const T* pSrc, T* pDst, T* pWork) {
  // The forward kernel yields unscaled coefficients, so the factors are applied afterwards, in the
  // destination.
  if constexpr (dir == kForward) {
    byPrecision<T>(j5_owns_sDctFwd_Dir_32f, j5_owns_sDctFwd_Dir_64f)(pSrc, pDst, spec.len, spec.pCosTab, pWork);
    normalise(spec, pDst);
  } else {
    // The inverse needs scaled coefficients as its input. The source is const, so the scaling is
    // done on a copy, for which pWork must hold len elements.
    copyElements(pSrc, pWork, spec.len);
    normalise(spec, pWork);
    byPrecision<T>(j5_owns_sDctInv_Dir_32f, j5_owns_sDctInv_Dir_64f)(pWork, pDst, spec.len, spec.pCosTab);
  }
}

template <class Spec, class T>
KplStatus transform(const T* pSrc, T* pDst, const Spec* pSpec, Kpl8u* pBuffer) {
  constexpr Direction dir = Spec::kDirection;
  if (anyNull(pSpec, pSrc, pDst)) return kplStatusNullPointer;
  // The id is read alone, before any other field is used. A forward spec (23) given to the single
  // precision inverse (24) stops here.
  if (loadAs<Kpl32u>(pSpec) != Spec::kId) return kplStatusContextMismatch;
  // A null buffer is accepted only when the method needs no working memory.
  if (!pBuffer && pSpec->workBytes > 0) return kplStatusNullPointer;

  T* const pWork = reinterpret_cast<T*>(alignUp(pBuffer));
  switch (pSpec->method) {
    // The tables are indexed by length less one. methodFor picks this method for 1, 2, 4 and 8,
    // thus entries 0, 1, 3 and 7.
    case Method::kSmallKernel:
      (dir == kForward ? tbl_sDCTfwd_small<T> : tbl_sDCTinv_small<T>)[pSpec->len - 1](pSrc, pDst);
      return kplStatusOk;
    case Method::kDirect: transformDirectly<dir>(*pSpec, pSrc, pDst, pWork); return kplStatusOk;
    case Method::kFft:
      return kernelFor<T, dir>(j5_owns_sDctFwd_Fft_32f, j5_owns_sDctInv_Fft_32f, j5_owns_sDctFwd_Fft_64f,
                               j5_owns_sDctInv_Fft_64f)(*pSpec, pSrc, pDst, pWork);
    // Stands for kChirp, the one method without a case of its own.
    default:
      return kernelFor<T, dir>(j5_owns_sDctFwd_Conv_32f, j5_owns_sDctInv_Conv_32f, j5_owns_sDctFwd_Conv_64f,
                               j5_owns_sDctInv_Conv_64f)(*pSpec, pSrc, pDst, pWork);
  }
}

}  // namespace

KplStatus j5_kplsDCTFwd_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DCTFwdSpec_32f* pSpec, Kpl8u* pBuffer) {
  return transform(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDCTFwd_32f_I(Kpl32f* pSrcDst, const DCTFwdSpec_32f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsDCTFwd_32f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsDCTInv_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DCTInvSpec_32f* pSpec, Kpl8u* pBuffer) {
  return transform(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDCTInv_32f_I(Kpl32f* pSrcDst, const DCTInvSpec_32f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsDCTInv_32f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsDCTFwd_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DCTFwdSpec_64f* pSpec, Kpl8u* pBuffer) {
  return transform(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDCTFwd_64f_I(Kpl64f* pSrcDst, const DCTFwdSpec_64f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsDCTFwd_64f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsDCTInv_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DCTInvSpec_64f* pSpec, Kpl8u* pBuffer) {
  return transform(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDCTInv_64f_I(Kpl64f* pSrcDst, const DCTInvSpec_64f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsDCTInv_64f(pSrcDst, pSrcDst, pSpec, pBuffer);
}

}  // namespace kpl
