// Functions of integers that take so few values that comparisons are the fastest way to them.
#pragma once

#include <array>

#include "core/simd/vec.h"

namespace kpl::function {

/// Arguments above `edge` get `rise` more than the others.
template <class T>
struct Step {
  T edge, rise = 1;
};

/// The sum of the rises of those of the `steps`, an array, that x has climbed.
template <auto steps, Vector V>
[[gnu::always_inline]] inline V climb(V x) {
  V height{};
  unrolled<steps.size()>([&](auto k) {
    constexpr auto step = steps[k];
    const V climbed = V(x > step.edge);
    height = step.rise == 1 ? height - climbed : height + (climbed & step.rise);
  });
  return height;
}

}  // namespace kpl::function
