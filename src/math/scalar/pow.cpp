// The scalar power: x^y = 2^(y log2 |x|), with the logarithm and the product carried as head and tail.
#include "math/polynomial.h"
#include "math/power/exponent.h"
#include "math/scalar.h"
#include "math/scalar/breakpoint.h"
#include "math/tables/exp2.h"
#include "math/tables/logarithm.h"

namespace kpl::math {
namespace {

/// The reduction is scaled by this short approximation of log2 e, so that the series starts with r itself.
constexpr float kShortLog2E = 1.4453125f;

/// (log2(1 + r / kShortLog2E) - r) / r.
constexpr double kLogSeries[] = {-0x1.dabe1161bb241p-10, -0x1.619b6b3841d2ap-2, 0x1.4635e486ececcp-3,
                                 -0x1.528db9f95985ap-4,  0x1.76c9bac8349bbp-5,  -0x1.b0301ee241472p-6,
                                 0x1.004f2518775e3p-6,   -0x1.365786dc96112p-7};

/// Adds the series to `sum`, its first two terms exactly: their heads are products of short factors.
DoubleDouble addPreciseSeries(DoubleDouble sum, double r) {
  constexpr DoubleDouble c1{-0x1.dabe1p-10, -0x1.61bb2412055ccp-34};
  constexpr DoubleDouble c2{-0x1.61ap-2, 0x1.2531ef8b5787dp-16};
  const auto [head, tail] = splitByMask(r, ~uint64_t{0} << 33);
  sum = accumulate(accumulate(sum, c1.head * head), c2.head * (head * head));
  const double first = c1.head * tail + c1.tail * r;
  const double rest = c2.head * (tail * (r + head)) + (r * r) * (c2.tail + r * horner<2>(r, kLogSeries));
  return {sum.head, sum.tail + (first + rest)};
}

/// log2 x, with a head of 32 bits. A huge exponent on a base near 1 needs the precise form.
DoubleDouble log2Of(Decomposed x, bool precise) {
  const auto [row, r] = Breakpoint(x.significand, kShortLog2E, 9);
  DoubleDouble sum = twoSum(x.exponent + powTbl_j5[row].head, r);
  sum.tail += powTbl_j5[row].tail;
  sum = precise ? addPreciseSeries(sum, r) : accumulate(sum, r * evenOdd(r, kLogSeries));
  const auto [head, rest] = splitByMask(sum.head, ~uint64_t{0} << 21);
  return {head, rest + sum.tail};
}

/// The number (value.head + value.tail) 2^exponent.
struct Scaled {
  DoubleDouble value;
  int exponent;
};

/// 2^(y log2) = 2^n 2^(j/256) 2^f.
Scaled exp2OfProduct(double y, DoubleDouble log2) {
  constexpr double kShifterTo256ths = kShifter<double> / 256;
  const auto [yHead, yTail] = splitByMask(y, ~uint64_t{0} << 32);
  const double product = yHead * log2.head;  // exact: 21 bits times 32
  const double shifted = product + kShifterTo256ths;
  const double f = ((product - (shifted - kShifterTo256ths)) + yTail * log2.head) + y * log2.tail;
  const int m = shiftedInteger(shifted);
  const auto [head, tail] = expfTbl[m & 255];
  return {{head, tail + head * (f * evenOdd(f, kExp2Series))}, m >> 8};
}

/// Rounds a number that may lie outside the normal range, once.
double roundChecked(Scaled number) {
  const auto [value, n] = number;
  if (n > 1025) return overflowResult<double>();
  if (n < -1080) return underflowResult<double>();
  const double result = timesPowerOfTwo(value.head + value.tail, n);
  if (exponentField(result) != 0) return result;
  // In units of the smallest normal number, adding 1 rounds just where a subnormal is rounded.
  const double scale = powerOfTwo(n + 1022);
  const auto [sum, error] = fastTwoSum(1.0, value.head * scale);
  return magnitude((sum + (error + value.tail * scale)) - 1) * 0x1p-1022;
}

/// base^y for a positive finite base and a finite y. Largest error seen: 0.51 ulp.
double positivePower(double base, double y) {
  const Decomposed x(base);
  const bool precise = base >= 0.96875 && base < 1.0625 && magnitude(y) >= 4096;
  const DoubleDouble log2 = log2Of(x, precise);

  // |y log2 x| < 2^(size + 2)
  const unsigned binades = (x.exponent < 0 ? -x.exponent : x.exponent) + 1;
  const int logSize = precise ? exponentField(log2.head) - kBias<double> : int(std::bit_width(binades)) - 1;
  const int size = logSize + exponentField(y) - kBias<double>;
  if (size < -55) return 1;
  if (size < -31) return 1 + (y * (log2.head + log2.tail)) * std::numbers::ln2;
  if (size >= (precise ? 13 : 16)) {
    return signBit(y) == signBit(log2.head) ? overflowResult<double>() : underflowResult<double>();
  }
  const Scaled power = exp2OfProduct(y, log2);
  return size < 8 ? (power.value.head + power.value.tail) * powerOfTwo(power.exponent) : roundChecked(power);
}

}  // namespace

extern "C" {

double j5_ownsPowOne_j5(double x, double y) {
  if (y == 0 || x == 1) return 1;
  if (isNan(x) || isNan(y)) return x + y;

  const double base = magnitude(x);
  const Parity kind = signBit(x) ? parity(y) : Parity::kEven;
  const uint64_t sign = kind == Parity::kOdd ? signBit(x) : 0;
  if (base == 0) return orSign(y < 0 ? 1 / base : 0.0, sign);
  if (!isFinite(x) || !isFinite(y)) {
    if (base == 1) return 1;
    return orSign((base > 1) == (y > 0) ? kInfinity<double> : 0.0, sign);
  }
  return kind == Parity::kNoInteger ? invalidResult<double>() : orSign(positivePower(base, y), sign);
}

double j5_ownsPowOne(double x, double y) { return j5_ownsPowOne_j5(x, y); }
double j5_kplsPowOne(double x, double y) { return j5_ownsPowOne(x, y); }

}  // extern "C"

}  // namespace kpl::math
