// The complex transform of split data.
#include "fft/large.h"
#include "fft/small/tables.h"
#include "j5/fft/fft.h"

namespace kpl {
namespace {

using namespace fft;

// Transforms complex data whose real and imaginary parts lie in separate arrays. Each exported
// function fixes a direction and a precision; the work goes through transform, which checks the
// arguments, and on to transformSplit, which picks a route by order. The shortest lengths use
// straight-line kernels, the next a radix-4 kernel that takes the bit reversal table itself,
// longer ones a separate reversal and then passes in the destination, and the longest the blocked
// driver. Only the two middle routes end in normalise.
template <Direction dir, class T>
void transformSplit(const FFTSpec<T>& spec, const T* pSrcRe, const T* pSrcIm, T* pDstRe, T* pDstIm, Kpl8u* pBuffer) {
  const int order = spec.order;
  // This route takes no work buffer, so it comes before pBuffer is aligned.
  if (order <= kMaxSmallOrder) {
    return runSmall<dir>(spec, dir == kForward ? tbl_crFFTfwd_small<T> : tbl_crFFTinv_small<T>,
                         dir == kForward ? tbl_crFFTfwd_small_scale<T> : tbl_crFFTinv_small_scale<T>, order, pSrcRe,
                         pSrcIm, pDstRe, pDstIm);
  }
  Block<T>* const work = workArea<T>(pBuffer);
  // kernelFor expects forward before inverse and Kpl32f before Kpl64f. The driver gets the whole
  // record, as it needs the level tables and the scaling too.
  if (order > kMaxRadix4Order<T>) {
    return kernelFor<T, dir>(j5_owns_crFftFwd_Large_32f, j5_owns_crFftInv_Large_32f, j5_owns_crFftFwd_Large_64f,
                             j5_owns_crFftInv_Large_64f)(spec, pSrcRe, pSrcIm, pDstRe, pDstIm, order, work);
  }
  const Count len = lengthOf(order);
  if (order <= kMaxGatherOrder<T>) {
    kernelFor<T, dir>(j5_owns_crRadix4FwdNorm_32f, j5_owns_crRadix4InvNorm_32f, j5_owns_crRadix4FwdNorm_64f,
                      j5_owns_crRadix4InvNorm_64f)(pSrcRe, pSrcIm, pDstRe, pDstIm, len, spec.twiddleTable,
                                                   spec.bitRevTable, work);
  } else {
    // The real part is written in full before the imaginary part is read, so pDstRe may be pSrcRe
    // but not pSrcIm. One table serves both parts and keeps each pair at a common index.
    reverseBits(pSrcRe, pDstRe, len, spec.bitRevTable);
    reverseBits(pSrcIm, pDstIm, len, spec.bitRevTable);
    // The passes expect bit-reversed input and no longer look at the source.
    transformReversed<dir, T>(spec.twiddleTable, work, len, kBlockedOutput, pDstRe, pDstIm);
  }
  normalise<dir>(spec, len, pDstRe, pDstIm);
}

// pSpec keeps its exact type because checkTransform compares the id with that type's kId: a real
// Kpl32f record has 7 where FFTSpec_C_32f wants 6, which gives kplStatusContextMismatch. Nothing
// is written before the checks pass.
template <Direction dir, class T>
KplStatus transform(const T* pSrcRe, const T* pSrcIm, T* pDstRe, T* pDstIm, const auto* pSpec, Kpl8u* pBuffer) {
  if (const KplStatus error = checkTransform(pSpec, pBuffer, pSrcRe, pSrcIm, pDstRe, pDstIm)) return error;
  transformSplit<dir>(*pSpec, pSrcRe, pSrcIm, pDstRe, pDstIm, pBuffer);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsFFTFwd_CToC_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDstRe, Kpl32f* pDstIm,
                                 const FFTSpec_C_32f* pSpec, Kpl8u* pBuffer) {
  return transform<kForward>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_CToC_32f_I(Kpl32f* pSrcDstRe, Kpl32f* pSrcDstIm, const FFTSpec_C_32f* pSpec, Kpl8u* pBuffer) {
  // Source and destination coincide here, so each route must allow that.
  return j5_kplsFFTFwd_CToC_32f(pSrcDstRe, pSrcDstIm, pSrcDstRe, pSrcDstIm, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CToC_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDstRe, Kpl32f* pDstIm,
                                 const FFTSpec_C_32f* pSpec, Kpl8u* pBuffer) {
  return transform<kInverse>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CToC_32f_I(Kpl32f* pSrcDstRe, Kpl32f* pSrcDstIm, const FFTSpec_C_32f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTInv_CToC_32f(pSrcDstRe, pSrcDstIm, pSrcDstRe, pSrcDstIm, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_CToC_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDstRe, Kpl64f* pDstIm,
                                 const FFTSpec_C_64f* pSpec, Kpl8u* pBuffer) {
  return transform<kForward>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_CToC_64f_I(Kpl64f* pSrcDstRe, Kpl64f* pSrcDstIm, const FFTSpec_C_64f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTFwd_CToC_64f(pSrcDstRe, pSrcDstIm, pSrcDstRe, pSrcDstIm, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CToC_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDstRe, Kpl64f* pDstIm,
                                 const FFTSpec_C_64f* pSpec, Kpl8u* pBuffer) {
  return transform<kInverse>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CToC_64f_I(Kpl64f* pSrcDstRe, Kpl64f* pSrcDstIm, const FFTSpec_C_64f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTInv_CToC_64f(pSrcDstRe, pSrcDstIm, pSrcDstRe, pSrcDstIm, pSpec, pBuffer);
}

}  // namespace kpl
