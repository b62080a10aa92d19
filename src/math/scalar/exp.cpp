// The scalar exponentials.
#include "core/fp_mode.h"
#include "math/exp/reduction.h"
#include "math/scalar.h"

namespace kpl::math {
namespace {

/// e^x for an x that is not finite, or so large that the result overflows or underflows.
template <class T>
T extremeExp(T x) {
  if (!isFinite(x)) return x == -kInfinity<T> ? 0 : x + x;
  return signBit(x) ? underflowResult<T>() : overflowResult<T>();
}

}  // namespace

extern "C" {

/// e^x = 2^n 2^(j/64) e^r, with e^r of degree 6. Largest error seen: 0.52 ulp.
double j5_ownsExpOne_j5(double x) {
  // Side by side: the even and the odd terms of (e^r - 1 - r) / r^2.
  static constexpr Doubles kSeries[] = {{0x1.ffffffffffffep-2, 0x1.5555555548ba1p-3},
                                        {0x1.55555555b9e25p-5, 0x1.11115c090cf0fp-7},
                                        {0x1.6c15ce328986p-10, 0}};
  if (exponentField(x) < exponentField(0x1p-54)) return 1 + x;
  if (exponentField(x) >= exponentField(1024.0)) return extremeExp(x);

  const ExpReduction reduced(x);
  const DoubleDouble power = expTbl[reduced.index];
  const double r2 = reduced.r * reduced.r;
  const Doubles terms = horner(constant<Doubles>(r2), kSeries) * Doubles{r2, r2 * reduced.r};
  const double p = ((reduced.r + power.tail) + terms[0]) + terms[1];

  const int n = reduced.exponent;
  if (n >= -894 && n <= 1022) {
    const double scaled = power.head * powerOfTwo(n);
    return scaled * p + scaled;
  }
  // The wider exponent range lets the result overflow, or underflow gradually, in a single rounding.
  return X87Guard(x87::kExtended, x87::kPrecision).run([&] {
    const long double scaled = power.head * powerOfTwo(n >> 1);
    return double((p * scaled + scaled) * powerOfTwo(n - (n >> 1)));
  });
}

/// e^x = 2^n 2^(j/256) 2^(f/256) in double precision, with the last factor of degree 2. Largest error seen: 0.51 ulp.
float j5_ownsExpOneF_j5(float x) {
  if (exponentField(x) < exponentField(0x1p-28f)) return 1 + x;
  if (exponentField(x) >= exponentField(128.0f)) return extremeExp(x);

  const double steps = x * (256 * std::numbers::log2e);
  const double shifted = steps + kShifter<double>;
  const double f = steps - (shifted - kShifter<double>);
  const int m = shiftedInteger(shifted);
  const double power = expfTbl[m & 255].head * powerOfTwo(m >> 8);
  return float(power * (1 + f * 0x1.62e42fefa72c5p-9 + (f * f) * 0x1.ebfbdff82c58ep-19));
}

double j5_ownsExpOne(double x) { return j5_ownsExpOne_j5(x); }
double j5_kplsExpOne(double x) { return j5_ownsExpOne(x); }
float j5_ownsExpOneF(float x) { return j5_ownsExpOneF_j5(x); }

}  // extern "C"

}  // namespace kpl::math
