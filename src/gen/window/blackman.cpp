// The Blackman windows: w(n) = (alpha + 1) / 2 - cos(n theta) / 2 - alpha cos(2 n theta) / 2.
#include "gen/window/cosines.h"
#include "j5/gen/window.h"
#include "math/elementary.h"

namespace kpl {
namespace {

using namespace gen;

/// The double angle needs no cosine of its own: with C = cos(n theta) / 2, the weight is (p - C) + q C^2.
template <class Real>
struct Parabola {
  // From cos(2x) = 2 cos^2(x) - 1 follow p = 1/2 + alpha and q = -4 alpha. For alpha = -0.16 they
  // are 0.34 and 0.64: an end, where C = 0.5, gets 0.34 - 0.5 + 0.16 = 0, and the middle, where C
  // = -0.5, gets 0.34 + 0.5 + 0.16 = 1.
  Real p, q;
  explicit Parabola(Real alpha) : p(Real{0.5} + alpha), q(alpha * -4) {}
  Vec<Real> operator()(Vec<Real> c) const { return (p - c) + c * c * q; }
};

// Double precision: a recurrence yields cos(n theta) / 2, Parabola turns it into weights, and
// weighInwards applies them to len / 2 pairs. No element is weighed twice, so the source and the
// destination may be the same array.
template <class T>
void blackman64(const T* pSrc, T* pDst, Count len, Kpl64f alpha) {
  const Windowed<T> data = {pSrc, pDst, len};
  if (len == 3) return data.applyShortest();

  const double theta = windowAngle(len), c = valueOf(j5_kplsCos_64f_A53, theta);
  // A complex element needs the same cosine in both lanes. For real data the lanes hold two
  // successive cosines, so each lane advances by 2 theta and the recurrence needs the factor 2
  // cos(2 theta).
  auto cosines = Complex<T> ? scaledCosines<Doubles>(0.5, c)
                            : inTwoLanes<Doubles>(scaledCosines<double>(0.5, c), 2 * j5_kplsCosOne(2 * theta));
  // The cosines are captured by reference because each call must advance the one recurrence; the
  // weight formula has no state and is held by value.
  data.weighInwards(len / 2, [&cosines, weight = Parabola(alpha)] { return weight(cosines.next()); });
  data.keepMiddle();
}

/// Between distinct arrays the passes from both ends run through the middle to the far end, and the later weight stays.
template <class T>
void blackman32(const T* pSrc, T* pDst, Count len, Kpl32f alpha) {
  const Windowed<T> data = {pSrc, pDst, len};
  if (len == 3) return data.applyShortest();

  auto cosines = scaledCosines<double>(0.5, valueOf(j5_kplsCos_64f_A50, windowAngle(len)));
  // Only the value handed out is narrowed. The recurrence goes on in double, so single-precision
  // rounding does not build up along the array.
  const auto next = [&cosines] { return static_cast<Kpl32f>(cosines.next()); };
  const Parabola weight(alpha);
  // In place, every element may be weighed only once, so the loops stop at len / 2 and the middle
  // of an odd length keeps its value. With a separate source, k runs over the whole length and
  // each element is written twice, from the unchanged source both times. The middle then gets its
  // weight from the formula, which is why no keepMiddle follows.
  const Count pairs = pSrc == pDst ? len / 2 : len;
  Count k = 0;
  // For len = 10 between distinct arrays, blocks start at k = 0 and 4, and the pairs 8 and 9 are
  // left to the scalar loop. In place there are 5 pairs: one block and then pair 4.
  for (; k + 4 <= pairs; k += 4) {
    // The braces matter: they evaluate the four calls from left to right, so lane i gets the
    // cosine of element k + i. For complex data forEachPart makes a pair of vectors, which still
    // serves four elements.
    data.weighPairs(k, forEachPart<T>(weight(Vec<Kpl32f>{next(), next(), next(), next()})));
  }
  for (; k < pairs; ++k) {
    const Kpl32f c = next();
    // This multiplies q by c first, whereas Parabola's operator squares c first, so the last bits
    // of the two can differ.
    data.weighPair(k, (weight.p - c) + weight.q * c * c);
  }
}

/// At an angle phi off the middle the weight is (1 + cos phi) / 2 + alpha sin^2 phi.
template <class T, auto sinCos>
void blackman16(const T* pSrc, T* pDst, Count len, Kpl32f alpha) {
  // There is no branch for len == 3: weighOutwards then finds no pair to weigh, and zeroEnds and
  // keepMiddle alone give the weights 0, 1, 0.
  const Windowed<T> data = {pSrc, pDst, len};
  const double theta = windowAngle(len);
  double s, c;
  sinCos(&theta, &s, &c, 1);
  // Rotation takes the cosine before the sine, the reverse of the order in which sinCos delivers
  // them.
  Rotation<T> rotation(len, c, s);
  // For 16-bit real data and len = 8, the pairs 3, 2 and 1 are weighed at the angles theta / 2, 3
  // theta / 2 and 5 theta / 2 off the middle.
  data.weighOutwards([&] {
    // The cosine and the sine must come from one call, since each call of next() turns the angles
    // onwards.
    const auto [cos, sin] = rotation.next();
    return (0.5f * cos + 0.5f) + sin * sin * alpha;
  });
  // weighOutwards leaves out pair 0, whose weight is 0 for every alpha, so the ends have to be
  // written here.
  data.zeroEnds();
  data.keepMiddle();
}

// The real and the complex form take their starting sine and cosine from different functions;
// exchanging them can change results.
constexpr auto j5_ownWinBlackman_16s_cn = blackman16<Kpl16s, j5_kplsSinCos_64f_A50>;
constexpr auto j5_ownWinBlackman_16sc_cn = blackman16<Kpl16sc, j5_kplsSinCos_64f_A53>;
constexpr auto j5_Blackman_32f = blackman32<Kpl32f>;
constexpr auto j5_Blackman_32fc = blackman32<Kpl32fc>;
constexpr auto j5_Blackman_64f = blackman64<Kpl64f>;
constexpr auto j5_Blackman_64fc = blackman64<Kpl64fc>;
constexpr auto j5_Blackman_32f_I = inPlace<j5_Blackman_32f>;
constexpr auto j5_Blackman_32fc_I = inPlace<j5_Blackman_32fc>;
constexpr auto j5_Blackman_64f_I = inPlace<j5_Blackman_64f>;
constexpr auto j5_Blackman_64fc_I = inPlace<j5_Blackman_64fc>;

// With this alpha the formula becomes 0.42 - 0.5 cos(n theta) + 0.08 cos(2 n theta).
template <class Real>
constexpr Real kStandardAlpha = -0.16;

/// Calls a form of the general window with alpha = -1 / (2 cos(theta / 2))^2.
template <class Real>
KplStatus optimal(auto blackman, int len, auto... arrays) {
  // At len = 3 the cosine below would be that of pi / 2 and the quotient would blow up. This test
  // comes before the window's own checks, so a short length is reported ahead of a bad pointer.
  if (len < 4) return kplStatusSize;
  // This alpha brings the weight of pair 1 to 0 as well, apart from rounding. For len = 5 the
  // cosine is that of pi / 4, v^2 is 0.5 and alpha is -0.5, which gives the weights 0, 0, 1, 0, 0.
  // As len grows, alpha tends to -0.25.
  const double v = 0.5 / valueOf(std::same_as<Real, Kpl64f> ? j5_kplsCos_64f_A53 : j5_kplsCos_64f_A50, kPi / (len - 1));
  // The arrays come first, so one template serves both the forms with two pointers and those with
  // one.
  return blackman(arrays..., len, static_cast<Real>(-(v * v)));
}

}  // namespace

KplStatus j5_kplsWinBlackman_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl32f alpha) {
  return window(j5_ownWinBlackman_16s_cn, pSrc, pDst, len, alpha);
}
KplStatus j5_kplsWinBlackman_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl32f alpha) {
  return window(j5_ownWinBlackman_16sc_cn, pSrc, pDst, len, alpha);
}
KplStatus j5_kplsWinBlackman_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f alpha) {
  return window(j5_Blackman_32f, pSrc, pDst, len, alpha);
}
KplStatus j5_kplsWinBlackman_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f alpha) {
  return window(j5_Blackman_32fc, pSrc, pDst, len, alpha);
}
KplStatus j5_kplsWinBlackman_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f alpha) {
  return window(j5_Blackman_64f, pSrc, pDst, len, alpha);
}
KplStatus j5_kplsWinBlackman_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f alpha) {
  return window(j5_Blackman_64fc, pSrc, pDst, len, alpha);
}
// The 16-bit kernels also work in place, because a block forms the products of both ends before it
// stores either.
KplStatus j5_kplsWinBlackman_16s_I(Kpl16s* pSrcDst, int len, Kpl32f alpha) {
  return window(j5_ownWinBlackman_16s_cn, pSrcDst, pSrcDst, len, alpha);
}
KplStatus j5_kplsWinBlackman_16sc_I(Kpl16sc* pSrcDst, int len, Kpl32f alpha) {
  return window(j5_ownWinBlackman_16sc_cn, pSrcDst, pSrcDst, len, alpha);
}
KplStatus j5_kplsWinBlackman_32f_I(Kpl32f* pSrcDst, int len, Kpl32f alpha) {
  return window(j5_Blackman_32f_I, pSrcDst, len, alpha);
}
KplStatus j5_kplsWinBlackman_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f alpha) {
  return window(j5_Blackman_32fc_I, pSrcDst, len, alpha);
}
KplStatus j5_kplsWinBlackman_64f_I(Kpl64f* pSrcDst, int len, Kpl64f alpha) {
  return window(j5_Blackman_64f_I, pSrcDst, len, alpha);
}
KplStatus j5_kplsWinBlackman_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f alpha) {
  return window(j5_Blackman_64fc_I, pSrcDst, len, alpha);
}

