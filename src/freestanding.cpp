// A compiler may call these three for any large assignment or initialisation. The shared object answers them with its
// own kernels, so that it imports nothing from the C library whatever the compiler and its options.

#include "core/copy.h"

extern "C" {

void* memcpy(void* pDst, const void* pSrc, std::size_t bytes) noexcept {
  kpl::j5_ownsCopy_8u(pSrc, pDst, bytes);
  return pDst;
}

void* memmove(void* pDst, const void* pSrc, std::size_t bytes) noexcept {
  kpl::j5_ownsMove_8u_J5(pSrc, pDst, bytes);
  return pDst;
}

void* memset(void* pDst, int value, std::size_t bytes) noexcept {
  kpl::j5_ownsSet_8u(value, pDst, bytes);
  return pDst;
}

}  // extern "C"
