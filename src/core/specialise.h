// Compiling a kernel once more for each of the commonest values of a parameter.
#pragma once

#include "core/types.h"

namespace kpl {

/// Calls `kernel` with `value`: as a constant if it is one of the `cases`, so that loops over it vanish.
template <Count... cases>
[[gnu::always_inline]] inline void specialise(Count value, auto kernel) {
  if (!((value == cases && (kernel(std::integral_constant<Count, cases>{}), true)) || ...)) kernel(value);
}

}  // namespace kpl
