// The square root of doubles, as x times the corrected estimate of 1/sqrt(x).
#include "math/kernel/frame.h"
#include "math/root/square_root.h"

namespace kpl::math {
namespace {

[[gnu::noinline]] int vdsqrt_cout_rare(const double* x, double* y) {
  if (*x < 0) {
    *y = invalidResult<double>();
    return kplStatusDomain;
  }
  if (*x == 0 || !isFinite(*x)) {
    *y = *x + *x;
    return kplStatusOk;
  }
  const RootReduction<2> parts(*x);
  *y = reducedRoot(parts, {parts.reduced(), 0}) * powerOfTwo(parts.quotient);
  return kplStatusOk;
}

/// Outside [2^-1022, 2^1022), where the square of the estimate is normal.
Ints beyondEstimate(Doubles x) { return outside(x, 0x00100000, 0x7FD00000); }

/// x goes in two parts through the residual and the final product. Largest error seen: 0.53 ulp.
struct SqrtHA {
  static constexpr int kBlockVectors = 4;
  static Lanes<double> vector(Doubles x) {
    const Doubles estimate = wideInverseRootEstimate(x);
    const auto parts = cutInHalves(x);
    const Doubles correction = rootCorrection(rootResidual(parts, estimate));
    return {((correction * estimate) * x + parts.tail * estimate) + parts.head * estimate, beyondEstimate(x)};
  }
  static constexpr auto rare = vdsqrt_cout_rare;
};

/// The same correction of degree 4 in plain double precision. Largest error seen: 2.2 ulp.
struct SqrtLA {
  static Lanes<double> vector(Doubles x) {
    const Doubles estimate = wideInverseRootEstimate(x);
    return {estimate * (x * (1 + rootCorrection(rootResidual(x, estimate)))), beyondEstimate(x)};
  }
  static constexpr auto rare = vdsqrt_cout_rare;
};

/// A correction of degree 2. Largest error seen: 2.8e5 ulp.
struct SqrtEP {
  static constexpr double kSeries[] = {0x1.fffffffffff4fp-1, 0x1.000004379adb7p-1, 0x1.80000c4cd9197p-2};
  static Lanes<double> vector(Doubles x) {
    const Doubles estimate = wideInverseRootEstimate(x);
    return {estimate * (x * horner(rootResidual(x, estimate), kSeries)), beyondEstimate(x)};
  }
  static constexpr auto rare = vdsqrt_cout_rare;
};

}  // namespace

KplStatus own_kpls_dSqrt_R5LAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(SqrtLA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dSqrt_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(SqrtHA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dSqrt_R5EPnnn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(SqrtEP{}, pSrc, pDst, len);
}

constexpr KernelTable<UnaryKernel<Kpl64f>> own_kpls_dSqrt_R5_ttab{own_kpls_dSqrt_R5LAynn, own_kpls_dSqrt_R5HAynn,
                                                                  own_kpls_dSqrt_R5EPnnn};
constexpr TierFigures own_kpls_dSqrt_R5_ctab{19.82f, 20.387f, 16.142f};

extern "C" KplStatus j5_kplsSqrt_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dSqrt_R5_ttab[kHA](pSrc, pDst, len);
}

}  // namespace kpl::math
