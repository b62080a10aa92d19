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

  /// The same for a T that is given so many bytes: a header with room to spare, or a record that its tables follow.
  template <class T>
  T* takeBytes(Count bytes, Count alignment = 64) {
    return static_cast<T*>(static_cast<void*>(take<Kpl8u>(bytes, alignment)));
  }

  /// The bytes from the aligned start to the end of the last piece. A size query adds the room for aligning the start.
  constexpr Count used() const { return used_; }

 private:
  Kpl8u* base_ = nullptr;
  Count used_ = 0;
};

/// What a size query adds, so that a block at any address has room from its first multiple of 64 on.
inline constexpr Count kAlignmentSlack = 64;

/// A block that is not needed at all gets none.
constexpr Count withSlack(Count bytes) { return bytes > 0 ? bytes + kAlignmentSlack : 0; }

/// The end of a size query. A size that does not fit is not written.
inline KplStatus reportSize(Count bytes, int* pSize, KplStatus ifTooLarge = kplStatusSizeOverflow) {
  if (!fitsInt(bytes)) return ifTooLarge;
  storeOne(pSize, bytes);
  return kplStatusOk;
}

}  // namespace kpl
