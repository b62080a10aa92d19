// Sine and cosine of doubles. The high-accuracy tier works on a grid of 512 points; the other tiers fold the angle.
#include "math/tables/fine_sine_grids.h"
#include "math/trig/folding.h"
#include "math/trig/huge_angle.h"
#include "math/trig/turns.h"

namespace kpl::math {
namespace {

// ---- The grid. Largest error seen: 0.503 ulp.

constexpr int kGridPoints = std::size(__internal_dSinCosPointTab);

/// Subtracts the nearest multiple of pi/256, which is given in three parts.
GridAngle<Doubles> __internal_reduce_pio256_d(Doubles a) {
  // Division by 8 changes only the exponents, so the parts of pi/256 are as exact as those of
  // pi/32.
  constexpr double kStep[] = {kPiOver32[0] / 8, kPiOver32[1] / 8, kPiOver32[2] / 8};
  // The addition rounds to a whole number of steps and leaves it in the low bits of the sum. For a
  // = 1 the product 81.49 becomes 81 steps, and r is 1 - 81 pi/256 = 0.00598.
  const Doubles shifted = a * (256 * std::numbers::inv_pi) + kShifter<double>;
  const Doubles steps = shifted - kShifter<double>;
  const auto [r, error] = fastTwoSum(a - steps * kStep[0], steps * -kStep[1]);
  // The bits of the shifter are still in the point, which is harmless because rowAt takes it
  // modulo 512. The offset keeps what rounding took from r, together with the third part of the
  // step.
  return {bits(shifted), {r, error - steps * kStep[2]}};
}

// The mask leaves 26 significant bits of a double and the head has 27, so a product of the two
// fits into 53 bits.
constexpr Turn<double> kTurn{
    .rounded = 0x1.921fb54442d18p2, .head = 0x1.921fb54p2, .tail = 0x1.10b4611a62633p-28, .mask = 0xFFFFFFFFF8000000};
constexpr auto __internal_reduce_2pi_d = reduceByTurns<double, kGridPoints, kTurn>;

Doubles __internal_sin_point_d(GridAngle<Doubles> angle, Summation order) {
  // With r at most pi/512, or 0.0061, two terms are enough: the next one, r^7 / 5040, is below
  // 1e-19.
  static constexpr double kSinSeries[] = {-0x1.5555555554448p-3, 0x1.1110fabb3551cp-7};
  static constexpr double kCosSeries[] = {-0.5, 0x1.5555555554ccfp-5, -0x1.6c16ab163b2d7p-10};
  const auto t = sineTerms(rowAt(__internal_dSinCosPointTab, angle.point), angle.offset, kSinSeries, kCosSeries);
  // Both orders add the lead last but group the small terms differently. They are not
  // interchangeable to the last bit.
  if (order == Summation::kAlone) return t.lead + ((((t.error1 + t.error2) + t.ofSin) + t.ofCos) + t.ofTails);
  return t.lead + (t.error1 + (((t.ofTails + t.ofSin) + t.error2) + t.ofCos));
}

struct Grid {
  using Real = double;
  static constexpr int kPoints = kGridPoints;
  /// 5340354 pi/256. With more steps, their product with the first part of pi/256 would be rounded.
  static constexpr double kLimit = 0x1.000000e4db24cp16;
  static constexpr auto reduce = __internal_reduce_pio256_d;
  static constexpr auto sine = __internal_sin_point_d;
};

// Takes the table and the sum from Grid and replaces only the reduction and its limit. As every
// finite double is within the limit, just infinities and NaNs remain marked.
struct LargeGrid : Grid {
  static constexpr double kLimit = std::numeric_limits<double>::max();
  static constexpr auto reduce = __internal_reduce_2pi_d;
};

// ---- Folding

/// Four parts of pi and degree 15. Largest error seen: 3.67 ulp.
struct FoldLA : Folding<double> {
  // Up to here n is at most 2670177, which takes 22 bits, or 23 with a half.
  static constexpr double kLimit = 0x1p23;
  // The first three parts have 23, 21 and 22 significant bits, so their products with such an n
  // stay well within 53 bits.
  static constexpr double kPi[] = {0x1.921fb4p1, 0x1.4442dp-23, 0x1.846988p-47, 0x1.8cc51701b839ap-71};
  static constexpr double kSeries[] = {-0x1.55555555554a7p-3, 0x1.111111110a4a6p-7,   -0x1.a01a019a5b86dp-13,
                                       0x1.71de38030feap-19,  -0x1.ae63546002231p-26, 0x1.60e6857a2f22p-33,
                                       -0x1.9f0d60811aac8p-41};
};

/// Three parts of pi and degree 9. Largest error seen: 6.15e7 ulp.
struct FoldEP : Folding<double> {
  static constexpr double kLimit = 0x1p23;
  // The third part is the last one here and carries more bits, so its product may be rounded.
  static constexpr double kPi[] = {0x1.921fb4p1, 0x1.4442dp-23, 0x1.8469898cc517p-47};
  static constexpr double kSeries[] = {-0x1.55554ad3eaf1fp-3, 0x1.110ea968a0185p-7, -0x1.9f67d9395d587p-13,
                                       0x1.5d4567512bbd5p-19};
};

struct SinFoldEP : FoldEP {
  // Doubling the limit adds one bit to n, for which the short parts of pi still have room.
  static constexpr double kLimit = 0x1p24;
};

struct CosFoldEP : FoldEP {
  // cosByFolding subtracts pi/2 before it counts, so the angle that it counts reaches 2^23 at this
  // limit.
  static constexpr double kLimit = 0x1p23 + std::numbers::pi / 2;
  // Cosines are taken as -sin(a - pi/2). For a = 3 the difference 1.4292 is nearest to 0 pi, so n
  // is 0 + 0.5, the sine of 3 - pi/2 is 0.98999, and the negative side flips it to -0.98999.
  static constexpr double kSide = -1;
  static constexpr bool kCubeFirst = true;
};

// ---- The kernels

int vdsin_cout_rare(const double* x, double* y) { return ofNonFinite(*x, y); }
int vdcos_cout_rare(const double* x, double* y) { return ofNonFinite(*x, y); }
int vdsincos_cout_rare(const double* x, double* ySin, double* yCos) { return ofNonFinite(*x, ySin, yCos); }

struct SinHA : TwoPaths<double, sinOnGrid<Grid>, sinOnGrid<LargeGrid>, vdsin_cout_rare> {};
struct CosHA : TwoPaths<double, cosOnGrid<Grid>, cosOnGrid<LargeGrid>, vdcos_cout_rare> {};
struct SinCosHA : TwoPaths<double, sinCosOnGrid<Grid>, sinCosOnGrid<LargeGrid>, vdsincos_cout_rare> {
  static constexpr int kBlockVectors = 3;  // a fourth would spill its table rows
};
// Folds up to 2^23, far beyond the 65536 where the high-accuracy kernel leaves its first path, and
// then shares the large grid with it.
struct SinCosLA : TwoPaths<double, sinCosByFolding<FoldLA>, sinCosOnGrid<LargeGrid>, vdsincos_cout_rare> {};

/// The enhanced-performance kernels leave every large angle to their scalar routines.
namespace ep {

int vdsin_cout_rare(const double* x, double* y) {
  // Infinities and NaNs must go first, since the reduction needs a finite argument. What remains
  // lies above the folding limit and so meets the 2^17 that the reduction asks for.
  if (!isFinite(*x)) return ofNonFinite(*x, y);
  *y = sinOfHuge(*x);
  return kplStatusOk;
}

int vdcos_cout_rare(const double* x, double* y) {
  if (!isFinite(*x)) return ofNonFinite(*x, y);
  *y = cosOfHuge(*x);
  return kplStatusOk;
}

int vdsincos_cout_rare(const double* x, double* ySin, double* yCos) {
  if (!isFinite(*x)) return ofNonFinite(*x, ySin, yCos);
  // One reduction serves both results, and x is passed by value, so an output may share its
  // address.
  sinCosOfHuge(*x, ySin, yCos);
  return kplStatusOk;
}

}  // namespace ep

// The qualifier matters. Without it the name finds the routine of the outer namespace, which has
// the same signature but would answer a large finite angle with the invalid result and a domain
// error.
struct SinEP : OnePath<sinByFolding<SinFoldEP>, ep::vdsin_cout_rare> {};
struct CosEP : OnePath<cosByFolding<CosFoldEP>, ep::vdcos_cout_rare> {};
struct SinCosEP : OnePath<sinCosByFolding<FoldEP>, ep::vdsincos_cout_rare> {};

}  // namespace

KplStatus own_kpls_dSin_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(SinHA{}, pSrc, pDst, len);
}
KplStatus own_kpls_dSin_R5EPnnn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(SinEP{}, pSrc, pDst, len);
}

