/*
 * Runs forward and inverse complex transforms of 2^order interleaved values in both precisions.
 * The order picks one of four routes: straight-line kernels, kernels that take the bit reversal
 * table themselves, a separate reversal followed by passes in place, or the blocked driver for the
 * longest vectors. Each route also applies the record's factor if it scales that direction. The
 * public functions check their arguments, then pass on the record's own order; the in-place ones
 * call their two-array twins with the same pointer twice.
 */
#include "fft/interleaved.h"

#include "fft/large.h"
#include "fft/small/tables.h"
#include "j5/fft/fft.h"

namespace kpl {
namespace fft {

// The order is separate from spec.order because a real record holds an order one higher than that
// of its complex tables. Nothing is checked here.
template <Direction dir, class T>
void transformInterleaved(const FFTSpec<T>& spec, int order, const ComplexOf<T>* pSrc, ComplexOf<T>* pDst,
                          Kpl8u* pBuffer) {
  if (order <= kMaxSmallOrder) {
    // The order itself is the index into the kernel tables. Neither pBuffer nor the record's
    // tables are used.
    return runSmall<dir>(spec, dir == kForward ? tbl_cFFTfwd_small<T> : tbl_cFFTinv_small<T>,
                         dir == kForward ? tbl_cFFTfwd_small_scale<T> : tbl_cFFTinv_small_scale<T>, order, pSrc, pDst);
  }
  Block<T>* const work = workArea<T>(pBuffer);
  if (order > kMaxRadix4Order<T>) {
    // Scaling happens inside the driver, row by row, so no normalise follows. The four kernels
    // must stay in this sequence: forward and inverse have the same signature, so the compiler
    // would not notice a swap.
    return kernelFor<T, dir>(j5_owns_cFftFwd_Large_32fc, j5_owns_cFftInv_Large_32fc, j5_owns_cFftFwd_Large_64fc,
                             j5_owns_cFftInv_Large_64fc)(spec, pSrc, pDst, order, work);
  }
  const Count len = lengthOf(order);
  if (order <= kMaxGatherOrder<T>) {
    return runScaled<dir>(spec,
                          kernelFor<T, dir>(j5_owns_cRadix4FwdNorm_32fc, j5_owns_cRadix4InvNorm_32fc,
                                            j5_owns_cRadix4FwdNorm_64fc, j5_owns_cRadix4InvNorm_64fc),
                          kernelFor<T, dir>(j5_owns_cRadix4FwdNormScaled_32fc, j5_owns_cRadix4InvNormScaled_32fc,
                                            j5_owns_cRadix4FwdNormScaled_64fc, j5_owns_cRadix4InvNormScaled_64fc),
                          pSrc, pDst, len, spec.twiddleTable, spec.bitRevTable, work);
  }
  // From here on the source is no longer read, and the remaining steps work in place on pDst.
  reverseBits(pSrc, pDst, len, spec.bitRevTable);
  transformReversed<dir, T>(spec.twiddleTable, work, len, kInterleavedOutput, pDst);
  normalise<dir>(spec, len, pDst);
}

// The header only declares the template, so other sources link against these four instances.
template void transformInterleaved<kForward>(const FFTSpec<Kpl32f>&, int, const Kpl32fc*, Kpl32fc*, Kpl8u*);
template void transformInterleaved<kInverse>(const FFTSpec<Kpl32f>&, int, const Kpl32fc*, Kpl32fc*, Kpl8u*);
template void transformInterleaved<kForward>(const FFTSpec<Kpl64f>&, int, const Kpl64fc*, Kpl64fc*, Kpl8u*);
template void transformInterleaved<kInverse>(const FFTSpec<Kpl64f>&, int, const Kpl64fc*, Kpl64fc*, Kpl8u*);

}  // namespace fft

namespace {

using namespace fft;

// The check must come first, as the next step dereferences pSpec. A nonzero status is returned
// before the transform starts.
template <Direction dir, class E>
KplStatus transform(const E* pSrc, E* pDst, const auto* pSpec, Kpl8u* pBuffer) {
  if (const KplStatus error = checkTransform(pSpec, pBuffer, pSrc, pDst)) return error;
  transformInterleaved<dir>(*pSpec, pSpec->order, pSrc, pDst, pBuffer);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsFFTFwd_CToC_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, const FFTSpec_C_32fc* pSpec, Kpl8u* pBuffer) {
  return transform<kForward>(pSrc, pDst, pSpec, pBuffer);
}
// Equal pointers are one of the two arrangements transformInterleaved accepts; partly overlapping
// arrays are not.
KplStatus j5_kplsFFTFwd_CToC_32fc_I(Kpl32fc* pSrcDst, const FFTSpec_C_32fc* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTFwd_CToC_32fc(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CToC_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, const FFTSpec_C_32fc* pSpec, Kpl8u* pBuffer) {
  return transform<kInverse>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CToC_32fc_I(Kpl32fc* pSrcDst, const FFTSpec_C_32fc* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTInv_CToC_32fc(pSrcDst, pSrcDst, pSpec, pBuffer);
}
// The double precision entries differ in their types alone, from which kernelFor picks the 64fc
// kernels.
KplStatus j5_kplsFFTFwd_CToC_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, const FFTSpec_C_64fc* pSpec, Kpl8u* pBuffer) {
  return transform<kForward>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_CToC_64fc_I(Kpl64fc* pSrcDst, const FFTSpec_C_64fc* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTFwd_CToC_64fc(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CToC_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, const FFTSpec_C_64fc* pSpec, Kpl8u* pBuffer) {
  return transform<kInverse>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CToC_64fc_I(Kpl64fc* pSrcDst, const FFTSpec_C_64fc* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTInv_CToC_64fc(pSrcDst, pSrcDst, pSpec, pBuffer);
}

}  // namespace kpl
