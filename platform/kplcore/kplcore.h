// libkplcore: the few services that the signal-processing library takes from its platform.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/// Memory on a 64-byte boundary; null for a count below 1 or one that cannot be served.
void* kplMalloc(int bytes);
void* kplMalloc_L(int64_t bytes);

/// Releases what kplMalloc or kplMalloc_L returned. Accepts null.
void kplFree(void* ptr);

/// Rounds a pointer up to a multiple of `alignment`, a power of two.
void* kplAlignPtr(void* ptr, int alignment);

/// Turn a mode of the calling thread on (nonzero) or off, and return 0. `pUnused` is ignored.
int kplSetFlushToZero(int value, unsigned* pUnused);
int kplSetDenormAreZeros(int value);

/// Whether the processor has the features of a mask. No feature has a bit yet, so the answer is 0.
int ownGetFeature(uint64_t mask);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
