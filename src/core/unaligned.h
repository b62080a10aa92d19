// Access to callers' memory, which may lie at any byte address.
#pragma once

#include "core/types.h"

namespace kpl {

/// A T of alignment 1, for arrays and records in callers' memory: `unaligned(p)[i]` reads and writes like `p[i]`.
template <class T>
struct [[gnu::packed]] Unaligned {
  T value;
  operator T() const { return value; }
  void operator=(T other) { value = other; }
};

template <class T>
Unaligned<T>* unaligned(T* p) {
  return reinterpret_cast<Unaligned<T>*>(p);
}
template <class T>
const Unaligned<T>* unaligned(const T* p) {
  return reinterpret_cast<const Unaligned<T>*>(p);
}

/// The T, be it a number, a vector or a record, whose bytes lie at p.
template <class T>
[[gnu::always_inline]] inline T loadAs(const void* p) {
  return static_cast<const Unaligned<T>*>(p)->value;
}

/// One element.
template <class T>
[[gnu::always_inline]] inline T loadOne(const T* p) {
  return loadAs<T>(p);
}

/// Writes all bytes of `value`, whatever p points to.
template <class T>
[[gnu::always_inline]] inline void storeAs(void* p, T value) {
  static_cast<Unaligned<T>*>(p)->value = value;
}

template <class T>
[[gnu::always_inline]] inline void storeOne(T* p, std::type_identity_t<T> value) {
  storeAs(p, value);
}

/// How many bytes lie between p and the next multiple of `boundary`, a power of two; 0 on a boundary.
inline Count bytesToBoundary(const void* p, Count boundary = 16) {
  return -reinterpret_cast<uintptr_t>(p) & (boundary - 1);
}

/// How many bytes p lies past a multiple of `boundary`.
inline Count misalignment(const void* p, Count boundary = 16) { return -bytesToBoundary(p, boundary) & (boundary - 1); }

inline bool isAligned(const void* p, Count boundary = 16) { return bytesToBoundary(p, boundary) == 0; }

/// The first address from p on that is a multiple of `boundary`.
template <class T>
T* alignUp(T* p, Count boundary = 64) {
  return reinterpret_cast<T*>(reinterpret_cast<uintptr_t>(p) + bytesToBoundary(p, boundary));
}

/// Whether two arrays share a byte.
template <class A, class B>
bool overlap(const A* a, Count lenA, const B* b, Count lenB) {
  const auto startA = reinterpret_cast<uintptr_t>(a), startB = reinterpret_cast<uintptr_t>(b);
  return startA < startB + lenB * sizeof(B) && startB < startA + lenA * sizeof(A);
}

}  // namespace kpl
