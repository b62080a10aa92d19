// The transforms of real data. Every method computes in Perm order; the other layouts are made in the destination.
#include "dft/prime_factor_real.h"
#include "dft/recombine.h"
#include "dft/transform.h"
#include "fft/packing.h"
#include "fft/traits.h"
#include "j5/dft/dft.h"

namespace kpl {
namespace {

using namespace dft;
using fft::Spectrum;
using enum Spectrum;

// Passes the tables of both directions, with and without a scale. At these lengths the scale is an
// argument of the kernel itself, which is why the callers return this status without scaleAfter.
template <Direction dir, class T>
KplStatus runSmallReal(const DFTSpec<T>& spec, const T* pSrc, T* pDst) {
  const SmallTables<T>& tables = smallTables<T>();
  return runSmall<dir>(spec, tables.tbl_rDFTfwd_small, tables.tbl_rDFTfwd_small_scale, tables.tbl_rDFTinv_small,
                       tables.tbl_rDFTinv_small_scale, pSrc, pDst);
}

// Tries the three methods for odd lengths in a fixed order: prime factors first, then the direct
// method if the spec holds a table for it, then convolution. The result is still unscaled, so both
// callers wrap the call in scaleAfter.
template <Direction dir, class T>
KplStatus runOdd(const DFTSpec<T>& spec, const T* pSrc, T* pDst, Kpl8u* pBuffer) {
  if (spec.usesPrimeFact) {
    kernelFor<T, dir>(j5_ownsrDftFwd_PrimeFact_32f, j5_ownsrDftInv_PrimeFact_32f, j5_ownsrDftFwd_PrimeFact_64f,
                      j5_ownsrDftInv_PrimeFact_64f)(spec, pSrc, pDst, pBuffer);
  } else if (spec.dirTable) {
    kernelFor<T, dir>(j5_ownsrDftFwd_Dir_32f, j5_ownsrDftInv_Dir_32f, j5_ownsrDftFwd_Dir_64f, j5_ownsrDftInv_Dir_64f)(
        pSrc, pDst, spec.len, spec.dirTable, pBuffer);
  } else {
    // Only the convolution reports a status of its own; the other two branches fall through to
    // kplStatusOk.
    return kernelFor<T, dir>(j5_ownsrDftFwd_Conv_32f, j5_ownsrDftInv_Conv_32f, j5_ownsrDftFwd_Conv_64f,
                             j5_ownsrDftInv_Conv_64f)(spec, pSrc, pDst, pBuffer);
  }
  return kplStatusOk;
}

/// The complex transform of half the length.
template <Direction dir, class T>
KplStatus runHalved(const DFTSpec<T>& spec, const T* pSrc, T* pDst, Kpl8u* pBuffer) {
  const int n = spec.len / 2;
  // A length of 34 gives n = 17 and goes on to the general complex transform, while 18 gives n = 9
  // and is served by a straight-line kernel.
  if (n > kMaxSmallLength) return runInterleaved<dir>(spec, {pSrc}, {pDst}, n, pBuffer);
  const auto& kernels = dir == kForward ? smallTables<T>().tbl_cDFTfwd_small : smallTables<T>().tbl_cDFTinv_small;
  // Entry 0 belongs to length 1, so n = 9 is found at index 8. The casts read each pair x[2j],
  // x[2j + 1] as one complex value.
  kernels[n - 1](reinterpret_cast<const ComplexOf<T>*>(pSrc), reinterpret_cast<ComplexOf<T>*>(pDst));
  return kplStatusOk;
}

// The order of the tests matters: short lengths leave first, then those of the FFT, so the rest
// sees only longer lengths without an FFT. Only these last paths need scaleAfter.
template <class T>
KplStatus realToPerm(const DFTSpec<T>& spec, const T* pSrc, T* pDst, Kpl8u* pBuffer) {
  if (spec.len <= kMaxSmallLength) return runSmallReal<kForward>(spec, pSrc, pDst);
  if (spec.usesFFT) return runFft<fft::Traits<T>, kForward>(spec, pBuffer, pSrc, pDst);
  if (spec.len % 2 == 1) return scaleAfter<kForward>(runOdd<kForward>(spec, pSrc, pDst, pBuffer), spec, pDst);

  // On failure pDst holds no valid half-length spectrum, so the recombination is skipped.
  if (const KplStatus error = runHalved<kForward>(spec, pSrc, pDst, pBuffer)) return error;
  // Works in place and ends in Perm order: at 18 points Z[0] = (re, im) becomes X_0 = re + im at
  // index 0 and X_9 = re - im at index 1.
  byPrecision<T>(j5_ownsrDftFwdRecombine_32f, j5_ownsrDftFwdRecombine_64f)(pDst, spec.len / 2, spec.fwdRecTable);
  return scaleAfter<kForward>(kplStatusOk, spec, pDst);
}

/// For even lengths above 16 the spectrum may also be in CCS order, where all but the real bins have the same places.
template <class T>
KplStatus permToReal(const DFTSpec<T>& spec, Spectrum layout, const T* pSrc, T* pDst, Kpl8u* pBuffer) {
  // The short and the odd paths ignore `layout` and read Perm order, so a caller may pass kCcs
  // only for even lengths above the small ones.
  if (spec.len <= kMaxSmallLength) return runSmallReal<kInverse>(spec, pSrc, pDst);
  if (spec.usesFFT) {
    using Fft = fft::Traits<T>;
    if (layout == kPerm) return runFft<Fft, kInverse>(spec, pBuffer, pSrc, pDst);
    return Fft::inverseFromCcs(pSrc, pDst, static_cast<const typename Fft::Spec*>(spec.fftSpec), pBuffer);
  }
  if (spec.len % 2 == 1) return scaleAfter<kInverse>(runOdd<kInverse>(spec, pSrc, pDst, pBuffer), spec, pDst);

  constexpr auto recombine = byPrecision<T>(j5_ownsrDftInvRecombine_32f, j5_ownsrDftInvRecombine_64f);
  // The last real bin is loaded before the call, because with pSrc == pDst the first store
  // overwrites index 1, its place in Perm order. The result is 2 Z, which makes up for the half
  // length: at 18 points the unscaled 9-point inverse then yields 2 * 9 = 18 times the samples.
  recombine(pSrc, loadOne(pSrc + fft::nyquistPosition(layout, spec.len)), pDst, spec.len / 2, spec.invRecTable);
  // Runs in place on pDst, which now holds 2 Z, so a separate source stays unchanged.
  return scaleAfter<kInverse>(runHalved<kInverse>(spec, pDst, pDst, pBuffer), spec, pDst);
}

template <Spectrum layout, class T>
KplStatus forward(const T* pSrc, T* pDst, const auto* pSpec, Kpl8u* pBuffer) {
  // The arguments are checked as the caller gave them; the spec is read and the buffer aligned
  // only afterwards.
  if (const KplStatus error = checkTransform<T>(pSpec, pBuffer, pSrc, pDst)) return error;
  const DFTSpec<T>& spec = specAt<T>(pSpec);
  const KplStatus status = realToPerm(spec, pSrc, pDst, alignUp(pBuffer));
  // Rearranges pDst in place, and so must follow the transform. The status is kept aside to be
  // returned after it.
  fft::fromPerm<layout>(pDst, spec.len);
  return status;
}

template <Spectrum layout, class T>
KplStatus inverse(const T* pSrc, T* pDst, const auto* pSpec, Kpl8u* pBuffer) {
  if (const KplStatus error = checkTransform<T>(pSpec, pBuffer, pSrc, pDst)) return error;
  const DFTSpec<T>& spec = specAt<T>(pSpec);
  const bool odd = spec.len % 2 == 1;
  // An odd length has no bin n/2, so Pack and Perm agree: at 5 points both are X_0, Re X_1, Im
  // X_1, Re X_2, Im X_2.
  if (layout == kPerm || (layout == kPack && odd)) return permToReal(spec, kPerm, pSrc, pDst, alignUp(pBuffer));
  if (layout == kCcs && !odd && spec.len > kMaxSmallLength) return permToReal(spec, kCcs, pSrc, pDst, alignUp(pBuffer));
  // What remains is Pack of even length and CCS of odd or short length. These are put into Perm
  // order in pDst, leaving a separate source as it was, and the transform then runs in place.
  fft::toPerm<layout>(pSrc, pDst, spec.len);
  return permToReal(spec, kPerm, pDst, pDst, alignUp(pBuffer));
}

}  // namespace

// The entry points only fix the layout. T follows from the data pointers, while the type of pSpec
// is deduced on its own.
KplStatus j5_kplsDFTFwd_RToPerm_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return forward<kPerm>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTFwd_RToPack_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return forward<kPack>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTFwd_RToCCS_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return forward<kCcs>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_PermToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return inverse<kPerm>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_PackToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return inverse<kPack>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_CCSToR_32f(const Kpl32f* pSrc, Kpl32f* pDst, const DFTSpec_R_32f* pSpec, Kpl8u* pBuffer) {
  return inverse<kCcs>(pSrc, pDst, pSpec, pBuffer);
}

// The same templates with T = Kpl64f, which selects the _64f kernels.
KplStatus j5_kplsDFTFwd_RToPerm_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return forward<kPerm>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTFwd_RToPack_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return forward<kPack>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTFwd_RToCCS_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return forward<kCcs>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_PermToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return inverse<kPerm>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_PackToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return inverse<kPack>(pSrc, pDst, pSpec, pBuffer);
}
KplStatus j5_kplsDFTInv_CCSToR_64f(const Kpl64f* pSrc, Kpl64f* pDst, const DFTSpec_R_64f* pSpec, Kpl8u* pBuffer) {
  return inverse<kCcs>(pSrc, pDst, pSpec, pBuffer);
}

}  // namespace kpl
