// Norms of floating-point data. The dealing fixes the rounding of a sum and the fate of a NaN in a maximum.
#include "j5/stats/norm.h"

#include "stats/magnitudes.h"
#include "stats/order.h"

namespace kpl {
namespace {

using namespace stats;

/// How the terms of a norm are combined; the other way is `Largest`.
struct Total {
  // Has the same form as the keep of an Order, with the running value first, so the same loops can
  // build sums and maxima.
  static auto keep(auto r, auto v) { return r + v; }
};

struct Square {
  auto operator()(auto x) const { return x * x; }
};

/// What a norm is taken of: one source, or the difference of two.
auto operand(auto x) { return x; }
// Which overload applies follows from the number of sources dealt, so one step function serves
// both norms and norms of differences.
auto operand(auto x, auto y) { return x - y; }

// Returns the maximum or the plain sum of the terms. No root is taken here; the L2 entry points
// add it through rootOf.
template <class Combine, class Term, class T, class... Other>
T realNorm(Count len, const T* pSrc, const Other*... pOther) {
  const auto step = [](Vec<T>& partial, auto... x) { partial = Combine::keep(partial, Term{}(operand(x...))); };
  auto dealer = dealerOf<kLanes<T>>(step, len, pSrc, pOther...);
  // Zero is a neutral start for both ways of combining, because neither magnitudes nor squares are
  // negative.
  Vec<T> a{}, b{};
  // The head is measured on pSrc alone, so further sources may still be misaligned in the main
  // loop. If len doesn't go beyond the head, all elements are left to rest.
  if (const Count head = elementsToBoundary(pSrc); len > head) dealer.halves(a, head);
  dealer.rounds(a, b);
  dealer.rest(a);
  a = Combine::keep(a, b);
  if constexpr (kLanes<T> == 2) {
    return Combine::keep(a[0], a[1]);
  } else {
    // The grouping affects rounding and must stay. With lanes {16777216, 1, 1, 1} it gives 2 +
    // 16777216 = 16777218, while adding from left to right in single precision would stay at
    // 16777216.
    return Combine::keep(Combine::keep(a[1], a[3]), Combine::keep(a[0], a[2]));
  }
}

// The scalar form goes through the vector square root and takes lane 0, so both forms round alike.
struct Root {
  auto operator()(std::floating_point auto m) const { return sqrt(splat(m))[0]; }
  auto operator()(Vector auto m) const { return sqrt(m); }
};

/// Four roots at once come from the estimate y of 1 / sqrt(m) and one Newton step.
struct EstimatedRoot {
  // A leftover element gets the full square root, so its term can differ in the last bits from
  // what the same value would give inside a vector.
  Kpl32f operator()(Kpl32f m) const { return Root{}(m); }
  Vec<Kpl32f> operator()(Vec<Kpl32f> m) const {
    // One lane that isn't normal sends all four to sqrt. For m = 0 the estimate would be infinite,
    // and 0 times infinity is NaN.
    if (!all(isNormal(m))) return sqrt(m);
    const Vec<Kpl32f> y = math::inverseRootEstimate(m), root = m * y;
    // For m = 4 and an estimate of 0.499, root is 1.996 and the step gives about 1.99999.
    return ((3 - y * root) * 0.5f) * root;
  }
};

/// One partial value a lane, of Term(re^2 + im^2). The elements that fill no whole vector go to the first.
template <class Combine, class Term, class T, class... Other>
Vec<T> complexLanes(Count len, const T* pSrc, const Other*... pOther) {
  // Serves whole vectors and single elements alike; the type of the partial value tells which. For
  // a single element, only lane 0 of the squared magnitudes counts. The value 3 + 4i enters Term
  // as 25.
  const auto step = []<class Partial>(Partial& partial, auto... z) {
    const auto m = squaredMagnitudes(operand(z...));
    if constexpr (Vector<Partial>) {
      partial = Combine::keep(partial, Term{}(m));
    } else {
      partial = Combine::keep(partial, Term{}(m[0]));
    }
  };
  // Two vectors of complex values make one vector of squared magnitudes, hence twice the lanes per
  // step.
  auto dealer = dealerOf<2 * kLanes<T>>(step, len, pSrc, pOther...);
  Vec<T> lanes{};
  dealer.rounds(lanes);
  PartOf<T> first = lanes[0];
  // The leftovers must go in after the rounds, as lane 0 is taken out for them and put back
  // afterwards.
  dealer.singles(first);
  lanes[0] = first;
  return lanes;
}

Kpl64f sumInDouble(Vec<Kpl64f> v) { return sumLanes(v); }
// The four lanes are widened before they are added to each other, so single precision limits only
// the sums within a lane.
Kpl64f sumInDouble(Vec<Kpl32f> v) { return sumLanes(widen(v).low + widen(v).high); }

template <class... T>
Kpl32f singleComplexInf(Count len, const T*... pSrc) {
  // The root grows with its argument, so the root of the largest squared magnitude is the largest
  // magnitude, and one root is enough.
  return Root{}(extremeLaneDownward<Largest>(complexLanes<Largest, Value>(len, pSrc...)));
}

// Here each element needs its own root before the addition, since a sum of roots isn't the root of
// a sum. MagnitudeOf chooses between the full and the estimated root.
template <class MagnitudeOf, class... T>
Kpl64f complexL1(Count len, const T*... pSrc) {
  return sumInDouble(complexLanes<Total, MagnitudeOf>(len, pSrc...));
}

template <class... T>
Kpl64f singleComplexL2(Count len, const T*... pSrc) {
  // The squares of real and imaginary parts are added up in separate lanes and meet only after the
  // loop, unlike in complexLanes, which adds re^2 and im^2 first.
  auto dealer = dealerOf<2>([](auto& sums, auto... z) { sums += Square{}(operand(z...)); }, len, pSrc...);
  Vec<Kpl32f> a{}, b{};
  dealer.rounds(a, b);
  // Each remaining element adds re^2 to the first lane of a and im^2 to that of b.
  Vec<Kpl32f> firsts = interleaveLow(a, b);
  dealer.singles(firsts);
  a += b;
  // This replaces the a[0] that the line above produced, so the first lanes aren't counted twice.
  // If they hold 10 and 20 and 3 + 4i is left over, firsts holds 19 and 36, and a[0] becomes 55.
  a[0] = firsts[0] + firsts[1];
  return Root{}(sumInDouble(a));
}

template <class... T>
Kpl64f doubleComplexL2(Count len, const T*... pSrc) {
  // The lanes already are doubles, so they are added without widening.
  return Root{}(sumLanes(complexLanes<Total, Value>(len, pSrc...)));
}

Kpl64f j5_NormDiff_64fc_Inf(Count len, const Kpl64fc* pSrc1, const Kpl64fc* pSrc2) {
  // Takes the root of each element before comparing, so the caller must not apply another.
  return extremeLaneDownward<Largest>(complexLanes<Largest, Root>(len, pSrc1, pSrc2));
}

/// Unlike the other maxima, this one passes over NaNs.
Kpl64f largestSquaredMagnitude(Count len, const Kpl64fc* pSrc) {
  // The running value has to stay the second argument: the processor's maximum returns its second
  // operand when either one is NaN. With nothing but NaNs the result is the initial 0.
  auto dealer = dealerOf<2>([](auto& largest, auto z) { largest = max(squaredMagnitudes(z), largest); }, len, pSrc);
  Vec<Kpl64f> lanes{};
  dealer.rest(lanes);
  return extremeLane<Largest>(lanes);
}

constexpr auto j5_ownqn_Norm_Inf_32f = realNorm<Largest, Magnitude, Kpl32f>;
constexpr auto j5_ownqn_Norm_L1_32f = realNorm<Total, Magnitude, Kpl32f>;
// The real L2 kernels stop at the sum of squares, whereas the complex L2 kernels below include the
// root.
constexpr auto j5_ownqn_Norm_L2_32f = realNorm<Total, Square, Kpl32f>;
constexpr auto j5_ownqn_Norm_Inf_64f = realNorm<Largest, Magnitude, Kpl64f>;
constexpr auto j5_ownqn_Norm_L1_64f = realNorm<Total, Magnitude, Kpl64f>;
constexpr auto j5_ownqn_Norm_L2_64f = realNorm<Total, Square, Kpl64f>;
constexpr auto j5_Norm_32fc_Inf = singleComplexInf<Kpl32fc>;
constexpr auto j5_Norm_32fc_L1 = complexL1<EstimatedRoot, Kpl32fc>;
constexpr auto j5_Norm_32fc_L2 = singleComplexL2<Kpl32fc>;
constexpr auto j5_Norm_64fc_L1 = complexL1<Root, Kpl64fc>;
constexpr auto j5_Norm_64fc_L2 = doubleComplexL2<Kpl64fc>;

// The second type argument adds a second source, which turns the term into that of a difference.
constexpr auto j5_ownqn_NormDiff_Inf_32f = realNorm<Largest, Magnitude, Kpl32f, Kpl32f>;
constexpr auto j5_ownqn_NormDiff_L1_32f = realNorm<Total, Magnitude, Kpl32f, Kpl32f>;
constexpr auto j5_ownqn_NormDiff_L2_32f = realNorm<Total, Square, Kpl32f, Kpl32f>;
constexpr auto j5_ownqn_NormDiff_Inf_64f = realNorm<Largest, Magnitude, Kpl64f, Kpl64f>;
constexpr auto j5_ownqn_NormDiff_L1_64f = realNorm<Total, Magnitude, Kpl64f, Kpl64f>;
constexpr auto j5_ownqn_NormDiff_L2_64f = realNorm<Total, Square, Kpl64f, Kpl64f>;
constexpr auto j5_NormDiff_32fc_Inf = singleComplexInf<Kpl32fc, Kpl32fc>;
constexpr auto j5_NormDiff_32fc_L1 = complexL1<EstimatedRoot, Kpl32fc, Kpl32fc>;
constexpr auto j5_NormDiff_32fc_L2 = singleComplexL2<Kpl32fc, Kpl32fc>;
constexpr auto j5_NormDiff_64fc_L1 = complexL1<Root, Kpl64fc, Kpl64fc>;
constexpr auto j5_NormDiff_64fc_L2 = doubleComplexL2<Kpl64fc, Kpl64fc>;

}  // namespace

// The length comes before the sources here because the kernels end in a parameter pack of sources.
KplStatus j5_kplsNorm_Inf_32f(const Kpl32f* pSrc, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, j5_ownqn_Norm_Inf_32f, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_Inf_64f(const Kpl64f* pSrc, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_ownqn_Norm_Inf_64f, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_Inf_32fc32f(const Kpl32fc* pSrc, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, j5_Norm_32fc_Inf, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_Inf_64fc64f(const Kpl64fc* pSrc, int len, Kpl64f* pNorm) {
  // The kernel returns a squared magnitude, so rootOf completes the norm. The difference form
  // takes its roots inside the kernel and is passed plain.
  return reduceInto(pNorm, rootOf<largestSquaredMagnitude>, Length{len}, pSrc);
}

KplStatus j5_kplsNormDiff_Inf_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, j5_ownqn_NormDiff_Inf_32f, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_Inf_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_ownqn_NormDiff_Inf_64f, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_Inf_32fc32f(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, j5_NormDiff_32fc_Inf, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_Inf_64fc64f(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_NormDiff_64fc_Inf, Length{len}, pSrc1, pSrc2);
}

KplStatus j5_kplsNorm_L1_32f(const Kpl32f* pSrc, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, j5_ownqn_Norm_L1_32f, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_L1_64f(const Kpl64f* pSrc, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_ownqn_Norm_L1_64f, Length{len}, pSrc);
}
// The source is single precision but the result is double: the lanes are widened for their final
// addition.
KplStatus j5_kplsNorm_L1_32fc64f(const Kpl32fc* pSrc, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_Norm_32fc_L1, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_L1_64fc64f(const Kpl64fc* pSrc, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_Norm_64fc_L1, Length{len}, pSrc);
}

KplStatus j5_kplsNormDiff_L1_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, j5_ownqn_NormDiff_L1_32f, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_L1_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_ownqn_NormDiff_L1_64f, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_L1_32fc64f(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_NormDiff_32fc_L1, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_L1_64fc64f(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_NormDiff_64fc_L1, Length{len}, pSrc1, pSrc2);
}

// Needs rootOf, as realNorm returns the sum of squares.
KplStatus j5_kplsNorm_L2_32f(const Kpl32f* pSrc, int len, Kpl32f* pNorm) {
  return reduceInto(pNorm, rootOf<j5_ownqn_Norm_L2_32f>, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_L2_64f(const Kpl64f* pSrc, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, rootOf<j5_ownqn_Norm_L2_64f>, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_L2_32fc64f(const Kpl32fc* pSrc, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_Norm_32fc_L2, Length{len}, pSrc);
}
KplStatus j5_kplsNorm_L2_64fc64f(const Kpl64fc* pSrc, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_Norm_64fc_L2, Length{len}, pSrc);
}

KplStatus j5_kplsNormDiff_L2_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, int len, Kpl32f* pNorm) {
  // Names j5_kplsSqrtOneF as the root function, where the other uses of rootOf leave the default.
  return reduceInto(pNorm, rootOf<j5_ownqn_NormDiff_L2_32f, j5_kplsSqrtOneF>, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_L2_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, rootOf<j5_ownqn_NormDiff_L2_64f>, Length{len}, pSrc1, pSrc2);
}
KplStatus j5_kplsNormDiff_L2_32fc64f(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_NormDiff_32fc_L2, Length{len}, pSrc1, pSrc2);
}
// No rootOf here: doubleComplexL2 has already taken the root, and a second one would spoil the
// result.
KplStatus j5_kplsNormDiff_L2_64fc64f(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, int len, Kpl64f* pNorm) {
  return reduceInto(pNorm, j5_NormDiff_64fc_L2, Length{len}, pSrc1, pSrc2);
}

}  // namespace kpl
