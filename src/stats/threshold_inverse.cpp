// Reciprocals with a limit. Single precision refines the processor's estimates, and double precision inverts the
// product of a group; exact division takes over where those fail. The grouping decides the last bits.
#include "j5/stats/threshold_inverse.h"

#include "core/fp_mode.h"
#include "core/simd/groups.h"
#include "stats/magnitudes.h"
#include "stats/threshold.h"

namespace kpl {
namespace {

using namespace stats;

/// The estimate takes a subnormal number for zero, so such a lane is divided instead.
Floats dividingWhereTiny(Floats v, Floats reciprocal) {
  const auto tiny = isTiny(abs(v));
  return any(tiny) ? select(tiny, 1 / v, reciprocal) : reciprocal;
}

/// Exact division that notes whether it met a zero.
struct Divider {
  bool metZero = false;

  auto operator()(auto block) {
    const auto divide = [this](auto v) {
      metZero |= any(v == 0);
      return 1 / v;
    };
    return each(divide, block);
  }
};

/// Calls an operation on a block whose magnitudes were raised to the level.
template <class T>
auto afterRaising(T level, auto op) {
  return [=](auto block) { return op(each([=](Vec<T> x) { return withMagnitudeAtLeast(x, splat(level)); }, block)); };
}

/// Runs `work` with all exceptions masked, and gives the caller's flags back as they were.
bool quietly(auto work) { return MxcsrGuard(mxcsr::kMasks, mxcsr::kMasks, mxcsr::kFlags).run(work); }

// ---- Real data. Each kernel returns whether the plain reciprocal met a zero.

bool j5_ownkplsInvThresh_32f(const Kpl32f* pSrc, Kpl32f* pDst, Count len, Kpl32f level) {
  return quietly([=] {
    Divider divide;
    const auto refine = [](Floats v) { return math::refinedReciprocal(v); };
    const auto together = [&](Pair<Floats> v) {
      return all(isNormal(abs(v.low)) & isNormal(abs(v.high))) ? each(refine, v) : divide(v);
    };
    const auto laneByLane = [](Pair<Floats> v) {
      const auto invert = [](Floats y) {
        const Floats r = math::reciprocalEstimate(y);
        return dividingWhereTiny(y, r * (2 - bitClear(y * r, r == 0)));
      };
      return each(invert, v);
    };
    const auto run = [&](auto onBlock, auto onEdge) {
      Groups<8, Kpl32f> groups(pSrc, pDst, len);
      if (misalignment(groups.destination()) & 4) groups.once<1>(onEdge);
      if (misalignment(groups.destination()) & 8) groups.once<2>(onEdge);
      groups.blocks(onBlock);
      groups.halves(onEdge);
    };
    level == 0 ? run(together, together) : run(afterRaising(level, together), afterRaising(level, laneByLane));
    return divide.metZero;
  });
}

/// 1 / a = b / (a b) and 1 / b = a / (a b).
Pair<Doubles> reciprocalsOf(Pair<Doubles> v, Doubles reciprocalOfProduct) {
  return {v.high * reciprocalOfProduct, v.low * reciprocalOfProduct};
}

bool j5_ownkplsInvThresh_64f(const Kpl64f* pSrc, Kpl64f* pDst, Count len, Kpl64f level) {
  return quietly([=] {
    using Block = Pair<Pair<Doubles>>;
    Divider divider;
    const auto divide = [&](Block v) { return divider(v); };
    const auto invertEight = [&](Block v) {
      const Pair products{v.low.low * v.low.high, v.high.low * v.high.high};
      const Doubles product = products.low * products.high;
      if (!all(bitClear(isNormal(abs(product)), isTiny(min(abs(products.low), abs(products.high)))))) return divide(v);
      const auto [u, w] = reciprocalsOf(products, 1 / product);
      return Block{reciprocalsOf(v.low, u), reciprocalsOf(v.high, w)};
    };
    const auto invertFour = [&](Block v) {
      const Doubles product = v.low.low * v.low.high;
      return all(isNormal(abs(product))) ? Block{reciprocalsOf(v.low, 1 / product), {}} : divide(v);
    };
    const auto run = [&](auto onEight, auto onFour, auto onFewer) {
      Groups<8, Kpl64f> groups(pSrc, pDst, len);
      if (misalignment(pDst) & 8) groups.once<1>(onFewer);
      groups.blocks(onEight);
      groups.once<4>(onFour);
      groups.halves<2>(onFewer);
    };
    if (level > 0) {
      run(afterRaising(level, invertEight), afterRaising(level, invertFour), afterRaising(level, divide));
    } else {
      run(invertEight, divide, divide);
    }
    return divider.metZero;
  });
}

// ---- Complex data: 1 / z = conj(z) / m, where m = re^2 + im^2.

/// As many complex values as a vector has lanes, taken apart.
template <class V>
struct Elements {
  V re, im, m;

