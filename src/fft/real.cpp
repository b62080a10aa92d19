// The transforms of real data. Beyond the straight-line kernels, N samples go through the complex transform of N/2
// values, which also scales them, and one recombination step.
#include "fft/interleaved.h"
#include "fft/normalise.h"
#include "fft/packing.h"
#include "fft/plan.h"
#include "fft/recombine.h"
#include "fft/small/tables.h"
#include "j5/fft/fft.h"

namespace kpl {
namespace {

using namespace fft;
using enum Spectrum;

/// The two real bins come from the first complex value, and go back to it, by the same sum and difference.
template <class T>
void storeFirstPair(T* pDst, T a, T b) {
  // Both parameters are passed by value, so the caller has loaded them before this store, and pDst
  // may be their source. For a = 3 and b = 1 the results are 4 and 2. A second application gives 6
  // and 2, twice the original values.
  storeOne(pDst, a + b);
  storeOne(pDst + 1, a - b);
}

// Adjacent samples are read as the real and imaginary part of one complex value. Both branches
// leave their result in Perm order in pDst, and the last step rearranges it there. pSrc may be
// pDst.
template <Spectrum layout, class T>
KplStatus realToSpectrum(const T* pSrc, T* pDst, const auto* pSpec, Kpl8u* pBuffer) {
  // This has to come first, because everything below reads the fields of pSpec. On an error pDst
  // is not rearranged or transformed here.
  if (const KplStatus error = checkTransform(pSpec, pBuffer, pSrc, pDst)) return error;
  const int order = pSpec->order;
  const Count n = lengthOf(order);
  // The limit is 16 samples in single precision and 32 in double.
  if (order <= kMaxSmallRealOrder<T>) {
    runSmall<kForward>(*pSpec, tbl_rFFTfwd_small<T>, tbl_rFFTfwd_small_scale<T>, order, pSrc, pDst);
  } else {
    auto* const pairs = reinterpret_cast<ComplexOf<T>*>(pDst);
    // The order drops by one because two samples make one value: 64 samples, of order 6, become 32
    // values, of order 5.
    transformInterleaved<kForward>(*pSpec, order - 1, reinterpret_cast<const ComplexOf<T>*>(pSrc), pairs, pBuffer);
    // The recombination starts at bin 1, so bin 0 is finished here. Its real and imaginary parts
    // give the real bins 0 and N/2, which Perm keeps side by side at the front.
    storeFirstPair(pDst, loadOne(pDst), loadOne(pDst + 1));
    byPrecision<T>(j5_owns_cRealRecombine_32f, j5_owns_cRealRecombine_64f)(pairs, n / 2, pSpec->realRecTable);
  }
  fromPerm<layout>(pDst, n);
  return kplStatusOk;
}

// This runs the forward steps backwards: rearrange if needed, undo the recombination, then
// transform N/2 complex values.
template <Spectrum layout, class T>
KplStatus spectrumToReal(const T* pSrc, T* pDst, const auto* pSpec, Kpl8u* pBuffer) {
  if (const KplStatus error = checkTransform(pSpec, pBuffer, pSrc, pDst)) return error;
  const int order = pSpec->order;
  const Count n = lengthOf(order);
  const bool small = order <= kMaxSmallRealOrder<T>;
  // The small kernels take Perm only. The recombination needs each bin k at the values 2k and 2k +
  // 1, which holds for Perm and CCS, so only Pack is converted at every order.
  if (layout == kPack || (layout == kCcs && small)) {  // the recombination reads CCS as it is
    toPerm<layout>(pSrc, pDst, n);
    // From here on the source is the converted copy in pDst, and the caller's separate input stays
    // unchanged.
    pSrc = pDst;
  }
  if (small) {
    runSmall<kInverse>(*pSpec, tbl_rFFTinv_small<T>, tbl_rFFTinv_small_scale<T>, order, pSrc, pDst);
  } else {
    auto* const pairs = reinterpret_cast<ComplexOf<T>*>(pDst);
    // CCS keeps bin N/2 behind the other bins, at index 64 for N = 64, while Perm has it at index
    // 1. In place, this overwrites only bin 0, which the recombination does not read.
    storeFirstPair(pDst, loadOne(pSrc), loadOne(pSrc + (layout == kCcs ? n : 1)));
    // The recombination yields 2 Z, and the sum and difference above double bin 0 likewise, so all
    // bins carry the same factor. The table is not interchangeable with realRecTable, which at the
    // lower orders has the halves folded into its factors.
    byPrecision<T>(j5_owns_cCcsRecombine_32f, j5_owns_cCcsRecombine_64f)(reinterpret_cast<const ComplexOf<T>*>(pSrc),
                                                                         pairs, n / 2, pSpec->ccsRecTable);
    transformInterleaved<kInverse>(*pSpec, order - 1, pairs, pairs, pBuffer);
  }
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsFFTFwd_RToPerm_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return realToSpectrum<kPerm>(pSrc, pDst, pSpec, pBuffer);
}
// Source and destination may coincide because each step loads its values before it stores over
// them.
KplStatus j5_kplsFFTFwd_RToPerm_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTFwd_RToPerm_32f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_PermToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return spectrumToReal<kPerm>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_PermToR_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTInv_PermToR_32f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_RToPerm_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return realToSpectrum<kPerm>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_RToPerm_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTFwd_RToPerm_64f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_PermToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return spectrumToReal<kPerm>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_PermToR_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTInv_PermToR_64f(pSrcDst, pSrcDst, pSpec, pBuffer);
}

KplStatus j5_kplsFFTFwd_RToPack_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return realToSpectrum<kPack>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_RToPack_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTFwd_RToPack_32f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
// With separate arrays, pDst first receives the rearranged spectrum and then the samples.
KplStatus j5_kplsFFTInv_PackToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return spectrumToReal<kPack>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_PackToR_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTInv_PackToR_32f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_RToPack_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return realToSpectrum<kPack>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_RToPack_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTFwd_RToPack_64f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_PackToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return spectrumToReal<kPack>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_PackToR_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTInv_PackToR_64f(pSrcDst, pSrcDst, pSpec, pBuffer);
}

KplStatus j5_kplsFFTFwd_RToCCS_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return realToSpectrum<kCcs>(pSrc, pDst, pSpec, pBuffer);
}
// The CCS result reaches beyond the N samples, to index N at least, so the array must be longer
// than its input.
KplStatus j5_kplsFFTFwd_RToCCS_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTFwd_RToCCS_32f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CCSToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return spectrumToReal<kCcs>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CCSToR_32f_I(Kpl32f* pSrcDst, const FFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTInv_CCSToR_32f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_RToCCS_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return realToSpectrum<kCcs>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTFwd_RToCCS_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTFwd_RToCCS_64f(pSrcDst, pSrcDst, pSpec, pBuffer);
}
KplStatus j5_kplsFFTInv_CCSToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return spectrumToReal<kCcs>(pSrc, pDst, pSpec, pBuffer);
}
// Beyond the small orders the samples fill the first N values, and the old bin N/2 remains behind
// them.
KplStatus j5_kplsFFTInv_CCSToR_64f_I(Kpl64f* pSrcDst, const FFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return j5_kplsFFTInv_CCSToR_64f(pSrcDst, pSrcDst, pSpec, pBuffer);
}

}  // namespace kpl
