// x^(3/2) for doubles, which the power function uses for that exponent.
#include "math/kernel/frame.h"
#include "math/root/midpoint.h"
#include "math/root/square_root.h"

namespace kpl::math {
namespace {

[[gnu::noinline]] int vdpow3o2_cout_rare(const double* x, double* y) {
  static constexpr double kSeries[] = {1.5,
                                       0.375,
                                       -0x1.000000000024ep-4,
                                       0x1.80000000016f2p-6,
                                       -0x1.7fffffa12d892p-7,
                                       0x1.bffffed69dbfdp-8,
                                       -0x1.20126fdb2336dp-8,
                                       0x1.8c275dde58ddep-9};
  constexpr double kFirstNonzero = 0x1.ffp-717;
  constexpr double kLastFinite = 0x1.965fea53d6e3cp682;
  if (*x < 0) {
    *y = invalidResult<double>();
    return kplStatusDomain;
  }
  if (isNan(*x)) {
    *y = *x;
  } else if (*x < kFirstNonzero) {
    *y = 0;
  } else if (*x > kLastFinite) {
    *y = kInfinity<double>;
  } else {
    const RootReduction<2> parts(*x);
    *y = timesPowerOfTwo(reducedPower(parts, _tqzsPow3o2HATab, kSeries), 3 * parts.quotient);
  }
  return kplStatusOk;
}

/// The upper word of 2^-646. From there on the results, and the terms that count in them, are normal.
constexpr uint32_t kLowestOrdinary = 0x17900000;

/// The midpoint method, with x = 4^q 2^d m and the table's value in two parts. Largest error seen: 0.54 ulp, and 1
/// where the rare case cuts off to zero.
struct Pow3o2HA {
  static constexpr double kSeries[] = {1.5,
                                       0x1.80000000000c6p-2,
                                       -0x1.00000000004d4p-4,
                                       0x1.7fffffc21e7d7p-6,
                                       -0x1.7fffff677ffeap-7,
                                       0x1.c018c0c6839e2p-8,
                                       -0x1.20173e4f13a7fp-8};
  static Lanes<double> vector(Doubles x) {
    const Longs exponent = (bits(x) >> 52) - 1;  // with the even bias 2 * 511
    const Doubles scale = fromBits((3 * (exponent >> 1) + (kBias<double> - 3 * 511)) << 52);
    const auto [head, tail] = lookUp(_tqzsPow3o2HATab, midpointRow(x, exponent & 1));
    const Doubles t = midpointOffset(x);
    const Doubles power = head * scale;
    return {power + (tail * scale + (t * power) * horner(t, kSeries)), outside(x, kLowestOrdinary, 0x6A900000)};
  }
  static constexpr auto rare = vdpow3o2_cout_rare;
};

/// x sqrt(x), with the root from the estimate of its inverse: a step of second order, and if wanted one of first order.
template <bool SecondStep>
struct Pow3o2FromRoot {
  static Lanes<double> vector(Doubles x) {
    const Doubles estimate = wideInverseRootEstimate(x);
    Doubles root = x * estimate;
    Doubles halfInverse = 0.5 * estimate;
    const Doubles e = 0.5 - root * halfInverse;
    const Doubles correction = e * (1.5 * e + 1);
    root += root * correction;
    if constexpr (SecondStep) {
      halfInverse += halfInverse * correction;
      root += root * (0.5 - root * halfInverse);
    }
    return {root * x, outside(x, kLowestOrdinary, 0x6A800001)};
  }
  static constexpr auto rare = vdpow3o2_cout_rare;
};

using Pow3o2LA = Pow3o2FromRoot<true>;   ///< Largest error seen: 2.4 ulp.
using Pow3o2EP = Pow3o2FromRoot<false>;  ///< Largest error seen: 3.7e5 ulp.

}  // namespace

KplStatus own_kpls_dPow3o2_R5LAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(Pow3o2LA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dPow3o2_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(Pow3o2HA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dPow3o2_R5EPnnn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(Pow3o2EP{}, pSrc, pDst, len);
}

}  // namespace kpl::math