// The sine has no separate LA kernel: the HA kernel fills both places, so a call through kLA gets
// the high-accuracy results.
constexpr KernelTable<UnaryKernel<Kpl64f>> own_kpls_dSin_R5_ttab{own_kpls_dSin_R5HAynn, own_kpls_dSin_R5HAynn,
                                                                 own_kpls_dSin_R5EPnnn};
// The first two figures agree because those tiers run the same kernel.
constexpr TierFigures own_kpls_dSin_R5_ctab{40.32f, 40.32f, 30.35f};

extern "C" KplStatus j5_kplsSin_64f_A50(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dSin_R5_ttab[kLA](pSrc, pDst, len);
}
extern "C" KplStatus j5_kplsSin_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dSin_R5_ttab[kHA](pSrc, pDst, len);
}

KplStatus own_kpls_dCos_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(CosHA{}, pSrc, pDst, len);
}
KplStatus own_kpls_dCos_R5EPnnn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(CosEP{}, pSrc, pDst, len);
}

// As for the sine, LA and HA share one kernel.
constexpr KernelTable<UnaryKernel<Kpl64f>> own_kpls_dCos_R5_ttab{own_kpls_dCos_R5HAynn, own_kpls_dCos_R5HAynn,
                                                                 own_kpls_dCos_R5EPnnn};
