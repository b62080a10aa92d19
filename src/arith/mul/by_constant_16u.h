// Unsigned 16-bit products by a constant, at any scale factor. Division by 1 shares them.
#pragma once

#include "arith/product.h"

namespace kpl::arith {

inline constexpr auto j5_ownqn_MulC_16u_Sfs = anyScale<kProduct16u, ConstantKernel, Multiply, Kpl16u>;
inline constexpr auto j5_ownqn_MulC_16u_ISfs = inPlace<j5_ownqn_MulC_16u_Sfs>;

}  // namespace kpl::arith
