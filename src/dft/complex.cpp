// The transforms of complex data.
#include "dft/transform.h"
#include "fft/traits.h"
#include "j5/dft/dft.h"

namespace kpl {
namespace {

using namespace dft;

template <Direction dir, class C, class T = PartOf<C>>
KplStatus transformInterleaved(const C* pSrc, C* pDst, const auto* pSpec, Kpl8u* pBuffer) {
  if (const KplStatus error = checkTransform<T>(pSpec, pBuffer, pSrc, pDst)) return error;
  const DFTSpec<T>& spec = specAt<T>(pSpec);
  if (spec.len <= kMaxSmallLength) {
    const SmallTables<T>& tables = smallTables<T>();
    return runSmall<dir>(spec, tables.tbl_cDFTfwd_small, tables.tbl_cDFTfwd_small_scale, tables.tbl_cDFTinv_small,
                         tables.tbl_cDFTinv_small_scale, pSrc, pDst);
  }
  if (spec.usesFFT) return runFft<fft::Traits<C>, dir>(spec, pBuffer, pSrc, pDst);
  const KplStatus status = runInterleaved<dir>(spec, {parts(pSrc)}, {parts(pDst)}, spec.len, alignUp(pBuffer));
  return scaleAfter<dir>(status, spec, pDst);
}

template <Direction dir, class T>
KplStatus runSplit(const DFTSpec<T>& spec, SplitArrays<const T> src, SplitArrays<T> dst, Kpl8u* pBuffer) {
  if (spec.usesPrimeFact) {
    kernelFor<T, dir>(j5_ownscrDftFwd_PrimeFact_32f, j5_ownscrDftInv_PrimeFact_32f, j5_ownscrDftFwd_PrimeFact_64f,
                      j5_ownscrDftInv_PrimeFact_64f)(spec, src, dst, pBuffer);
  } else if (spec.dirTable) {
    byPrecision<T>(j5_ownscDft_Dir_32f, j5_ownscDft_Dir_64f)(src, dst, spec.len, dir, spec.dirTable, pBuffer);
  } else {
    return byPrecision<T>(j5_ownscDft_Conv_32f, j5_ownscDft_Conv_64f)(spec, src, dst, dir, pBuffer);
  }
  return kplStatusOk;
}

template <Direction dir, class T>
KplStatus transformSplit(const T* pSrcRe, const T* pSrcIm, T* pDstRe, T* pDstIm, const auto* pSpec, Kpl8u* pBuffer) {
  if (const KplStatus error = checkTransform<T>(pSpec, pBuffer, pSrcRe, pSrcIm, pDstRe, pDstIm)) return error;
  const DFTSpec<T>& spec = specAt<T>(pSpec);
  if (spec.len <= kMaxSmallLength) {
    const SmallTables<T>& tables = smallTables<T>();
    return runSmall<dir>(spec, tables.tbl_crDFTfwd_small, tables.tbl_crDFTfwd_small_scale, tables.tbl_crDFTinv_small,
                         tables.tbl_crDFTinv_small_scale, pSrcRe, pSrcIm, pDstRe, pDstIm);
  }
  if (spec.usesFFT) return runFft<fft::SplitTraits<T>, dir>(spec, pBuffer, pSrcRe, pSrcIm, pDstRe, pDstIm);
  const KplStatus status = runSplit<dir>(spec, {pSrcRe, pSrcIm}, {pDstRe, pDstIm}, alignUp(pBuffer));
  return scaleAfter<dir>(status, spec, pDstRe, pDstIm);
}

}  // namespace

KplStatus j5_kplsDFTFwd_CToC_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, const DFTSpec_C_32fc* pSpec, Kpl8u* pBuffer) {
  return transformInterleaved<kForward>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_CToC_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, const DFTSpec_C_32fc* pSpec, Kpl8u* pBuffer) {
  return transformInterleaved<kInverse>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTFwd_CToC_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, const DFTSpec_C_64fc* pSpec, Kpl8u* pBuffer) {
  return transformInterleaved<kForward>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_CToC_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, const DFTSpec_C_64fc* pSpec, Kpl8u* pBuffer) {
  return transformInterleaved<kInverse>(pSrc, pDst, pSpec, pBuffer);
}

KplStatus j5_kplsDFTFwd_CToC_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDstRe, Kpl32f* pDstIm,
                                 const DFTSpec_C_32f* pSpec, Kpl8u* pBuffer) {
  return transformSplit<kForward>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_CToC_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDstRe, Kpl32f* pDstIm,
                                 const DFTSpec_C_32f* pSpec, Kpl8u* pBuffer) {
  return transformSplit<kInverse>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
KplStatus j5_kplsDFTFwd_CToC_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDstRe, Kpl64f* pDstIm,
                                 const DFTSpec_C_64f* pSpec, Kpl8u* pBuffer) {
  return transformSplit<kForward>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_CToC_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDstRe, Kpl64f* pDstIm,
                                 const DFTSpec_C_64f* pSpec, Kpl8u* pBuffer) {
  return transformSplit<kInverse>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}

}  // namespace kpl
