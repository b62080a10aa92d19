// The exponential and the logarithm for tables that the compiler computes. Both are good to about 17 digits.
#pragma once

namespace kpl::function {

/// e^(n / 2), as a power of the series for e^(1/2).
constexpr long double expOfHalves(int n) {
  long double base = 1, term = 1, power = 1;
  for (int k = 1; k <= 20; ++k) base += term /= 2 * k;
  for (int bits = n < 0 ? -n : n; bits > 0; bits /= 2, base *= base) {
    if (bits % 2) power *= base;
  }
  return n < 0 ? 1 / power : power;
}

/// ln x = 2 artanh((x - 1) / (x + 1)), for x from 1 to 8.
constexpr long double smallLogarithm(int x) {
  const long double s = (x - 1.0L) / (x + 1);
  long double sum = 0;
  for (int k = 199; k > 0; k -= 2) sum = sum * s * s + 2.0L / k;
  return s * sum;
}

}  // namespace kpl::function
