// The two-argument arctangent of floats.
#include "math/atan/paths.h"
#include "math/estimates.h"
#include "math/kernel/frame.h"
#include "math/tables/arctangent.h"

namespace kpl::math {
namespace {

constexpr float kHalfPi = float(kRightAngle.head);
constexpr float kPi = 2 * kHalfPi;

/// base + atan(n/d) for |n/d| <= 1/8.
DoubleDouble plusSmallAngle(DoubleDouble base, double n, DoubleDouble d) {
  static constexpr double kSeries[] = {-0x1.5555555555555p-2, 0x1.99999999991bbp-3,  -0x1.2492492382a27p-3,
                                       0x1.c71c6f9b157d3p-4,  -0x1.745be69cca475p-4, 0x1.3ab7c1048afd1p-4,
                                       -0x1.029bd34239994p-4};
  const double t = n / d.head;
  const auto [product, productError] = twoProduct(t, d.head);
  const double tTail = (((n - product) - productError) - t * d.tail) / d.head;
  const auto [head, error] = fastTwoSum(base.head, t);
  return accumulate({head, (error + tTail) + base.tail}, t * (t * t) * horner(t * t, kSeries));
}

/// atan(y/x) for positive floats, to beyond double precision. The breakpoint b is the middle of the ratio's half
/// octave; its three bits keep the products exact.
DoubleDouble firstQuadrantAngle(double y, double x) {
  const int difference = exponentField(y) - exponentField(x);
  if (difference >= 54) return {kRightAngle.head, kRightAngle.tail - x / y};
  const double ratio = y / x;
  if (difference <= -54) return {ratio, 0};
  if (ratio < 0.125) return plusSmallAngle({}, y, {x, 0});
  const uint64_t halfOctave = bits(ratio) >> 51;
  const double b = fromBits((2 * halfOctave + 1) << 50);
  return plusSmallAngle(__internal_CoutTab[halfOctave - (bits(0.125) >> 51)], y - b * x, twoSum(x, b * y));
}

[[gnu::noinline]] int vsatan2_cout_rare(const float* pY, const float* pX, float* angle) {
  const double y = *pY;
  const double x = *pX;
  *angle = float(isSpecialPoint(y, x) ? angleOfSpecialPoint(y, x)
                                      : inQuadrantOf(y, x, firstQuadrantAngle(magnitude(y), magnitude(x))));
  return kplStatusOk;
}

/// The angle of (x, y), given that of (|x|, |y|) and the lanes in which x is negative.
Floats reflected(Floats y, Floats x, Floats angle, Ints left) {
  return orSign(orSign(angle, signBit(x)) + keep(splat(kPi), left), signBit(y));
}

/// What the tiers share. Their main paths need both magnitudes from the pattern Smallest up to 2^123.
template <uint32_t Smallest>
struct Atan2 {
  static Ints outOfRange(Floats y, Floats x) {
    return outside(magnitude(y), Smallest, bits(0x1p123f)) | outside(magnitude(x), Smallest, bits(0x1p123f));
  }

  /// Points on an axis are common, so they stay in the vector code.
  static Lanes<float> refine(Lanes<float> lanes, Floats y, Floats x) {
    const Ints onAxis = ((y == 0) | (x == 0)) & Ints(_mm_cmpord_ps(y, x));
    const Floats angle = reflected(y, x, keep(splat(kHalfPi), y != 0), Ints(x) < 0);
    return {select(onAxis, angle, lanes.value[0]), bitClear(lanes.special, onAxis)};
  }

  static constexpr auto rare = vsatan2_cout_rare;
};

/// Five intervals, a quotient in two parts and degree 9. Largest error seen: 0.77 ulp.
struct Atan2HA : Atan2<bits(0x1p-124f)> {
  static Lanes<float> vector(Floats y, Floats x) {
    constexpr HeadTail<float> kPiInParts{0x1.921fcp1f, -0x1.5777a6p-20f};
    const FiveIntervals reduced(magnitude(y), magnitude(x));
    const auto base = reduced.base();
    const auto t = reduced.quotient(~uint64_t{0});
    const Ints left = x < 0;
    const Floats low = (keep(splat(-kPiInParts.tail), left) + (t.tail + base.tail)) + FiveIntervals::correction(t.head);
    const Floats angle = keep(splat(kPiInParts.head), left) + orSign(base.head + (t.head + low), signBit(x));
    return {orSign(angle, signBit(y)), outOfRange(y, x)};
  }
};

/// atan(y/x) = atan t with t = y/x below the diagonal, and pi/2 + atan t with t = -x/y from there on.
template <const auto& Polynomial, Floats divide(Floats, Floats)>
struct FoldedAtan2 : Atan2<bits(0x1p-125f)> {
  static constexpr int kBlockVectors = 4;
  static Lanes<float> vector(Floats y, Floats x) {
    const Floats ay = magnitude(y);
    const Floats ax = magnitude(x);
    const Ints steep = ax <= ay;
    const Floats t = divide(bitOr(min(ay, ax), keep(splat(-0.0f), steep)), max(ay, ax));
    const Floats angle = t * evenOdd(t * t, Polynomial) + keep(splat(kHalfPi), steep);
    return {reflected(y, x, angle, x <= 0), outOfRange(y, x)};
  }
};

Floats exactQuotient(Floats n, Floats d) { return n / d; }
Floats quickQuotient(Floats n, Floats d) { return n * refinedReciprocal(d); }

/// A division and degree 17. Largest error seen: 3.0 ulp.
using Atan2LA = FoldedAtan2<kAtanLA, exactQuotient>;

/// An estimated reciprocal and degree 7. Largest error seen: 3771 ulp.
using Atan2EP = FoldedAtan2<kAtanEP, quickQuotient>;

}  // namespace

KplStatus own_kpls_sAtan2_R5LAynn(const Kpl32f* pY, const Kpl32f* pX, Kpl32f* pDst, int len) {
  return runKernel(Atan2LA{}, pY, pX, pDst, len);
}
KplStatus own_kpls_sAtan2_R5HAynn(const Kpl32f* pY, const Kpl32f* pX, Kpl32f* pDst, int len) {
  return runKernel(Atan2HA{}, pY, pX, pDst, len);
}
KplStatus own_kpls_sAtan2_R5EPnnn(const Kpl32f* pY, const Kpl32f* pX, Kpl32f* pDst, int len) {
  return runKernel(Atan2EP{}, pY, pX, pDst, len);
}

constexpr KernelTable<BinaryKernel<Kpl32f>> own_kpls_sAtan2_R5_ttab{own_kpls_sAtan2_R5LAynn, own_kpls_sAtan2_R5HAynn,
                                                                    own_kpls_sAtan2_R5EPnnn};
constexpr TierFigures own_kpls_sAtan2_R5_ctab{28.78f, 64.02f, 23.75f};

extern "C" KplStatus j5_kplsAtan2_32f_A21(const Kpl32f* pY, const Kpl32f* pX, Kpl32f* pDst, int len) {
  return own_kpls_sAtan2_R5_ttab[kLA](pY, pX, pDst, len);
}

}  // namespace kpl::math
