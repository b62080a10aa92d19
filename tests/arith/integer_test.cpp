// The integer sums, differences and products, against exact 128-bit arithmetic at every scale factor.
#include <kpl/arith/add.h>
#include <kpl/arith/add_product.h>
#include <kpl/arith/mul.h>
#include <kpl/arith/sub.h>

#include <numeric>

#include "support/sweep.h"

namespace kpl::test {
namespace {

// Holds a complex result before scaling, with both parts in 128 bits. partwise and times return it
// for complex operands, and scaled then narrows each part on its own, so nothing is rounded or cut
// before that last step.
struct WideComplex {
  Wide re, im;
};

// The type of b decides whether Op is applied once or to each part. Only a is widened by hand,
// since the usual conversions then widen b too. Without the cast, 2147483647 + 1 would overflow in
// 32 bits instead of giving 2147483648.
template <class Op>
constexpr auto partwise = []<class T>(auto a, T b) {
  if constexpr (Complex<T>) {
    return WideComplex{Op{}(Wide{a.re}, b.re), Op{}(Wide{a.im}, b.im)};
  } else {
    return Op{}(Wide{a}, b);
  }
};
constexpr auto plus = partwise<std::plus<>>;
constexpr auto minus = partwise<std::minus<>>;
// Gives b - a, so 3 and 10 make 7. The swap also means that the type of a now chooses between real
// and complex.
constexpr auto minusReversed = [](auto a, auto b) { return minus(b, a); };
// Widening comes before the products are added. With all four parts at -2^31 the imaginary part is
// 2^62 + 2^62 = 2^63, one more than a signed 64-bit integer can hold.
constexpr auto times = []<class T>(auto a, T b) {
  if constexpr (Complex<T>) {
    return WideComplex{Wide{a.re} * b.re - Wide{a.im} * b.im, Wide{a.re} * b.im + Wide{a.im} * b.re};
  } else {
    return Wide{a} * b;
  }
};

// Turns an exact result into the value that a function should store. A complex T calls this again
// for re and im. The mode applies to a real T; the parts of a complex result are rounded to
// nearest even.
template <class T>
T scaled(auto exact, int scaleFactor, KplRoundMode mode = kplRoundNearestEven) {
  if constexpr (Complex<T>) {
    return {scaled<PartOf<T>>(exact.re, scaleFactor), scaled<PartOf<T>>(exact.im, scaleFactor)};
  } else {
    return scaledExactly<T>(exact, scaleFactor, mode);
  }
}

/// The ends of the range and the values about 0; every combination of them in a complex value.
template <class T>
std::vector<T> corners() {
  if constexpr (Complex<T>) {
    // Four values for each part make 16 pairs, so two complex operands have 256 combinations,
    // within the 729 elements that operand lays out.
    const PartOf<T> values[] = {kMin<PartOf<T>>, 0, 1, kMax<PartOf<T>>};
    std::vector<T> all;
    for (const auto re : values) {
      for (const auto im : values) all.push_back({re, im});
    }
    return all;
  } else {
    // Nine values give three operands 9 * 9 * 9 = 729 combinations, the count that operand fills;
    // a tenth value would need a larger count there. For an unsigned T some entries coincide, as
    // T(-1) is then the maximum.
    return {kMin<T>, T(kMin<T> + 1), T(-1), 0, 1, 2, 3, T(kMax<T> / 2 + 1), kMax<T>};
  }
}

/// Operand number `place` of a function: it begins so that up to three operands meet in every combination of corners.
template <class T>
std::vector<T> operand(int place) {
  const std::vector<T> special = corners<T>();
  std::vector<T> values = edgyValues<T>(1800, place + 1);
  // An operand moves on to its next corner after this many elements: 1, 9 and 81 for places 0, 1
  // and 2 with nine corners. Element 100 therefore meets corners 1, 2 and 1. Elements from 729 on
  // stay as edgyValues made them.
  const int period = std::pow(special.size(), place);
  for (int i = 0; i < 729; ++i) values[i] = special[i / period % special.size()];
  return values;
}

/// From beyond the longest left shift to beyond the longest right shift of results of `bits` bits.
void atEveryFactor(int bits, const std::function<void(int scaleFactor, bool sweeping)>& expect) {
  // Results of 8 bits get the range -10 to 18. For 64 bits the upper end would be 130, and the cap
  // makes it 125.
  for (const int factor : scaleFactors(-bits - 2, std::min(2 * bits + 2, 125))) {
    SCOPED_TRACE("scale factor " + std::to_string(factor));
    // Lengths and placements are swept once in each range of factors.
    expect(factor,
           factor == kMin<int> || factor == kMax<int> || factor == -3 || factor == 0 || factor == 1 || factor == 5);
    // HasFailure covers the whole running test. After a first failure this call stops, and each
    // later call in the same test stops after its first factor, which keeps the log short.
    if (testing::Test::HasFailure()) return;
  }
}

// A class rather than a function, because only a class template can be partially specialised to
// take D(S...) apart.
template <class Signature, bool inPlace>
struct Expect;

/// Checks function(sources..., pDst, len) or, in place, function(sources..., len) on the values of `operand`.
template <class D, class... S, bool inPlace>
struct Expect<D(S...), inPlace> {
  void operator()(auto function, auto reference, bool sweeping, SweepOptions options = {}) const {
    // Built once for each pair of function and reference types, then shared by all scale factors
    // and constants, so the operands must stay unchanged.
    static const std::tuple<std::vector<S>...> operands = [] {
      int place = 0;
      const auto nextPlace = [&] { return place++; };
      // The braces matter: a braced list is evaluated from left to right, so the first source gets
      // place 0. In parentheses the order would be unspecified, and the places could go to the
      // wrong operands.
      return std::tuple<std::vector<S>...>{operand<S>(nextPlace())...};
    }();
    // The values are passed as copies, since an in-place function writes over its last operand and
    // the next factor needs the original ones.
    std::apply([&](auto... values) { run(function, reference, sweeping, options, values...); }, operands);
  }