KplStatus j5_kplsWinBlackmanStd_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len) {
  return j5_kplsWinBlackman_16s(pSrc, pDst, len, kStandardAlpha<Kpl32f>);
}
KplStatus j5_kplsWinBlackmanStd_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len) {
  return j5_kplsWinBlackman_16sc(pSrc, pDst, len, kStandardAlpha<Kpl32f>);
}
KplStatus j5_kplsWinBlackmanStd_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return j5_kplsWinBlackman_32f(pSrc, pDst, len, kStandardAlpha<Kpl32f>);
}
KplStatus j5_kplsWinBlackmanStd_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return j5_kplsWinBlackman_32fc(pSrc, pDst, len, kStandardAlpha<Kpl32f>);
}
KplStatus j5_kplsWinBlackmanStd_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return j5_kplsWinBlackman_64f(pSrc, pDst, len, kStandardAlpha<Kpl64f>);
}
KplStatus j5_kplsWinBlackmanStd_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return j5_kplsWinBlackman_64fc(pSrc, pDst, len, kStandardAlpha<Kpl64f>);
}
KplStatus j5_kplsWinBlackmanStd_16s_I(Kpl16s* pSrcDst, int len) {
  return j5_kplsWinBlackman_16s_I(pSrcDst, len, kStandardAlpha<Kpl32f>);
}
KplStatus j5_kplsWinBlackmanStd_16sc_I(Kpl16sc* pSrcDst, int len) {
  return j5_kplsWinBlackman_16sc_I(pSrcDst, len, kStandardAlpha<Kpl32f>);
}
KplStatus j5_kplsWinBlackmanStd_32f_I(Kpl32f* pSrcDst, int len) {
  return j5_kplsWinBlackman_32f_I(pSrcDst, len, kStandardAlpha<Kpl32f>);
}
KplStatus j5_kplsWinBlackmanStd_32fc_I(Kpl32fc* pSrcDst, int len) {
  return j5_kplsWinBlackman_32fc_I(pSrcDst, len, kStandardAlpha<Kpl32f>);
}
KplStatus j5_kplsWinBlackmanStd_64f_I(Kpl64f* pSrcDst, int len) {
  return j5_kplsWinBlackman_64f_I(pSrcDst, len, kStandardAlpha<Kpl64f>);
}
KplStatus j5_kplsWinBlackmanStd_64fc_I(Kpl64fc* pSrcDst, int len) {
  return j5_kplsWinBlackman_64fc_I(pSrcDst, len, kStandardAlpha<Kpl64f>);
}

