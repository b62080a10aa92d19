// Arrays that notice every access outside them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "core/unaligned.h"

namespace kpl::test {

/// Where an array lies: flush against an inaccessible page behind it, or this many bytes after one.
using Placement = int;
inline constexpr Placement kAtEnd = -1;
/// One of each kind of alignment.
inline constexpr Placement kPlacements[] = {kAtEnd, 0, 1, 4, 8};

/// Memory between two inaccessible pages, at first full of garbage. A write just outside it that reaches neither page
/// fails the test when the memory is released; under ASan, so does a read.
class GuardedBytes {
 public:
  GuardedBytes(Count bytes, Placement placement);
  GuardedBytes(GuardedBytes&& other) noexcept
      : pages_(std::exchange(other.pages_, nullptr)), room_(other.room_), data_(other.data_), bytes_(other.bytes_) {}
  ~GuardedBytes();

  Kpl8u* data() const { return data_; }

  /// Whether it still holds nothing but the garbage.
  bool untouched() const;

 private:
  Kpl8u* pages_;
  Count room_;
  Kpl8u* data_;
  Count bytes_;
};

/// An array of exactly `len` elements. It passes for a T*.
template <class T = Kpl8u>
class Guarded {
 public:
  explicit Guarded(Count len, Placement placement = kAtEnd) : memory_(len * kSizeOf<T>, placement), len_(len) {}

  explicit Guarded(const std::vector<T>& values, Placement placement = kAtEnd) : Guarded(values.size(), placement) {
    if (len_ > 0) std::memcpy(memory_.data(), values.data(), len_ * sizeof(T));
  }

  T* data() const { return reinterpret_cast<T*>(memory_.data()); }
  operator T*() const { return data(); }
  /// For a buffer that need not be given if its size is 0.
  T* orNull() const { return len_ > 0 ? data() : nullptr; }
  int size() const { return static_cast<int>(len_); }
  bool untouched() const { return memory_.untouched(); }

  std::vector<T> values() const {
    std::vector<T> copy(len_);
    if (len_ > 0) std::memcpy(copy.data(), memory_.data(), len_ * sizeof(T));
    return copy;
  }

 private:
  GuardedBytes memory_;
  Count len_;
};

/// The memory of a spec or a state, which it passes for. By default it begins one byte behind a boundary, so that
/// aligning it takes all the slack that the queried size allows.
template <class Spec>
class Record : public Guarded<> {
 public:
  explicit Record(Count bytes, Placement placement = 1) : Guarded(bytes, placement) {}

  Spec* get() const { return reinterpret_cast<Spec*>(data()); }
  operator Spec*() const { return get(); }
};

}  // namespace kpl::test