  explicit Elements(Pair<V> z) : re(evenLanes(z)), im(oddLanes(z)), m(re * re + im * im) {}

  /// NaNs count as below, and so do zeros, even where the square of the level has underflowed.
  auto belowLevel(Lane<V> squaredLevel) const { return ~(m >= squaredLevel) | (m == 0); }

  /// A zero has no direction, so it becomes (1, 0).
  void replaceZeros() {
    const auto zero = m == 0;
    re = select(zero, V{} + 1, re);
    im = bitClear(im, zero);
    m = select(zero, V{} + 1, m);
  }

  Pair<V> conjugateTimes(V factor) const { return interleave(re * factor, (0 - im) * factor); }

  /// The plain reciprocals, given a function for 1 / m. A zero gives (infinity with the sign of re, 0).
  Pair<V> reciprocals(auto invert, bool& metZero) const {
    const auto zero = m == 0;
    if (!any(zero)) return conjugateTimes(invert(m));
    metZero = true;
    const V factor = invert(select(zero, V{} + 1, m));
    const V pole = math::orSign(splat(kInfinity<Lane<V>>), math::signBit(re));
    return interleave(select(zero, pole, re * factor), bitClear((0 - im) * factor, zero));
  }
};

Floats reciprocalOfSquare(Floats m) { return dividingWhereTiny(m, math::refinedReciprocal(m)); }

/// conj(z) / (|z| level) in double precision, for elements whose m level^2 is not a normal single-precision number:
/// a product that underflows to a subnormal has lost the digits that the root needs.
[[gnu::noinline]] Pair<Floats> limitedInDouble(Pair<Floats> z, Kpl64f level) {
  const auto invertTwo = [level](Floats two) {
    const Elements wide(widen(two));
    return narrow<Kpl32f>(wide.conjugateTimes(1 / (sqrt(wide.m) * level)));
  };
  return each(invertTwo, z);
}

Pair<Floats> limitedReciprocals(Pair<Floats> block, Kpl32f level) {
  Elements z(block);
  const auto below = z.belowLevel(level * level);
  if (!any(below)) return z.conjugateTimes(reciprocalOfSquare(z.m));

  z.replaceZeros();
  const Floats u = select(below, z.m * (level * level), splat(1.0f));
  const Floats root = refineReciprocalRoot(u, math::inverseRootEstimate(u));
  const auto result = z.conjugateTimes(select(below, root, reciprocalOfSquare(z.m)));
  const auto outOfRange = isTiny(u) | (u > kMax<Kpl32f>);
  if (!any(outOfRange)) [[likely]] {
    return result;
  }
  return each([](auto mask, auto a, auto b) { return select(mask, a, b); }, interleave(outOfRange, outOfRange),
              limitedInDouble(interleave(z.re, z.im), level), result);
}

bool j5_ownkplsInvThresh_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, Count len, Kpl32f level) {
  const auto run = [=](auto op) {
    Groups<4, Kpl32fc> groups(pSrc, pDst, len);
    if (misalignment(pDst) & 8) groups.once<1>(op);
    groups.blocks(op);
    groups.halves(op);
  };
  bool metZero = false;
  if (level == 0) {
    run([&](Pair<Floats> z) { return Elements(z).reciprocals(reciprocalOfSquare, metZero); });
  } else {
    run([level](Pair<Floats> z) { return limitedReciprocals(z, level); });
  }
  return metZero;
}

bool plainReciprocals(const Kpl64fc* pSrc, Kpl64fc* pDst, Count len) {
  using Block = Pair<Pair<Doubles>>;
  bool metZero = false;
  const auto divideTwo = [&](Pair<Doubles> z) {
    return Elements(z).reciprocals([](Doubles m) { return 1 / m; }, metZero);
  };
  const auto invertFour = [&](Block block) {
    const Elements first(block.low), second(block.high);
    const Doubles products = first.m * second.m, product = products * swapPairs(products);
    if (!all(bitClear(isNormal(product), isTiny(products)))) return Block{divideTwo(block.low), divideTwo(block.high)};
    const auto [low, high] = reciprocalsOf({first.m, second.m}, swapPairs(products) * (1 / product[0]));
    return Block{first.conjugateTimes(low), second.conjugateTimes(high)};
  };
  Groups<4, Kpl64fc> groups(pSrc, pDst, len);
  groups.blocks(invertFour);
  groups.halves([&](Block block) { return Block{divideTwo(block.low), {}}; });
  return metZero;
}

bool j5_ownkplsInvThresh_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, Count len, Kpl64f level) {
  if (!(level > 0)) return plainReciprocals(pSrc, pDst, len);

  const Kpl64f squaredLevel = level * level, limit = 1 / level;
  const auto invert = [=](Pair<Doubles> block, bool together) {
    Elements z(block);
    const auto below = z.belowLevel(squaredLevel);
    const Doubles product = z.m * swapPairs(z.m);
    together = together && all(isNormal(product));
    if (!together) z.replaceZeros();
    const auto result = z.conjugateTimes(together ? swapPairs(z.m) * (1 / product[0]) : 1 / z.m);
    if (!any(below)) return result;
    const Doubles shrink = select(below, sqrt(z.m) * limit, splat(1.0));
    return result * interleave(shrink, shrink);
  };
  Groups<2, Kpl64fc> groups(pSrc, pDst, len);
  groups.blocks([=](auto block) { return invert(block, true); });
  groups.halves([=](auto block) { return invert(block, false); });
  return false;
}

