// cosh and sinh for doubles.
//
// With |x| = m + r, where m is the nearest point of a grid in units of ln 2, e^m / 2 and e^-m / 2 are table entries
// times powers of two. Their sum and difference are cosh m and sinh m, and the addition theorems bring in r.
#include "math/tables/hyperbolic.h"
#include "math/exp/reduction.h"
#include "math/kernel/frame.h"

namespace kpl::math {
namespace {

/// The first argument whose cosh and sinh overflow, just above 1025 ln 2.
constexpr double kOverflowBound = 0x1.633ce8fb9f87ep9;

/// cosh x beyond the vector paths, where e^-|x| no longer counts.
[[gnu::noinline]] int vdcosh_cout_rare(const double* x, double* y) {
  const double a = magnitude(*x);
  if (!isFinite(a)) {
    *y = *x * *x;
    return kplStatusOk;
  }
  if (a >= kOverflowBound) {
    *y = kInfinity<double>;
    return kplStatusOverflow;
  }
  const ExpReduction reduced(a);
  const auto [head, tail] = kExp2By64[reduced.index];
  *y = timesPowerOfTwo((head * expMinusOne(reduced.r) + tail) + head, reduced.exponent - 1);
  return kplStatusOk;
}

/// There sinh and cosh differ only in sign.
[[gnu::noinline]] int vdsinh_cout_rare(const double* x, double* y) {
  const int status = vdcosh_cout_rare(x, y);
  *y = orSign(*y, signBit(*x));
  return status;
}

/// a = (n + index / 2^IndexBits) ln 2 + r.
template <int IndexBits>
struct GridReduction {
  static constexpr double kGridShifter = kShifter<double> / (1 << IndexBits);
  static constexpr DoubleDouble kLn2{64 * kLn2Over64.head, 64 * kLn2Over64.tail};

  /// The number of the grid point next to a, in the low bits of the result.
  static Doubles nearestPoint(Doubles a) { return a * std::numbers::log2e + kGridShifter; }

  explicit GridReduction(Doubles a) : GridReduction(a, nearestPoint(a)) {}
  GridReduction(Doubles a, Doubles point)
      : index(bits(point) & ((1 << IndexBits) - 1)),
        exponent((bits(point) << (52 - IndexBits)) & bits(kInfinity<double>)) {
    const Doubles steps = point - kGridShifter;
    r = (a - steps * kLn2.head) - steps * kLn2.tail;
  }

  /// v 2^n and v 2^-n.
  Doubles up(Doubles v) const { return fromBits(bits(v) + exponent); }
  Doubles down(Doubles v) const { return fromBits(bits(v) - exponent); }

