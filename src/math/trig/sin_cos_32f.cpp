// Sine and cosine of floats. The tiers differ up to 10000, where they fold the angle; above it they share one grid.
#include "math/tables/fine_sine_grids.h"
#include "math/trig/folding.h"
#include "math/trig/turns.h"

namespace kpl::math {
namespace {

// ---- Up to 10000

struct FloatFolding : Folding<float> {
  // At most 3183 half-turns are folded here (10000 / pi = 3183.1). That count takes 12 bits, or 13
  // with the halves that a cosine needs, and the parts of pi in the tiers are cut short enough to
  // leave room for it. A larger limit needs shorter parts.
  static constexpr float kLimit = 10000;
  // Cosines are taken as sin(a + pi/2). For a = 3 the sum 4.571 is nearest to 1 pi, so n is 1 -
  // 0.5, the remainder 3 - pi/2 = 1.4292 gives 0.98999, and the odd count turns that into
  // -0.98999. The type must stay floating, because cosByFolding halves the value and 1 / 2 in
  // integers is 0.
  static constexpr float kSide = 1;
};

/// Two parts of pi and degree 9, in double precision. Largest error seen: 0.61 ulp.
struct FoldHA : FloatFolding {
  // Being doubles, these make foldedSine take its widening branch. The first part has 35
  // significant bits, so its product with a 13-bit count fits the 53 bits of a double.
  static constexpr double kPi[] = {0x1.921fb5444p1, 0x1.68c234c4c6629p-38};
  static constexpr double kSeries[] = {-0x1.55554bc836587p-3, 0x1.110ed3804ca96p-7, -0x1.9f6ffeea73463p-13,
                                       0x1.5dbdf0e4c7deep-19};
};

/// Four parts of pi and degree 9. Largest error seen: 2.59 ulp, and 2.87 in the sine-cosine kernel.
struct FoldLA : FloatFolding {
  // The first three parts have 8, 11 and 11 significant bits, so their products with a 13-bit
  // count fit the 24 bits of a float. Only the product with the last part is rounded.
  static constexpr float kPi[] = {0x1.92p1f, 0x1.fb4p-11f, 0x1.444p-23f, 0x1.68c234p-38f};
  static constexpr float kSeries[] = {-0x1.55554cp-3f, 0x1.110eccp-7f, -0x1.9f6ffep-13f, 0x1.5dbdfp-19f};
};

struct CosFoldLA : FoldLA {
  // This changes nothing but the rounding, so a kernel switched to the other order may differ in
  // its last bits.
  static constexpr bool kCubeFirst = true;
};

struct SinCosFoldLA : FoldLA {
  // Hides the array of the base, which works because the templates look it up as Fold::kSeries.
  // The two leading coefficients differ from the base by one and by four units in the last place.
  static constexpr float kSeries[] = {-0x1.55554ep-3f, 0x1.110ed4p-7f, FoldLA::kSeries[2], FoldLA::kSeries[3]};
};

/// Three parts of pi and degree 5. Largest error seen: 2536 ulp.
struct FoldEP : FloatFolding {
  static constexpr float kPi[] = {0x1.92p1f, 0x1.fb4p-11f, 0x1.4442d2p-23f};
  // Slightly less than 1, to balance the error of so short a polynomial over the whole range. The
  // sine of a tiny angle is therefore about 0.0115% too small: 0.001 gives 0.00099989.
  static constexpr float kLinear = 0x1.fff0f8p-1f;
  static constexpr float kSeries[] = {-0x1.53ce5ep-3f, 0x1.f08a48p-8f};
};

struct CosFoldEP : FoldEP {
  static constexpr bool kCubeFirst = true;
  // The leading coefficient is 16 units in the last place away from that of the sine.
  static constexpr float kSeries[] = {-0x1.53ce7ep-3f, FoldEP::kSeries[1]};
};

/// In double precision the remainder r is accurate enough to give the cosine too: cos r = sin(pi/2 - |r|).
Lanes<float, 2> sinCosInDoubles(Floats x) {
  const Floats a = abs(x);
  // The count is found in single precision and may fall on the wrong side of a tie. Then |r| is a
  // little over pi/2, pi/2 - |r| turns negative, and the cosine still gets the right sign.
  const HalfTurns n(a);
  const auto r =
      each([](Doubles wide, Doubles count) { return folded<FoldHA>(wide, count); }, widen(a), widen(n.count));
  // One reduction serves both results. For x = 3, n is 1 and r is -0.14159. The polynomial gives
  // -0.14112 for the sine and, from 1.42920, 0.98999 for the cosine; the odd count flips them to
  // 0.14112 and -0.98999.
  const auto sine = each([](Doubles v) { return sinePolynomial<FoldHA>(v); }, r);
  const auto cosine = each([](Doubles v) { return sinePolynomial<FoldHA>(std::numbers::pi / 2 - abs(v)); }, r);
  // The sign of x enters the sine alone, since the cosine is even.
  return {flipSign(narrow<float>(sine), n.parity ^ signBit(x)), flipSign(narrow<float>(cosine), n.parity),
          beyond(a, FoldHA::kLimit)};
}

// ---- Above 10000. Largest error seen: 0.60 ulp.

constexpr int kGridPoints = std::size(__internal_SinCosPointTab);
// The mask leaves 12 significant bits of a float and the head has 12 as well, so a product of the
// two is exact. The tail is negative because the head lies above 2 pi.
constexpr Turn<float> kTurn{.rounded = 0x1.921fb6p2f, .head = 0x1.922p2f, .tail = -0x1.2aeef4p-16f, .mask = 0xFFFFF000};
constexpr auto __internal_reduce_2pi_s = reduceByTurns<float, kGridPoints, kTurn>;

Floats __internal_sin_point_s(GridAngle<Floats> angle, Summation order) {
  static constexpr float kSinSeries[] = {-0x1.555556p-3f, 0x1.1110b8p-7f};
  static constexpr float kCosSeries[] = {-0.5f, 0x1.5554f8p-5f};
  const auto t = sineTerms(rowAt(__internal_SinCosPointTab, angle.point), angle.offset, kSinSeries, kCosSeries);
  const Floats errors = t.error1 + t.error2;
  const Floats rest = t.ofTails + t.ofCos;
  // The lead comes last, so that the small terms are collected before they meet it. The two orders
  // are equal in exact arithmetic only; regrouping either one can change last bits.
  return t.lead + (order == Summation::kAlone ? rest + (errors + t.ofSin) : errors + (rest + t.ofSin));
}

struct LargeGrid {
  using Real = float;
  // Must be a power of two: rowAt takes the point modulo this size while the bits above are
  // arbitrary, and a cosine advances by a quarter of it.
  static constexpr int kPoints = kGridPoints;
  // No finite float exceeds this, so the second path marks just infinities and NaNs.
  static constexpr float kLimit = std::numeric_limits<float>::max();
  static constexpr auto reduce = __internal_reduce_2pi_s;
  static constexpr auto sine = __internal_sin_point_s;
};

// ---- The kernels

int vssin_cout_rare(const float* x, float* y) { return ofNonFinite(*x, y); }
int vscos_cout_rare(const float* x, float* y) { return ofNonFinite(*x, y); }
int vssincos_cout_rare(const float* x, float* ySin, float* yCos) { return ofNonFinite(*x, ySin, yCos); }

// Only the folding differs between tiers; the grid and the scalar routine are common to them.
template <class Fold>
struct Sin : TwoPaths<float, sinByFolding<Fold>, sinOnGrid<LargeGrid>, vssin_cout_rare> {};
template <class Fold>
struct Cos : TwoPaths<float, cosByFolding<Fold>, cosOnGrid<LargeGrid>, vscos_cout_rare> {};
template <auto MainPath>
struct SinCos : TwoPaths<float, MainPath, sinCosOnGrid<LargeGrid>, vssincos_cout_rare> {};

}  // namespace

KplStatus own_kpls_sSin_R5LAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(Sin<FoldLA>{}, pSrc, pDst, len);
}
KplStatus own_kpls_sSin_R5HAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(Sin<FoldHA>{}, pSrc, pDst, len);
}
KplStatus own_kpls_sSin_R5EPnnn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(Sin<FoldEP>{}, pSrc, pDst, len);
}

