// Signals for the tests of the filters.
#pragma once

#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {

template <class T>
std::vector<T> slice(const std::vector<T>& values, Count start, Count len) {
  // Needs 0 <= start and start + len <= values.size(), as nothing checks it; slice({a, b, c, d},
  // 1, 2) gives {b, c}.
  return {values.begin() + start, values.begin() + start + len};
}

template <class T>
void append(std::vector<T>& values, const std::vector<T>& more) {
  // Must not be the same vector as values, because insert forbids iterators into the vector it
  // grows.
  values.insert(values.end(), more.begin(), more.end());
}

template <class T>
std::vector<T> reversed(const std::vector<T>& values) {
  return {values.rbegin(), values.rend()};
}

}  // namespace kpl::test
