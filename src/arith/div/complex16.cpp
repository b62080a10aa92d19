// Quotients of complex 16-bit integers: the exact x conj(d), times 2^-scaleFactor / |d|^2 in double precision.
#include "j5/arith/div.h"

#include <functional>

#include "arith/div/zero_divisors.h"
#include "core/check.h"
#include "core/convert/rounding.h"
#include "core/copy.h"
#include "core/scale.h"
#include "core/simd/complex.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

using namespace div;

/// One number for each of the four complex values of a vector.
using Reals = Pair<Vec<Kpl64f>>;

/// From here down, even the least part other than 0, which is 1 / 2^31, saturates.
constexpr int kLowestFactor = -46;

/// a.re b.re + a.im b.im. It can reach 2^31, which a lane holds only when it is negated.
Reals dotProduct(Vec<Kpl16sc> a, Vec<Kpl16sc> b) {
  return each(std::negate{}, toDouble(subWrapping(Vec<Kpl32s>{}, multiplyAddPairs(a, b))));
}

/// x.im d.re - x.re d.im. -x.re need not fit 16 bits, but ~x.re = -x.re - 1 does.
Reals crossProduct(Vec<Kpl16sc> d, Vec<Kpl16sc> x) {
  return toDouble(addWrapping(multiplyAddPairs(x ^ splat(Kpl16sc{-1, 0}), swapPairs(d)), widenedIm(d)));
}

Reals scaledInverseNorm(Vec<Kpl16sc> d, int scaleFactor) {
  const Kpl64f factor = powerOfTwo<Kpl64f>(-std::max(scaleFactor, kLowestFactor));
  return each([factor](auto norm) { return factor / norm; }, dotProduct(d, d));
}

// The two ways of rounding a part that lies in the range of Kpl16s.

constexpr auto byModeInForce = [](Reals q) { return roundToInt(q); };

constexpr auto toNearestEven = [](Reals q) {
  const Reals raised = each([](auto v) { return (v + 32768) + 0.5; }, q);
  const Vec<Kpl32s> n = truncateToInt(raised);
  const auto tie = evenLanes(each([](auto a, auto b) { return as<Kpl32s>(a == b); }, toDouble(n), raised));
  return bitClear(n, tie & 1) - 32768;
};

Vec<Kpl16sc> quotient(Vec<Kpl16sc> d, Vec<Kpl16sc> x, Reals inverseNorm, auto round) {
  const auto part = [&](Reals numerator) { return round(limitTo<Kpl16s>(numerator * inverseNorm)); };
  return narrow<Kpl16s>(interleave(part(dotProduct(d, x)), part(crossProduct(d, x))));
}

[[gnu::flatten]] KplStatus j5_ownkplsDiv_16sc(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, Kpl16sc* pDst, Count len,
                                              int scaleFactor) {
  ZeroDivisors zeros;
  const auto op = [&](Vec<Kpl16sc> d, Vec<Kpl16sc> x) {
    // The numerators of a zero divisor are 0, so any finite inverse gives (0, 0).
    const Vec<Kpl16sc> nonzero = bitOr(d, zeros.among(as<Kpl32s>(d)));
    return quotient(d, x, scaledInverseNorm(nonzero, scaleFactor), byModeInForce);
  };
  map<1>(op, len, pDst, pSrc1, pSrc2);
  return zeros.status();
}

/// Above the factor 32, only the status depends on the data.
KplStatus vanish(const Kpl16sc* pDivisors, Kpl16sc* pDst, Count len) {
  ZeroDivisors zeros;
  const auto op = [&](Vec<Kpl16sc> d) {
    zeros.among(as<Kpl32s>(d));
    return Vec<Kpl16sc>{};
  };
  map(op, len, pDst, pDivisors);
  return zeros.status();
}

template <auto round>
[[gnu::flatten]] void divideByConstant(const Kpl16sc* pSrc, Kpl16sc val, Kpl16sc* pDst, Count len, int scaleFactor) {
  const Vec<Kpl16sc> d = splat(val);
  const Reals inverseNorm = scaledInverseNorm(d, scaleFactor);
  map<1>([=](Vec<Kpl16sc> x) { return quotient(d, x, inverseNorm, round); }, len, pDst, pSrc);
}

constexpr auto j5_ownkplsDivC_16sc = divideByConstant<byModeInForce>;

}  // namespace

KplStatus j5_kplsDiv_16sc_Sfs(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, Kpl16sc* pDst, int len, int scaleFactor) {
  if (const KplStatus error = check(pSrc1, pSrc2, pDst, Length{len})) return error;
  return scaleFactor > 32 ? vanish(pSrc1, pDst, len) : j5_ownkplsDiv_16sc(pSrc1, pSrc2, pDst, len, scaleFactor);
}
KplStatus j5_kplsDiv_16sc_ISfs(const Kpl16sc* pSrc, Kpl16sc* pSrcDst, int len, int scaleFactor) {
  return j5_kplsDiv_16sc_Sfs(pSrc, pSrcDst, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsDivC_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc val, Kpl16sc* pDst, int len, int scaleFactor) {
  if (const KplStatus error = check(pSrc, pDst, Length{len})) return error;
  if (val.re == 0 && val.im == 0) return kplStatusDivideByZero;
  if (scaleFactor > 15) {
    zeroElements(pDst, len);
  } else if (scaleFactor < -16) {
    divideByConstant<toNearestEven>(pSrc, val, pDst, len, scaleFactor);
  } else {
    j5_ownkplsDivC_16sc(pSrc, val, pDst, len, scaleFactor);
  }
  return kplStatusOk;
}
KplStatus j5_kplsDivC_16sc_ISfs(Kpl16sc val, Kpl16sc* pSrcDst, int len, int scaleFactor) {
  return j5_kplsDivC_16sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}

}  // namespace kpl
