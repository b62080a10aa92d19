// Sine, cosine and tangent of huge finite arguments, computed on the x87 unit and rounded to double once.
#pragma once

namespace kpl::math {

/// What a caller asks for.
enum HugeMode : int { kHugeCosine = 1, kHugeSine = 2, kHugeTangent = 2 };

extern "C" {

/// Stores the cosine to out[0] or the sine to out[1].
void j5_ownsSinCosHuge(double out[2], int mode, double x);

/// Stores the tangent to out[0].
void j5_ownsTanCotHuge(double out[2], int mode, double x);

/// For x >= 2^30, returns q = floor(4x/pi) + offset, of which the low three bits count, and stores x - n pi/4 as
/// out[0] + out[1], where n is floor(4x/pi), plus one if q is odd. The x87 must be set to extended precision.
int j5_ownsReducePi(int offset, double out[2], long double x);

}  // extern "C"

}  // namespace kpl::math
