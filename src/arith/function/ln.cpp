// Natural logarithms. Where the logarithm of an integer has few possible values, it is found by comparisons.
#include "j5/arith/exp_ln.h"

#include "arith/function/compile_time.h"
#include "arith/function/ln_scaled.h"
#include "arith/function/staircase.h"
#include "core/check.h"
#include "core/simd/map.h"
#include "core/simd/search.h"
#include "math/elementary.h"

namespace kpl {
namespace {

using namespace function;

// Floating-point logarithms with this library's warnings in place of the elementary function's
// status. A singularity wins over a negative element wherever the two stand, unlike the integer
// versions, where the first bad element decides.
template <auto elementary>
constexpr auto withOwnWarnings = [](const auto* pSrc, auto* pDst, Count len) -> KplStatus {
  // The scan has to come before the call: the in-place entry points pass the same array twice, so
  // the negative arguments are overwritten by the logarithms.
  const bool negative = anyNegative(pSrc, len);
  if (elementary(pSrc, pDst, len) == kplStatusSingularity) return kplStatusLnZeroArg;
  return negative ? kplStatusLnNegArg : kplStatusOk;
};

/// ln(x) 2^-scaleFactor, rounded, rises by one at each e^((k + 1/2) 2^scaleFactor) that a T can exceed.
template <class T, int scaleFactor>
constexpr auto kLadder = [] {
  // The exponent is counted in halves to stay an integer: factor 1 and k = 0 give 2 halves, so e^1
  // = 2.718. Cut to 2, this makes 3 the first argument to yield 1, as ln 3 / 2 = 0.55.
  constexpr auto edge = [](int k) { return expOfHalves((2 * k + 1) << scaleFactor); };
  // For Kpl16s at factor 0 the last edge is e^9.5, because e^10.5 exceeds 32767, which makes 10
  // rungs. At factor 5 even e^16 is too large, so the ladder is empty and every positive argument
  // gives 0.
  constexpr int kRungs = [edge] {
    int k = 0;
    while (edge(k) < kMax<T>) ++k;
    return k;
  }();
  std::array<Step<T>, kRungs> steps{};
  for (int k = 0; k < kRungs; ++k) steps[k].edge = static_cast<T>(edge(k));
  return steps;
}();

/// At a factor so low that the result has saturated at the argument `last`, there is a step for each argument.
template <int scaleFactor, int last>
constexpr auto kSteepLadder = [] {
  // At factor -15, 2 gives 22713 and 3 saturates at 32767, so the steps rise by 22713 and 10054. A
  // larger argument climbs no further.
  const auto height = [](int x) { return saturate<Kpl16s>(int(smallLogarithm(x) * (1 << -scaleFactor) + 0.5)); };
  std::array<Step<Kpl16s>, last - 1> steps{};
  for (int x = 1; x < last; ++x) steps[x - 1] = {Kpl16s(x), Kpl16s(height(x + 1) - height(x))};
  return steps;
}();

// An argument below 1 exceeds no edge and climbs to 0, so the OR leaves exactly the minimum. It
// follows the shift, which therefore never scales that marker.
template <auto steps, class T>
void climbLadder(const T* pSrc, T* pDst, Count len, int shift = 0) {
  map<1>([shift](Vec<T> x) { return climb<steps>(x) >> shift | ((x < 1) & kMin<T>); }, len, pDst, pSrc);
}

// Below -32 nothing changes, since ln 2 already saturates there and ln 1 stays 0. For positive
// factors the logarithm rounded at factor 0 is shifted, which rounds down: 3 at factor 1 gives 1
// >> 1 = 0. The largest logarithm is 21, so a shift by 5 already clears it.
void integerLogarithms(const Kpl32s* pSrc, Kpl32s* pDst, Count len, int scaleFactor) {
  if (scaleFactor < 0) return j5_ownsLn_32s(pSrc, pDst, len, std::max(scaleFactor, -32));
  climbLadder<kLadder<Kpl32s, 0>>(pSrc, pDst, len, std::min(scaleFactor, 5));
}

// Each positive factor has its own ladder, so results are rounded once, not shifted. Clamping
// loses nothing: at -16 all arguments from 2 up saturate, and at 5 all results are 0. Factors from
// -13 to -1 have too many distinct results and are computed.
void integerLogarithms(const Kpl16s* pSrc, Kpl16s* pDst, Count len, int scaleFactor) {
  switch (std::clamp(scaleFactor, -16, 5)) {
    case -16: return climbLadder<kSteepLadder<-16, 2>>(pSrc, pDst, len);
    case -15: return climbLadder<kSteepLadder<-15, 3>>(pSrc, pDst, len);
    case -14: return climbLadder<kSteepLadder<-14, 8>>(pSrc, pDst, len);
    case 0: return climbLadder<kLadder<Kpl16s, 0>>(pSrc, pDst, len);
    case 1: return climbLadder<kLadder<Kpl16s, 1>>(pSrc, pDst, len);
    case 2: return climbLadder<kLadder<Kpl16s, 2>>(pSrc, pDst, len);
    case 3: return climbLadder<kLadder<Kpl16s, 3>>(pSrc, pDst, len);
    case 4: return climbLadder<kLadder<Kpl16s, 4>>(pSrc, pDst, len);
    case 5: return climbLadder<kLadder<Kpl16s, 5>>(pSrc, pDst, len);
    default: return j5_ownsLn_16s(pSrc, pDst, len, scaleFactor);
  }
}

/// The first element below 1 decides the warning.
template <class T>
KplStatus scaledLogarithms(const T* pSrc, T* pDst, Count len, int scaleFactor) {
  // The status is settled before the logarithms are written, as pDst may be pSrc. A warning does
  // not stop the work; the whole array is still converted.
  const Count i = findFirst([](auto x) { return x < 1; }, pSrc, len);
  const KplStatus status = i == len ? kplStatusOk : loadOne(pSrc + i) == 0 ? kplStatusLnZeroArg : kplStatusLnNegArg;
  integerLogarithms(pSrc, pDst, len, scaleFactor);
  return status;
}

}  // namespace

KplStatus j5_kplsLn_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return checked(withOwnWarnings<j5_kplsLn_32f_A21>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsLn_32f_I(Kpl32f* pSrcDst, int len) { return j5_kplsLn_32f(pSrcDst, pSrcDst, len); }
KplStatus j5_kplsLn_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return checked(withOwnWarnings<j5_kplsLn_64f_A50>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsLn_64f_I(Kpl64f* pSrcDst, int len) { return j5_kplsLn_64f(pSrcDst, pSrcDst, len); }

KplStatus j5_kplsLn_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(scaledLogarithms<Kpl16s>, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsLn_16s_ISfs(Kpl16s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsLn_16s_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsLn_32s_Sfs(const Kpl32s* pSrc, Kpl32s* pDst, int len, int scaleFactor) {
  return checked(scaledLogarithms<Kpl32s>, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsLn_32s_ISfs(Kpl32s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsLn_32s_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}

}  // namespace kpl