// The order is LA, HA, EP, and the entry points pick by tier constant, so a swap would compile and
// silently change the accuracy.
constexpr KernelTable<UnaryKernel<Kpl32f>> own_kpls_sSin_R5_ttab{own_kpls_sSin_R5LAynn, own_kpls_sSin_R5HAynn,
                                                                 own_kpls_sSin_R5EPnnn};
constexpr TierFigures own_kpls_sSin_R5_ctab{11.95f, 15.63f, 9.04f};

extern "C" KplStatus j5_kplsSin_32f_A21(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return own_kpls_sSin_R5_ttab[kLA](pSrc, pDst, len);
}
extern "C" KplStatus j5_kplsSin_32f_A24(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return own_kpls_sSin_R5_ttab[kHA](pSrc, pDst, len);
}

KplStatus own_kpls_sCos_R5LAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(Cos<CosFoldLA>{}, pSrc, pDst, len);
}
KplStatus own_kpls_sCos_R5HAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(Cos<FoldHA>{}, pSrc, pDst, len);
}
KplStatus own_kpls_sCos_R5EPnnn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(Cos<CosFoldEP>{}, pSrc, pDst, len);
}

constexpr KernelTable<UnaryKernel<Kpl32f>> own_kpls_sCos_R5_ttab{own_kpls_sCos_R5LAynn, own_kpls_sCos_R5HAynn,
                                                                 own_kpls_sCos_R5EPnnn};
