// The cube root, the inverse cube root and the power 2/3 of doubles, by the midpoint method. The enhanced-performance
// power function uses them for those exponents. All three are real for negative arguments too.
#include "math/kernel/frame.h"
#include "math/root/cbrt_64f_rare.h"
#include "math/root/midpoint.h"

namespace kpl::math {
namespace {

/// |x| = 8^q 2^d m, for a normal x.
struct CubeReduction {
  explicit CubeReduction(Doubles x) : t(midpointOffset(x)), special(outside(magnitude(x), 0x00100000, 0x7FF00000)) {
    const Longs field = bits(magnitude(x)) >> 52;
    const Longs third = Longs(_mm_mul_epu32(raw(field), raw(splat(0x1556)))) >> 14;  // exact below 2048
    q = third - kBias<double> / 3;
    row = midpointRow(x, field - 3 * third);
  }

  /// entry 2^exponent (1 + t P(t)).
  template <size_t N>
  Lanes<double> power(Doubles entry, Longs exponent, const double (&series)[N]) const {
    const Doubles scaled = entry * fromBits((exponent + kBias<double>) << 52);
    return {scaled + horner(t, series) * (t * scaled), special};
  }

  Doubles t;
  Ints special;
  Longs q;
  Longs row;
};

/// The binomial series to degree 7. Largest error seen: 1.5 ulp.
struct CbrtLA {
  static constexpr double kSeries[] = {1.0 / 3,    -1.0 / 9,      5.0 / 81,     -10.0 / 243,
                                       22.0 / 729, -154.0 / 6561, 374.0 / 19683};
  static Lanes<double> vector(Doubles x) {
    const CubeReduction parts(x);
    return parts.power(orSign(lookUp(kMidpointCbrt, parts.row), signBit(x)), parts.q, kSeries);
  }
  static constexpr auto rare = vdcbrt_cout_rare;
};

/// A fitted series of degree 7. Largest error seen: 3.5 ulp.
struct InverseCbrtLA {
  static constexpr double kSeries[] = {-1.0 / 3,
                                       2.0 / 9,
                                       -0x1.61f9add3c0ca3p-3,
                                       0x1.26fabb85d0196p-3,
                                       -0x1.ff4c33f90ef5fp-4,
                                       0x1.c67c9dd3d11bbp-4,
                                       -0x1.9b33ca7a65562p-4};
  static Lanes<double> vector(Doubles x) {
    const CubeReduction parts(x);
    return parts.power(orSign(lookUp(kMidpointInverseCbrt, parts.row), signBit(x)), -parts.q, kSeries);
  }
  static constexpr auto rare = vdinvcbrt_cout_rare;
};

/// The binomial series to degree 3. Largest error seen: 1.2e7 ulp.
struct Pow2o3EP {
  static constexpr double kSeries[] = {2.0 / 3, -1.0 / 9, 4.0 / 81};
  static Lanes<double> vector(Doubles x) {
    const CubeReduction parts(x);
    return parts.power(lookUp(_tqzsPow2o3HATab, parts.row, &DoubleDouble::head), 2 * parts.q, kSeries);
  }
  static constexpr auto rare = vdpow2o3_cout_rare;
};

}  // namespace

KplStatus own_kpls_dCbrt_R5LAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(CbrtLA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dInvCbrt_R5LAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(InverseCbrtLA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dPow2o3_R5EPnnn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(Pow2o3EP{}, pSrc, pDst, len);
}

}  // namespace kpl::math
