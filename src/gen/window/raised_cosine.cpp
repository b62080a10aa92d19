// The Hann and Hamming windows: w(n) = a - b cos(n theta).
#include "gen/window/cosines.h"
#include "j5/gen/window.h"
#include "math/elementary.h"

namespace kpl {
namespace {

using namespace gen;

// The values serve as indices into kCoefficients, so their order must match its rows.
enum Kind { kHann, kHamming };

/// One table for each precision: a conversion at run time would follow the caller's rounding mode.
template <class Real>
struct Coefficients {
  // The ends get a - b and the middle a + b, which is 1 in both rows. The ends therefore have the
  // weight 0 for Hann and 0.08 for Hamming.
  Real a, b;
};
template <class Real>
constexpr Coefficients<Real> kCoefficients[] = {{0.5, 0.5}, {0.54, 0.46}};

/// b cos(n theta) for the parts of two real elements, or of one complex element, a step.
template <class T>
Recurrence<Doubles> cosineTerms(double b, Count len) {
  // Holds the angles theta and 2 theta at first, and then their cosines in the same places.
  // Complex data uses only the first, so its second entry stays an angle and is not read.
  double c[2] = {windowAngle(len), 2 * windowAngle(len)};
  constexpr int kNeeded = Complex<T> ? 1 : 2;
  if constexpr (std::same_as<PartOf<T>, Kpl32f>) {
    j5_kplsCos_64f_A50(c, c, kNeeded);
  } else {
    for (int i = 0; i < kNeeded; ++i) c[i] = j5_kplsCosOne(c[i]);
  }
  // In the real case each lane skips every other element, and its recurrence runs on 2 cos(2
  // theta), which is c[1] + c[1].
  return Complex<T> ? scaledCosines<Doubles>(b, c[0])
                    : inTwoLanes<Doubles>(scaledCosines<double>(b, c[0]), c[1] + c[1]);
}

// The 32-bit and 64-bit kernel: cosineTerms supplies b cos(n theta) in double, the lambda
// subtracts it from a, and weighInwards applies the result to both ends. Each pair is read before
// it is stored and visited once, so the same array may be source and destination.
template <class T, Kind kind>
void raisedCosine(const T* pSrc, T* pDst, Count len) {
  constexpr bool kSingle = std::same_as<PartOf<T>, Kpl32f>;
  const Windowed<T> data = {pSrc, pDst, len};
  // Only the single-precision Hann window stores plain zeros at this length. The other forms
  // multiply the ends by a - b, so a NaN there stays a NaN.
  if (kSingle && kind == kHann && len == 3) return data.applyShortest();

  data.weighInwards(len / 2, [terms = cosineTerms<T>(kCoefficients<double>[kind].b, len)]() mutable {
    constexpr double a = kCoefficients<double>[kind].a;
    if constexpr (kSingle) {
      // Two steps of the recurrence fill one vector of four floats: four real elements or two
      // complex ones. The braces fix the order of the calls, so the earlier elements land in the
      // low half. Subtracting before narrowing keeps the whole weight in double until the end.
      return narrow<Kpl32f>(Pair<Doubles>{a - terms.next(), a - terms.next()});
    } else {
      return a - terms.next();
    }
  });
  data.keepMiddle();
}

/// At an angle phi off the middle the weight is a + b cos phi.
template <class T>
void raisedCosine16(const T* pSrc, T* pDst, Count len, Kind kind) {
  const Windowed<T> data = {pSrc, pDst, len};
  const Kpl32f a = kCoefficients<Kpl32f>[kind].a, b = kCoefficients<Kpl32f>[kind].b;
  // Pair 0 is done here because weighOutwards leaves it out. The cast cuts towards zero, while the
  // other pairs are rounded: under Hamming an end sample of 99 gives 7.92 and becomes 7.
  data.mapPair(0, [=](Kpl16s x) { return static_cast<Kpl16s>(x * (a - b)); });

  const double c = j5_kplsCosOne(windowAngle(len));
  // The positive root is the right sine, since len >= 3 keeps theta between 0 and pi.
  Rotation<T> rotation(len, c, j5_kplsSqrtOne(1 - c * c));
  // Measured from the middle the cosine changes its sign, hence a plus instead of the minus in
  // w(n). For len = 5 under Hann, pair 1 lies a quarter turn off the middle and gets 0.5.
  data.weighOutwards([&] { return b * rotation.next().cos + a; });
  data.keepMiddle();
}

// The 16-bit kernels take the kind as an argument at run time, so one instance serves both
// windows; the others have it as a template parameter.
constexpr auto j5_ownWinHamHan_16s = raisedCosine16<Kpl16s>;
constexpr auto j5_ownWinHamHan_16sc = raisedCosine16<Kpl16sc>;
constexpr auto j5_Hann_32f = raisedCosine<Kpl32f, kHann>;
constexpr auto j5_Hann_32fc = raisedCosine<Kpl32fc, kHann>;
constexpr auto j5_Hann_64f = raisedCosine<Kpl64f, kHann>;
constexpr auto j5_Hann_64fc = raisedCosine<Kpl64fc, kHann>;
// Only the 64-bit kernels have separate in-place forms. The 16-bit and 32-bit entry points pass
// their array as both source and destination.
constexpr auto j5_Hann_64f_I = inPlace<j5_Hann_64f>;
constexpr auto j5_Hann_64fc_I = inPlace<j5_Hann_64fc>;
constexpr auto j5_Hamming_32f = raisedCosine<Kpl32f, kHamming>;
constexpr auto j5_Hamming_32fc = raisedCosine<Kpl32fc, kHamming>;
constexpr auto j5_Hamming_64f = raisedCosine<Kpl64f, kHamming>;
constexpr auto j5_Hamming_64fc = raisedCosine<Kpl64fc, kHamming>;
constexpr auto j5_Hamming_64f_I = inPlace<j5_Hamming_64f>;
constexpr auto j5_Hamming_64fc_I = inPlace<j5_Hamming_64fc>;

}  // namespace

// The kind travels through window() as its trailing shape argument and reaches the kernel after
// len.
KplStatus j5_kplsWinHann_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len) {
  return window(j5_ownWinHamHan_16s, pSrc, pDst, len, kHann);
}
KplStatus j5_kplsWinHann_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len) {
  return window(j5_ownWinHamHan_16sc, pSrc, pDst, len, kHann);
}
KplStatus j5_kplsWinHann_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) { return window(j5_Hann_32f, pSrc, pDst, len); }
KplStatus j5_kplsWinHann_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return window(j5_Hann_32fc, pSrc, pDst, len);
}
KplStatus j5_kplsWinHann_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) { return window(j5_Hann_64f, pSrc, pDst, len); }
KplStatus j5_kplsWinHann_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return window(j5_Hann_64fc, pSrc, pDst, len);
}
KplStatus j5_kplsWinHann_16s_I(Kpl16s* pSrcDst, int len) {
  return window(j5_ownWinHamHan_16s, pSrcDst, pSrcDst, len, kHann);
}
KplStatus j5_kplsWinHann_16sc_I(Kpl16sc* pSrcDst, int len) {
  return window(j5_ownWinHamHan_16sc, pSrcDst, pSrcDst, len, kHann);
}
KplStatus j5_kplsWinHann_32f_I(Kpl32f* pSrcDst, int len) { return window(j5_Hann_32f, pSrcDst, pSrcDst, len); }
KplStatus j5_kplsWinHann_32fc_I(Kpl32fc* pSrcDst, int len) { return window(j5_Hann_32fc, pSrcDst, pSrcDst, len); }
KplStatus j5_kplsWinHann_64f_I(Kpl64f* pSrcDst, int len) { return window(j5_Hann_64f_I, pSrcDst, len); }
KplStatus j5_kplsWinHann_64fc_I(Kpl64fc* pSrcDst, int len) { return window(j5_Hann_64fc_I, pSrcDst, len); }

