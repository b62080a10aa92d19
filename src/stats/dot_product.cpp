// Dot products. The dealing of the floating-point forms, which follows the arrays' addresses, fixes their rounding.
#include "j5/stats/dot_product.h"

#include "core/fp_mode.h"
#include "stats/exact_sum.h"

namespace kpl {
namespace {

using namespace stats;

// Computes dot products of real, complex and mixed vectors. Each public function passes reduceInto
// its output pointer, a kernel, the two sources and the length. A floating-point kernel sets up a
// dealer, which hands successive elements to a step function together with one of several partial
// sums, and joins those sums at the end. Kernels for two 16-bit sources go through the exact
// integer sums instead, and those with 32-bit integers add in double. Which partial sum gets which
// element, and the order of the final additions, decide the rounding, so neither can be rearranged
// without changing results.
constexpr auto addProducts = [](auto& sum, auto x, auto y) { sum += x * y; };
// Widening comes before the multiplication, so the product of two floats is exact: 24 + 24 bits
// fit the 53 of a double. Products of 32-bit integers can need more and may round.
constexpr auto addWideProducts = [](Vec<Kpl64f>& sum, auto x, auto y) { sum += widenLow(x) * widenLow(y); };

/// Real elements times complex ones.
constexpr auto addMixedProducts = [](auto& sum, auto x, auto z) { sum += interleaveLow(x, x) * z; };

/// The products of (a, b) and (c, d), whose four sums stay apart until the end.
template <class V>
struct ComplexSums {
  V direct, crossed;  // ac bd, ad bc

  void add(V x, V y) {
    direct += x * y;
    // With the pairs of y swapped, (a, b) meets (d, c), which gives ad and bc.
    crossed += x * swapPairs(y);
  }
  // The lane is the first of a pair, so it must be even. For (1 + 2i)(3 + 4i) direct holds 3 8 and
  // crossed 4 6, which gives -5 + 10i.
  ComplexOf<Lane<V>> at(int lane) const { return {direct[lane] - direct[lane + 1], crossed[lane] + crossed[lane + 1]}; }
};

/// The source that the head aligns: the second, unless no element of it starts on a boundary.
template <class T>
Count headOfEither(const T* pSrc1, const T* pSrc2) {
  // A float array 4 bytes past a 16-byte boundary reaches one after three elements, but one that
  // is 2 bytes past never does, so the other source decides.
  return unalignedLength(isAligned(pSrc2, sizeof(T)) ? pSrc2 : pSrc1);
}

Kpl32f j5_DotProd_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Count len) {
  auto dealer = dealerOf<4>(addProducts, len, pSrc1, pSrc2);
  Vec<Kpl32f> a{}, b{}, c{}, d{};
  // Short vectors go two elements at a time into the low lanes of a, and an odd last element into
  // b. The order of the three additions is part of the rounding.
  if (len < 16) {
    dealer.rounds<2>(a);
    dealer.once<1>(b);
    return (a[1] + b[0]) + a[0];
  }
  if (!isAligned(pSrc2)) dealer.singles(a, headOfEither(pSrc1, pSrc2));
  dealer.rounds(a, b, c, d);
  // Fewer than 16 elements remain after the full rounds. They go in twos, which leaves at most one
  // for the last step.
  dealer.rounds<2>(a);
  dealer.once<1>(a);
  return sumLanes((a + b) + (c + d));
}

Kpl64f j5_ownsDotProd_32f64f_J5(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Count len) {
  auto dealer = dealerOf<2>(addWideProducts, len, pSrc1, pSrc2);
  Vec<Kpl64f> a{}, b{};
  // A round is six elements: a takes the first and last two, b the middle two. The remainder joins
  // b.
  dealer.rounds(a, b, a);
  dealer.singles(b);
  return sumLanes(a + b);
}

Kpl32fc j5_DotProd_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Count len) {
  auto dealer = dealerOf<2>([](auto& sums, auto x, auto y) { sums.add(x, y); }, len, pSrc1, pSrc2);
  ComplexSums<Vec<Kpl32f>> sums{};
  // One element is 8 bytes, so it moves a source that is halfway between boundaries onto one. If
  // either source is aligned already, the step would only spoil that.
  if (!isAligned(pSrc1) && !isAligned(pSrc2) && (isAligned(pSrc1, 8) || isAligned(pSrc2, 8))) dealer.once<1>(sums);
  dealer.rest(sums);
  // The vector holds two complex products side by side, at lanes 0 and 2. Real and imaginary parts
  // are formed for each before the two are added.
  const Kpl32fc even = sums.at(0), odd = sums.at(2);
  return {even.re + odd.re, even.im + odd.im};
}

