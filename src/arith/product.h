// Products of blocks.
#pragma once

#include "arith/front_end.h"
#include "arith/wide.h"
#include "core/simd/complex.h"

namespace kpl::arith {

inline constexpr ScaleLimits kProduct8u{16, 7}, kProduct16u{32, 15}, kProduct16s{30, 15}, kProduct32s{62, 31};
inline constexpr ScaleLimits kProduct16u16s{31, 14}, kProduct16s32s{30, 30}, kProduct64s{126, 62};
inline constexpr ScaleLimits kProduct16sc{31, 15}, kProduct32sc{63, 31};

struct Product : Operation {
  static constexpr std::optional<int> kNeutral = 1, kAbsorbing = 0;
};

/// Real lanes. The results have the type of b; a may be the unsigned type of the same width.
struct Multiply : Product {
  template <Vector A, Vector V, class Scale>
  V operator()(A a, V b, Scale scale) const {
    using T = Lane<V>;
    if constexpr (std::floating_point<T>) {
      return a * b;
    } else if constexpr (std::same_as<Scale, Bound>) {
      const V side = std::is_signed_v<Lane<A>> ? bitXor(b, a) : b;
      return bitClear(Bound::onSideOf(side), (a == 0) | (b == 0));
    } else if constexpr (std::same_as<T, Kpl16u> && !Scale::kRounds) {
      return scale(bitOr(a * b, productHigh(a, b) != 0));
    } else {
      constexpr Headroom headroom = std::is_signed_v<Lane<A>> ? Headroom::kEnough : Headroom::kNone;
      return scaleWide<T, headroom>(scale, wideProduct(a, b));
    }
  }
};

struct MultiplyComplex : Operation {
  template <Vector V>
  V operator()(V a, V b, auto scale) const {
    if constexpr (std::floating_point<Lane<V>>) {
      return complexProduct(a, b);
    } else if constexpr (VectorOf<V, Kpl32s>) {
      const auto [reals, imaginaries] = alternateProducts(a, b);
      const auto [realByImaginary, imaginaryByReal] = alternateProducts(a, swapPairs(b));
      const Vec<Kpl64s> re = reals - imaginaries;
      const Vec<Kpl64u> im = as<Kpl64u>(addWrapping(realByImaginary, imaginaryByReal));
      // Only im = 2^63 wraps, the one value whose lowest set bit is the top one. 2^63 - 1 gives the same results.
      return scaleWide<Kpl32s, Headroom::kNone>(scale, interleave(re, as<Kpl64s>(im - ((im & -im) >> 63))));
    } else {
      const Vec<Kpl32s> re = realPartOfProduct(a, b);
      // Only im = 2^31 wraps, and 2^31 - 1 gives the same result at every scale.
      const Vec<Kpl32s> im = multiplyAddPairs(a, swapPairs(b));
      return scaleWide<Kpl16s, Headroom::kNone>(scale, interleave(re, addWrapping(im, im == kMin<Kpl32s>)));
    }
  }
};

}  // namespace kpl::arith
