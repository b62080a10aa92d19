// The Kaiser window: w(n) = I0(alpha sqrt(n (len - 1 - n))) / I0(beta), with beta = alpha (len - 1) / 2.
#include "gen/window/bessel.h"
#include "gen/window/frame.h"
#include "j5/gen/window.h"

namespace kpl {
namespace {

using namespace gen;

// The sign of alpha is dropped because I0 is even. For alpha = -0.5 and len = 9, beta is 0.5 * 8 *
// 0.5 = 2.
double betaOf(double alpha, Count len) { return j5_kplsFabsOne(alpha) * (len - 1) * 0.5; }

/// The weights at the positions n, of which `last` is the greatest.
template <class Real>
Vec<Real> kaiserWeights(Vec<Real> n, Real last, Real alpha, Real gain) {
  // No n may exceed last, or the root would be of a negative number. At n = 0 the weight is gain
  // itself, since I0(0) = 1, so the ends are not zeroed; halfway to last the argument is beta and
  // the weight is 1.
  return besselLanes(abs(alpha * sqrt((last - n) * n))) * gain;
}

template <class T>
void kaiser64(const T* pSrc, T* pDst, Count len, Kpl64f alpha) {
  const Windowed<T> data = {pSrc, pDst, len};
  const double gain = 1 / bessel<LongBessel>(betaOf(alpha, len));
  // The lambda owns the positions and moves them on by 2 a call, for complex data too, as
  // forEachPart then widens the weights to a pair of vectors.
  data.weighInwards(len / 2, [=, n = Vec<Kpl64f>{0, 1}]() mutable {
    return forEachPart<T>(kaiserWeights<Kpl64f>(std::exchange(n, n + 2), len - 1, alpha, gain));
  });
  data.keepMiddle();
}

/// One pair of single-precision or 16-bit data.
template <class T>
void weighPairInDouble(Windowed<T> data, Count k, double alpha, double gain) {
  const double x = j5_kplsFabsOne(alpha * j5_kplsSqrtOne(k * (data.len - 1 - k)));
  const double w = gain * bessel<ShortBessel<double>>(x);
  // The sample is weighed in double and converted back with a named rounding, apart from the route
  // that weighPairs takes.
  data.mapPair(k, [w](double sample) { return convertOne<PartOf<T>, kplRoundHalfAway>(sample * w); });
}

template <class T>
void kaiser32(const T* pSrc, T* pDst, Count len, Kpl32f alpha) {
  const Windowed<T> data = {pSrc, pDst, len};

  // Only the 16-bit forms accept a beta whose exponential is beyond single precision.
  if (const double beta = betaOf(alpha, len); beta > 88.37) {
    // The 32-bit forms never get here, as kaiser() refuses their beta above 38. Every pair is done
    // singly in double, where e^beta is still finite.
    const double gain = 1 / bessel<ShortBessel<double>>(beta);
    for (Count k = 0; k < len / 2; ++k) weighPairInDouble(data, k, alpha, gain);
    return data.keepMiddle();
  }

  // The last vectors from the two ends may overlap in the middle, or stop one pair short of it.
  const double gain = 1 / bessel<ShortBessel<double>>(j5_kplsFabsOne(static_cast<Kpl32f>(len - 1) * alpha * 0.5));
  // Counts the pairs that the vectors cover. Real data of len = 10 gives 4, one short of its 5
  // pairs; len = 13 gives 8, so the last block writes 4 to 7 and 5 to 8. Such an overlap works in
  // place because weighPairs reads both ends before storing.
  const Count inVectors = len < 4 ? 0 : Complex<T> ? roundUp(len / 2, 2) : roundUp(len / 4 * 2, 4);
  const Kpl32f last = static_cast<Kpl32f>(len) - 1;
  for (Count k = 0; k < inVectors; k += kWeighted<T>) {
    data.weighPairs(k, kaiserWeights<Kpl32f>(elementOfLane<T>() + static_cast<Kpl32f>(k), last, alpha, gain));
  }

  // Where their source is still intact, the complex forms do an overlap over again.
  const bool redo = Complex<T> && pSrc != pDst;
  // len / 4 * 2 is the last pair whenever len / 2 is odd: pair 4 for len = 10, and pair 0 for len
  // = 3, which has no vectors at all.
  if (len % 4 >= 2 && (inVectors < len / 2 || redo)) weighPairInDouble(data, len / 4 * 2, alpha, gain);
  // If the vectors ran over the middle in place, its source value is gone and the computed weight,
  // close to 1, has to stand.
  if (inVectors <= len / 2 || redo) data.keepMiddle();
}

constexpr auto j5_Kaiser_16s = kaiser32<Kpl16s>;
constexpr auto j5_Kaiser_16sc = kaiser32<Kpl16sc>;
constexpr auto j5_Kaiser_32f = kaiser32<Kpl32f>;
constexpr auto j5_Kaiser_32fc = kaiser32<Kpl32fc>;
constexpr auto j5_Kaiser_64f = kaiser64<Kpl64f>;
constexpr auto j5_Kaiser_64fc = kaiser64<Kpl64fc>;

template <class T>
KplStatus kaiser(auto kernel, const T* pSrc, T* pDst, int len, RealFor<T> alpha) {
  // For alpha = 1 and len = 78, beta is 38.5: too much for the 32-bit forms, accepted by the
  // 16-bit and 64-bit ones.
  const bool tooSharp = betaOf(alpha, len) > (std::same_as<PartOf<T>, Kpl32f> ? 38 : 308);
  return checkedUnless(tooSharp ? kplStatusKaiserAlpha : kplStatusOk, kernel, pSrc, pDst, Length{len}, alpha);
}

}  // namespace

KplStatus j5_kplsWinKaiser_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl32f alpha) {
  return kaiser(j5_Kaiser_16s, pSrc, pDst, len, alpha);
}
KplStatus j5_kplsWinKaiser_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl32f alpha) {
  return kaiser(j5_Kaiser_16sc, pSrc, pDst, len, alpha);
}
KplStatus j5_kplsWinKaiser_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f alpha) {
  return kaiser(j5_Kaiser_32f, pSrc, pDst, len, alpha);
}
KplStatus j5_kplsWinKaiser_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f alpha) {
  return kaiser(j5_Kaiser_32fc, pSrc, pDst, len, alpha);
}
KplStatus j5_kplsWinKaiser_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f alpha) {
  return kaiser(j5_Kaiser_64f, pSrc, pDst, len, alpha);
}
KplStatus j5_kplsWinKaiser_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f alpha) {
  return kaiser(j5_Kaiser_64fc, pSrc, pDst, len, alpha);
}
// Passing the array twice lets kaiser32 recognise the in-place case by comparing the pointers.
KplStatus j5_kplsWinKaiser_16s_I(Kpl16s* pSrcDst, int len, Kpl32f alpha) {
  return kaiser(j5_Kaiser_16s, pSrcDst, pSrcDst, len, alpha);
}
KplStatus j5_kplsWinKaiser_16sc_I(Kpl16sc* pSrcDst, int len, Kpl32f alpha) {
  return kaiser(j5_Kaiser_16sc, pSrcDst, pSrcDst, len, alpha);
}
KplStatus j5_kplsWinKaiser_32f_I(Kpl32f* pSrcDst, int len, Kpl32f alpha) {
  return kaiser(j5_Kaiser_32f, pSrcDst, pSrcDst, len, alpha);
}
KplStatus j5_kplsWinKaiser_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f alpha) {
  return kaiser(j5_Kaiser_32fc, pSrcDst, pSrcDst, len, alpha);
}
KplStatus j5_kplsWinKaiser_64f_I(Kpl64f* pSrcDst, int len, Kpl64f alpha) {
  return kaiser(j5_Kaiser_64f, pSrcDst, pSrcDst, len, alpha);
}
KplStatus j5_kplsWinKaiser_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f alpha) {
  return kaiser(j5_Kaiser_64fc, pSrcDst, pSrcDst, len, alpha);
}

}  // namespace kpl