template <Complex T>
Kpl64fc complexDotInDouble(const T* pSrc1, const T* pSrc2, Count len) {
  // One complex number fills a vector of doubles, so there is a single complex sum to read at the
  // end. The addresses play no part in this dealing.
  auto dealer = dealerOf<1>([](auto& sums, auto x, auto y) { sums.add(widenLow(x), widenLow(y)); }, len, pSrc1, pSrc2);
  ComplexSums<Vec<Kpl64f>> sums{};
  dealer.rounds(sums);
  return sums.at(0);
}

constexpr auto j5_ownsDotProd_32fc64fc_J5 = complexDotInDouble<Kpl32fc>;
constexpr auto j5_DotProd_64fc = complexDotInDouble<Kpl64fc>;

Kpl32fc j5_DotProd_32f32fc(const Kpl32f* pSrc1, const Kpl32fc* pSrc2, Count len) {
  auto dealer = dealerOf<2>(addMixedProducts, len, pSrc1, pSrc2);
  Vec<Kpl32f> a{}, b{};
  const bool halfway = misalignment(pSrc2) == 8;
  if (halfway) dealer.once<1>(a);
  // With pSrc2 on a boundary from the start, or brought there while pSrc1 lies on a multiple of 4,
  // a and b share rounds of twelve elements evenly. Otherwise a round is six elements and a takes
  // four of them.
  if (isAligned(pSrc2) || (halfway && isAligned(pSrc1, 4))) {
    dealer.rounds(a, b, a, b, a, b);
  } else {
    dealer.rounds(a, b, a);
  }
  dealer.singles(a);
  return toComplex(addHalves(a + b));
}

Kpl64fc j5_ownsDotProd_32f32fc64fc_J5(const Kpl32f* pSrc1, const Kpl32fc* pSrc2, Count len) {
  const auto step = [](auto& sum, auto x, auto z) { addMixedProducts(sum, widenLow(x), widenLow(z)); };
  auto dealer = dealerOf<1>(step, len, pSrc1, pSrc2);
  Vec<Kpl64f> a{}, b{};
  // Where pSrc1 is 4 bytes past an 8-byte boundary, one float brings it there.
  if (misalignment(pSrc1, 8) >= 4) dealer.once(a);
  dealer.rounds(a, b, a, b);
  dealer.singles(b);
  return toComplex(a + b);
}

Kpl64f j5_DotProd_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Count len) {
  auto dealer = dealerOf<2>(addProducts, len, pSrc1, pSrc2);
  Vec<Kpl64f> a{}, b{}, c{}, d{};
  dealer.singles(a, headOfEither(pSrc1, pSrc2));
  // Both sources advance together, so equal misalignment means that one head aligns both.
  // Otherwise three sums are used, d stays zero and the remainder is added singly.
  if (misalignment(pSrc1) == misalignment(pSrc2)) {
    dealer.rounds(a, b, c, d);
    dealer.rest(a);
  } else {
    dealer.rounds(a, b, c);
    dealer.singles(a);
  }
  return sumLanes((a + b) + (c + d));
}

