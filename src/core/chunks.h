// Long arrays in pieces: for a scratch array of a fixed size, or to stay in the cache.
#pragma once

#include <algorithm>

#include "core/types.h"

namespace kpl {

/// Calls work(start, count) for consecutive chunks of at most `size` elements.
void forEachChunk(Count size, Count len, auto work) {
  for (Count start = 0; start < len; start += size) work(start, static_cast<int>(std::min(size, len - start)));
}

}  // namespace kpl
