// The Bartlett window. The weight of pair k is k steps of 2 / (len - 1), summed lane by lane.
#include "gen/window/frame.h"
#include "j5/gen/window.h"

namespace kpl {
namespace {

using namespace gen;

// Lane i of w holds the weight of the i-th element still to come. weighInwards applies the vector
// to both ends and a scalar loop takes what is left. window() has already refused len < 3, so len
// - 1 is at least 2 here.
template <class T>
void bartlett(const T* pSrc, T* pDst, Count len) {
  const Windowed<T> data = {pSrc, pDst, len};
  // The ends are stored as 0 rather than multiplied by it, because a NaN or an infinity times 0
  // would leave a NaN.
  if (len == 3) return data.applyShortest();

  const auto step = static_cast<RealFor<T>>(2.0 / (len - 1));
  Weights<T> w = elementOfLane<T>() * step;

  // In these forms the pairs beyond a multiple of 4 each add one step to the weight before.
  constexpr bool kStepsThroughRest = std::same_as<PartOf<T>, Kpl32f> || std::same_as<T, Kpl16s>;
  const Count pairs = len / 2, inLanes = kStepsThroughRest ? pairs / 4 * 4 : pairs;
  // Each call hands out w and moves it on by one step for every element it serves. With inLanes a
  // multiple of 4 there is no partial block, hence no extra call that would carry w past the first
  // pair of the rest.
  data.weighInwards(inLanes, [&] { return std::exchange(w, w + kWeighted<T> * step); });
  // For len = 12 in Kpl32f, step is 2 / 11 and pairs is 6. One block covers pairs 0 to 3, then
  // w[0] is 4 steps, so pairs 4 and 5 get 8 / 11 and 10 / 11.
  for (Count k = inLanes; k < pairs; ++k, w += step) data.weighPair(k, w[0]);
  data.keepMiddle();
}

constexpr auto j5_Bartlett_16s = bartlett<Kpl16s>;
constexpr auto j5_Bartlett_16sc = bartlett<Kpl16sc>;
constexpr auto j5_Bartlett_32f = bartlett<Kpl32f>;
constexpr auto j5_Bartlett_32fc = bartlett<Kpl32fc>;
constexpr auto j5_Bartlett_64f = bartlett<Kpl64f>;
constexpr auto j5_Bartlett_64fc = bartlett<Kpl64fc>;
constexpr auto j5_Bartlett_16s_I = inPlace<j5_Bartlett_16s>;
constexpr auto j5_Bartlett_16sc_I = inPlace<j5_Bartlett_16sc>;
constexpr auto j5_Bartlett_32f_I = inPlace<j5_Bartlett_32f>;
constexpr auto j5_Bartlett_32fc_I = inPlace<j5_Bartlett_32fc>;
constexpr auto j5_Bartlett_64f_I = inPlace<j5_Bartlett_64f>;
constexpr auto j5_Bartlett_64fc_I = inPlace<j5_Bartlett_64fc>;

}  // namespace

// A failed pointer check is reported before a length below 3, and in both cases the kernel does
// not run.
KplStatus j5_kplsWinBartlett_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len) {
  return window(j5_Bartlett_16s, pSrc, pDst, len);
}
KplStatus j5_kplsWinBartlett_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len) {
  return window(j5_Bartlett_16sc, pSrc, pDst, len);
}
KplStatus j5_kplsWinBartlett_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return window(j5_Bartlett_32f, pSrc, pDst, len);
}
KplStatus j5_kplsWinBartlett_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return window(j5_Bartlett_32fc, pSrc, pDst, len);
}
KplStatus j5_kplsWinBartlett_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return window(j5_Bartlett_64f, pSrc, pDst, len);
}
KplStatus j5_kplsWinBartlett_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return window(j5_Bartlett_64fc, pSrc, pDst, len);
}
KplStatus j5_kplsWinBartlett_16s_I(Kpl16s* pSrcDst, int len) { return window(j5_Bartlett_16s_I, pSrcDst, len); }
KplStatus j5_kplsWinBartlett_16sc_I(Kpl16sc* pSrcDst, int len) { return window(j5_Bartlett_16sc_I, pSrcDst, len); }
KplStatus j5_kplsWinBartlett_32f_I(Kpl32f* pSrcDst, int len) { return window(j5_Bartlett_32f_I, pSrcDst, len); }
KplStatus j5_kplsWinBartlett_32fc_I(Kpl32fc* pSrcDst, int len) { return window(j5_Bartlett_32fc_I, pSrcDst, len); }
KplStatus j5_kplsWinBartlett_64f_I(Kpl64f* pSrcDst, int len) { return window(j5_Bartlett_64f_I, pSrcDst, len); }
KplStatus j5_kplsWinBartlett_64fc_I(Kpl64fc* pSrcDst, int len) { return window(j5_Bartlett_64fc_I, pSrcDst, len); }

}  // namespace kpl
