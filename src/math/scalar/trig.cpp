// Scalar sine, cosine and tangent: table-driven for moderate arguments, in extended precision for huge ones.
#include "math/polynomial.h"
#include "math/scalar.h"
#include "math/scalar/trig_huge.h"
#include "math/tables/tangent.h"
#include "math/trig/grid.h"

namespace kpl::math {
namespace {

/// Below these magnitudes, the products of the step count with the first two parts of pi/32 are exact.
constexpr double kSineLimit = 90112;
constexpr double kTangentLimit = 12800;

/// Compares bit patterns, so a NaN is not below and raises no flag.
bool below(double x, double limit) { return bits(magnitude(x)) < bits(limit); }

/// The nearest integer, ties away from zero, in every rounding mode.
int nearestInteger(double x) { return int(x + orSign(0.5, signBit(x))); }

/// x = steps pi/32 + r + tail.
struct GridReduction {
  GridReduction(double x, const double (&piOver32)[3]) : steps(nearestInteger(x * (32 * std::numbers::inv_pi))) {
    rough = x - steps * piOver32[0];
    const double middle = steps * piOver32[1];
    r = rough - middle;
    tail = ((rough - r) - middle) - steps * piOver32[2];
  }

  int steps;
  double rough;  ///< r after the first part only; it is ready sooner.
  double r;
  double tail;
};

/// sin(x + shift pi/32) = sin B cos r + cos B sin r for the nearest grid angle B. Largest error seen: 0.51 ulp.
double shiftedSine(double x, int shift) {
  // Side by side: (sin r - r) / r^3 and (cos r - 1) / r^2.
  static constexpr Doubles kSeries[] = {
      {-1.0 / 6, -1.0 / 2}, {1.0 / 120, 1.0 / 24}, {-1.0 / 5040, -1.0 / 720}, {1.0 / 362880, 1.0 / 40320}};

  const auto [steps, rough, r, tail] = GridReduction(x, kPiOver32);
  const SineGridRow<double>& row = sinTbl[(steps + shift) & 63];
  const double cosine = row.cosRest + row.cosPower;
  const double r2 = r * r;
  const Doubles series = (kSeries[0] + kSeries[1] * r2) + (r2 * r2) * (kSeries[2] + (kSeries[3] * rough) * r);
  const Doubles terms = (Doubles{cosine * r, row.sinHead} * r2) * series;

  const auto [partial, firstError] = fastTwoSum(row.sinHead, row.cosPower * r);
  const auto [high, secondError] = fastTwoSum(partial, row.cosRest * r);
  const double correction = row.sinTail - tail * (row.sinHead * r - cosine);
  return high + ((((correction + firstError) + secondError) + terms[0]) + terms[1]);
}

/// numerator / y, where y is the distance from x to the nearest multiple of pi/2 and the numerator is 0 or 1.
DoubleDouble poleTerm(double x, double numerator) {
  // pi/32 in three parts, and all that follows the first in one.
  static constexpr double kStep[] = {0x1.921fb54444p-4, -6.7164665968614437e-14, 0x1.8a2e03707344ap-85};
  static constexpr double kRestOfStep = -6.7164665968574641e-14;

  const double steps = 16.0 * nearestInteger(x * (2 * std::numbers::inv_pi));
  const double rough = x - steps * kStep[0];
  const double yHead = keep(rough - steps * kRestOfStep, uint64_t{0xFFFFFFFFFFFC0000});
  const double yTail = ((rough - yHead) - steps * kStep[1]) - steps * kStep[2];
  // The 35 bits of yHead times the 18 of the quotient's head are exact.
  const double quotient = numerator / yHead;
  const double head = keep(quotient, uint64_t{0xFFFFFFF800000000});
  return {head, quotient * ((1 - yHead * head) - yTail * quotient)};
}

}  // namespace

extern "C" {

double j5_ownsSinOne_j5z3(double x) {
  if (!below(x, 0x1p-252)) return shiftedSine(x, 0);
  return exponentField(x) == 0 ? x : (x * 0x1p55 - x) * 0x1p-55;
}

double j5_ownsCosOne_j5z3(double x) { return below(x, 0x1p-252) ? 1 - magnitude(x) : shiftedSine(x, 16); }

/// A Taylor polynomial around the nearest multiple of pi/32, less the pole if it is near. Largest error seen: 0.54 ulp.
double j5_ownsTanOne_j5(double x) {
  static constexpr double kStep[] = {0x1.921fb5444p-4, 0x1.68c234c4cp-43, 0x1.98a2e03707345p-81};
  if (below(x, 0x1p-125)) return (x + x * 0x1p55) * 0x1p-55;

  const auto [steps, rough, r, tail] = GridReduction(x, kStep);
  const TangentRow& row = tanTbl_j5[steps & 31];
  Doubles halves{};
  for (int k = 7; k >= 0; --k) halves = halves * r + Doubles{row.c[k][0], row.c[k][1]};
  const double r4 = (r * r) * (r * r);
  const double polynomial = halves[0] + halves[1] * (r4 * r4);

  const DoubleDouble pole = poleTerm(x, row.pole);
  const DoubleDouble slope = fastTwoSum(row.slopePower * r, row.slopeRest * r);
  const DoubleDouble high = accumulate(twoSum(row.value.head, -pole.head), slope.head);
  const double low = row.value.tail + (row.slopePower + row.slopeRest) * tail + slope.tail + polynomial;
  return high.head + ((high.tail - pole.tail) + low);
}

double j5_ownsSinOne(double x) { return j5_ownsSinOne_j5z3(x); }
double j5_ownsCosOne(double x) { return j5_ownsCosOne_j5z3(x); }
double j5_ownsTanOne(double x) { return j5_ownsTanOne_j5(x); }

}  // extern "C"

namespace {

/// Chooses among the fast kernel, the routine for huge arguments (which answers in out[slot]) and a NaN.
template <auto Fast, auto Huge>
double dispatch(double x, double limit, HugeMode mode, int slot) {
  if (below(x, limit)) return Fast(x);
  if (!isFinite(x)) return x * -0.0;
  double out[2];
  Huge(out, mode, x);
  return out[slot];
}

}  // namespace

extern "C" {

double j5_kplsSinOne(double x) { return dispatch<j5_ownsSinOne, j5_ownsSinCosHuge>(x, kSineLimit, kHugeSine, 1); }
double j5_kplsCosOne(double x) { return dispatch<j5_ownsCosOne, j5_ownsSinCosHuge>(x, kSineLimit, kHugeCosine, 0); }
double j5_kplsTanOne(double x) { return dispatch<j5_ownsTanOne, j5_ownsTanCotHuge>(x, kTangentLimit, kHugeTangent, 0); }

}  // extern "C"

}  // namespace kpl::math
