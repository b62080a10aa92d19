// x^y for any exponent, through the logarithm of x.
#pragma once

#include "math/double_double.h"
#include "math/kernel/kernels.h"

namespace kpl::math {

PowerKernel generalPowerLA, generalPowerHA, generalPowerEP;

/// A complete scalar power function, for the lanes that the vector paths cannot take. It returns kplStatusDomain for a
/// zero base with a negative exponent and for a negative base with a fractional one; overflow and underflow are silent.
int vdpowx_cout_rare(const double* x, const double* y, double* result);

/// y log2(x) = steps / 128 + z with |z| about 1/256 at most, so x^y = 2^(steps / 128) 2^z.
template <class V>
struct PowerReduction {
  /// `split` must cut a number into halves whose products are exact.
  PowerReduction(HeadTail<V> log, V y, auto split) {
    constexpr double kStepShifter = kShifter<double> / 128;
    const HeadTail<V> a = split(y);
    const HeadTail<V> b = split(log.head);
    leading = a.head * b.head;
    const V rest = ((a.tail * b.tail + a.head * b.tail) + a.tail * b.head) + log.tail * y;
    shifted = leading + kStepShifter;
    z = (leading - (shifted - kStepShifter)) + rest;
  }

  V leading;  ///< y log2(x) to about 25 bits
  V shifted;  ///< holds `steps` in its low bits
  V z;
};

}  // namespace kpl::math
