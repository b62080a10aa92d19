// The steps that the rare cases of the logarithm kernels have in common.
#pragma once

#include <kpl/core/types.h>

#include <optional>

#include "math/polynomial.h"
#include "math/tables/logarithm.h"

namespace kpl::math {

/// Answers every argument but the positive finite ones, for which it returns nothing.
template <class T>
std::optional<KplStatus> lnOutOfRange(T x, T& y) {
  if (x > 0 && isFinite(x)) return std::nullopt;
  if (x == 0) {
    y = -1 / opaque(T{0});
    return kplStatusSingularity;
  }
  y = x < 0 ? invalidResult<T>() : x * x;
  return x < 0 ? kplStatusDomain : kplStatusOk;
}

/// For x = 2^k m and an 11-bit c near 1/m, ln x = (k ln 2 - ln c) + ln(1 + r) with r = c m - 1.
struct LnReduction {
  explicit LnReduction(double x) {
    constexpr LnRareRow kLn2 = _qvrsLnHATab[64];
    const auto [m, k] = Decomposed(x);
    const LnRareRow& row = _qvrsLnHATab[bits(m + (0x1p46 + 1)) & 127];  // the integer nearest to 64 (m - 1)
    const double mHead = (m + 0x1p21) - 0x1p21;
    r = {mHead * row.reciprocal - 1, row.reciprocal * (m - mHead)};
    base = {k * kLn2.head + row.head, k * kLn2.tail + row.tail};
  }

  DoubleDouble base;  ///< k ln 2 - ln c, with an exact head.
  DoubleDouble r;
};

/// (ln(1 + r) - r) / r^2 for a reduced argument.
inline constexpr double kLnRemainder[] = {-0.5,
                                          0x1.5555555555613p-2,
                                          -0x1.0000000000262p-2,
                                          0x1.9999997b36c81p-3,
                                          -0x1.555555228b38fp-3,
                                          0x1.249c02481059dp-3,
                                          -0x1.000b405a2836dp-3};

}  // namespace kpl::math
