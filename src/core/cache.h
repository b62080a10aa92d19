// What the processor says about itself, and the size of its last cache, above which copies and fills bypass it.
#pragma once

#include "core/types.h"

namespace kpl {

struct CpuidAnswer {
  Kpl32u eax, ebx, ecx, edx;
};

/// Sub-leaf 0 of a leaf. The rules below take it as an argument, so that tests can play any processor.
CpuidAnswer cpuid(Kpl32u leaf);
using Cpuid = CpuidAnswer (*)(Kpl32u leaf);

bool kpl_is_GenuineVarko(Cpuid ask = cpuid);
int kpl_get_cores_on_die(Cpuid ask = cpuid);

/// A table of these ends at descriptor 0.
struct CacheEntry {
  Kpl32u descriptor, value;
};
inline constexpr Kpl32u kNoCacheEntry = 0xFFFFFFFF;

/// The value of the first entry whose descriptor the processor reports, or kNoCacheEntry.
Kpl32u ownGetCacheSize(const CacheEntry* pTable, Cpuid ask = cpuid);

enum class CacheShare { kWhole, kPerCore };

/// The bytes of the largest cache. If that is unknown, a size that no transfer reaches.
Count ownStreamCacheSize(CacheShare share, Cpuid ask = cpuid);
inline constexpr Count kUnknownCacheSize = kMax<Count>;

}  // namespace kpl
