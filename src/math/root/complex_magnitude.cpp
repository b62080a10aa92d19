// sqrt(re^2 + im^2) for complex doubles, without overflow or underflow on the way.
//
// Both parts are split so that the squares of their heads, and the sum of these, are exact. That needs the exponents to
// be close; a much smaller part goes into the tail whole.
#include "math/estimates.h"
#include "math/kernel/frame.h"
#include "math/root/square_root.h"

namespace kpl::math {
namespace {

constexpr int kCloseExponents = 6;

/// The magnitude for finite parts with big >= small >= 0 and big > 0, of any size.
double scaledMagnitude(double big, double small) {
  const int field = exponentField(big);
  const int shift = (field >= 25 ? 1025 : 1002) - field;  // big goes to [4, 8), or as near as one factor takes it
  big *= powerOfTwo(shift);
  small *= powerOfTwo(shift);

  const DoubleDouble b = splitInHalves(big);
  const bool close = exponentField(big) - exponentField(small) <= kCloseExponents;
  const DoubleDouble s = close ? splitInHalves(small) : DoubleDouble{0, small};
  const double head = b.head * b.head + s.head * s.head;
  const double tail = (b.tail * (big + b.head) + small * s.tail) + s.head * s.tail;

  const RootReduction<2> sum(head + tail);
  const double toReduced = powerOfTwo(-2 * sum.quotient);
  return (reducedRoot(sum, {head * toReduced, tail * toReduced}) * powerOfTwo(sum.quotient)) * powerOfTwo(-shift);
}

[[gnu::noinline]] int vzabs_cout_rare(const Kpl64fc* z, double* y) {
  const double a = magnitude(z->re);
  const double b = magnitude(z->im);
  if (a == kInfinity<double> || b == kInfinity<double>) {
    *y = kInfinity<double>;  // even beside a NaN
  } else if (isNan(a) || isNan(b)) {
    *y = z->re * z->im;
  } else {
    *y = a == 0 && b == 0 ? 0 : scaledMagnitude(std::max(a, b), std::min(a, b));
  }
  return kplStatusOk;
}

/// The sum of squares S times the estimate of 1/sqrt(S), corrected by a series of degree 5 in e = S estimate^2 - 1.
/// Largest error seen: 0.92 ulp.
struct MagnitudeHA {
  static constexpr int kBlockVectors = 4;
  static constexpr double kSeries[] = {-1.0 / 2, 3.0 / 8, -5.0 / 16, 35.0 / 128, -63.0 / 256};
  static constexpr uint64_t kSevenBits = ~uint64_t{0} << 46;

  static Lanes<double> vector(Doubles re, Doubles im) {
    // Given a NaN, max and min return their second operand. In this order both parts survive.
    const Doubles big = max(magnitude(re), magnitude(im));
    const Doubles small = min(magnitude(im), magnitude(re));
    const auto farApart = Ints(Words(big) - Words(small)) > (kCloseExponents << 20);
    const auto b = splitByMask(big, kSevenBits);
    const auto s = splitByMask(small, ~Longs(farApart) & kSevenBits);
    const Doubles head = s.head * s.head + b.head * b.head;
    const Doubles tail = s.head * s.tail + (small * s.tail + (big + b.head) * b.tail);
    const Doubles sum = head + tail;

    const Doubles estimate = inverseRootEstimate(sum);
    const Doubles square = estimate * estimate;
    const Doubles e = (head * square - 1) + tail * square;
    const Doubles correction = ((e * horner(e, kSeries)) * estimate) * sum;
    return {head * estimate + (tail * estimate + correction), outside(sum, 0x3BC00000, 0x44100001)};  // 2^-67 to 2^66
  }
  static constexpr auto rare = vzabs_cout_rare;
};

}  // namespace

KplStatus own_kpls_zAbs_R5HAynn(const Kpl64fc* pSrc, Kpl64f* pDst, int len) {
  return runKernel(MagnitudeHA{}, pSrc, pDst, len);
}

constexpr KernelTable<MagnitudeKernel> own_kpls_zAbs_R5_ttab{own_kpls_zAbs_R5HAynn, own_kpls_zAbs_R5HAynn,
                                                             own_kpls_zAbs_R5HAynn};
constexpr TierFigures own_kpls_zAbs_R5_ctab{25.853f, 25.853f, 25.853f};

extern "C" KplStatus j5_kplsAbs_64fc_A50(const Kpl64fc* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_zAbs_R5_ttab[kLA](pSrc, pDst, len);
}

}  // namespace kpl::math
