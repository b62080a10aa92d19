// Double-precision quotients. Several divisors share one division, since 1 / a = b / (a b).
#include "j5/arith/div.h"

#include "arith/div/float.h"
#include "core/check.h"

namespace kpl {
namespace {

using namespace div;

/// Eight elements. Each lane works by itself, on four of them.
using Block = Pair<Pair<Doubles>>;

/// Whether the magnitudes of all lanes lie from 2^low up to, but not including, 2^high.
template <int low, int high>
bool areWithin(Pair<Doubles> p) {
  constexpr auto leadingWord = [](int exponent) -> Kpl32u { return (exponent + math::kBias<double>) << 20; };
  const auto leadingWords = abs(oddLanes(Pair{as<float>(p.low), as<float>(p.high)}));
  return !any(math::outside(leadingWords, leadingWord(low), leadingWord(high)));
}

bool areNormal(Pair<Doubles> p) { return areWithin<-1022, 1024>(p); }
bool isNormal(Doubles v) { return areNormal({v, v}); }

/// Whether v is normal and has a reciprocal other than 0. Beyond 2^1022 that is subnormal, and may be flushed.
bool isInvertible(Doubles v) { return areWithin<-1022, 1022>({v, v}) || (isNormal(v) && all(1 / v != 0)); }

/// The divisors multiplied in twos, and then all four.
struct Products {
  explicit Products(Block d) : ofTwo(d.low * d.high), ofFour(ofTwo.low * ofTwo.high) {}
  bool stayNormal() const { return areNormal(ofTwo) && isNormal(ofFour); }

  Pair<Doubles> ofTwo;
  Doubles ofFour;
};

/// The way back, from the reciprocal of the whole product to that of each divisor.
struct Reciprocals {
  Reciprocals(Block d, Products products)
      : ofFour(1 / products.ofFour),
        ofTwo{products.ofTwo.high * ofFour, products.ofTwo.low * ofFour},
        ofOne{d.high * ofTwo, d.low * ofTwo} {}
  bool stayNormal() const {
    return isNormal(ofFour) && areNormal(ofTwo) && areNormal(ofOne.low) && areNormal(ofOne.high);
  }

  Doubles ofFour;
  Pair<Doubles> ofTwo;
  Block ofOne;
};

/// Whether no step leaves the normal range. Four divisors within 2^+-255 cannot make one do so.
bool canShareDivision(Block d) {
  if (areWithin<-255, 255>(d.low) && areWithin<-255, 255>(d.high)) [[likely]] {
    return true;
  }
  const Products products(d);
  return products.stayNormal() && Reciprocals(d, products).stayNormal();
}

/// x times the reciprocal, rounded to four units in the last place, which restores most quotients that are short binary
/// fractions. The payload of a NaN must not carry into its exponent.
Doubles snappedQuotient(Doubles reciprocal, Doubles x) {
  const Longs half = bitAnd(splat<Kpl64u>(2), x == x);
  return math::fromBits((math::bits(x * reciprocal) + half) & ~Kpl64u{3});
}

[[gnu::flatten]] KplStatus j5_ownkplsDiv_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, Count len) {
  ZeroDivisors zeros;
  const auto truly = [&](Doubles d, Doubles x) { return divideTruly(d, x, zeros); };
  const auto block = [&](Block d, Block x) {
    if (!canShareDivision(d)) [[unlikely]] {
      return each(truly, d, x);
    }
    return each([](Doubles r, Doubles x) { return snappedQuotient(r, x); }, Reciprocals(d, Products(d)).ofOne, x);
  };

  const Count head = elementsToBoundary(pDst);
  mapSingly(truly, 0, head, pDst, pSrc1, pSrc2);
  const Count done = mapWholeGroups<8>(block, head, len, pDst, pSrc1, pSrc2);
  mapSingly(truly, done, len, pDst, pSrc1, pSrc2);
  return zeros.status();
}

[[gnu::flatten]] KplStatus j5_ownkplsDiv_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pDst, Count len) {
  ZeroDivisors zeros;
  const auto invert = [](Doubles norm) { return 1 / norm; };
  const auto pair = [&](Pair<Doubles> d, Pair<Doubles> x) {
    const ComplexFractions fractions(d, x);
    const Doubles otherNorm = swapPairs(fractions.norm), product = fractions.norm * otherNorm;
    if (!isInvertible(product)) [[unlikely]] {
      return fractions.except(zeros.among(fractions.norm), invert);
    }
    return fractions.times(otherNorm * invert(product));
  };

  if (const Count i = mapWholeGroups<2>(pair, 0, len, pDst, pSrc1, pSrc2); i < len) {
    const ComplexFractions last(loadSingle<2>(pSrc1, i), loadSingle<2>(pSrc2, i));
    storeSingle(pDst + i, last.except(zeros.among(last.norm) | (last.norm != last.norm), invert));
  }
  return zeros.status();
}

}  // namespace

KplStatus j5_kplsDiv_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len) {
  return checked(j5_ownkplsDiv_64f, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsDiv_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len) {
  return j5_kplsDiv_64f(pSrc, pSrcDst, pSrcDst, len);
}

KplStatus j5_kplsDiv_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pDst, int len) {
  return checked(j5_ownkplsDiv_64fc, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsDiv_64fc_I(const Kpl64fc* pSrc, Kpl64fc* pSrcDst, int len) {
  return j5_kplsDiv_64fc(pSrc, pSrcDst, pSrcDst, len);
}

}  // namespace kpl
