// ln(x) 2^-scaleFactor for integers and negative factors, in single precision. Arguments below 1 give the most negative
// integer.
#pragma once

#include "core/types.h"

namespace kpl::function {

/// For factors from -13 to -1.
void j5_ownsLn_16s(const Kpl16s* pSrc, Kpl16s* pDst, Count len, int scaleFactor);

/// For factors from -32 to -1.
void j5_ownsLn_32s(const Kpl32s* pSrc, Kpl32s* pDst, Count len, int scaleFactor);

}  // namespace kpl::function
