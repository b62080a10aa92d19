// Square roots of real floating-point numbers.
#include "arith/function/sqrt_real.h"

#include <functional>

#include "j5/arith/root.h"

#include "core/check.h"
#include "core/fp_mode.h"
#include "core/in_place.h"
#include "core/simd/groups.h"
#include "math/estimates.h"

namespace kpl {
namespace function {
namespace {

/// Sixteen floats to a group.
struct FloatRoots {
  static constexpr int kGroup = 16;
  using Group = Pair<Pair<Floats>>;

  /// x times its estimate is +Inf or a NaN unless x is a positive normal number, and else too small to overflow a sum.
  static bool ordinary(Group x) {
    const Group rough = each([](Floats v) { return v * math::inverseRootEstimate(v); }, x);
    return all(fold(std::plus{}, rough) < kInfinity<float>);
  }

  static Group refined(Group x) {
    return each([](Floats v) { return math::refinedRoot(v); }, x);
  }
};

/// Four doubles to a group, which share one estimate.
struct DoubleRoots {
  static constexpr int kGroup = 4;
  using Group = Pair<Doubles>;

  static bool ordinary(Group x) {
    const auto inRange = [](Doubles v) { return maskOf(v > 0x1p-1022) & maskOf(v < kInfinity<double>); };
    return all(inRange(x.low) & inRange(x.high));
  }

  /// x = m 4^k with m in [1/2, 2), which fits a float. Three steps lead to sqrt(m), and k joins its exponent.
  static Group refined(Group x) {
    const auto reduce = [](Doubles v) { return Doubles((math::bits(v) << 11 >> 11) | math::bits(0.5)); };
    const auto finish = [](Doubles v, Doubles m, Doubles r) {
      return Doubles(Ints(math::refinedRoot(m, math::refinedInverseRoot(m, r))) + ((Ints(v) - Ints(m)) >> 1));
    };
    const Group m = each(reduce, x);
    return each(finish, x, m, widen(math::refinedInverseRoot(narrow<Kpl32f>(m))));
  }
};

/// Whether an element was negative, and whether one took a way on which the invalid-operation flag may have been
/// raised: the estimate of a group that was not ordinary, or the root of a NaN or a negative number.
struct Findings {
  bool negative, unusual;
};

/// Whole groups of ordinary numbers, from the destination's first boundary on, are refined from the estimate. All other
/// elements get the processor's correctly rounded root.
template <class Roots, class T>
Findings squareRoots(const T* pSrc, T* pDst, Count len) {
  Vec<T> negative{}, unordered{};
  bool unusualGroup = false;
  const auto exact = [&](Vec<T> x) {
    negative = bitOr(negative, maskOf(x < 0));
    unordered = bitOr(unordered, maskOf(x != x));
    return sqrt(x);
  };
  const auto group = [&](typename Roots::Group x) {
    if (Roots::ordinary(x)) [[likely]] {
      return Roots::refined(x);
    }
    unusualGroup = true;
    return each(exact, x);
  };
  const Count head = headLength(pDst, len);
  mapSingly(exact, 0, head, pDst, pSrc);
  const Count tail = mapWholeGroups<Roots::kGroup>(group, head, len, pDst, pSrc);
  mapSingly(exact, mapBlocks(exact, tail, len, pDst, pSrc), len, pDst, pSrc);
  return {any(negative), unusualGroup || any(bitOr(negative, unordered))};
}

/// The status tells of negative elements, so the invalid-operation flag stays the caller's.
bool j5_ownkplsSqrt_64f(const Kpl64f* pSrc, Kpl64f* pDst, Count len) {
  return MxcsrGuard(0, 0, mxcsr::kInvalid).run([=] { return squareRoots<DoubleRoots>(pSrc, pDst, len).negative; });
}

constexpr auto j5_ownkplsSqrt_32f_I = inPlace<j5_ownkplsSqrt_32f>;

template <auto kernel>
constexpr auto warningOfNegatives =
    [](auto... args) -> KplStatus { return kernel(args...) ? kplStatusSqrtNegArg : kplStatusOk; };

}  // namespace

/// The estimate of a zero is an invalid operation, which must neither trap nor show afterwards. No step divides, and
/// where the findings say so, none was invalid either: then the register holds what the caller must see.
bool j5_ownkplsSqrt_32f(const Kpl32f* pSrc, Kpl32f* pDst, Count len) {
  const Kpl32u saved = qn_get_ssx();
  const bool unmasked = ~saved & mxcsr::kMasks;
  if (unmasked) kpl_set_cw_ssx((saved & (mxcsr::kControls | mxcsr::kInexact)) | mxcsr::kMasks);
  const Findings findings = outOfLine([=] { return squareRoots<FloatRoots>(pSrc, pDst, len); });
  if (unmasked || findings.unusual) qn_set_ssx(saved, mxcsr::kMasks | mxcsr::kInvalid | mxcsr::kZeroDivide);
  return findings.negative;
}

}  // namespace function

using namespace function;

KplStatus j5_kplsSqrt_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return checked(warningOfNegatives<j5_ownkplsSqrt_32f>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSqrt_32f_I(Kpl32f* pSrcDst, int len) {
  return checked(warningOfNegatives<j5_ownkplsSqrt_32f_I>, pSrcDst, Length{len});
}
KplStatus j5_kplsSqrt_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return checked(warningOfNegatives<j5_ownkplsSqrt_64f>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSqrt_64f_I(Kpl64f* pSrcDst, int len) { return j5_kplsSqrt_64f(pSrcDst, pSrcDst, len); }

}  // namespace kpl
