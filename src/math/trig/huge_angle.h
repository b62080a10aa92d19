// Sine and cosine of one double that is too large to fold, for the kernels that have no second vector path.
#pragma once

namespace kpl::math {

/// Finds x = q pi/2 + remainder[0] + remainder[1] (mod 2 pi) with the remainder in about [-pi/4, pi/4], and returns the
/// quadrant q, 0 to 3. x must be finite and at least 2^17 in magnitude.
int __internal_reduce_pio2d(double x, double* remainder);

/// For the same x. Largest error seen: 2.86 ulp for one result, 1.30 ulp for the two together.
double sinOfHuge(double x);
double cosOfHuge(double x);
void sinCosOfHuge(double x, double* ySin, double* yCos);

}  // namespace kpl::math
