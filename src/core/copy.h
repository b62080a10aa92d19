// Copying and filling, for every family. Counts have 64 bits and may be 0.
#pragma once

#include "core/simd/block.h"

namespace kpl {

void j5_ownsCopy_8u(const void* pSrc, void* pDst, Count bytes);
void j5_ownsMove_8u_J5(const void* pSrc, void* pDst, Count bytes);
void j5_ownsZero_8u(void* pDst, Count bytes);

/// Fills with `len` patterns of 1, 2, 4, 8 or 16 bytes.
void j5_ownsSet_8u(Kpl8u pattern, void* pDst, Count len);
void j5_ownsSet_16u(Kpl16u pattern, void* pDst, Count len);
void j5_ownsSet_32s(Kpl32s pattern, void* pDst, Count len);
void j5_ownsSet_64s(Kpl64s pattern, void* pDst, Count len);
void j5_ownsSet_64sc(Kpl64s re, Kpl64s im, void* pDst, Count len);

/// What the kernels above do with a transfer that would flush the cache: at least 128 bytes, written around it.
void copyStreaming(const Kpl8u* pSrc, Kpl8u* pDst, Count bytes);
void fillStreaming(Vec<Kpl8u> pattern, Kpl8u* pDst, Count bytes);

/// For arrays that are the same or do not overlap.
template <class T>
void copyElements(const T* pSrc, T* pDst, Count len) {
  j5_ownsCopy_8u(pSrc, pDst, len * kSizeOf<T>);
}

/// For arrays that may overlap in any way.
template <class T>
void moveElements(const T* pSrc, T* pDst, Count len) {
  j5_ownsMove_8u_J5(pSrc, pDst, len * kSizeOf<T>);
}

template <class T>
void zeroElements(T* pDst, Count len) {
  j5_ownsZero_8u(pDst, len * kSizeOf<T>);
}

template <class T>
void fillElements(std::type_identity_t<T> val, T* pDst, Count len) {
  if constexpr (sizeof(T) == 1) {
    j5_ownsSet_8u(std::bit_cast<Kpl8u>(val), pDst, len);
  } else if constexpr (sizeof(T) == 2) {
    j5_ownsSet_16u(std::bit_cast<Kpl16u>(val), pDst, len);
  } else if constexpr (sizeof(T) == 4) {
    j5_ownsSet_32s(std::bit_cast<Kpl32s>(val), pDst, len);
  } else if constexpr (sizeof(T) == 8) {
    j5_ownsSet_64s(std::bit_cast<Kpl64s>(val), pDst, len);
  } else {
    const auto [re, im] = std::bit_cast<Kpl64sc>(val);
    j5_ownsSet_64sc(re, im, pDst, len);
  }
}

}  // namespace kpl
