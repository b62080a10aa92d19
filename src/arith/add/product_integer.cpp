// Integer multiply-accumulate. The scale factor acts on the whole new value.
#include "j5/arith/add_product.h"

#include "arith/sum.h"
#include "arith/through_double.h"

namespace kpl {
namespace {

using namespace arith;

// In kAddProduct16s, 31 is the largest right shift that can leave anything: (2^30 + 32767) / 2^31
// is just over a half and rounds to 1. 14 is the largest left shift that keeps a sum of 1 in
// range, as 2^15 exceeds 32767.
constexpr ScaleLimits kAddProduct16s{31, 14}, kAddProduct16s32s{32, 30}, kAddProduct32s{62, 30};

struct AddProduct16s : Accumulation {
  /// (a, 1) times (b, sum), in one pairwise multiply-add.
  auto operator()(Vec<Kpl16s> a, Vec<Kpl16s> b, Vec<Kpl16s> sum, auto scale) const {
    // This cannot overflow: the largest value, 32768 * 32768 + 32767 = 1073774591, fits 32 bits,
    // so scaling starts from the exact result.
    const auto exact = each(multiplyAddPairs, interleave(a, splat<Kpl16s>(1)), interleave(b, sum));
    return scaleWide<Kpl16s, Headroom::kNone>(scale, exact);
  }
};

// A 16-bit product fits 32 bits, but with the accumulator it may not, as in 2^30 + 2147483647. So
// Add receives both terms and the scale together. The sum is a Pair because a vector holds twice
// as many 16-bit lanes as 32-bit ones.
struct AddProduct16s32s : Accumulation {
  auto operator()(Vec<Kpl16s> a, Vec<Kpl16s> b, Pair<Vec<Kpl32s>> sum, auto scale) const {
    return Add{}(wideProduct(a, b), sum, scale);
  }
};

// A double holds integers exactly up to 2^53, and a product can reach 2^62. Without scaling the
// lost bits do not show, since so large a value saturates anyway.
struct AddProduct32s : Accumulation {
  auto operator()(Vec<Kpl32s> a, Vec<Kpl32s> b, Vec<Kpl32s> sum, auto scale) const {
    return scaleToInt(scale, toDouble(a) * toDouble(b) + toDouble(sum));
  }
};

// Operands are widened before the multiplication, and 2^62 + 2^31 - 1 still fits 64 bits.
struct AddProductExactly : Accumulation {
  static constexpr bool kScalar = true;
  Kpl32s operator()(Kpl64s a, Kpl64s b, Kpl64s sum, Bound bound) const { return scaleTo<Kpl32s>(bound, a * b + sum); }
};

constexpr auto j5_ownsAddProduct_16s = vectors<AddProduct16s, Kpl16s>;
constexpr auto j5_ownsAddProduct_16s_PosSfs = vectors<AddProduct16s, Kpl16s, ShiftRight>;
constexpr auto j5_ownsAddProduct_16s_NegSfs = vectors<AddProduct16s, Kpl16s, ShiftLeft>;

constexpr auto j5_ownsAddProduct_16s32s = vectors<AddProduct16s32s, Kpl32s>;
constexpr auto j5_ownsAddProduct_16s32s_PosSfs = vectors<AddProduct16s32s, Kpl32s, ShiftRight>;
constexpr auto j5_ownsAddProduct_16s32s_NegSfs = vectors<AddProduct16s32s, Kpl32s, ShiftLeft>;

constexpr auto j5_ownsAddProduct_32s = vectors<AddProduct32s, Kpl32s>;
// Scaling is a multiplication here, so one kernel serves both directions: a factor of 3 means
// times 0.125, and -3 means times 8.
constexpr auto j5_ownsAddProduct_32s_Sfs = toNearest<vectors<AddProduct32s, Kpl32s, Times<Kpl64f>>>;

}  // namespace

KplStatus j5_kplsAddProduct_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pSrcDst, int len,
                                    int scaleFactor) {
  return checked(
      byScale<kAddProduct16s, j5_ownsAddProduct_16s, vectors<AddProduct16s, Kpl16s, Halve>,
              j5_ownsAddProduct_16s_PosSfs, j5_ownsAddProduct_16s_NegSfs, vectors<AddProduct16s, Kpl16s, Bound>>,
      pSrc1, pSrc2, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsAddProduct_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32s* pSrcDst, int len,
                                       int scaleFactor) {
  return checked(byScale<kAddProduct16s32s, j5_ownsAddProduct_16s32s, vectors<AddProduct16s32s, Kpl32s, Halve>,
                         j5_ownsAddProduct_16s32s_PosSfs, j5_ownsAddProduct_16s32s_NegSfs,
                         vectors<AddProduct16s32s, Kpl32s, Bound>>,
                 pSrc1, pSrc2, pSrcDst, Length{len}, scaleFactor);
}

KplStatus j5_kplsAddProduct_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, Kpl32s* pSrcDst, int len,
                                    int scaleFactor) {
  return checked(byScale<kAddProduct32s, j5_ownsAddProduct_32s, j5_ownsAddProduct_32s_Sfs, j5_ownsAddProduct_32s_Sfs,
                         j5_ownsAddProduct_32s_Sfs, vectors<AddProductExactly, Kpl32s, Bound>>,
                 pSrc1, pSrc2, pSrcDst, Length{len}, scaleFactor);
}

}  // namespace kpl
