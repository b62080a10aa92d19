// 1/sqrt(x) for doubles, which the power function uses for the exponent -1/2.
#include "math/kernel/frame.h"
#include "math/root/square_root.h"

namespace kpl::math {
namespace {

/// With a table value t and e = 1 - x t^2, the result is t (1 + e/2 + e^2 P(e)). The sum t + t e/2 is carried exactly.
double accurateInverseRoot(double x) {
  static constexpr double kSeries[] = {0x1.8000000000001p-2, 0x1.400000000138bp-2, 0x1.17ffffffe2a26p-2,
                                       0x1.f7fffec1426e4p-3, 0x1.ce000c07a3b3ep-3, 0x1.ad28a9e3226dfp-3,
                                       0x1.91a80bfbf8b2ap-3};
  const RootReduction<2> parts(x);
  const double t = __internal__tqzdInvSqrtHATab[parts.nearestRow<5>()];
  const auto [head, tail] = splitWith(parts.reduced(), 0x1p27);
  const double headResidual = 1 - head * (t * t);
  const double tailProduct = tail * (t * t);
  const double e = headResidual - tailProduct;

  const auto [leading, trailing] = splitWith(headResidual, 0x1p27);
  const auto [sum, error] = fastTwoSum(t, (0.5 * t) * leading);
  const double rest = (horner(e, kSeries) * e) * e - 0.5 * (tailProduct - trailing);
  return ((t * rest + error) + sum) * powerOfTwo(-parts.quotient);
}

[[gnu::noinline]] int vdinvsqrt_cout_rare(const double* x, double* y) {
  if (*x < 0) {
    *y = invalidResult<double>();
    return kplStatusDomain;
  }
  *y = *x == 0 || !isFinite(*x) ? 1 / *x : accurateInverseRoot(*x);
  return *x == 0 ? kplStatusSingularity : kplStatusOk;
}

/// The estimate and a correction of degree 4 from an accurate residual. Largest error seen: 0.53 ulp.
struct InverseSqrtHA {
  static Lanes<double> vector(Doubles x) {
    const Doubles estimate = wideInverseRootEstimate(x);
    const Doubles correction = rootCorrection(rootResidual(cutInHalves(x), estimate));
    return {estimate + correction * estimate, outside(x, 0x03500000, 0x7FD00000)};  // [2^-970, 2^1022)
  }
  static constexpr auto rare = vdinvsqrt_cout_rare;
};

/// The same in plain double precision. Largest error seen: 1.7 ulp.
struct InverseSqrtLA {
  static Lanes<double> vector(Doubles x) {
    const Doubles estimate = wideInverseRootEstimate(x);
    const Doubles correction = rootCorrection(rootResidual(x, estimate));
    return {estimate * (correction + 1), outside(x, 0x00300000, 0x7FD00000)};  // [2^-1020, 2^1022)
  }
  static constexpr auto rare = vdinvsqrt_cout_rare;
};

}  // namespace

KplStatus own_kpls_dInvSqrt_R5LAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(InverseSqrtLA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dInvSqrt_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(InverseSqrtHA{}, pSrc, pDst, len);
}

}  // namespace kpl::math
