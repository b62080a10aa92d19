// A zero among the divisors of a vector is no error: every result is written, and the call ends with a warning.
#pragma once

#include "core/simd/vec.h"

namespace kpl::div {

class ZeroDivisors {
 public:
  /// The mask of the lanes that are zero. They are remembered.
  auto among(Vector auto divisors) {
    const auto zero = divisors == 0;
    met_ = bitOr(met_, zero);
    return zero;
  }

  KplStatus status() const { return any(met_) ? kplStatusZeroDivisor : kplStatusOk; }

 private:
  Vec<Kpl8u> met_{};
};

}  // namespace kpl::div
