// Sine and cosine at the multiples of pi/32.
// Written by tools/math_tables/generate.py from sine_grid.py.
#pragma once

#include "math/double_double.h"

namespace kpl::math {

/// The sine is sinHead + sinTail, the cosine cosPower + cosRest. cosPower is zero or a signed power of two, so that
/// products with it are exact.
template <class V>
struct SineGridRow {
  // The cosine less cosPower, so it may have either sign: row 1 stores about -0.0048 beside 1, and
  // row 8 about 0.2071 beside 1/2, for 0.7071. It stays below 1/4 in magnitude in sinTbl, which
  // keeps the rounding error of its product with r small; no later step recovers that error.
  // shiftedSine therefore adds this product after the one with cosPower. The table fills the
  // fields by position, so their order here must match the rows.
  V cosRest;
  // The sine rounded to double, and the leading term of the sum in shiftedSine. Except in rows 0
  // and 32 it outweighs cosPower * r, since |r| is at most about pi/64; where it is zero the sum
  // is just the product. Either way fastTwoSum yields the exact error. It also multiplies the
  // cosine series. For sin 1, steps is 10 and r about 0.01825: 0.83147 + 0.00913 + 0.00101 -
  // 0.00014 gives 0.84147.
  V sinHead;
  // What rounding the sine to sinHead left over, at most half a unit in its last place. Adding it
  // straight to sinHead would lose it, so shiftedSine gathers it with the other small corrections
  // and adds their total to the high part last. It is zero in rows 0, 16, 32 and 48, where the
  // sine is exactly 0, 1 or -1.
  V sinTail;
  // The signed power of two nearest the cosine, from 1/8 to 1 in magnitude, or zero in rows 16 and
  // 48 where the cosine vanishes. Because cosPower * r is exact, the first addition in shiftedSine
  // has only its own rounding error, which fastTwoSum captures. A closer value with more
  // significant bits would spoil this. Row 17 holds -1/8 here and about 0.027 in cosRest, for a
  // cosine of -0.098.
  V cosPower;
};

/// Row j is for the angle j pi/32.
alignas(16) inline constexpr SineGridRow<double> sinTbl[64] = {
    {0, 0, 0, 0x1p0},
    {-0x1.3b92e176d6d31p-8, 0x1.917a6bc29b42cp-4, -0x1.e2718ep-60, 0x1p0},
    {-0x1.3ad06011469fbp-6, 0x1.8f8b83c69a60bp-3, -0x1.26d19cp-57, 0x1p0},
    {-0x1.60bea939d225ap-5, 0x1.294062ed59f06p-2, -0x1.5d28dap-56, 0x1p0},
    {-0x1.37ca1866b95cfp-4, 0x1.87de2a6aea963p-2, -0x1.72cedep-57, 0x1p0},
    {-0x1.e3a6873fa1279p-4, 0x1.e2b5d3806f63bp-2, 0x1.e0d892p-58, 0x1p0},
    {-0x1.592675bc57974p-3, 0x1.1c73b39ae68c8p-1, 0x1.b25dd2p-55, 0x1p0},
    {-0x1.d0dfe53aba2fdp-3, 0x1.44cf325091dd6p-1, 0x1.8076a2p-57, 0x1p0},
    {0x1.a827999fcef32p-3, 0x1.6a09e667f3bcdp-1, -0x1.bdd342p-55, 0x1p-1},
    {0x1.133cc94247758p-3, 0x1.8bc806b151741p-1, -0x1.2c5e12p-55, 0x1p-1},
    {0x1.c73b39ae68c87p-5, 0x1.a9b66290ea1a3p-1, 0x1.9f630ep-60, 0x1p-1},
    {-0x1.d4a2c7f909c4ep-6, 0x1.c38b2f180bdb1p-1, -0x1.6e0b18p-56, 0x1p-1},
    {-0x1.e087565455a75p-4, 0x1.d906bcf328d46p-1, 0x1.457e62p-56, 0x1p-1},
    {0x1.4a03176acf82dp-5, 0x1.e9f4156c62ddap-1, 0x1.760b1ep-55, 0x1p-2},
    {-0x1.c1d1f0e5967d5p-5, 0x1.f6297cff75cbp-1, 0x1.562172p-56, 0x1p-2},
    {-0x1.ba1650f592f5p-6, 0x1.fd88da3d12526p-1, -0x1.87df64p-55, 0x1p-3},
    {0, 0x1p0, 0, 0},
    {0x1.ba1650f592f5p-6, 0x1.fd88da3d12526p-1, -0x1.87df64p-55, -0x1p-3},
    {0x1.c1d1f0e5967d5p-5, 0x1.f6297cff75cbp-1, 0x1.562172p-56, -0x1p-2},
    {-0x1.4a03176acf82dp-5, 0x1.e9f4156c62ddap-1, 0x1.760b1ep-55, -0x1p-2},
    {0x1.e087565455a75p-4, 0x1.d906bcf328d46p-1, 0x1.457e62p-56, -0x1p-1},
    {0x1.d4a2c7f909c4ep-6, 0x1.c38b2f180bdb1p-1, -0x1.6e0b18p-56, -0x1p-1},
    {-0x1.c73b39ae68c87p-5, 0x1.a9b66290ea1a3p-1, 0x1.9f630ep-60, -0x1p-1},
    {-0x1.133cc94247758p-3, 0x1.8bc806b151741p-1, -0x1.2c5e12p-55, -0x1p-1},
    {-0x1.a827999fcef32p-3, 0x1.6a09e667f3bcdp-1, -0x1.bdd342p-55, -0x1p-1},
    {0x1.d0dfe53aba2fdp-3, 0x1.44cf325091dd6p-1, 0x1.8076a2p-57, -0x1p0},
    {0x1.592675bc57974p-3, 0x1.1c73b39ae68c8p-1, 0x1.b25dd2p-55, -0x1p0},
    {0x1.e3a6873fa1279p-4, 0x1.e2b5d3806f63bp-2, 0x1.e0d892p-58, -0x1p0},
    {0x1.37ca1866b95cfp-4, 0x1.87de2a6aea963p-2, -0x1.72cedep-57, -0x1p0},
    {0x1.60bea939d225ap-5, 0x1.294062ed59f06p-2, -0x1.5d28dap-56, -0x1p0},
    {0x1.3ad06011469fbp-6, 0x1.8f8b83c69a60bp-3, -0x1.26d19cp-57, -0x1p0},
    {0x1.3b92e176d6d31p-8, 0x1.917a6bc29b42cp-4, -0x1.e2718ep-60, -0x1p0},
    {0, 0, 0, -0x1p0},
    {0x1.3b92e176d6d31p-8, -0x1.917a6bc29b42cp-4, 0x1.e2718ep-60, -0x1p0},
    {0x1.3ad06011469fbp-6, -0x1.8f8b83c69a60bp-3, 0x1.26d19cp-57, -0x1p0},
    {0x1.60bea939d225ap-5, -0x1.294062ed59f06p-2, 0x1.5d28dap-56, -0x1p0},
    {0x1.37ca1866b95cfp-4, -0x1.87de2a6aea963p-2, 0x1.72cedep-57, -0x1p0},
    {0x1.e3a6873fa1279p-4, -0x1.e2b5d3806f63bp-2, -0x1.e0d892p-58, -0x1p0},
    {0x1.592675bc57974p-3, -0x1.1c73b39ae68c8p-1, -0x1.b25dd2p-55, -0x1p0},
    {0x1.d0dfe53aba2fdp-3, -0x1.44cf325091dd6p-1, -0x1.8076a2p-57, -0x1p0},
    {-0x1.a827999fcef32p-3, -0x1.6a09e667f3bcdp-1, 0x1.bdd342p-55, -0x1p-1},
    {-0x1.133cc94247758p-3, -0x1.8bc806b151741p-1, 0x1.2c5e12p-55, -0x1p-1},
    {-0x1.c73b39ae68c87p-5, -0x1.a9b66290ea1a3p-1, -0x1.9f630ep-60, -0x1p-1},
    {0x1.d4a2c7f909c4ep-6, -0x1.c38b2f180bdb1p-1, 0x1.6e0b18p-56, -0x1p-1},
    {0x1.e087565455a75p-4, -0x1.d906bcf328d46p-1, -0x1.457e62p-56, -0x1p-1},
    {-0x1.4a03176acf82dp-5, -0x1.e9f4156c62ddap-1, -0x1.760b1ep-55, -0x1p-2},
    {0x1.c1d1f0e5967d5p-5, -0x1.f6297cff75cbp-1, -0x1.562172p-56, -0x1p-2},
    {0x1.ba1650f592f5p-6, -0x1.fd88da3d12526p-1, 0x1.87df64p-55, -0x1p-3},
    {0, -0x1p0, 0, 0},
    {-0x1.ba1650f592f5p-6, -0x1.fd88da3d12526p-1, 0x1.87df64p-55, 0x1p-3},
    {-0x1.c1d1f0e5967d5p-5, -0x1.f6297cff75cbp-1, -0x1.562172p-56, 0x1p-2},
    {0x1.4a03176acf82dp-5, -0x1.e9f4156c62ddap-1, -0x1.760b1ep-55, 0x1p-2},
    {-0x1.e087565455a75p-4, -0x1.d906bcf328d46p-1, -0x1.457e62p-56, 0x1p-1},
    {-0x1.d4a2c7f909c4ep-6, -0x1.c38b2f180bdb1p-1, 0x1.6e0b18p-56, 0x1p-1},
    {0x1.c73b39ae68c87p-5, -0x1.a9b66290ea1a3p-1, -0x1.9f630ep-60, 0x1p-1},
    {0x1.133cc94247758p-3, -0x1.8bc806b151741p-1, 0x1.2c5e12p-55, 0x1p-1},
    {0x1.a827999fcef32p-3, -0x1.6a09e667f3bcdp-1, 0x1.bdd342p-55, 0x1p-1},
    {-0x1.d0dfe53aba2fdp-3, -0x1.44cf325091dd6p-1, -0x1.8076a2p-57, 0x1p0},
    {-0x1.592675bc57974p-3, -0x1.1c73b39ae68c8p-1, -0x1.b25dd2p-55, 0x1p0},
    {-0x1.e3a6873fa1279p-4, -0x1.e2b5d3806f63bp-2, -0x1.e0d892p-58, 0x1p0},
    {-0x1.37ca1866b95cfp-4, -0x1.87de2a6aea963p-2, 0x1.72cedep-57, 0x1p0},
    {-0x1.60bea939d225ap-5, -0x1.294062ed59f06p-2, 0x1.5d28dap-56, 0x1p0},
    {-0x1.3ad06011469fbp-6, -0x1.8f8b83c69a60bp-3, 0x1.26d19cp-57, 0x1p0},
    {-0x1.3b92e176d6d31p-8, -0x1.917a6bc29b42cp-4, 0x1.e2718ep-60, 0x1p0},
};

}  // namespace kpl::math
