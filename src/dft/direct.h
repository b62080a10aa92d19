// The direct method: the whole transform is one butterfly of a generic radix.
#pragma once

#include "dft/butterfly/first_stage.h"
#include "dft/butterfly/real_first_stage.h"

namespace kpl::dft {

template <template <class> class Layout, class T>
void direct(Layout<const T> src, Layout<T> dst, int n, Direction dir, const DFTDirTable<T>* pDir, void* pWork) {
  if (dir == kForward) return genericTransform<kForward>(src, 1, dst, n, pDir, pWork);
  genericTransform<kInverse>(src, 1, dst, n, pDir, pWork);
}

template <Direction dir, class T>
[[gnu::flatten]] void realDirect(const T* pSrc, T* pDst, int n, const DFTDirTable<T>* pDir, void* pWork) {
  const GenericRadix<T, Summation::kAlternating> radix{n, pDir, pWork};
  if (dir == kForward) return realTransform(radix, pSrc, 1, pDst);
  realInverseTransform(radix, pSrc, pDst, 1);
}

inline constexpr auto j5_ownscDft_Dir_32fc = direct<Interleaved, Kpl32f>;
inline constexpr auto j5_ownscDft_Dir_64fc = direct<Interleaved, Kpl64f>;
inline constexpr auto j5_ownscDft_Dir_32f = direct<SplitArrays, Kpl32f>;
inline constexpr auto j5_ownscDft_Dir_64f = direct<SplitArrays, Kpl64f>;
inline constexpr auto j5_ownsrDftFwd_Dir_32f = realDirect<kForward, Kpl32f>;
inline constexpr auto j5_ownsrDftInv_Dir_32f = realDirect<kInverse, Kpl32f>;
inline constexpr auto j5_ownsrDftFwd_Dir_64f = realDirect<kForward, Kpl64f>;
inline constexpr auto j5_ownsrDftInv_Dir_64f = realDirect<kInverse, Kpl64f>;

}  // namespace kpl::dft
