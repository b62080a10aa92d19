/*
 * Serves aligned memory through the C allocator and sets two floating-point modes in the SSE
 * control register of the calling thread.
 */
#include "kplcore.h"

#include <pmmintrin.h>
#include <stdlib.h>

enum { kCacheLine = 64 };

// Adding alignment - 1 and clearing the low bits works only for a power of two: with 64, 65
// becomes 128 and 64 stays 64.
static uintptr_t roundUp(uintptr_t value, uintptr_t alignment) { return (value + alignment - 1) & ~(alignment - 1); }

void* kplMalloc(int bytes) { return kplMalloc_L(bytes); }

// A positive count is below 2^63, so rounding it up cannot wrap.
void* kplMalloc_L(int64_t bytes) { return bytes < 1 ? NULL : aligned_alloc(kCacheLine, roundUp(bytes, kCacheLine)); }

void kplFree(void* ptr) { free(ptr); }

void* kplAlignPtr(void* ptr, int alignment) { return (void*)roundUp((uintptr_t)ptr, alignment); }

int kplSetFlushToZero(int value, unsigned* pUnused) {
  (void)pUnused;
  _MM_SET_FLUSH_ZERO_MODE(value ? _MM_FLUSH_ZERO_ON : _MM_FLUSH_ZERO_OFF);
  return 0;
}

int kplSetDenormAreZeros(int value) {
  _MM_SET_DENORMALS_ZERO_MODE(value ? _MM_DENORMALS_ZERO_ON : _MM_DENORMALS_ZERO_OFF);
  return 0;
}

int ownGetFeature(uint64_t mask) {
  (void)mask;
  return 0;
}
