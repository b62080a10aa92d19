// The source of an index sort or of a top-k block.
#pragma once

#include "core/unaligned.h"

namespace kpl::sorting {

/// Values that lie a fixed number of bytes apart.
template <class T>
struct Strided {
  const void* pFirst;
  Count strideBytes;

  const T* at(Count i) const { return reinterpret_cast<const T*>(static_cast<const Kpl8u*>(pFirst) + i * strideBytes); }
  T operator[](Count i) const { return loadOne(at(i)); }
  bool contiguous() const { return strideBytes == kSizeOf<T>; }
};

}  // namespace kpl::sorting
