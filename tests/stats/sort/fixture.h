// Inputs for the sorts, and the order of the radix sorts by its definition.
#pragma once

#include "support/values.h"

namespace kpl::test {

/// Random, few-valued, constant, rising and falling data. The floating-point ones hold both zeros, and NaNs if asked.
template <class T>
std::vector<std::vector<T>> sortInputs(int len, bool withNans) {
  std::vector<T> random = edgyValues<T>(len, len), few(len);
  if (!withNans)
    std::ranges::replace_if(
        random, [](T x) { return std::isnan(x); }, T{1});
  const T choices[] = {T{0}, static_cast<T>(-T{0}), static_cast<T>(-3), T{2}};
  Random pick(len);
  for (T& value : few) value = choices[pick() % 4];
  std::vector<T> rising(len);
  for (int i = 0; i < len; ++i) rising[i] = static_cast<T>(i / 2);
  return {random, few, std::vector<T>(len, 7), rising, {rising.rbegin(), rising.rend()}};
}

/// Numeric order, with -0 below +0 and a NaN beyond the infinity of its sign.
template <class T>
bool ranksBelow(T a, T b) {
  if constexpr (std::floating_point<T>) {
    if (std::signbit(a) != std::signbit(b)) return std::signbit(a);
    if (std::isnan(a) || std::isnan(b)) return std::signbit(a) ? !std::isnan(b) : !std::isnan(a);
  }
  return a < b;
}

}  // namespace kpl::test