// Here the shortest length is 4, not 3 as in the forms that take alpha from the caller.
KplStatus j5_kplsWinBlackmanOpt_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len) {
  return optimal<Kpl32f>(j5_kplsWinBlackman_16s, len, pSrc, pDst);
}
KplStatus j5_kplsWinBlackmanOpt_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len) {
  return optimal<Kpl32f>(j5_kplsWinBlackman_16sc, len, pSrc, pDst);
}
KplStatus j5_kplsWinBlackmanOpt_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return optimal<Kpl32f>(j5_kplsWinBlackman_32f, len, pSrc, pDst);
}
KplStatus j5_kplsWinBlackmanOpt_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return optimal<Kpl32f>(j5_kplsWinBlackman_32fc, len, pSrc, pDst);
}
KplStatus j5_kplsWinBlackmanOpt_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return optimal<Kpl64f>(j5_kplsWinBlackman_64f, len, pSrc, pDst);
}
KplStatus j5_kplsWinBlackmanOpt_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return optimal<Kpl64f>(j5_kplsWinBlackman_64fc, len, pSrc, pDst);
}
KplStatus j5_kplsWinBlackmanOpt_16s_I(Kpl16s* pSrcDst, int len) {
  return optimal<Kpl32f>(j5_kplsWinBlackman_16s_I, len, pSrcDst);
}
KplStatus j5_kplsWinBlackmanOpt_16sc_I(Kpl16sc* pSrcDst, int len) {
  return optimal<Kpl32f>(j5_kplsWinBlackman_16sc_I, len, pSrcDst);
}
KplStatus j5_kplsWinBlackmanOpt_32f_I(Kpl32f* pSrcDst, int len) {
  return optimal<Kpl32f>(j5_kplsWinBlackman_32f_I, len, pSrcDst);
}
KplStatus j5_kplsWinBlackmanOpt_32fc_I(Kpl32fc* pSrcDst, int len) {
  return optimal<Kpl32f>(j5_kplsWinBlackman_32fc_I, len, pSrcDst);
}
KplStatus j5_kplsWinBlackmanOpt_64f_I(Kpl64f* pSrcDst, int len) {
  return optimal<Kpl64f>(j5_kplsWinBlackman_64f_I, len, pSrcDst);
}
KplStatus j5_kplsWinBlackmanOpt_64fc_I(Kpl64fc* pSrcDst, int len) {
  return optimal<Kpl64f>(j5_kplsWinBlackman_64fc_I, len, pSrcDst);
}

}  // namespace kpl