// Unlike Hann, this window does not clear the ends: len = 3 gives the weights 0.08, 1, 0.08.
KplStatus j5_kplsWinHamming_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len) {
  return window(j5_ownWinHamHan_16s, pSrc, pDst, len, kHamming);
}
KplStatus j5_kplsWinHamming_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len) {
  return window(j5_ownWinHamHan_16sc, pSrc, pDst, len, kHamming);
}
KplStatus j5_kplsWinHamming_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return window(j5_Hamming_32f, pSrc, pDst, len);
}
KplStatus j5_kplsWinHamming_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return window(j5_Hamming_32fc, pSrc, pDst, len);
}
KplStatus j5_kplsWinHamming_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return window(j5_Hamming_64f, pSrc, pDst, len);
}
KplStatus j5_kplsWinHamming_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return window(j5_Hamming_64fc, pSrc, pDst, len);
}
KplStatus j5_kplsWinHamming_16s_I(Kpl16s* pSrcDst, int len) {
  return window(j5_ownWinHamHan_16s, pSrcDst, pSrcDst, len, kHamming);
}
KplStatus j5_kplsWinHamming_16sc_I(Kpl16sc* pSrcDst, int len) {
  return window(j5_ownWinHamHan_16sc, pSrcDst, pSrcDst, len, kHamming);
}
KplStatus j5_kplsWinHamming_32f_I(Kpl32f* pSrcDst, int len) { return window(j5_Hamming_32f, pSrcDst, pSrcDst, len); }
KplStatus j5_kplsWinHamming_32fc_I(Kpl32fc* pSrcDst, int len) { return window(j5_Hamming_32fc, pSrcDst, pSrcDst, len); }
KplStatus j5_kplsWinHamming_64f_I(Kpl64f* pSrcDst, int len) { return window(j5_Hamming_64f_I, pSrcDst, len); }
KplStatus j5_kplsWinHamming_64fc_I(Kpl64fc* pSrcDst, int len) { return window(j5_Hamming_64fc_I, pSrcDst, len); }

}  // namespace kpl
