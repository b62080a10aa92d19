// The logarithm of a number that is kept as a mantissa and a separate exponent.
#pragma once

#include "core/simd/vec.h"

namespace kpl::stats {

/// ln(p0 p1 2^e), where p0 and p1 are the lanes of `product` and e is the sum of `exponents`. p0 p1 is a positive
/// normal number.
Kpl64f j5_ownsLnOne(Vec<Kpl64f> product, Vec<Kpl32s> exponents);

}  // namespace kpl::stats