  static void run(auto function, auto reference, bool sweeping, SweepOptions options, std::vector<S>... values) {
    if (sweeping) return detail::Sweep<D(S...), inPlace>{}(function, reference, values..., options);
    std::vector<D> expected(std::min({values.size()...})), results(expected.size());
    // The expected results are computed before the call, as the in-place form destroys the last
    // operand that the reference reads.
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = reference(values[i]...);
    if constexpr (inPlace) {
      EXPECT_EQ(function(values.data()..., results.size()), kplStatusOk);
      // An in-place function leaves its results in the last source, so that vector is what gets
      // compared. Its element type therefore has to be D.
      results = std::get<sizeof...(S) - 1>(std::tie(values...));
    } else {
      EXPECT_EQ(function(values.data()..., results.data(), results.size()), kplStatusOk);
    }
    EXPECT_TRUE(identical(results, expected));
  }
};

template <class Signature>
constexpr Expect<Signature, false> expect;
template <class Signature>
constexpr Expect<Signature, true> expectInPlace;

/// `zeroFrom` is for the functions that give zeros before every result rounds to 0.
template <class A, class B, class D>
void expectVectors(auto op, KplStatus (*function)(const A*, const B*, D*, int, int),
                   std::type_identity_t<KplStatus (*)(const A*, B*, int, int)> inPlace, SweepOptions options = {},
                   int zeroFrom = kMax<int>) {
  atEveryFactor(kBits<PartOf<D>>, [&](int factor, bool sweeping) {
    // From zeroFrom on, the reference is zero even where exact scaling would still round to
    // something else.
    const auto reference = [&](A a, B b) { return factor >= zeroFrom ? D{} : scaled<D>(op(a, b), factor); };
    expect<D(A, B)>([&](A* pA, B* pB, D* pDst, int len) { return function(pA, pB, pDst, len, factor); }, reference,
                    sweeping, options);
    if constexpr (std::same_as<A, D>) {
      // A, B and D are deduced from the first function alone, which lets a caller pass nullptr
      // here for a function that has no in-place form.
      if (!inPlace) return;
      expectInPlace<D(A, B)>([&](A* pA, B* pB, int len) { return inPlace(pA, pB, len, factor); }, reference, sweeping,
                             options);
    }
  });
}

/// The corners, then one ordinary constant.
template <class T>
void withEveryConstant(const std::function<void(T val, int scaleFactor, bool sweeping)>& expect) {
  // The bounds are 5 and a third of the largest value, which is 85 for 8 bits.
  const T ordinary = uniformValues<T>(1, 5, static_cast<double>(kMax<PartOf<T>>) / 3)[0];
  atEveryFactor(kBits<PartOf<T>>, [&](int factor, bool sweeping) {
    for (const T val : corners<T>()) {
      SCOPED_TRACE("constant " + show(val));
      // The corners run without the sweep, which would otherwise be repeated for 9 or 16 constants
      // at each swept factor.
      expect(val, factor, false);
    }
    // Outside the trace above, so a failure that names no constant comes from this one.
    expect(ordinary, factor, sweeping);
  });
}

// Len is deduced because the _L forms count in another type than int. The element comes first in
// op and the constant second: for x = 10 and val = 3, minus expects 7 and minusReversed expects -7
// before scaling.
template <class T, class Len>
void expectConstant(auto op, KplStatus (*function)(const T*, T, T*, Len, int), KplStatus (*inPlace)(T, T*, Len, int)) {
  withEveryConstant<T>([&](T val, int factor, bool sweeping) {
    const auto reference = [&](T x) { return scaled<T>(op(x, val), factor); };
    expect<T(T)>([&](T* pSrc, T* pDst, int len) { return function(pSrc, val, pDst, len, factor); }, reference,
                 sweeping);
    expectInPlace<T(T)>([&](T* pSrcDst, int len) { return inPlace(val, pSrcDst, len, factor); }, reference, sweeping);
  });
}

// Scale factor 0 leaves the value as it is, but the result still passes through scaled and is
// narrowed to D there.
template <class D>
constexpr auto unscaled(auto op) {
  return [op](auto a, auto b) { return scaled<D>(op(a, b), 0); };
}

// Two operations are needed because the vector form of Sub takes its first source from its second,
// whereas SubC takes the constant from the element.
void expectUnscaled16s(auto vectorsOp, auto constantOp, auto vectors, auto inPlace, auto constantInPlace) {
  sweep<Kpl16s(Kpl16s, Kpl16s)>(vectors, unscaled<Kpl16s>(vectorsOp));
  sweepInPlace<Kpl16s(Kpl16s, Kpl16s)>(inPlace, unscaled<Kpl16s>(vectorsOp));
  sweepInPlace<Kpl16s(Kpl16s)>(std::bind_front(constantInPlace, -77),
                               [&](Kpl16s x) { return scaled<Kpl16s>(constantOp(x, -77), 0); });
}

constexpr SweepOptions kLengthFirst{.lengthFirst = true}, kUnsignedLength{.unsignedLength = true};

TEST(IntegerArithmetic, Add) {
  expectVectors(plus, kplsAdd_8u_Sfs, kplsAdd_8u_ISfs);
  expectVectors(plus, kplsAdd_16u_Sfs, kplsAdd_16u_ISfs);
  expectVectors(plus, kplsAdd_16s_Sfs, kplsAdd_16s_ISfs);
  expectVectors(plus, kplsAdd_32s_Sfs, kplsAdd_32s_ISfs);
  expectVectors(plus, kplsAdd_16sc_Sfs, kplsAdd_16sc_ISfs, kLengthFirst);
  expectVectors(plus, kplsAdd_32sc_Sfs, kplsAdd_32sc_ISfs, kLengthFirst);
  // There is no in-place form, and zeros are expected from factor 64 on. There the exact sum -2^63
  // + -2^63 = -2^64 would still scale to -1.
  expectVectors(plus, kplsAdd_64s_Sfs, nullptr, {}, 64);
}

TEST(IntegerArithmetic, AddC) {
  expectConstant(plus, kplsAddC_8u_Sfs, kplsAddC_8u_ISfs);
  expectConstant(plus, kplsAddC_16u_Sfs, kplsAddC_16u_ISfs);
  expectConstant(plus, kplsAddC_16s_Sfs, kplsAddC_16s_ISfs);
  expectConstant(plus, kplsAddC_32s_Sfs, kplsAddC_32s_ISfs);
  expectConstant(plus, kplsAddC_16sc_Sfs, kplsAddC_16sc_ISfs);
  expectConstant(plus, kplsAddC_32sc_Sfs, kplsAddC_32sc_ISfs);
}

TEST(IntegerArithmetic, Sub) {
  expectVectors(minusReversed, kplsSub_8u_Sfs, kplsSub_8u_ISfs);
  expectVectors(minusReversed, kplsSub_16u_Sfs, kplsSub_16u_ISfs);
  expectVectors(minusReversed, kplsSub_16s_Sfs, kplsSub_16s_ISfs);
  expectVectors(minusReversed, kplsSub_32s_Sfs, kplsSub_32s_ISfs);
  expectVectors(minusReversed, kplsSub_16sc_Sfs, kplsSub_16sc_ISfs, kLengthFirst);
  expectVectors(minusReversed, kplsSub_32sc_Sfs, kplsSub_32sc_ISfs, kLengthFirst);
}

TEST(IntegerArithmetic, SubC) {
  expectConstant(minus, kplsSubC_8u_Sfs, kplsSubC_8u_ISfs);
  expectConstant(minus, kplsSubC_16u_Sfs, kplsSubC_16u_ISfs);
  expectConstant(minus, kplsSubC_16s_Sfs, kplsSubC_16s_ISfs);
  expectConstant(minus, kplsSubC_32s_Sfs, kplsSubC_32s_ISfs);
  expectConstant(minus, kplsSubC_16sc_Sfs, kplsSubC_16sc_ISfs);
  expectConstant(minus, kplsSubC_32sc_Sfs, kplsSubC_32sc_ISfs);
}

TEST(IntegerArithmetic, SubCRev) {
  expectConstant(minusReversed, kplsSubCRev_8u_Sfs, kplsSubCRev_8u_ISfs);
  expectConstant(minusReversed, kplsSubCRev_16u_Sfs, kplsSubCRev_16u_ISfs);
  expectConstant(minusReversed, kplsSubCRev_16s_Sfs, kplsSubCRev_16s_ISfs);
  expectConstant(minusReversed, kplsSubCRev_32s_Sfs, kplsSubCRev_32s_ISfs);
  expectConstant(minusReversed, kplsSubCRev_16sc_Sfs, kplsSubCRev_16sc_ISfs);
  expectConstant(minusReversed, kplsSubCRev_32sc_Sfs, kplsSubCRev_32sc_ISfs);
}

TEST(IntegerArithmetic, Mul) {
  expectVectors(times, kplsMul_8u_Sfs, kplsMul_8u_ISfs);
  expectVectors(times, kplsMul_16u_Sfs, kplsMul_16u_ISfs);
  expectVectors(times, kplsMul_16s_Sfs, kplsMul_16s_ISfs);
  expectVectors(times, kplsMul_16sc_Sfs, kplsMul_16sc_ISfs);
  expectVectors(times, kplsMul_32sc_Sfs, kplsMul_32sc_ISfs);
  expectVectors(times, kplsMul_16u16s_Sfs, nullptr);
  expectVectors(times, kplsMul_16s32s_Sfs, nullptr);
  // The reference multiplies in double, as the 32-bit product is rounded to 53 bits before it is
  // scaled. The square of 2147483647 is 2^62 - 2^32 + 1, and the final 1 is lost.
  expectVectors([](Kpl64f a, Kpl64f b) { return static_cast<Wide>(a * b); }, kplsMul_32s_Sfs, kplsMul_32s_ISfs);
}

TEST(IntegerArithmetic, MulC) {
  expectConstant(times, kplsMulC_8u_Sfs, kplsMulC_8u_ISfs);
  expectConstant(times, kplsMulC_16u_Sfs, kplsMulC_16u_ISfs);
  expectConstant(times, kplsMulC_16s_Sfs, kplsMulC_16s_ISfs);
  expectConstant(times, kplsMulC_32s_Sfs, kplsMulC_32s_ISfs);
  expectConstant(times, kplsMulC_32s_Sfs_L, kplsMulC_32s_ISfs_L);
  expectConstant(times, kplsMulC_16sc_Sfs, kplsMulC_16sc_ISfs);
  expectConstant(times, kplsMulC_32sc_Sfs, kplsMulC_32sc_ISfs);
  withEveryConstant<Kpl64s>([](Kpl64s val, int factor, bool sweeping) {
    // The largest product is 2^126, from the square of the minimum. Factor 126 makes it 1, and
    // factor 127 makes it a half, which rounds to the even 0, so the zeros above 126 are exact.
    expectInPlace<Kpl64s(Kpl64s)>([&](Kpl64s* p, int len) { return kplsMulC_64s_ISfs(val, p, len, factor); },
                                  [&](Kpl64s x) { return factor > 126 ? 0 : scaled<Kpl64s>(times(x, val), factor); },
                                  sweeping, kUnsignedLength);
  });
}

TEST(IntegerArithmetic, FormsWithoutAScaleFactor) {
  expectUnscaled16s(plus, plus, kplsAdd_16s, kplsAdd_16s_I, kplsAddC_16s_I);
  expectUnscaled16s(minusReversed, minus, kplsSub_16s, kplsSub_16s_I, kplsSubC_16s_I);
  expectUnscaled16s(times, times, kplsMul_16s, kplsMul_16s_I, kplsMulC_16s_I);
  sweep<Kpl16u(Kpl16u, Kpl16u)>(kplsAdd_16u, unscaled<Kpl16u>(plus));
  sweep<Kpl32u(Kpl32u, Kpl32u)>(kplsAdd_32u, unscaled<Kpl32u>(plus));
  sweepInPlace<Kpl32u(Kpl32u, Kpl32u)>(kplsAdd_32u_I, unscaled<Kpl32u>(plus));
  sweepInPlace<Kpl32s(Kpl16s, Kpl32s)>(kplsAdd_16s32s_I, unscaled<Kpl32s>(plus));
  // No narrowing is needed here: two bytes add up to at most 510 and multiply to at most 65025,
  // and both fit in 16 bits.
  sweep<Kpl16u(Kpl8u, Kpl8u)>(kplsAdd_8u16u, plus);
  sweep<Kpl16u(Kpl8u, Kpl8u)>(kplsMul_8u16u, times);
}

template <class T>
void expectRoundingModes(auto function, int zeroFrom) {
  withEveryConstant<T>([&](T val, int factor, bool sweeping) {
    // Factors above 70 run only where the sweep is due, which saves four modes times ten constants
    // at each of the others.
    if (factor > 70 && !sweeping) return;
    for (const KplRoundMode mode : {0, 1, 2, 7}) {
      expect<T(T)>([&](T* pSrc, T* pDst, int len) { return function(pSrc, val, pDst, len, factor, mode); },
                   [&](T x) { return factor >= zeroFrom ? 0 : scaled<T>(plus(x, val), factor, mode); },
                   sweeping && mode < 2, kUnsignedLength);
    }
  });
}

TEST(IntegerArithmetic, AddCWithARoundingMode) {
  expectRoundingModes<Kpl64s>(kplsAddC_64s_Sfs, 65);
  // Unsigned sums reach 2^65 - 2, nearly twice the signed extreme of 2^64. At factor 65 that is
  // just under 1 and rounds to 1 in the nearest mode, so the zeros start one factor later than for
  // signed values.
  expectRoundingModes<Kpl64u>(kplsAddC_64u_Sfs, 66);
}

template <class Arithmetic, class S, class D>
void expectAddProduct(KplStatus (*function)(const S*, const S*, D*, int, int)) {
  atEveryFactor(kBits<D>, [&](int factor, bool sweeping) {
    expectInPlace<D(S, S, D)>(
        [&](S* pA, S* pB, D* pSum, int len) { return function(pA, pB, pSum, len, factor); },
        [&](Arithmetic a, S b, D sum) { return factor > 62 ? 0 : scaled<D>(static_cast<Wide>(a * b + sum), factor); },
        sweeping);
  });
}

TEST(IntegerArithmetic, AddProduct) {
  expectAddProduct<Wide>(kplsAddProduct_16s_Sfs);
  expectAddProduct<Wide>(kplsAddProduct_16s32s_Sfs);
  expectAddProduct<Kpl64f>(kplsAddProduct_32s_Sfs);
}

TEST(IntegerArithmetic, ProductsThroughDoubleRoundTwiceAndToNearestInEveryMode) {
  for (const Kpl32u mode : {mxcsr::kNearest, mxcsr::kTowardZero, mxcsr::kUp}) {
    // The first product has the magnitude 2^54 + 2^31 - 2^23 - 1. Double rounds it up by 1, and
    // dividing by 2^24 then gives the tie 2^30 + 127.5, which goes to the even 2^30 + 128. One
    // exact rounding would give 2^30 + 127. The other two are 3.5 and 2.5.
    Kpl32s a[] = {kMax<Kpl32s>, 7 << 23, 5 << 23}, product[] = {-(1 << 23) - 1, 1, 1};
    // 2^60 + 2^29 + 1 loses its 1 in double, so factor 30 gives the tie 2^30 + 0.5 and the even
    // 2^30. The second sum is 1.5 and gives 2.
    Kpl32s b[] = {1 << 30, 0}, sum[] = {(1 << 29) + 1, 3 << 29};
    inMode(mode, [&] {
      kplsMul_32s_ISfs(a, product, 3, 24);
      kplsAddProduct_32s_Sfs(b, b, sum, 2, 30);
    });
    EXPECT_EQ(std::tuple(product[0], product[1], product[2]), std::tuple(-(1 << 30) - 128, 4, 2));
    EXPECT_EQ(std::tuple(sum[0], sum[1]), std::tuple(1 << 30, 2));
  }
}

TEST(IntegerArithmetic, ShortUnsignedSumsRunInAscendingOrder) {
  std::vector<Kpl16u> ramp(23), ones(22, 1);
  // The destination starts one element after the source, so each sum reads the one stored just
  // before it and the ramp counts up to 22. Reading all sources first would leave 1 at the end.
  kplsAdd_16u(ramp.data(), ones.data(), &ramp[1], 22);
  EXPECT_EQ(ramp.back(), 22);

  // From the fourth element on, the words written overtake the bytes read.
  constexpr int kLen = 38;
  std::vector<Kpl8u> bytes(2 * kLen), step(kLen, 1);
  std::iota(bytes.begin(), bytes.end(), 0);
  std::vector<Kpl8u> expected = bytes;
  // The reference works on one element at a time. Element 3 reads byte 5, the high byte of the
  // word 5 stored by element 2, so it finds 0 and stores 1.
  for (int i = 0; i < kLen; ++i) {
    const Kpl16u sum = expected[2 + i] + 1;
    std::memcpy(&expected[2 * i], &sum, sizeof(sum));
  }
  kplsAdd_8u16u(&bytes[2], step.data(), reinterpret_cast<Kpl16u*>(bytes.data()), kLen);
  EXPECT_TRUE(identical(bytes, expected));
}

TEST(IntegerArithmetic, ComplexZeroFillOfSubCRefusesLengthsWhosePartsAnIntCannotCount) {
  const Guarded<Kpl32sc> z(1);
  // 2^30 complex values have 2^31 parts, one more than an int can count. The array holds a single
  // element, so the refusal must come before anything is written.
  EXPECT_EQ(kplsSubC_32sc_ISfs({}, z, 1 << 30, 33), kplStatusSize);
  EXPECT_EQ(kplsSubCRev_32sc_Sfs(z, {}, z, 1 << 30, 33), kplStatusSize);
}

TEST(IntegerArithmetic, MulCOf64BitsByADouble) {
  constexpr Kpl64s kTop = kMax<Kpl64s>, kBottom = kMin<Kpl64s>;
  const struct {
    Kpl64f val;
    int scaleFactor;
    // The rows with 3 and 5 are ties that go to even. The row with kTop - 1 needs more than the 53
    // bits of a double. -0.75 * 7 * 4 = -21 shows that scaling precedes rounding, as rounding
    // first would give -20.
    Kpl64s x, expected;
  } cases[] = {{0.5, 0, 3, 2},
               {0.5, 0, 5, 2},
               {1, 0, kTop - 1, kTop - 1},
               {-0.75, -2, 7, -21},
               {-0.0, -999, 5, 0},
               {INFINITY, 0, -1, kBottom},
               {INFINITY, 1000, 3, 3 << 24},
               {NAN, 0, -1, kTop},
               {1, kMax<int>, kTop, 0},
               {0x1p900, kMin<int>, 1, kTop},
               {0x1p-1027, 0, kTop, 0},
               {0x3p-1074, -1074, 5, 15},
               {-0x1p11, 85, kBottom, 0},
               {-0x1p63, 126, kBottom, 1}};
  // The row is copied, since the call overwrites x.
  for (auto [val, scaleFactor, x, expected] : cases) {
    EXPECT_EQ(kplsMulC_64f64s_ISfs(val, &x, 1, scaleFactor), kplStatusOk);
    EXPECT_EQ(x, expected) << val << " at factor " << scaleFactor;
  }
  Kpl64s x = kBottom;
  // With a null pointer and a length of 0 together, the null pointer is the one reported.
  EXPECT_EQ(kplsMulC_64f64s_ISfs(1, nullptr, 0, 0), kplStatusNullPointer);
  EXPECT_EQ(kplsMulC_64f64s_ISfs(1, &x, 0, 0), kplStatusSize);
}

TEST(IntegerArithmetic, MulCFromSinglePrecision) {
  const auto rounded = [](Kpl64f p) { return std::isnan(p) ? 32767 : nearest<Kpl16s>(p); };
  const auto expectScaled = [&](Kpl32f val, int scaleFactor, auto product) {
    // The caller's mode rounds down, yet the expected results are rounded to nearest. A NaN is
    // expected to give 32767.
    sweep<Kpl16s(Kpl32f)>(
        calledInMode(mxcsr::kDown, [&](Kpl32f* pSrc, Kpl16s* pDst,
                                       int len) { return kplsMulC_32f16s_Sfs(pSrc, val, pDst, len, scaleFactor); }),
        [&](Kpl32f x) { return rounded(product(x)); });
  };
  expectScaled(1, 0, [](Kpl32f x) { return x; });
  expectScaled(-0.3f, -3, [](Kpl32f x) { return x * -2.4f; });
  // The expected factor of a half is 2^125 / 2^126, so the largest scale factor acts like 126. In
  // the next case 4 * 2^127 = 2^129, so the smallest acts like -127.
  expectScaled(0x1p125f, kMax<int>, [](Kpl32f x) { return x / 2; });
  expectScaled(4, kMin<int>, [](Kpl32f x) { return x * 0x1p129; });  // beyond single precision, yet 0 stays 0

  // Products of 2^31 or more, and NaNs, which fail the comparison, are expected as -32768 here,
  // unlike in the scaled form above.
  sweep<Kpl16s(Kpl32f)>([](Kpl32f* pSrc, Kpl16s* pDst, int len) { return kplsMulC_Low_32f16s(pSrc, 1e6f, pDst, len); },
                        [&](Kpl32f x) { return x * 1e6f < 0x1p31f ? rounded(x * 1e6f) : -32768; });
  const Kpl32f x = 2.7f;
  Kpl16s truncated;
  // This form follows the caller's rounding mode: 2.7 becomes 2 toward zero, where nearest would
  // give 3.
  inMode(mxcsr::kTowardZero, [&] { kplsMulC_Low_32f16s(&x, 1, &truncated, 1); });
  EXPECT_EQ(truncated, 2);
}

}  // namespace
}  // namespace kpl::test