template <class T>
KplStatus invertLimited(auto kernel, const T* pSrc, T* pDst, int len, PartOf<T> level) {
  const auto warnOfZero = [kernel](auto... args) -> KplStatus {
    return kernel(args...) ? kplStatusInvZero : kplStatusOk;
  };
  return checkedUnless(checkLevel(level), warnOfZero, pSrc, pDst, Length{len}, level);
}

}  // namespace

KplStatus j5_kplsThreshold_LTInv_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level) {
  return invertLimited(j5_ownkplsInvThresh_32f, pSrc, pDst, len, level);
}
KplStatus j5_kplsThreshold_LTInv_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level) {
  return j5_kplsThreshold_LTInv_32f(pSrcDst, pSrcDst, len, level);
}
KplStatus j5_kplsThreshold_LTInv_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level) {
  return invertLimited(j5_ownkplsInvThresh_64f, pSrc, pDst, len, level);
}
KplStatus j5_kplsThreshold_LTInv_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level) {
  return j5_kplsThreshold_LTInv_64f(pSrcDst, pSrcDst, len, level);
}
KplStatus j5_kplsThreshold_LTInv_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level) {
  return invertLimited(j5_ownkplsInvThresh_32fc, pSrc, pDst, len, level);
}
KplStatus j5_kplsThreshold_LTInv_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level) {
  return j5_kplsThreshold_LTInv_32fc(pSrcDst, pSrcDst, len, level);
}
KplStatus j5_kplsThreshold_LTInv_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level) {
  return invertLimited(j5_ownkplsInvThresh_64fc, pSrc, pDst, len, level);
}
KplStatus j5_kplsThreshold_LTInv_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level) {
  return j5_kplsThreshold_LTInv_64fc(pSrcDst, pSrcDst, len, level);
}

}  // namespace kpl
