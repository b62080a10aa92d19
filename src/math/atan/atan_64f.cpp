// The arctangent of doubles.
#include "math/atan/paths.h"
#include "math/estimates.h"
#include "math/kernel/frame.h"

namespace kpl::math {
namespace {

[[gnu::noinline]] int vdatan_cout_rare(const double* x, double* y) {
  *y = extremeArctangent(*x);
  return kplStatusOk;
}

/// atan a = atan b + atan t with t = (a - b) / (1 + a b), for the b among 0, 1/2, 1, 3/2 and infinity that keeps |t|
/// below about 7/16. t is carried in two parts, and atan t is of degree 25. Largest error seen: 0.66 ulp.
struct AtanHA {
  static constexpr int kBlockVectors = 4;

  /// An interval begins just above 7/16, 11/16, 19/16 and 39/16: where the upper word of the argument exceeds theirs.
  static constexpr int32_t kBounds[] = {0x3FDC0000, 0x3FE60000, 0x3FF30000, 0x40038000};
  /// The last interval has b = 1 and drops a from the numerator and 1 from the denominator, which leaves -1/a.
  static constexpr double kPoints[] = {0, 0.5, 1, 1.5, 1};
  static constexpr DoubleDouble kAngles[] = {{0, 0},
                                             {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
                                             {kRightAngle.head / 2, kRightAngle.tail / 2},
                                             {0x1.f730bd281f69bp-1, 0x1.007887af0cbbdp-56},
                                             kRightAngle};

  /// (atan t - t) / t^3 in powers of t^2.
  static constexpr double kSeries[] = {-0x1.5555555555552p-2, 0x1.9999999998f43p-3,  -0x1.2492492441a21p-3,
                                       0x1.c71c719f99f96p-4,  -0x1.745d119677a4fp-4, 0x1.3b132b731e73ap-4,
                                       -0x1.1108d326c68edp-4, 0x1.e12f1edf7c393p-5,  -0x1.a9e755ca13d23p-5,
                                       0x1.6ad5558fe19c9p-5,  -0x1.04cd71f92185ep-5, 0x1.be4fbe6733718p-7};

  /// The same sum with a head so short that its product with a float is exact.
  static HeadTail<Doubles> shortened(HeadTail<Doubles> x) {
    const auto [head, rest] = cutInHalves(x.head);
    return {head, x.tail + rest};
  }

  /// n/d without a division: an estimate r of 1/d, corrected by the series of 1 / (1 + e) with e = d r - 1.
  static HeadTail<Doubles> quotient(HeadTail<Doubles> n, HeadTail<Doubles> d) {
    const Doubles r = reciprocalEstimate(d.head);
    const Doubles e = (d.head * r - 1.0) + d.tail * r;
    const Doubles correction = (((((e * e - e) * e + e) * e - e) * e + e) * e - e) * r;
    return {n.head * r, (n.head * correction + correction * n.tail) + n.tail * r};
  }

  static Lanes<double> vector(Doubles x) {
    const Doubles a = magnitude(x);
    Ints passed{};
    for (const int32_t bound : kBounds) passed -= above(Ints(a), bound);
    const Longs interval = Longs(passed) >> 32;
    const Ints last = shuffle<1, 1, 3, 3>(above(Ints(a), kBounds[3]));
    const Doubles b = lookUp(kPoints, interval);
    const auto [aHead, aTail] = cutInHalves(a);

    const Doubles rough = bitClear(aHead, last) - b;
    const Doubles rest = bitClear(aTail, last);
    // The head takes the rest with the wrong sign, and the tail makes up for it.
    const HeadTail numerator{rough - rest, rest - ((rough - rest) - rough)};
    const HeadTail denominator = fastTwoSum(bitClear(splat(1.0), last) + aHead * b, b * aTail);
    const auto [tHead, tTail] = quotient(shortened(numerator), shortened(denominator));

    const Doubles t = tTail + tHead;
    const auto [baseHead, baseTail] = lookUp(kAngles, interval);
    const Doubles y = baseHead + (tHead + ((baseTail + tTail) + t * ((t * t) * evenOdd(t * t, kSeries))));
    return {orSign(y, signBit(x)), outside(a, 0x00300000, 0x7E000000)};
  }
  static constexpr auto rare = vdatan_cout_rare;
};

/// An estimated reciprocal and degree 19. Largest error seen: 2.2e7 ulp. The estimate fails for infinity, and cuts the
/// payload of a NaN; which of the two NaNs then came out would be up to the compiler.
struct AtanEP {
  static constexpr double kPolynomial[] = {0x1.ffffffeb5a845p-1,  -0x1.55553391ce4c9p-2, 0x1.999069c08617cp-3,
                                           -0x1.2414862594647p-3, 0x1.c0236e7018ba7p-4,  -0x1.56fcd7489159ap-4,
                                           0x1.d6ee2dace07afp-5,  -0x1.f791909cb44c4p-6, 0x1.5e36a8ced7474p-7,
                                           -0x1.c95b5ab286a02p-10};
  static Lanes<double> vector(Doubles x) {
    const Doubles r = reciprocalEstimate(x);
    const Doubles e = 1.0 - x * r;
    return {foldedArctangent(x, -(r + (e + e * e) * r), [](Doubles z) { return evenOdd(z, kPolynomial); }),
            magnitudeAbove(x, 0x7FEFFFFF)};
  }
  static constexpr auto rare = vdatan_cout_rare;
};

}  // namespace

KplStatus own_kpls_dAtan_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(AtanHA{}, pSrc, pDst, len);
}
KplStatus own_kpls_dAtan_R5EPnnn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(AtanEP{}, pSrc, pDst, len);
}

constexpr KernelTable<UnaryKernel<Kpl64f>> own_kpls_dAtan_R5_ttab{own_kpls_dAtan_R5HAynn, own_kpls_dAtan_R5HAynn,
                                                                  own_kpls_dAtan_R5EPnnn};
constexpr TierFigures own_kpls_dAtan_R5_ctab{43.834f, 43.834f, 18.255f};

extern "C" KplStatus j5_kplsAtan_64f_A50(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dAtan_R5_ttab[kLA](pSrc, pDst, len);
}

}  // namespace kpl::math
