// Single-precision quotients, from the processor's estimate r of 1 / d.
//
// With e = 1 - d r, the reciprocal is r / (1 - e) = r (1 + e + e^2 + ...). As |e| < 2^-11, three terms are enough.
#include "j5/arith/div.h"

#include "arith/div/float.h"
#include "core/check.h"
#include "math/estimates.h"

namespace kpl {
namespace {

using namespace div;

/// y (1 + e + e^2).
Floats corrected(Floats y, Floats e) { return y + (e * y + y) * e; }

/// A divisor with its estimate.
struct Estimate {
  Floats r, e;

  static Estimate ofOrdinary(Floats d) {
    const Floats r = math::reciprocalEstimate(d);
    return {r, 1 - d * r};
  }

  /// Also for infinite divisors, where d r would be NaN. Their quotient is x times a signed zero.
  static Estimate of(Floats d) {
    const Floats r = math::reciprocalEstimate(d);
    return {r, 1 - bitAnd(d, r != 0) * r};
  }
};

/// Whether all divisors are normal and below 2^125, so that every processor has a finite estimate other than 0.
bool areOrdinary(Pair<Floats> d) {
  const auto unusual = [](Floats v) { return math::outside(abs(v), math::bits(0x1p-126f), math::bits(0x1p125f)); };
  return !any(unusual(d.low) | unusual(d.high));
}

/// Whether a divisor is zero, or finite but too small or too large to have an estimate.
bool defeatsEstimate(Floats d) {
  const Floats r = abs(math::reciprocalEstimate(d));
  return any((d == 0) | (r == kInfinity<float>) | ((r == 0) & (abs(d) != kInfinity<float>)));
}

Floats divideLaneByLane(Floats d, Floats x, ZeroDivisors& zeros) {
  return select(d == d, divideTruly(d, x, zeros), kNaNs<float>);
}

Floats timesReciprocal(Estimate estimate, Floats x) { return x * corrected(estimate.r, estimate.e); }

/// A group of four quotients outside the blocks of eight.
Floats SINTZ4(Floats d, Floats x, ZeroDivisors& zeros) {
  return defeatsEstimate(d) ? divideLaneByLane(d, x, zeros) : timesReciprocal(Estimate::of(d), x);
}

// The blocks of eight come in two kinds, which differ in their formula and in what they do when it cannot serve.

struct VectorBlocks {
  static constexpr auto byEstimate = timesReciprocal;
  static constexpr auto otherwise = divideLaneByLane;
};

struct ConstantBlocks {
  /// Corrects the estimated quotient itself. One that is infinite would turn into NaN that way.
  static Floats byEstimate(Estimate estimate, Floats x) {
    const Floats y = x * estimate.r;
    if (const auto infinite = abs(y) == kInfinity<float>; any(infinite)) [[unlikely]] {
      return select(infinite, timesReciprocal(estimate, x), corrected(bitClear(y, infinite), estimate.e));
    }
    return corrected(y, estimate.e);
  }
  static constexpr auto otherwise = SINTZ4;
};

template <class Blocks>
Pair<Floats> divideBlock(Pair<Floats> d, Pair<Floats> x, ZeroDivisors& zeros) {
  if (areOrdinary(d)) [[likely]] {
    return each([](Floats d, Floats x) { return Blocks::byEstimate(Estimate::ofOrdinary(d), x); }, d, x);
  }
  if (defeatsEstimate(d.low) || defeatsEstimate(d.high)) {
    return each([&](Floats d, Floats x) { return Blocks::otherwise(d, x, zeros); }, d, x);
  }
  return each([](Floats d, Floats x) { return Blocks::byEstimate(Estimate::of(d), x); }, d, x);
}

bool liesOnElements(const Kpl32f* p) { return isAligned(p, sizeof(Kpl32f)); }
bool liesOnElements(Repeated<Kpl32f>) { return true; }

/// The last bits of a quotient depend on its neighbours, so the way in which the vector is cut is part of the result.
template <class Blocks, class Dividends>
[[gnu::flatten]] KplStatus divide(const Kpl32f* pDivisors, Dividends dividends, Kpl32f* pDst, Count len) {
  ZeroDivisors zeros;
  Count i = 0;
  const auto group = [&]<int n>(std::integral_constant<int, n>) {
    if (len - i < n) return;
    storeFirst<n>(pDst + i, SINTZ4(loadRepeated<4, n>(pDivisors, i), loadRepeated<4, n>(dividends, i), zeros));
    i += n;
  };
  if (liesOnElements(pDivisors) && liesOnElements(dividends) && liesOnElements(pDst)) {
    if (!isAligned(pDst, 8)) group(kConstant<1>);
    if (!isAligned(pDst + i)) group(kConstant<2>);
    const auto block = [&](auto d, auto x) { return divideBlock<Blocks>(d, x, zeros); };
    i = mapWholeGroups<8>(block, i, len, pDst, pDivisors, dividends);
  }
  while (len - i >= 4) group(kConstant<4>);
  group(kConstant<2>);
  group(kConstant<1>);
  return zeros.status();
}

/// Four complex quotients. The estimate of 1 / |d|^2 gets one step of Newton's method.
Pair<Floats> CINTZ4(Pair<Floats> d, Pair<Floats> x, ZeroDivisors& zeros) {
  const auto invert = [](Floats norm) { return math::refinedReciprocal(norm); };
  const ComplexFractions fractions(d, x);
  if (any(fractions.norm == 0)) [[unlikely]] {
    return fractions.except(zeros.among(fractions.norm), invert);
  }
  return fractions.times(invert(fractions.norm));
}

constexpr auto j5_ownkplsDiv_32f = divide<VectorBlocks, const Kpl32f*>;
constexpr auto j5_ownkplsDivCRev_32f = divide<ConstantBlocks, Repeated<Kpl32f>>;

[[gnu::flatten]] KplStatus j5_ownkplsDiv_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, Count len) {
  ZeroDivisors zeros;
  const auto group = [&](auto d, auto x) { return CINTZ4(d, x, zeros); };
  for (Count i = mapWholeGroups<4>(group, 0, len, pDst, pSrc1, pSrc2); i < len; ++i) {
    storeSingle(pDst + i, group(loadSingle<4>(pSrc1, i), loadSingle<4>(pSrc2, i)));
  }
  return zeros.status();
}

}  // namespace

KplStatus j5_kplsDiv_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsDiv_32f, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsDiv_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len) {
  return j5_kplsDiv_32f(pSrc, pSrcDst, pSrcDst, len);
}

KplStatus j5_kplsDivCRev_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsDivCRev_32f, pSrc, repeat(val), pDst, Length{len});
}
KplStatus j5_kplsDivCRev_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len) {
  return j5_kplsDivCRev_32f(pSrcDst, val, pSrcDst, len);
}

KplStatus j5_kplsDiv_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, int len) {
  return checked(j5_ownkplsDiv_32fc, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsDiv_32fc_I(const Kpl32fc* pSrc, Kpl32fc* pSrcDst, int len) {
  return j5_kplsDiv_32fc(pSrc, pSrcDst, pSrcDst, len);
}

}  // namespace kpl
