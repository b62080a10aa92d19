// The scalar two-argument arctangent.
#include "math/atan/angle.h"
#include "math/estimates.h"
#include "math/scalar.h"
#include "math/tables/arctangent.h"

namespace kpl::math {
namespace {

/// atan r - r for |r| <= 1/32, in factored form.
double atanCorrection(double r) {
  const double r2 = r * r;
  return ((r2 * r) * (0x1.c638f779524c9p-4 * r2 + -0x1.4beb38c93153fp-3)) *
         ((r2 + 0x1.62d29e534fa1p-3) * r2 + 0x1.0742da8a97a2dp1);
}

/// base + atan r.
DoubleDouble plusArctangent(DoubleDouble base, double r) {
  const auto [head, error] = fastTwoSum(base.head, r);
  return {head, (error + base.tail) + atanCorrection(r)};
}

/// The angle where one coordinate is negligible beside the other.
double extremeAngle(double y, double x) {
  if (magnitude(y) > magnitude(x)) return inQuadrantOf(y, x, kRightAngle);
  return signBit(x) ? inQuadrantOf(y, x, {}) : y / x;
}

/// Whether the single-precision estimate of the reciprocal serves.
bool inMainRange(double v) {
  return exponentField(v) >= exponentField(0x1p-120) && exponentField(v) < exponentField(0x1p121);
}

/// atan(y/x) = atan b + atan((y - b x) / (x + b y)), with b the ratio rounded to five bits.
double mainAngle(double y, double x) {
  constexpr int kDropped = kFractionBits<double> - 4;
  const double ay = magnitude(y);
  const double ax = magnitude(x);
  const double ratio = ay * reciprocalEstimate(float(ax));
  const uint64_t rounded = (bits(ratio) + (uint64_t{1} << (kDropped - 1))) >> kDropped;
  const double b = fromBits(rounded << kDropped);

  if (b < 0x1p-64 || b >= 0x1p65) return extremeAngle(y, x);
  if (b < 1.0 / 32) return inQuadrantOf(y, x, plusArctangent({}, ay * (1 / ax)));
  if (ratio > 32) return inQuadrantOf(y, x, plusArctangent(kRightAngle, -ax / ay));
  const auto [xHead, xTail] = splitByMask(ax, ~uint64_t{0xFFFF});
  const double r = ((ay - b * xHead) - b * xTail) / (ax + b * ay);
  return inQuadrantOf(y, x, plusArctangent(atanTbl[rounded - (bits(1.0 / 32) >> kDropped)], r));
}

}  // namespace

extern "C" {

/// Largest error seen: 1.8 ulp.
double j5_ownsAtan2One(double y, double x) {
  if (inMainRange(y) && inMainRange(x)) return mainAngle(y, x);
  if (isSpecialPoint(y, x)) return angleOfSpecialPoint(y, x);

  const Decomposed ay(magnitude(y));
  const Decomposed ax(magnitude(x));
  const int difference = ay.exponent - ax.exponent;
  if (difference < -64 || difference > 64) return extremeAngle(y, x);
  return mainAngle(orSign(ay.significand * powerOfTwo(difference), signBit(y)), orSign(ax.significand, signBit(x)));
}

double j5_kplsAtan2One(double y, double x) { return j5_ownsAtan2One(y, x); }

}  // extern "C"

}  // namespace kpl::math
