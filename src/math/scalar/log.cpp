// The scalar natural logarithm.
#include "math/polynomial.h"
#include "math/scalar.h"
#include "math/scalar/breakpoint.h"
#include "math/tables/logarithm.h"

namespace kpl::math {
extern "C" {

/// For x = 2^k m and an eight-bit B near 1/m, ln x = k ln 2 - ln B + ln(1 + r) with the exact r = B m - 1.
/// Largest error seen: 0.51 ulp.
double j5_ownsLogOne(double x) {
  static constexpr double kSeries[] = {-1.0 / 2, 1.0 / 3, -1.0 / 4, 1.0 / 5, -0x1.5555e3d6fb175p-3, 1.0 / 7};
  static constexpr DoubleDouble kLn2 = logTbl[0];
  if (bits(x) - 1 >= bits(kInfinity<double>) - 1) [[unlikely]] {
    if (isNan(x) || x == kInfinity<double>) return x + x;
    return x == 0 ? -1 / opaque(0.0) : invalidResult<double>();
  }

  const auto [m, k] = Decomposed(x);
  const auto [row, r] = Breakpoint(m, 1.0f, 7);
  const auto [high, error] = fastTwoSum(k * kLn2.head + logTbl[row].head, r);
  return high + (((k * kLn2.tail + logTbl[row].tail) + error) + (r * r) * evenOdd(r, kSeries));
}

double j5_kplsLogOne(double x) { return j5_ownsLogOne(x); }

}  // extern "C"
}  // namespace kpl::math
