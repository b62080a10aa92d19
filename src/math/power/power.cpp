// x^y for doubles and one exponent y: the choice between the general method and the short cuts for special exponents.
#include <span>

#include "math/kernel/frame.h"
#include "math/power/general.h"

namespace kpl::math {
namespace {

/// x^Degree as a product taken from the left. Degree 0 does not look at x, and degree 1 copies its bits. Each factor
/// adds a rounding: largest errors seen 1.2 ulp for degree 3 and 3.6 ulp for degree 9, and 2.7 ulp for degree -4
/// through the low-accuracy reciprocal.
template <int Degree>
struct Product {
  static constexpr int kBlockVectors = 4;
  static Lanes<double> vector(Doubles x) {
    Doubles product = Degree == 0 ? splat(1.0) : x;
#pragma GCC unroll 8
    for (int n = 1; n < Degree; ++n) product *= x;
    return product;
  }
};

template <int Degree>
KplStatus product(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(Product<Degree>{}, pSrc, pDst, len);
}

template <int Degree, UnaryKernel<Kpl64f>* Reciprocal>
KplStatus inverseProduct(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  const KplStatus status = product<Degree>(pSrc, pDst, len);
  return status == kplStatusOk ? Reciprocal(pDst, pDst, len) : status;
}

struct ShortCut {
  double exponent;
  UnaryKernel<Kpl64f>* kernel;
};

constexpr ShortCut kShortCutsHA[] = {
    {0.0, product<0>},
    {-0.0, product<0>},
    {1, product<1>},
    {2, product<2>},
    {-1, own_kpls_dInv_R5HAynn},
    {0.5, own_kpls_dSqrt_R5HAynn},
    {-0.5, own_kpls_dInvSqrt_R5HAynn},
    {1.5, own_kpls_dPow3o2_R5HAynn},
};

/// The integer exponents of the other two tiers, which accept the error of longer products.
template <UnaryKernel<Kpl64f>* Reciprocal>
constexpr ShortCut kIntegerShortCuts[] = {
    {0.0, product<0>},
    {-0.0, product<0>},
    {1, product<1>},
    {2, product<2>},
    {3, product<3>},
    {4, product<4>},
    {5, product<5>},
    {6, product<6>},
    {7, product<7>},
    {8, product<8>},
    {9, product<9>},
    {-1, Reciprocal},
    {-2, inverseProduct<2, Reciprocal>},
    {-3, inverseProduct<3, Reciprocal>},
    {-4, inverseProduct<4, Reciprocal>},
};

constexpr ShortCut kRootShortCutsLA[] = {
    {0.5, own_kpls_dSqrt_R5LAynn},
    {-0.5, own_kpls_dInvSqrt_R5LAynn},
    {1.5, own_kpls_dPow3o2_R5LAynn},
};

constexpr ShortCut kRootShortCutsEP[] = {
    {0.5, own_kpls_dSqrt_R5EPnnn},         {-0.5, own_kpls_dInvSqrt_R5LAynn},   {1.0 / 3, own_kpls_dCbrt_R5LAynn},
    {-1.0 / 3, own_kpls_dInvCbrt_R5LAynn}, {2.0 / 3, own_kpls_dPow2o3_R5EPnnn}, {1.5, own_kpls_dPow3o2_R5EPnnn},
};

/// The kernel for the exponent, or null. Bits are compared, as the caller's floating-point mode is still in force.
UnaryKernel<Kpl64f>* findShortCut(double exponent, std::span<const ShortCut> shortCuts) {
  for (const ShortCut& shortCut : shortCuts) {
    if (bits(shortCut.exponent) == bits(exponent)) return shortCut.kernel;
  }
  return nullptr;
}

}  // namespace

KplStatus own_kpls_dPowx_R5LAynn(const Kpl64f* pSrc, Kpl64f exponent, Kpl64f* pDst, int len) {
  if (auto* kernel = findShortCut(exponent, kIntegerShortCuts<own_kpls_dInv_R5LAynn>)) return kernel(pSrc, pDst, len);
  if (auto* kernel = findShortCut(exponent, kRootShortCutsLA)) return kernel(pSrc, pDst, len);
  return generalPowerLA(pSrc, exponent, pDst, len);
}

KplStatus own_kpls_dPowx_R5HAynn(const Kpl64f* pSrc, Kpl64f exponent, Kpl64f* pDst, int len) {
  if (auto* kernel = findShortCut(exponent, kShortCutsHA)) return kernel(pSrc, pDst, len);
  return generalPowerHA(pSrc, exponent, pDst, len);
}

KplStatus own_kpls_dPowx_R5EPnnn(const Kpl64f* pSrc, Kpl64f exponent, Kpl64f* pDst, int len) {
  if (auto* kernel = findShortCut(exponent, kIntegerShortCuts<own_kpls_dInv_R5EPnnn>)) return kernel(pSrc, pDst, len);
  if (auto* kernel = findShortCut(exponent, kRootShortCutsEP)) return kernel(pSrc, pDst, len);
  return generalPowerEP(pSrc, exponent, pDst, len);
}

constexpr KernelTable<PowerKernel> own_kpls_dPowx_R5_ttab{own_kpls_dPowx_R5LAynn, own_kpls_dPowx_R5HAynn,
                                                          own_kpls_dPowx_R5EPnnn};
constexpr TierFigures own_kpls_dPowx_R5_ctab{43.101f, 96.42f, 39.08f};

extern "C" KplStatus j5_kplsPowx_64f_A53(const Kpl64f* pSrc, Kpl64f exponent, Kpl64f* pDst, int len) {
  return own_kpls_dPowx_R5_ttab[kHA](pSrc, exponent, pDst, len);
}

}  // namespace kpl::math