constexpr TierFigures own_kpls_dCos_R5_ctab{40.3f, 40.3f, 30.26f};

extern "C" KplStatus j5_kplsCos_64f_A50(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dCos_R5_ttab[kLA](pSrc, pDst, len);
}
extern "C" KplStatus j5_kplsCos_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dCos_R5_ttab[kHA](pSrc, pDst, len);
}
extern "C" KplStatus j5_kplsCos_64f_A26(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dCos_R5_ttab[kEP](pSrc, pDst, len);
}

KplStatus own_kpls_dSinCos_R5LAynn(const Kpl64f* pSrc, Kpl64f* pSin, Kpl64f* pCos, int len) {
  return runKernel(SinCosLA{}, pSrc, pSin, pCos, len);
}
KplStatus own_kpls_dSinCos_R5HAynn(const Kpl64f* pSrc, Kpl64f* pSin, Kpl64f* pCos, int len) {
  return runKernel(SinCosHA{}, pSrc, pSin, pCos, len);
}
KplStatus own_kpls_dSinCos_R5EPnnn(const Kpl64f* pSrc, Kpl64f* pSin, Kpl64f* pCos, int len) {
  return runKernel(SinCosEP{}, pSrc, pSin, pCos, len);
}

// Here the three tiers are distinct kernels, so kLA and kHA can give different bits, unlike in the
// tables for one result.
constexpr KernelTable<SinCosKernel<Kpl64f>> own_kpls_dSinCos_R5_ttab{own_kpls_dSinCos_R5LAynn, own_kpls_dSinCos_R5HAynn,
                                                                     own_kpls_dSinCos_R5EPnnn};
constexpr TierFigures own_kpls_dSinCos_R5_ctab{51.73f, 57.11f, 35.56f};

extern "C" KplStatus j5_kplsSinCos_64f_A50(const Kpl64f* pSrc, Kpl64f* pSin, Kpl64f* pCos, int len) {
  return own_kpls_dSinCos_R5_ttab[kLA](pSrc, pSin, pCos, len);
}
extern "C" KplStatus j5_kplsSinCos_64f_A53(const Kpl64f* pSrc, Kpl64f* pSin, Kpl64f* pCos, int len) {
  return own_kpls_dSinCos_R5_ttab[kHA](pSrc, pSin, pCos, len);
}
// This tier has no second vector path, so each angle above 2^23 costs a scalar call.
extern "C" KplStatus j5_kplsSinCos_64f_A26(const Kpl64f* pSrc, Kpl64f* pSin, Kpl64f* pCos, int len) {
  return own_kpls_dSinCos_R5_ttab[kEP](pSrc, pSin, pCos, len);
}

}  // namespace kpl::math
