// The floating-point sums, differences and products, against the scalar operators.
#include <kpl/arith/add.h>
#include <kpl/arith/add_product.h>
#include <kpl/arith/mul.h>
#include <kpl/arith/mul_spectrum.h>
#include <kpl/arith/sub.h>

#include "support/sweep.h"

namespace kpl::test {
namespace {

/// Long enough for the functions that stream to do so.
constexpr int kLong = 140'001;

// Applies the operator to each part of a complex number, or directly to a real one, so that one
// reference serves all four element types.
template <class Op>
constexpr auto partwise = []<class T>(T a, T b) {
  if constexpr (Complex<T>) {
    return T{Op{}(a.re, b.re), Op{}(a.im, b.im)};
  } else {
    return Op{}(a, b);
  }
};
constexpr auto plus = partwise<std::plus<>>;
constexpr auto minus = partwise<std::minus<>>;
// The subtraction functions take the subtrahend as their first source, so the reference has to
// swap its arguments.
constexpr auto minusReversed = [](auto a, auto b) { return minus(b, a); };
constexpr auto times = []<class T>(T a, T b) {
  if constexpr (Complex<T>) {
    return T{a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
  } else {
    return a * b;
  }
};

// The type of the length is deduced from the function, so forms with an int and with a wider
// length both fit.
template <class T, class Len>
void expectVectors(auto op, KplStatus (*function)(const T*, const T*, T*, Len), auto inPlace,
                   bool lengthFirst = false) {
  sweep<T(T, T)>(function, op, SweepOptions{.lengthFirst = lengthFirst, .longLength = kLong});
  sweepInPlace<T(T, T)>(inPlace, op, SweepOptions{.lengthFirst = lengthFirst, .longLength = kLong});
}

template <class T, class Len>
void expectConstant(auto op, KplStatus (*function)(const T*, T, T*, Len), auto inPlace) {
  // One value between 2 and 3, which keeps clear of the constants 0 and 1. Those have shortcuts
  // with results of their own, tested further down.
  const T val = uniformValues<T>(1, 2, 3)[0];
  const auto reference = [&](T x) { return op(x, val); };
  sweep<T(T)>([&](T* pSrc, T* pDst, int len) { return function(pSrc, val, pDst, len); }, reference,
              SweepOptions{.longLength = kLong});
  sweepInPlace<T(T)>(std::bind_front(inPlace, val), reference, SweepOptions{.longLength = kLong});
}

TEST(FloatArithmetic, Add) {
  expectVectors(plus, kplsAdd_32f, kplsAdd_32f_I);
  expectVectors(plus, kplsAdd_64f, kplsAdd_64f_I);
  expectVectors(plus, kplsAdd_32fc, kplsAdd_32fc_I, true);
  expectVectors(plus, kplsAdd_64fc, kplsAdd_64fc_I, true);
  expectConstant(plus, kplsAddC_32f, kplsAddC_32f_I);
  expectConstant(plus, kplsAddC_64f, kplsAddC_64f_I);
  expectConstant(plus, kplsAddC_32fc, kplsAddC_32fc_I);
  expectConstant(plus, kplsAddC_64fc, kplsAddC_64fc_I);
  // The operands are promoted to int before the addition. A sum of two 16-bit values needs at most
  // 17 bits, so its conversion to float is exact.
  sweep<Kpl32f(Kpl16s, Kpl16s)>(kplsAdd_16s32f, std::plus{}, SweepOptions{.longLength = kLong});
}

TEST(FloatArithmetic, Sub) {
  expectVectors(minusReversed, kplsSub_32f, kplsSub_32f_I);
  expectVectors(minusReversed, kplsSub_64f, kplsSub_64f_I);
  expectVectors(minusReversed, kplsSub_32fc, kplsSub_32fc_I, true);
  expectVectors(minusReversed, kplsSub_64fc, kplsSub_64fc_I, true);
  expectConstant(minus, kplsSubC_32f, kplsSubC_32f_I);
  expectConstant(minus, kplsSubC_64f, kplsSubC_64f_I);
  expectConstant(minus, kplsSubC_32fc, kplsSubC_32fc_I);
  expectConstant(minus, kplsSubC_64fc, kplsSubC_64fc_I);
  // The reversed forms compute val - x. As expectConstant calls op(x, val), they need the swapped
  // difference, while the plain constant forms above do not.
  expectConstant(minusReversed, kplsSubCRev_32f, kplsSubCRev_32f_I);
  expectConstant(minusReversed, kplsSubCRev_64f, kplsSubCRev_64f_I);
  expectConstant(minusReversed, kplsSubCRev_32fc, kplsSubCRev_32fc_I);
  expectConstant(minusReversed, kplsSubCRev_64fc, kplsSubCRev_64fc_I);
  sweep<Kpl32f(Kpl16s, Kpl16s)>(kplsSub_16s32f, [](int a, int b) { return b - a; });
}

TEST(FloatArithmetic, Mul) {
  expectVectors(times, kplsMul_32f, kplsMul_32f_I);
  expectVectors(times, kplsMul_64f, kplsMul_64f_I);
  expectVectors(times, kplsMul_32fc, kplsMul_32fc_I);
  expectVectors(times, kplsMul_64fc, kplsMul_64fc_I);
  expectConstant(times, kplsMulC_32f, kplsMulC_32f_I);
  expectConstant(times, kplsMulC_64f, kplsMulC_64f_I);
  expectConstant(times, kplsMulC_32fc, kplsMulC_32fc_I);
  expectConstant(times, kplsMulC_64fc, kplsMulC_64fc_I);
  expectConstant(times, kplsMulC_32f_L, kplsMulC_32f_I);
  expectConstant(times, kplsMulC_64f_L, kplsMulC_64f_I_L);
  expectConstant(times, kplsMulC_32fc_L, kplsMulC_32fc_I_L);
  expectConstant(times, kplsMulC_64fc_L, kplsMulC_64fc_I_L);
  const auto realTimesComplex = [](Kpl32f a, Kpl32fc b) { return Kpl32fc{a * b.re, a * b.im}; };
  sweep<Kpl32fc(Kpl32f, Kpl32fc)>(kplsMul_32f32fc, realTimesComplex);
  sweepInPlace<Kpl32fc(Kpl32f, Kpl32fc)>(kplsMul_32f32fc_I, realTimesComplex);
  // The product of two 16-bit values is at most 2^30 and is exact as an int, so the conversion to
  // float is the single rounding.
  sweep<Kpl32f(Kpl16s, Kpl16s)>(kplsMul_16s32f, std::multiplies{});
}

/// What a by-constant function makes of a vector.
template <class T>
std::vector<T> applied(KplStatus (*function)(const T*, T, T*, int), std::vector<T> values,
                       std::type_identity_t<T> val) {
  std::vector<T> results(values.size());
  EXPECT_EQ(function(values.data(), val, results.data(), values.size()), kplStatusOk);
  return results;
}

TEST(FloatArithmetic, OnlyRealTrivialConstantsSkipTheArithmetic) {
  // Values that betray real arithmetic: adding 0.0 to -0.0 gives +0.0, and an operation on a
  // signaling NaN makes it quiet. An unchanged bit pattern therefore means a copy.
  const std::vector<Kpl32f> odd{-0.0f, -2, INFINITY, std::numeric_limits<Kpl32f>::signaling_NaN(), 0x1p-140f};
  EXPECT_TRUE(identical(applied(kplsMulC_32f, odd, 1), odd));
  for (const Kpl32f zero : {0.0f, -0.0f}) {
    EXPECT_TRUE(identical(applied(kplsAddC_32f, odd, zero), odd));
    EXPECT_TRUE(identical(applied(kplsSubC_32f, odd, zero), odd));
    // The shortcut fills with +0.0 throughout, also where the product would be NaN, as for
    // infinity, or -0.0, as for -2 times 0.0.
    EXPECT_TRUE(identical(applied(kplsMulC_32f, odd, zero), std::vector<Kpl32f>(odd.size())));
  }
  // The difference 0 - 0 is +0.0, whereas merely flipping the sign would give -0.0.
  EXPECT_TRUE(identical(applied(kplsSubCRev_64f, {0, 1.5}, 0), {0, -1.5}));
  // A complex zero is really added, which turns the real part -0.0 into +0.0.
  EXPECT_TRUE(identical(applied(kplsAddC_64fc, {{-0.0, 1}}, {0, 0}), {{0, 1}}));
  // The real part is 1 * 1 - INFINITY * 0, which is NaN, so multiplying by a complex one is not a
  // copy.
  EXPECT_TRUE(sameValue(applied(kplsMulC_32fc, {{1, INFINITY}}, {1, 0})[0], {NAN, INFINITY}));

  Kpl32f sum = 1;
  // Infinity times 0 is NaN and must reach the sum. A shortcut for the constant 0 would leave the
  // sum at 1.
  kplsAddProductC_32f(&odd[2], 0, &sum, 1);
  EXPECT_TRUE(std::isnan(sum));
}

// Writing 4 GiB takes too long. A byte count that wrapped would stop after two elements; a true one meets the guard
// page.
TEST(FloatArithmeticDeathTest, ShortcutsCountBytesBeyond32Bits) {
  // The length amounts to 2^32 + 16 bytes, of which 32 bits would keep 16, the size of two
  // doubles.
  constexpr int kLen = (1 << 29) + 2;
  const Guarded<Kpl64f> src(2), dst(2);
  // Subtracting 0 takes the copying shortcut and multiplying by 0 the filling one, so both byte
  // counts are exercised.
  EXPECT_DEATH(kplsSubC_64f(src, 0, dst, kLen), "");
  EXPECT_DEATH(kplsMulC_64f_I(0, dst, kLen), "");
}

TEST(FloatArithmetic, ComplexConstantIsNegatedBeforeTheProductIsRounded) {
  const Kpl32fc x{0, 1 + 0x1p-23f};  // the square of its imaginary part lies just above 1 + 2^-22
  Kpl32fc byConstant, byVector;
  // Rounding up makes the order visible. The negated product -(1 + 2^-22 + 2^-46) rounds towards
  // zero to -(1 + 2^-22). If the positive product is rounded first it goes up to 1 + 3 * 2^-23 and
  // is negated afterwards.
  inMode(mxcsr::kUp, [&] {
    kplsMulC_32fc(&x, x, &byConstant, 1);
    kplsMul_32fc(&x, &x, &byVector, 1);
  });
  EXPECT_EQ(byConstant.re, -(1 + 0x2p-23f));
  EXPECT_EQ(byVector.re, -(1 + 0x3p-23f));
}

TEST(FloatArithmetic, DifferenceOfNaNsIsTheMinuend) {
  // The payloads 1 and 2 tell the two NaNs apart. The minuend is the vector element in the plain
  // form and the constant in the reversed one, so the expected payload changes sides.
  const std::vector<Kpl64f> first(5, std::nan("1")), second(5, std::nan("2"));
  EXPECT_TRUE(identical(applied(kplsSubC_64f, first, second[0]), first));
  EXPECT_TRUE(identical(applied(kplsSubCRev_64f, first, second[0]), second));
}

TEST(FloatArithmetic, ComplexSumsRefuseLengthsWhosePartsAnIntCannotCount) {
  const Guarded<Kpl32fc> z(1);
  // 2^30 complex numbers have 2^31 parts, one more than the largest int. The last call shows that
  // a null pointer is reported ahead of such a length.
  EXPECT_EQ(kplsAdd_32fc(z, z, z, 1 << 30), kplStatusSize);
  EXPECT_EQ(kplsSub_32fc_I(z, z, kMax<int>), kplStatusSize);
  EXPECT_EQ(kplsAdd_32fc(z, nullptr, z, 1 << 30), kplStatusNullPointer);
}

// Adds the first product to the sum before the second one is taken off or added, with a rounding
// at each step. Forming the whole product first can give a different result, so the brackets must
// stay.
constexpr auto accumulateFirst = []<class T>(T a, T b, T sum) {
  return T{(sum.re + a.re * b.re) - a.im * b.im, (sum.im + a.im * b.re) + a.re * b.im};
};

template <class T>
void expectAddProduct(auto vectors, auto constant) {
  sweepInPlace<T(T, T, T)>(vectors, [](T a, T b, T sum) { return sum + a * b; });
  // 0.3f converts to double without loss, so the function and the reference use the same constant
  // in both precisions.
  sweepInPlace<T(T, T)>([&](T* pSrc, T* pSrcDst, int len) { return constant(pSrc, T{0.3f}, pSrcDst, len); },
                        [](T a, T sum) { return sum + a * T{0.3f}; });
}

TEST(FloatArithmetic, AddProduct) {
  expectAddProduct<Kpl32f>(kplsAddProduct_32f, kplsAddProductC_32f);
  expectAddProduct<Kpl64f>(kplsAddProduct_64f, kplsAddProductC_64f);
  sweepInPlace<Kpl64fc(Kpl64fc, Kpl64fc, Kpl64fc)>(kplsAddProduct_64fc, accumulateFirst);

  // On small integers both orders of the single-precision form are exact.
  const auto whole = [](int seed) {
    std::vector<Kpl32fc> values;
    // The real parts are integers from 1 to 199 and the imaginary parts odd multiples of one half
    // below 100 in magnitude. All products and sums are multiples of 1/4 below 2^16, which fit the
    // 24 bits of a float, so no order rounds.
    for (const Kpl16sc z : uniformValues<Kpl16sc>(500, -99, 99, seed)) values.push_back({z.re + 100.0f, z.im + 0.5f});
    return values;
  };
  sweepInPlace<Kpl32fc(Kpl32fc, Kpl32fc, Kpl32fc)>(kplsAddProduct_32fc, accumulateFirst, whole(1), whole(2), whole(3));
}

TEST(FloatArithmetic, ComplexAddProductOrderFollowsPlacement) {
  // (2^12 + 2^12 i)^2 + 1: the real part is 1 if the product comes first, and 0 if 2^24 + 1 is formed.
  const struct {
    // Each digit is the real part of one element, and the string's length sets the vector's
    // length. In the case 8, 0, 8 the first element adds to the sum at once, the next four form
    // the product first, and the last three add at once again.
    Placement src1, src2, sum;
    std::string realParts;
  } cases[] = {{4, 0, 0, "0000"},     {0, 0, 0, "000000000"}, {8, 8, 8, "000000000"}, {8, 0, 0, "1111111100"},
               {8, 0, 8, "01111000"}, {0, 0, 4, "11110"},     {0, 8, 8, "01111"}};
  for (const auto& c : cases) {
    // The factors are the same everywhere, so a digit that changes within a string comes from the
    // position and not from the data.
    const std::vector<Kpl32fc> factors(c.realParts.size(), {0x1p12f, 0x1p12f}), ones(factors.size(), {1, 0});
    const Guarded<Kpl32fc> a(factors, c.src1), b(factors, c.src2), sum(ones, c.sum);
    kplsAddProduct_32fc(a, b, sum, sum.size());
    std::string realParts;
    for (const Kpl32fc z : sum.values()) realParts += show(z.re);
    EXPECT_EQ(realParts, c.realParts);
  }
}

/// `function` may be null. The second real term of an even length lies last, or else at index 1.
template <class T>
void expectSpectra(KplStatus (*function)(const T*, const T*, T*, int), auto inPlace, bool lastIsReal, T conjugate) {
  for (int len = 1; len < 24; ++len) {
    const auto a = uniformValues<T>(len, -1, 1, 1), b = uniformValues<T>(len, -1, 1, 2);
    std::vector<T> expected(len);
    // Starts with plain products, which are right for the real terms. The loop below overwrites
    // the complex pairs.
    std::ranges::transform(a, b, expected.begin(), std::multiplies{});
    // Index 0 is real. An even length has a second real term: for a length of 8 the pairs start at
    // 1, 3 and 5 if it lies last, or at 2, 4 and 6 if it lies at index 1. An odd length has none,
    // and its pairs start at 1.
    for (int i = len % 2 == 0 && !lastIsReal ? 2 : 1; i + 1 < len; i += 2) {
      // A conjugate of -1 flips the imaginary part of the second factor, which is the operand that
      // the in-place form overwrites.
      const auto z = times(ComplexOf<T>{a[i], a[i + 1]}, ComplexOf<T>{b[i], conjugate * b[i + 1]});
      expected[i] = z.re;
      expected[i + 1] = z.im;
    }
    const Guarded<T> src(a, len % 16), srcDst(b), dst(len);
    // This has to run before the in-place call, which replaces the second source by the result.
    if (function) {
      EXPECT_EQ(function(src, srcDst, dst, len), kplStatusOk);
      EXPECT_TRUE(identical(dst.values(), expected)) << len;
      // A null pointer is reported ahead of a zero length.
      EXPECT_EQ(function(src, src, nullptr, 0), kplStatusNullPointer);
      EXPECT_EQ(function(src, src, dst, 0), kplStatusSize);
    }
    EXPECT_EQ(inPlace(nullptr, srcDst, 0), kplStatusNullPointer);
    EXPECT_EQ(inPlace(src, srcDst, 0), kplStatusSize);
    EXPECT_EQ(inPlace(src, srcDst, len), kplStatusOk);
    EXPECT_TRUE(identical(srcDst.values(), expected)) << len;
  }
}

TEST(FloatArithmetic, Spectra) {
  expectSpectra<Kpl32f>(kplsMulPack_32f, kplsMulPack_32f_I, true, 1);
  expectSpectra<Kpl64f>(kplsMulPack_64f, kplsMulPack_64f_I, true, 1);
  expectSpectra<Kpl32f>(kplsMulPerm_32f, kplsMulPerm_32f_I, false, 1);
  expectSpectra<Kpl64f>(kplsMulPerm_64f, kplsMulPerm_64f_I, false, 1);
  // The conjugating forms are tested in place, hence the null function.
  expectSpectra<Kpl32f>(nullptr, kplsMulPackConj_32f_I, true, -1);
  expectSpectra<Kpl64f>(nullptr, kplsMulPackConj_64f_I, true, -1);
}

}  // namespace
}  // namespace kpl::test
