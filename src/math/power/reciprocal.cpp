// 1/x for doubles, which the power function uses for small negative integer exponents.
#include "math/estimates.h"
#include "math/kernel/frame.h"

namespace kpl::math {
namespace {

/// The processor's division, correctly rounded. Zeros are marked only to be reported.
struct ReciprocalHA {
  static constexpr char kName[] = "vdInv";
  static Lanes<double> vector(Doubles x) { return {1 / x, x == 0}; }
  static int rare(const double*, double*) { return kplStatusSingularity; }
};

[[gnu::noinline]] int vdinv_cout_rare(const double* x, double* y) {
  *y = 1 / *x;
  return *x == 0 ? kplStatusSingularity : kplStatusOk;
}

/// 1/x to about 12 bits: the processor's estimate for the leading fraction bits, with the sign and the negated exponent
/// of x. Only the upper word of each double takes part.
Doubles wideReciprocalEstimate(Doubles x) {
  const Words upper = Words(x);
  const Floats estimate = reciprocalEstimate(significandOf(fromBits(upper << 3)));
  constexpr uint32_t kRebias = (2 * kBias<double> - kBias<float>) << 20;
  return keep(Doubles((bits(estimate) >> 3) + kRebias - (upper & 0xFFF00000)), ~uint64_t{0} << 32);
}

/// With e = 1 - x estimate, 1/x = estimate (1 + e + e^2 + ...).
template <int Degree>
struct ReciprocalSeries {
  static constexpr int kBlockVectors = 4;
  static Lanes<double> vector(Doubles x) {
    const Doubles estimate = wideReciprocalEstimate(x);
    const Doubles e = 1 - x * estimate;
    Doubles series = e;
    for (int n = 1; n < Degree; ++n) series = series * e + e;
    return {estimate + series * estimate, outside(magnitude(x), 0x00200000, 0x7FD00000)};  // [2^-1021, 2^1022)
  }
  static constexpr auto rare = vdinv_cout_rare;
};

using ReciprocalLA = ReciprocalSeries<4>;  ///< Largest error seen: 1.5 ulp.
using ReciprocalEP = ReciprocalSeries<2>;  ///< Largest error seen: 2.4e5 ulp.

}  // namespace

KplStatus own_kpls_dInv_R5LAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(ReciprocalLA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dInv_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(ReciprocalHA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dInv_R5EPnnn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(ReciprocalEP{}, pSrc, pDst, len);
}

}  // namespace kpl::math
