// Laying out records, tables and work areas in memory that the caller provides.
#pragma once

#include "core/unaligned.h"

namespace kpl {

/// Hands out consecutive pieces of a block. A family describes its layout once, as a function of a Carver; the size
/// query runs it on a Carver without memory and the init on one with, so the two cannot disagree.
class Carver {
 public:
  /// Only measures: every piece is null.
  constexpr Carver() = default;

  /// Carves `memory` from its first multiple of `alignment` on.
  explicit Carver(void* memory, Count alignment = 64) : base_(alignUp(static_cast<Kpl8u*>(memory), alignment)) {}

  /// Room for `count` objects, at the next offset that is a multiple of `alignment`.
  template <class T>
  T* take(Count count = 1, Count alignment = 64) {
    const Count start = roundUp(used_, alignment);
    used_ = start + count * kSizeOf<T>;
    return base_ ? reinterpret_cast<T*>(base_ + start) : nullptr;
  }

  /// The bytes from the aligned start to the end of the last piece. A size query adds the room for aligning the start.
  constexpr Count used() const { return used_; }

 private:
  Kpl8u* base_ = nullptr;
  Count used_ = 0;
};

}  // namespace kpl