constexpr TierFigures own_kpls_sCos_R5_ctab{13.21f, 16.99f, 11.84f};

extern "C" KplStatus j5_kplsCos_32f_A24(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return own_kpls_sCos_R5_ttab[kHA](pSrc, pDst, len);
}

KplStatus own_kpls_sSinCos_R5LAynn(const Kpl32f* pSrc, Kpl32f* pSin, Kpl32f* pCos, int len) {
  return runKernel(SinCos<sinCosByFolding<SinCosFoldLA>>{}, pSrc, pSin, pCos, len);
}
KplStatus own_kpls_sSinCos_R5HAynn(const Kpl32f* pSrc, Kpl32f* pSin, Kpl32f* pCos, int len) {
  return runKernel(SinCos<sinCosInDoubles>{}, pSrc, pSin, pCos, len);
}
// Both results use FoldEP, so the cosine need not match the bits of the cosine kernel, which folds
// with CosFoldEP.
KplStatus own_kpls_sSinCos_R5EPnnn(const Kpl32f* pSrc, Kpl32f* pSin, Kpl32f* pCos, int len) {
  return runKernel(SinCos<sinCosByFolding<FoldEP>>{}, pSrc, pSin, pCos, len);
}

constexpr KernelTable<SinCosKernel<Kpl32f>> own_kpls_sSinCos_R5_ttab{own_kpls_sSinCos_R5LAynn, own_kpls_sSinCos_R5HAynn,
                                                                     own_kpls_sSinCos_R5EPnnn};
constexpr TierFigures own_kpls_sSinCos_R5_ctab{18.84f, 28.23f, 17.48f};

extern "C" KplStatus j5_kplsSinCos_32f_A21(const Kpl32f* pSrc, Kpl32f* pSin, Kpl32f* pCos, int len) {
  return own_kpls_sSinCos_R5_ttab[kLA](pSrc, pSin, pCos, len);
}
extern "C" KplStatus j5_kplsSinCos_32f_A11(const Kpl32f* pSrc, Kpl32f* pSin, Kpl32f* pCos, int len) {
  return own_kpls_sSinCos_R5_ttab[kEP](pSrc, pSin, pCos, len);
}

}  // namespace kpl::math
