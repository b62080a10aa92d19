// The steps that the square root, its inverse, the power 3/2 and the complex magnitude have in common.
#pragma once

#include "math/double_double.h"
#include "math/estimates.h"
#include "math/polynomial.h"
#include "math/root/reduction.h"
#include "math/tables/root_seeds.h"

namespace kpl::math {

/// 1/sqrt(x) to about 12 bits for every positive normal x: the processor's estimate for x / 4^k in [1, 4), times 2^-k.
inline Doubles wideInverseRootEstimate(Doubles x) {
  constexpr uint64_t kExponentUnit = uint64_t{1} << 52;
  const Longs oddExponent = ~bits(x) & kExponentUnit;  // the bias is odd
  const Longs reduced = ((bits(x) & (2 * kExponentUnit - 1)) | (oddExponent + kBias<float> * kExponentUnit)) >> 29;
  const Floats estimate = inverseRootEstimate(Floats(reduced));
  const Longs scale = (oddExponent + 3 * kBias<double> * kExponentUnit - (bits(x) & bits(kInfinity<double>))) >> 1;
  return widen(shuffle<0, 2, 0, 2>(estimate)).low * fromBits(scale);
}

/// e = 1 - x estimate^2, so that 1/sqrt(x) = estimate (1 - e)^(-1/2).
inline Doubles rootResidual(Doubles x, Doubles estimate) { return 1 - (estimate * estimate) * x; }
inline Doubles rootResidual(HeadTail<Doubles> x, Doubles estimate) {
  const Doubles square = estimate * estimate;
  return (1 - x.head * square) - x.tail * square;
}

/// (1 - e)^(-1/2) - 1 for such a residual.
inline Doubles rootCorrection(Doubles e) {
  static constexpr double kSeries[] = {0x1.ffffffffffe71p-2, 0x1.80000000000f6p-2, 0x1.40000b13001d9p-2,
                                       0x1.1800032338cbbp-2};
  return e * horner(e, kSeries);
}

/// The square root of `exact`, a number in [1, 4) that rounds to x.reduced(). Three Newton steps improve a table value
/// for the root and for half its reciprocal together; a last one works on the exact residual.
inline double reducedRoot(const RootReduction<2>& x, DoubleDouble exact) {
  const double seed = _tqzdSqrtHATab[x.rowBelow<8>()];
  double root = x.reduced() * seed;
  double halfInverse = 0.5 * seed;
  for (int step = 0; step < 3; ++step) {
    const double error = 0.5 - root * halfInverse;
    root += root * error;
    halfInverse += halfInverse * error;
  }
  const auto [head, tail] = splitInHalves(root);
  const double residual = (((exact.head - head * head) - 2 * head * tail) - tail * tail) + exact.tail;
  return root + residual * halfInverse;
}

}  // namespace kpl::math