Kpl64fc j5_DotProd_64f64fc(const Kpl64f* pSrc1, const Kpl64fc* pSrc2, Count len) {
  auto dealer = dealerOf<1>(addMixedProducts, len, pSrc1, pSrc2);
  Vec<Kpl64f> a{}, b{}, c{}, d{};
  if (isAligned(pSrc2)) {
    dealer.rounds(a, b, c, d);
  } else {
    // Here a receives just the remainder and b stays zero, so the common final expression still
    // holds.
    dealer.rounds(c, d, c);
  }
  dealer.singles(a);
  return toComplex((a + b) + (c + d));
}

// ---- 16-bit data: exact sums.

constexpr auto addPairProducts = [](ProductSum& sum, auto x, auto y) { sum.add(multiplyAddPairs(x, y)); };

Kpl64s j5_DotProd_16s64s(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Count len) {
  return exactSum<ProductSum>(addPairProducts, len, pSrc1, pSrc2);
}

/// For a vector that is less than a block.
Kpl64s j5_ownsDotProd_16s64s_SrtLn_J5(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Count len) {
  // Without the division into blocks, len must not exceed kExactBlock, or the 32-bit lanes could
  // overflow.
  return reduce(addPairProducts, ProductSum{}, len, pSrc1, pSrc2).total();
}

Kpl64sc j5_DotProd_16sc64sc(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, Count len) {
  const auto step = [](auto& sums, Vec<Kpl16s> x, Vec<Kpl16s> y) {
    // The real part ac - bd is at most 2^31 - 32768 and fits a signed lane. In the line below, ad
    // + bc reaches 2^31 when all four are -32768, which is why that sum is a ProductSum.
    sums.first.add(realPartOfProduct(y, x));
    sums.second.add(multiplyAddPairs(x, swapPairs(y)));
  };
  return std::bit_cast<Kpl64sc>(exactSum<TwoSums<WideSum, ProductSum>>(step, len, pSrc1, pSrc2));
}

Kpl64sc j5_DotProd_16s16sc64sc(const Kpl16s* pSrc1, const Kpl16sc* pSrc2, Count len) {
  const auto step = [](auto& sums, Vec<Kpl16s> x, Pair<Vec<Kpl16s>> z) {
    // Even lanes hold the real parts and odd lanes the imaginary ones. The first sum must be the
    // real one, since the totals are reinterpreted as a complex number in that order.
    addPairProducts(sums.first, x, evenLanes(z));
    addPairProducts(sums.second, x, oddLanes(z));
  };
  return std::bit_cast<Kpl64sc>(exactSum<TwoSums<ProductSum>>(step, len, pSrc1, pSrc2));
}

Kpl32s scaledDot(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Count len, int scaleFactor) {
  // Both kernels give the same exact sum. The short one skips the loop over blocks, and 256 is far
  // below its limit.
  const auto kernel = len <= 256 ? j5_ownsDotProd_16s64s_SrtLn_J5 : j5_DotProd_16s64s;
  return scaleExact(kernel(pSrc1, pSrc2, len), scaleFactor);
}

// ---- 32-bit data: sums in double precision.

Kpl64f j5_ownsDotProd_32s_J5(const Kpl32s* pSrc1, const Kpl32s* pSrc2, Count len) {
  auto dealer = dealerOf<2>(addWideProducts, len, pSrc1, pSrc2);
  Vec<Kpl64f> a{}, b{};
  while (dealer.left() >= 12) dealer.once(a, b, a);
  // The loop stops below twelve elements, not six: a length of 20 goes to 14 and then 8, and those
  // 8 are added singly.
  dealer.singles(a);
  return sumLanes(a + b);
}

Kpl64f j5_ownsDotProd_16s32s32s_J5(const Kpl16s* pSrc1, const Kpl32s* pSrc2, Count len) {
  // The 16-bit elements are widened to 32 bits first and then to double. A product is at most
  // 2^46, so these sums stay exact up to 2^53.
  const auto step = [](auto& sum, auto x, auto y) { addWideProducts(sum, widen(x).low, y); };
  auto dealer = dealerOf<2>(step, len, pSrc1, pSrc2);
  Vec<Kpl64f> a{}, b{};
  dealer.singles(a, unalignedLength(pSrc1));
  // A round of eight elements is 16 bytes of pSrc1, so the alignment gained by the head lasts.
  dealer.rounds(a, b, a, b);
  dealer.singles(a);
  return sumLanes(a + b);
}