  Longs index;
  Longs exponent;  ///< n, in the place of the exponent field
  Doubles r;
};

/// From 707.7 on, just below 1021 ln 2, e^-|x| / 2 is no longer normal.
Ints beyondFineGrid(Doubles x) { return magnitudeAbove(x, 0x40861D99); }

/// cosh m cosh r + sinh m sinh r on a grid of ln 2 / 128. Largest error seen: 0.76 ulp.
struct CoshHA {
  static constexpr double kCosh[] = {0x1.fffffffffff58p-2, 0x1.55555acca171dp-5};
  static constexpr double kSinh[] = {0x1.55555555555e6p-3, 0x1.1111121a1cf67p-7};
  static Lanes<double> vector(Doubles x) {
    const GridReduction<7> m(magnitude(x));
    const Doubles rising = m.up(lookUp(kCoshGrid, m.index, &CoshRow::risingHead));
    const Doubles risingTail = m.up(lookUp(kCoshGrid, m.index, &CoshRow::risingTail));
    const Doubles falling = m.down(lookUp(kCoshGrid, m.index, &CoshRow::falling));

    const Doubles r2 = m.r * m.r;
    const Doubles sinhR = (horner(r2, kSinh) * r2) * m.r + m.r;
    const Doubles coshRMinusOne = r2 * horner(r2, kCosh);
    const Doubles correction = (risingTail + (rising + falling) * coshRMinusOne) + (rising - falling) * sinhR;
    return {rising + (falling + correction), beyondFineGrid(x)};
  }
  static constexpr auto rare = vdcosh_cout_rare;
};

/// sinh m cosh r + cosh m sinh r on a grid of ln 2 / 16, with sinh m in two parts. Largest error seen: 0.84 ulp.
struct SinhHA {
  static constexpr double kCosh[] = {0.5, 0x1.5555555554b4cp-5, 0x1.6c16c1902580bp-10, 0x1.a01ac1b806259p-16};
  static constexpr double kSinh[] = {0x1.5555555555ca6p-3, 0x1.111110edc6edap-7, 0x1.a026d06015ec6p-13};
  static Lanes<double> vector(Doubles x) {
    using Grid = GridReduction<4>;
    const Doubles a = magnitude(x);
    // Around grid point 1, sinh m and the correction would cancel too much. Point 0 serves there as well.
    const Doubles point = Grid::nearestPoint(a);
    const Grid m(a, select(point == Grid::kGridShifter + 1.0 / 16, splat(Grid::kGridShifter), point));

    const auto risingRow = lookUp(kRisingHalf, m.index);
    const auto fallingRow = lookUp(kFallingHalf, m.index);
    const Doubles rising = m.up(risingRow.head);
    const Doubles falling = m.down(fallingRow.head);
    const auto staysInRange = magnitude(fallingRow.tail) >= fromBits(m.exponent);
    const Doubles fallingTail = keep(m.down(fallingRow.tail), staysInRange);
    const Doubles sinhM = rising - falling;
    const Doubles sinhMTail = (m.up(risingRow.tail) - (falling + (sinhM - rising))) - fallingTail;

    const Doubles r2 = m.r * m.r;
    const Doubles linear = m.r * (rising + falling);
    const Doubles rest = (sinhMTail + linear * (r2 * horner(r2, kSinh))) + sinhM * (r2 * horner(r2, kCosh));
    return {orSign(sinhM + (linear + rest), signBit(x)), magnitudeAbove(x, 0x4084EE33)};  // from 669.8 on
  }
  static constexpr auto rare = vdsinh_cout_rare;
};

/// The same on a grid of ln 2 / 128, whose table has done the subtraction that cancels.
/// Largest error seen: 2.0 ulp.
struct SinhLA {
  static constexpr double kCosh[] = {0x1.ffffffffffdbdp-2, 0x1.55555cf16d299p-5};
  static constexpr double kSinh[] = {0x1.55555555554adp-3, 0x1.111115712f425p-7};
  static Lanes<double> vector(Doubles x) {
    const GridReduction<7> m(magnitude(x));
    const Doubles difference = m.up(lookUp(kSinhGrid, m.index, &SinhRow::difference));
    const Doubles falling = lookUp(kSinhGrid, m.index, &SinhRow::falling);
    const Doubles coshM = difference + (m.up(falling) + m.down(falling));
    const Doubles sinhM = (m.up(falling) - m.down(falling)) + difference;

    const Doubles r2 = m.r * m.r;
    const Doubles sinhR = m.r + (horner(r2, kSinh) * r2) * m.r;
    const Doubles coshRMinusOne = r2 * horner(r2, kCosh);
    return {orSign(sinhM + (coshRMinusOne * sinhM + sinhR * coshM), signBit(x)), beyondFineGrid(x)};
  }
  static constexpr auto rare = vdsinh_cout_rare;
};

}  // namespace

KplStatus own_kpls_dCosh_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(CoshHA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dSinh_R5LAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(SinhLA{}, pSrc, pDst, len);
}

KplStatus own_kpls_dSinh_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(SinhHA{}, pSrc, pDst, len);
}

constexpr KernelTable<UnaryKernel<Kpl64f>> own_kpls_dCosh_R5_ttab{own_kpls_dCosh_R5HAynn, own_kpls_dCosh_R5HAynn,
                                                                  own_kpls_dCosh_R5HAynn};
constexpr TierFigures own_kpls_dCosh_R5_ctab{20.68f, 20.68f, 20.68f};

constexpr KernelTable<UnaryKernel<Kpl64f>> own_kpls_dSinh_R5_ttab{own_kpls_dSinh_R5LAynn, own_kpls_dSinh_R5HAynn,
                                                                  own_kpls_dSinh_R5LAynn};
constexpr TierFigures own_kpls_dSinh_R5_ctab{18.696f, 28.768f, 18.696f};

extern "C" KplStatus j5_kplsCosh_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dCosh_R5_ttab[kHA](pSrc, pDst, len);
}

extern "C" KplStatus j5_kplsSinh_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dSinh_R5_ttab[kHA](pSrc, pDst, len);
}

}  // namespace kpl::math
