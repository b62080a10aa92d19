// Single-precision products by a constant, stored as 16-bit integers.
#include "j5/arith/mul.h"

#include "core/check.h"
#include "core/convert/rounding.h"
#include "core/scale.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

using Block = Pair<Vec<Kpl32f>>;

/// The products, in the precision of `factor`, rounded to nearest and saturated.
template <class Real>
void multiplyAndRound(const Kpl32f* pSrc, Real factor, Kpl16s* pDst, Count len) {
  const auto product = [factor](auto x) { return roundLimited<Kpl16s>(each(Times<Real>{factor}, x)); };
  withRounding(mxcsr::kNearest, [=] {
    if constexpr (std::same_as<Real, Kpl32f>) {
      map(product, len, pDst, pSrc);
    } else {
      map<1>([=](Block x) { return product(widen(x)); }, len, pDst, pSrc);
    }
  });
}

void j5_ownsMulC_32f16s_Sfs(const Kpl32f* pSrc, Kpl32f val, Kpl16s* pDst, Count len, int scaleFactor) {
  if (scaleFactor != 0) {
    const int exponent = -std::clamp(scaleFactor, -127, 126);
    // A constant that overflowed to infinity would turn a zero element into a NaN.
    const Kpl64f exact = val * powerOfTwo<Kpl64f>(exponent);
    if (__builtin_isgreaterequal(__builtin_fabs(exact), 0x1p128)) return multiplyAndRound(pSrc, exact, pDst, len);
    val *= powerOfTwo<Kpl32f>(exponent);
    asm volatile("" : "+x"(val));  // this product is rounded in the caller's mode
  }
  multiplyAndRound(pSrc, val, pDst, len);
}

void j5_ownsMulC_Low_32f16s(const Kpl32f* pSrc, Kpl32f val, Kpl16s* pDst, Count len) {
  map([](Block x, Block c) { return roundInRange<Kpl16s>(x * c); }, len, pDst, pSrc, repeat(val));
}

}  // namespace

KplStatus j5_kplsMulC_32f16s_Sfs(const Kpl32f* pSrc, Kpl32f val, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(j5_ownsMulC_32f16s_Sfs, pSrc, val, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsMulC_Low_32f16s(const Kpl32f* pSrc, Kpl32f val, Kpl16s* pDst, int len) {
  return checked(j5_ownsMulC_Low_32f16s, pSrc, val, pDst, Length{len});
}

}  // namespace kpl
