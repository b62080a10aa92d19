// The scalar functions whose results are exact or correctly rounded: square root, floor and absolute value.
#include "math/lanes.h"
#include "math/scalar.h"

namespace kpl::math {
namespace {

float hardwareRoot(float x) { return _mm_sqrt_ss(_mm_set_ss(x))[0]; }
double hardwareRoot(double x) { return _mm_sqrt_sd(_mm_set_sd(x), _mm_set_sd(x))[0]; }

template <class T>
T squareRoot(T x) {
  if (bits(x) <= bits(kInfinity<T>)) return hardwareRoot(x);
  if (bits(magnitude(x)) == 0) return x;
  return isNan(x) ? x + x : invalidResult<T>();
}

/// The floor of an x with |x| < 1.
template <class T>
T floorOfFraction(T x) {
  return x < 0 ? -1 : fromBits(signBit(x));
}

}  // namespace

extern "C" {

double j5_ownsSqrtOne(double x) { return squareRoot(x); }
float j5_ownsSqrtOneF(float x) { return squareRoot(x); }

double j5_ownsFloorOne(double x) {
  const int exponent = exponentField(x) - kBias<double>;
  if (exponent < 0) return floorOfFraction(x);
  if (exponent >= 52) return x + 0.0;
  if (exponent == 51) return bits(x) & 1 ? x - 0.5 : x;
  const double neighbour = (x + kShifter<double>)-kShifter<double>;  // an integer next to x, in any rounding mode
  return x < neighbour ? neighbour - 1 : neighbour;
}

float j5_ownsFloorOneF(float x) {
  const int exponent = exponentField(x) - kBias<float>;
  if (exponent < 0) return floorOfFraction(x);
  if (exponent >= 23) return x + 0.0f;
  // A negative number with a fraction grows by one unit, which may carry into the exponent.
  const uint32_t fraction = kFractionMask<float> >> exponent;
  return fromBits((bits(x) + (signBit(x) ? fraction : 0)) & ~fraction);
}

double j5_kplsSqrtOne(double x) { return j5_ownsSqrtOne(x); }
float j5_kplsSqrtOneF(float x) { return j5_ownsSqrtOneF(x); }
double j5_kplsFloorOne(double x) { return j5_ownsFloorOne(x); }
double j5_kplsFabsOne(double x) { return magnitude(x); }

}  // extern "C"

}  // namespace kpl::math
