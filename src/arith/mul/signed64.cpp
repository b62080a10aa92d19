// Products of 64-bit integers and a constant, formed in 128 bits.
#include "j5/arith/mul.h"

#include "arith/product.h"

namespace kpl {
namespace {

using namespace arith;

struct MultiplyIn128Bits : Product {
  static constexpr bool kScalar = true;
  Kpl64s operator()(Kpl64s a, Kpl64s b, auto scale) const { return scaleTo<Kpl64s>(scale, __int128{a} * b); }
  Kpl64s operator()(Kpl64s a, Kpl64s b, ShiftRight scale) const {
    return saturate<Kpl64s>(scale.withHeadroom(__int128{a} * b));
  }
};

/// significand * 2^exponent.
struct Dyadic {
  Kpl64s significand;
  int exponent;
};

/// An infinity comes out as 2^1024 with its sign, and a NaN as a negative number beyond that.
Dyadic takeApart(Kpl64f value) {
  constexpr Kpl64s kHiddenBit = Kpl64s{1} << 52;
  const auto bits = std::bit_cast<Kpl64s>(value);
  const int biasedExponent = bits >> 52 & 0x7FF;
  const Kpl64s fraction = bits & (kHiddenBit - 1);
  const Kpl64s magnitude = biasedExponent == 0 ? fraction : kHiddenBit + fraction;
  const bool isNan = biasedExponent == 0x7FF && fraction != 0;
  return {bits < 0 || isNan ? -magnitude : magnitude, std::max(biasedExponent, 1) - 1075};
}

}  // namespace

KplStatus j5_kplsMulC_64s_ISfs(Kpl64s val, Kpl64s* pSrcDst, Kpl32u len, int scaleFactor) {
  return checked(inPlace<anyScale<kProduct64s, ConstantKernel, MultiplyIn128Bits, Kpl64s>>, val, pSrcDst, Length{len},
                 scaleFactor);
}

KplStatus j5_kplsMulC_64f64s_ISfs(Kpl64f val, Kpl64s* pSrcDst, Kpl32u len, int scaleFactor) {
  const auto [significand, exponent] = takeApart(val);
  return j5_kplsMulC_64s_ISfs(significand, pSrcDst, len, saturate<int>(Count{scaleFactor} - exponent));
}

}  // namespace kpl