/// Runs one of these two kernels and scales its sum, rounding to nearest whatever the caller's mode.
template <auto kernel>
constexpr auto toNearest = [](auto* pSrc1, auto* pSrc2, Count len, int scaleFactor) {
  const int factor = std::min(scaleFactor, 93);  // no sum exceeds 2^93
  // The kernel runs inside the lambda too, because its additions round as well as the final
  // conversion.
  return withRounding(mxcsr::kNearest, [=] { return roundScaled<Kpl32s>(kernel(pSrc1, pSrc2, len), factor); });
};

}  // namespace

KplStatus j5_kplsDotProd_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, int len, Kpl32f* pDp) {
  return reduceInto(pDp, j5_DotProd_32f, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_32f64f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, int len, Kpl64f* pDp) {
  return reduceInto(pDp, j5_ownsDotProd_32f64f_J5, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, int len, Kpl32fc* pDp) {
  return reduceInto(pDp, j5_DotProd_32fc, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_32fc64fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, int len, Kpl64fc* pDp) {
  return reduceInto(pDp, j5_ownsDotProd_32fc64fc_J5, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_32f32fc(const Kpl32f* pSrc1, const Kpl32fc* pSrc2, int len, Kpl32fc* pDp) {
  return reduceInto(pDp, j5_DotProd_32f32fc, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_32f32fc64fc(const Kpl32f* pSrc1, const Kpl32fc* pSrc2, int len, Kpl64fc* pDp) {
  return reduceInto(pDp, j5_ownsDotProd_32f32fc64fc_J5, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, int len, Kpl64f* pDp) {
  return reduceInto(pDp, j5_DotProd_64f, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_64f64fc(const Kpl64f* pSrc1, const Kpl64fc* pSrc2, int len, Kpl64fc* pDp) {
  return reduceInto(pDp, j5_DotProd_64f64fc, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, int len, Kpl64fc* pDp) {
  return reduceInto(pDp, j5_DotProd_64fc, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_16s64s(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl64s* pDp) {
  return reduceInto(pDp, j5_DotProd_16s64s, pSrc1, pSrc2, Length{len});
}
// The sum is formed exactly in 64 bits, as for the integer output, and becomes a float only for
// the result.
KplStatus j5_kplsDotProd_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32f* pDp) {
  return reduceInto(pDp, j5_DotProd_16s64s, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_16sc64sc(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, int len, Kpl64sc* pDp) {
  return reduceInto(pDp, j5_DotProd_16sc64sc, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_16s16sc64sc(const Kpl16s* pSrc1, const Kpl16sc* pSrc2, int len, Kpl64sc* pDp) {
  return reduceInto(pDp, j5_DotProd_16s16sc64sc, pSrc1, pSrc2, Length{len});
}
KplStatus j5_kplsDotProd_16s32s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, int len, Kpl32s* pDp, int scaleFactor) {
  return reduceInto(pDp, scaledDot, pSrc1, pSrc2, Length{len}, scaleFactor);
}
KplStatus j5_kplsDotProd_16s32s32s_Sfs(const Kpl16s* pSrc1, const Kpl32s* pSrc2, int len, Kpl32s* pDp,
                                       int scaleFactor) {
  return reduceInto(pDp, toNearest<j5_ownsDotProd_16s32s32s_J5>, pSrc1, pSrc2, Length{len}, scaleFactor);
}
KplStatus j5_kplsDotProd_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, int len, Kpl32s* pDp, int scaleFactor) {
  return reduceInto(pDp, toNearest<j5_ownsDotProd_32s_J5>, pSrc1, pSrc2, Length{len}, scaleFactor);
}

}  // namespace kpl
