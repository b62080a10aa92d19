// The scalar power function behind the vector kernels: special operands, and results outside the normal range.
#include "math/polynomial.h"
#include "math/power/exponent.h"
#include "math/power/general.h"
#include "math/tables/power_precise.h"

namespace kpl::math {
namespace {

/// The row that Width fraction bits of m select, after skipping some and rounding by the next one.
template <int Skipped, int Width>
uint64_t roundedRow(double m) {
  return (leadingFraction<Skipped + Width + 1>(m) % (2 << Width) + 1) >> 1;
}

struct Logarithm {
  double estimate;  ///< good enough for the sign and the order of magnitude
  DoubleDouble value;
};

/// log2 |x|. Three table factors, whose product is exact, take the significand to kLog2EHead + v with |v| near 2^-15.
/// The logarithm is then the exponent, the three entries and v + v P(v).
Logarithm stagedLog2(double x) {
  static constexpr double kSeries[] = {0x1.9c3a6966457e8p-24, -0x1.62e4346694107p-2, 0x1.47fd462b6dee1p-3,
                                       -0x1.550472a9012d8p-4};
  const auto [m, exponent] = Decomposed(magnitude(x));
  const uint64_t coarseRow = roundedRow<0, 5>(m);
  const int k = exponent + (coarseRow >= 16);
  const Log2Row& coarse = kLog2Coarse[coarseRow];
  const Log2Row& medium = kLog2Medium[roundedRow<4, 5>(m * coarse.factor)];
  const Log2Row& fine = kLog2Fine[roundedRow<8, 7>(m * coarse.factor * medium.factor)];

  const double product = m * coarse.factor * medium.factor * fine.factor;
  const DoubleDouble a = splitInHalves(m);
  const DoubleDouble b = splitInHalves(coarse.factor * medium.factor * fine.factor);
  const DoubleDouble v{product - kLog2EHead,
                       (((a.head * b.head - product) + a.tail * b.head) + a.head * b.tail) + a.tail * b.tail};

  const DoubleDouble linear = fastTwoSum(k + coarse.head + medium.head + fine.head, v.head);
  const DoubleDouble curved = fastTwoSum(linear.head, horner(v.head + v.tail, kSeries) * (v.head + v.tail));
  const double tails = (coarse.tail + (medium.tail + fine.tail)) + (v.tail + linear.tail);
  const DoubleDouble sum = fastTwoSum(curved.head, tails);
  return {linear.head, {sum.head, sum.tail + curved.tail}};
}

/// sign w 2^n for a w near [1, 2), with overflow and gradual underflow.
double scaleResult(double sign, DoubleDouble w, int n) {
  const int exponent = n + exponentField(w.head) - kBias<double>;
  if (exponent > 1023) return sign * kInfinity<double>;
  if (exponent < -1084) return sign * 0;
  if (exponent >= -1022) return sign * timesPowerOfTwo(w.head, n);
  // So few bits remain that the tail hardly matters. A zero from here is positive, whatever the sign.
  if (exponent < -1032) return sign * timesPowerOfTwo(w.head, n) + 0.0;
  const auto [leading, trailing] = splitInHalves(w.head);
  return sign * (timesPowerOfTwo(leading, n) + timesPowerOfTwo(trailing + w.tail, n));
}

/// sign |x|^y for finite operands other than zero, and |x| other than 1.
double finitePower(double sign, double x, double y) {
  const auto [estimate, log] = stagedLog2(x);
  const int productExponent = exponentField(estimate) + exponentField(y) - 2 * kBias<double>;
  if (productExponent >= 11) return sign * (signBit(y) == signBit(estimate) ? kInfinity<double> : 0);
  if (productExponent <= -62) return sign;

  const PowerReduction reduced(log, y, splitInHalves<double>);
  const int steps = shiftedInteger(reduced.shifted);
  const auto [head, tail] = kExp2By128[steps & 127];
  return scaleResult(sign, fastTwoSum(head, (horner(reduced.z, kExp2Series) * reduced.z) * head + tail), steps >> 7);
}

}  // namespace

int vdpowx_cout_rare(const double* x, const double* y, double* result) {
  const auto answer = [result](double value, KplStatus status = kplStatusOk) {
    *result = value;
    return status;
  };
  if (*y == 0 || *x == 1) return answer(1);
  if (isNan(*x) || isNan(*y)) return answer(*x + *y);

  const Parity kind = parity(*y);
  const double sign = kind == Parity::kOdd && signBit(*x) ? -1 : 1;
  if (*x == 0) return *y < 0 ? answer(sign * kInfinity<double>, kplStatusDomain) : answer(sign * 0);
  if (*x == -1 && kind != Parity::kNoInteger) return answer(sign);
  if (!isFinite(*x) || !isFinite(*y)) return answer(sign * ((magnitude(*x) < 1) == (*y < 0) ? kInfinity<double> : 0));
  if (*x < 0 && kind == Parity::kNoInteger) return answer(invalidResult<double>(), kplStatusDomain);
  return answer(finitePower(sign, *x, *y));
}

}  // namespace kpl::math
