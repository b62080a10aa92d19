// The record that Init builds. It lies at the first 64-byte boundary of the caller's block; the tables it points to
// follow, each on such a boundary.
#pragma once

#include "core/check.h"
#include "dft/butterfly/subsequences.h"
#include "dft/method.h"
#include "dft/tables.h"
#include "dft/traits.h"
#include "fft/sizes.h"

namespace kpl::dft {

using fft::BufferBytes;

/// A stage of the prime-factor method. It merges `radix` spectra of `subLen` bins, in `count` groups at a time.
///
/// Record 0 runs last. The last record is the first stage, and has only its radix and its direct table.
template <class T>
struct DFTFactorRec {
  int radix;
  int subLen;
  int stride;  ///< the distance, in the signal, between the values of which one group is the spectrum
  int count;
  DFTDirTable<T>* radixDirTable;  ///< of a generic radix
  T* twiddles;                    ///< see butterfly/twiddle_layout.h

  Count groupLength() const { return Count{radix} * subLen; }
};

template <class T>
struct DFTSpec {
  Kpl32u id;
  int len;
  bool fwdScaled, invScaled;
  T scale;
  KplHint hint;
  int workBytes;

  bool usesFFT;
  void* fftSpec;

  DFTDirTable<T>* dirTable;

  // Real data of even length, which the other members treat as complex data of half the length.
  T* fwdRecTable;
  T* invRecTable;

  int convLen;
  ComplexOf<T>* chirp;
  ComplexOf<T>* convFilter;
  typename Traits<ComplexOf<T>>::Spec* convSpec;

  bool usesPrimeFact, realPrimeFact;
  int factorsMinus2;  ///< the index of the record that follows the first stage
  DFTPrimePerm* primePerm;
  DFTFactorRec<T> factors[kMaxRadices];

  bool scales(Direction dir) const { return dir == kForward ? fwdScaled : invScaled; }

  /// Whether the spectra that a record merges are computed one after the other, not stage by stage.
  bool goesDepthFirst(int record) const {
    return record < factorsMinus2 && factors[record].groupLength() > Limits<T>::kBreadthFirst;
  }
};
static_assert(sizeof(DFTSpec<Kpl32f>) <= Limits<Kpl32f>::kHeaderBytes);
static_assert(sizeof(DFTSpec<Kpl64f>) <= Limits<Kpl64f>::kHeaderBytes);

/// The identification word of each public type.
template <class Handle>
inline constexpr Kpl32u kId = 0;
template <>
inline constexpr Kpl32u kId<DFTSpec_C_16fc> = 12;
template <>
inline constexpr Kpl32u kId<DFTSpec_C_32fc> = 15;
template <>
inline constexpr Kpl32u kId<DFTSpec_C_32f> = 16;
template <>
inline constexpr Kpl32u kId<DFTSpec_R_32f> = 17;
template <>
inline constexpr Kpl32u kId<DFTSpec_C_64fc> = 18;
template <>
inline constexpr Kpl32u kId<DFTSpec_C_64f> = 19;
template <>
inline constexpr Kpl32u kId<DFTSpec_R_64f> = 20;

template <class T>
const DFTSpec<T>& specAt(const void* pBlock) {
  return *static_cast<const DFTSpec<T>*>(alignUp(pBlock));
}

/// The checks of every transform.
template <class T, class Handle>
KplStatus checkTransform(const Handle* pSpec, const Kpl8u* pWork, const auto*... arrays) {
  if (!pSpec) return kplStatusNullPointer;
  if (specAt<T>(pSpec).id != kId<Handle>) return kplStatusContextMismatch;
  return anyNull(arrays...) || (!pWork && specAt<T>(pSpec).workBytes > 0) ? kplStatusNullPointer : kplStatusOk;
}

}  // namespace kpl::dft
