// Scaled square roots of real integers, all exactly rounded.
#include "j5/arith/root.h"

#include "arith/front_end.h"
#include "arith/function/integer_root.h"
#include "arith/function/staircase.h"
#include "core/simd/groups.h"
#include "core/simd/search.h"

namespace kpl {
namespace {

using namespace function;
using arith::ScaleLimits;

// Right limit, then left. At the right one the largest root still rounds to 1: for bytes, 15.97 /
// 16 does, but 15.97 / 32 gives 0. At the left one a root of 1 still fits: 1 * 2^7 = 128 does, but
// 2^8 exceeds a byte.
constexpr ScaleLimits kRoot8u{4, 7}, kRoot16u{8, 15}, kRoot16s{8, 14}, kRoot32s16s{16, 14};

/// The roots of all bytes at the factors 0, -1 and so on. A root rounds to more than k if its square exceeds k (k + 1).
constexpr auto owntablsqrt8utabl = [] {
  std::array<std::array<Kpl8u, 256>, kRoot8u.left + 1> tables{};
  for (int shift = 0; shift <= kRoot8u.left; ++shift) {
    // The root is not reset for each x, as it can only grow with x. At shift 0, x = 6 stays at 2
    // because 6 is not above 2 * 3, and x = 7 moves on to 3. The bound of 255 saturates the
    // entries.
    for (int x = 0, root = 0; x < 256; ++x) {
      while (root < 255 && x << 2 * shift > root * (root + 1)) ++root;
      tables[shift][x] = root;
    }
  }
  return tables;
}();

/// At a positive factor the root of a byte passes k + 1/2 at (2k + 1)^2 4^(factor - 1). That tie goes up if k is odd.
template <int scaleFactor>
void climbByteRoots(const Kpl8u* pSrc, Kpl8u* pDst, Count len) {
  static constexpr auto kSteps = [] {
    // There is one step for each result above 0, so factors 1 to 4 need 8, 4, 2 and 1 of them.
    std::array<Step<Kpl8u>, (16 >> scaleFactor)> steps{};
    for (int k = 0; auto& step : steps) {
      // A value must exceed the edge to climb, so lowering it by 1 for an odd k lets the tie
      // through. At factor 1 the edges start 1, 8, 25: x = 1 (root 1/2) stays at 0, while x = 9
      // (root 3/2) goes to 2.
      step.edge = ((2 * k + 1) * (2 * k + 1) << (2 * scaleFactor - 2)) - k % 2;
      ++k;
    }
    return steps;
  }();
  map([](Vec<Kpl8u> x) { return climb<kSteps>(x); }, len, pDst, pSrc);
}

void j5_ownkplsSqrt_8uPS(const Kpl8u* pSrc, Kpl8u* pDst, Count len, const Kpl8u* pTable) {
#pragma GCC unroll 4
  for (Count i = 0; i < len; ++i) pDst[i] = pTable[pSrc[i]];
}

void j5_ownkplsSqrt_8u(const Kpl8u* pSrc, Kpl8u* pDst, Count len, int scaleFactor) {
  static constexpr std::array kClimbers{climbByteRoots<1>, climbByteRoots<2>, climbByteRoots<3>, climbByteRoots<4>};
  // The order of these tests keeps the indices in range: kClimbers sees only factors 1 to 4, and
  // the table only 0 to -7.
  if (scaleFactor > kRoot8u.right) return zeroElements(pDst, len);
  if (scaleFactor > 0) return kClimbers[scaleFactor - 1](pSrc, pDst, len);
  // Here even the root of 1 becomes 256 or more, so every byte but 0 saturates.
  if (scaleFactor < -kRoot8u.left) return map(Bound{}, len, pDst, pSrc);
  j5_ownkplsSqrt_8uPS(pSrc, pDst, len, owntablsqrt8utabl[-scaleFactor].data());
}

/// Eight elements as 32-bit lanes, with 0 in place of the negative ones.
Pair<Words> radicands(Vec<Kpl16u> x) { return widen(x); }
// The negative elements must go before the unsigned reading, or -1 would widen to 65535.
Pair<Words> radicands(Vec<Kpl16s> x) { return widen(as<Kpl16u>(max(x, Vec<Kpl16s>{}))); }
Pair<Words> radicands(Pair<Ints> x) {
  return each([](Ints v) { return Words(bitClear(v, v >> 31)); }, x);
}

template <class S, class T, ScaleLimits limits>
KplStatus scaledRoots(const S* pSrc, T* pDst, Count len, int scaleFactor) {
  bool negative = false;
  // The scan comes before any store, because in place the results would overwrite the negative
  // elements. It runs at every factor, so the status does not depend on the scale.
  if constexpr (std::is_signed_v<S>) negative = anyNegative(pSrc, len);

  if (scaleFactor > limits.right) {
    zeroElements(pDst, len);
  } else if (scaleFactor < -limits.left) {
    // No root is taken here: any radicand above 0 has a root of at least 1, which already exceeds
    // the range of T at these factors.
    map([](auto x) { return scaleTo<T>(Bound{}, radicands(x)); }, len, pDst, pSrc);
  } else {
    const RoundedRoot<T> root(scaleFactor);
    mapSideBySide<2>([root](auto x) { return narrow<T>(each(root, radicands(x))); }, len, pDst, pSrc);
  }
  // The negative argument is reported only after the whole destination has been filled, with 0 for
  // such elements.
  return negative ? kplStatusSqrtNegArg : kplStatusOk;
}

constexpr auto j5_ownkplsSqrt_16u = scaledRoots<Kpl16u, Kpl16u, kRoot16u>;
constexpr auto j5_ownkplsSqrt_16s = scaledRoots<Kpl16s, Kpl16s, kRoot16s>;
constexpr auto j5_ownkplsSqrt_16s_I = inPlace<j5_ownkplsSqrt_16s>;
constexpr auto j5_ownkplsSqrt_32s16s = scaledRoots<Kpl32s, Kpl16s, kRoot32s16s>;

}  // namespace

KplStatus j5_kplsSqrt_8u_Sfs(const Kpl8u* pSrc, Kpl8u* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqrt_8u, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSqrt_8u_ISfs(Kpl8u* pSrcDst, int len, int scaleFactor) {
  return j5_kplsSqrt_8u_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsSqrt_16u_Sfs(const Kpl16u* pSrc, Kpl16u* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqrt_16u, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSqrt_16u_ISfs(Kpl16u* pSrcDst, int len, int scaleFactor) {
  return j5_kplsSqrt_16u_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsSqrt_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqrt_16s, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSqrt_16s_ISfs(Kpl16s* pSrcDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqrt_16s_I, pSrcDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSqrt_32s16s_Sfs(const Kpl32s* pSrc, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqrt_32s16s, pSrc, pDst, Length{len}, scaleFactor);
}

}  // namespace kpl
