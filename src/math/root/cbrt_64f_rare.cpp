// Cube roots of single doubles, to an ulp or better: a table value and a series in its exact residual.
#include "math/root/cbrt_64f_rare.h"

#include <kpl/core/types.h>

#include "math/root/midpoint.h"
#include "math/tables/root_seeds.h"

namespace kpl::math {
namespace {

bool hasTrivialRoot(double x) { return x == 0 || !isFinite(x); }

/// ((1 - v)^(-2/3) - 1) / v, with a head of 26 bits.
DoubleDouble cbrtSeries(double v) {
  constexpr DoubleDouble kTwoThirds{2.0 / 3, 0x1.5555555555555p-55};
  static constexpr double kHigherTerms[] = {5.0 / 9,
                                            40.0 / 81,
                                            110.0 / 243,
                                            308.0 / 729,
                                            2618.0 / 6561,
                                            7480.0 / 19683,
                                            21505.0 / 59049,
                                            559130.0 / 1594323,
                                            1621477.0 / 4782969,
                                            4717024.0 / 14348907,
                                            41273960.0 / 129140163};
  const auto [sum, error] = twoSum(kTwoThirds.head, horner(v, kHigherTerms) * v);
  const auto [head, tail] = splitInHalves(sum);
  return {head, tail + (error + kTwoThirds.tail)};
}

/// The cube root of m in [1, 2), with a head of 26 bits. With a table value t and v = 1 - m t^3 it is
/// m t^2 (1 - v)^(-2/3). t has 8 bits and the head of m 10, so the leading products are exact.
DoubleDouble significandCbrt(double m) {
  const double t = __internal__tqzdCbrtTab[leadingFraction<5>(m)];
  const auto [mHead, mTail] = splitWith(m, 0x1p43 + 1);
  const DoubleDouble guess{mHead * (t * t), mTail * (t * t)};
  DoubleDouble v = splitInHalves(1 - t * guess.head);
  v.tail -= t * guess.tail;

  const DoubleDouble series = cbrtSeries(v.head + v.tail);
  DoubleDouble growth = splitInHalves(v.head * series.head);
  growth.tail += (series.head * v.tail + v.tail * series.tail) + v.head * series.tail;

  const auto [sum, error] = twoSum(guess.head, growth.head * guess.head);
  const auto [head, tail] = splitInHalves(sum);
  const double crossTerms = growth.tail * guess.head + (growth.tail * guess.tail + growth.head * guess.tail);
  return {head, error + ((tail + crossTerms) + guess.tail)};
}

/// The inverse cube root of x.reduced(). With a table value t and v = 1 - x t^3 it is t (1 + v/3 + v^2 P(v)), of which
/// the leading part of t + t v/3 is carried exactly.
double reducedInverseCbrt(const RootReduction<3>& x) {
  constexpr DoubleDouble kThird{0x1.5556p-2, -0x1.555555556eeb1p-19};
  static constexpr double kSeries[] = {0x1.c71c71c71c7c6p-3, 0x1.61f9add3d926ep-3, 0x1.26fabb82a92c1p-3,
                                       0x1.ff4c2cad96dcp-4,  0x1.c67d1021abd48p-4, 0x1.9b8dcfa1cbb4bp-4,
                                       0x1.76e1b29541c7ap-4};
  const double t = _tqzdInvCbrtHATab[x.nearestRow<5>()];
  const auto [head, tail] = splitWith(x.reduced(), 0x1p37);
  const double headResidual = 1 - head * (t * t * t);
  const double tailProduct = tail * (t * t * t);
  const double v = headResidual - tailProduct;

  const auto [leading, trailing] = splitWith(headResidual, 0x1p37);
  const auto [sum, error] = fastTwoSum(t, (kThird.head * leading) * t);
  const double rest = kThird.head * (trailing - tailProduct) + (kThird.tail * v + (horner(v, kSeries) * v) * v);
  return (sum + error) + rest * t;
}

}  // namespace

int vdcbrt_cout_rare(const double* x, double* y) {
  // The cube roots of 1, 2 and 4, with heads of 26 bits.
  static constexpr DoubleDouble kRootOfPower[] = {
      {1, 0}, {0x1.428a2f8p0, 0x1.8d728ae223ddbp-28}, {0x1.965feap0, 0x1.4f5b8f20ac166p-26}};
  if (hasTrivialRoot(*x)) {
    *y = *x + *x;
    return kplStatusOk;
  }
  const RootReduction<3> parts(*x);
  const DoubleDouble a = kRootOfPower[parts.remainder];
  const DoubleDouble b = significandCbrt(parts.m);
  const double root = a.head * b.head + ((a.tail * b.tail + a.tail * b.head) + a.head * b.tail);
  *y = orSign(root * powerOfTwo(parts.quotient), signBit(*x));
  return kplStatusOk;
}

int vdinvcbrt_cout_rare(const double* x, double* y) {
  if (hasTrivialRoot(*x)) {
    *y = 1 / *x;
    return *x == 0 ? kplStatusSingularity : kplStatusOk;
  }
  const RootReduction<3> parts(*x);
  *y = orSign(reducedInverseCbrt(parts) * powerOfTwo(-parts.quotient), signBit(*x));
  return kplStatusOk;
}

int vdpow2o3_cout_rare(const double* x, double* y) {
  static constexpr double kSeries[] = {2.0 / 3,    -1.0 / 9,     4.0 / 81,      -7.0 / 243,
                                       14.0 / 729, -91.0 / 6561, 208.0 / 19683, -494.0 / 59049};
  if (hasTrivialRoot(*x)) {
    *y = *x * *x;
    return kplStatusOk;
  }
  const RootReduction<3> parts(*x);
  *y = reducedPower(parts, _tqzsPow2o3HATab, kSeries) * powerOfTwo(2 * parts.quotient);
  return kplStatusOk;
}

}  // namespace kpl::math
