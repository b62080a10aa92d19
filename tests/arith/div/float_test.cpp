// The floating-point divisions, against long double arithmetic.
#include <kpl/arith/div.h>

#include "core/fp_mode.h"
#include "support/sweep.h"

namespace kpl::test {
namespace {

// The operands of these sweeps contain zeros, so both NaN quotients and the zero-divisor warning
// are expected results there.
constexpr SweepOptions kWithZeros{.exactNaN = true, .mayWarn = true};

template <class T>
constexpr T kNaN = std::numeric_limits<T>::quiet_NaN();

// The expected x / d, with the divisor first as in the library calls. A zero real divisor takes
// its sign from the dividend alone, so 1 / -0.0 must be +INFINITY, unlike the plain operator, and
// 0 / 0 is NaN. A complex divisor with both parts zero gives NaN in both parts whatever the
// dividend.
template <class T>
T quotient(T d, T x) {
  if constexpr (Complex<T>) {
    using Part = PartOf<T>;
    if (d.re == 0 && d.im == 0) return {kNaN<Part>, kNaN<Part>};
    // The complex quotient is formed in the wider type and rounded to the part type once, at the
    // end.
    const Exact q = exact(x) / exact(d);
    return {Part(q.real()), Part(q.imag())};
  } else {
    return d != 0 ? x / d : x > 0 ? INFINITY : x < 0 ? -INFINITY : kNaN<T>;
  }
}

// Divisors come before dividends in this signature. Swapping them still compiles, as both have the
// same type.
template <class T>
using Division = KplStatus (*)(const T*, const T*, T*, int);

template <class T>
std::vector<T> divided(Division<T> function, const std::vector<T>& d, const std::vector<T>& x, Placement place = 0) {
  const Guarded<T> q(d.size(), place);
  // A complex divisor counts as zero if both parts are zero, and -0.0 equals zero here. One such
  // divisor anywhere turns the expected status into the warning.
  const bool anyZero = std::ranges::any_of(d, [](T v) { return exact(v) == Exact(0); });
  EXPECT_EQ(function(d.data(), x.data(), q, q.size()), anyZero ? kplStatusZeroDivisor : kplStatusOk);
  return q.values();
}

/// The first dividend over every divisor.
KplStatus divideFirst(const Kpl32f* pDivisors, const Kpl32f* pDividends, Kpl32f* pDst, int len) {
  // The other dividends are ignored, so a caller must fill its dividend vector with one value for
  // the expected quotients to match.
  return kplsDivCRev_32f(pDivisors, *pDividends, pDst, len);
}

/// Special quotients must be the same, and those well inside the normal range near.
template <class T>
void expectNear(const std::vector<T>& q, const std::vector<T>& d, const std::vector<T>& x, double tolerance) {
  for (std::size_t i = 0; i < q.size(); ++i) {
    const T expected = quotient(d[i], x[i]);
    const Real size = std::abs(exact(expected));
    // Next to the subnormal range a relative tolerance no longer holds, so these quotients are
    // skipped. An expected zero is not skipped and still has to match.
    if (size > 0 && size < 8 * std::numeric_limits<PartOf<T>>::min()) continue;
    // A finite quotient in the upper half of the range may overflow on the way and is skipped. An
    // expected infinity goes on to the comparison.
    if (std::isfinite(size) && size > kMax<PartOf<T>> / 2) continue;
    // sameValue settles NaN and infinity, for which the difference below is NaN and its comparison
    // false. With a tolerance of 0 the two values must be equal.
    ASSERT_TRUE(sameValue(q[i], expected) || std::abs(exact(q[i]) - exact(expected)) <= tolerance * size)
        << "element " << i << ": " << show(x[i]) << " / " << show(d[i]) << " is " << show(q[i]);
  }
}

/// Values whose exponents are spread evenly over +-range.
template <class T>
std::vector<T> spreadValues(int range, int seed) {
  std::vector<T> values = uniformValues<T>(20001, -1, 1, seed);
  Random random(seed);
  // The exponent is drawn from -range to range, both included: a range of 4 gives nine exponents,
  // and a range of 0 leaves the values as they are.
  for (T& value : values) value = std::ldexp(value, static_cast<int>(random() % (2 * range + 1)) - range);
  return values;
}

template <class T>
void expectRealAccuracy(Division<T> function, double tolerance) {
  constexpr int kTop = std::numeric_limits<T>::max_exponent;
  // For float the divisors span exponents up to 0, 32, 64 and 128 either way, while the dividends
  // stay within 32. The widest spread therefore also yields quotients beyond the range, most of
  // which expectNear skips unless they are infinite or zero.
  for (const int range : {0, kTop / 4, kTop / 2, kTop}) {
    const std::vector<T> d = spreadValues<T>(range, 1), x = spreadValues<T>(kTop / 4, 2);
    expectNear(divided(function, d, x), d, x, tolerance);
  }
  const std::vector<T> d = edgyValues<T>(20001, 1), x = edgyValues<T>(20001, 2);
  expectNear(divided(function, d, x), d, x, tolerance);
}

TEST(FloatDivision, IsAccurateWhateverTheNeighbours) {
  expectRealAccuracy(kplsDiv_32f, 3e-7);
  expectRealAccuracy(kplsDiv_64f, 2e-15);
  for (const Kpl32f val : {0.0f, -0.7f, 0x1p127f, INFINITY}) {
    const std::vector<Kpl32f> d = edgyValues<Kpl32f>(20001), x(d.size(), val);
    expectNear(divided(divideFirst, d, x), d, x, 3e-7);
  }

  // The product of the two divisors 1e-160 would be 1e-320, a subnormal that has lost most of its
  // bits. The tolerance of 0 demands the scalar quotient for each element all the same.
  const std::vector<Kpl64f> uneven{1e-160, 1, 1e100, 1, 1e-160, 1, 1e100, 1}, ones(8, 1);
  expectNear(divided(kplsDiv_64f, uneven, ones), uneven, ones, 0);
}

TEST(FloatDivision, ComplexIsAccurate) {
  const auto d = uniformValues<Kpl32fc>(5001, -1e3, 1e3, 1), x = uniformValues<Kpl32fc>(5001, -1, 1, 2);
  expectNear(divided(kplsDiv_32fc, d, x), d, x, 5e-7);
  // A divisor near 1e-80 has a norm near 1e-160, and two of these multiply to 1e-320. Near 1e100
  // the norms are 1e200 and their product 1e400 exceeds the largest double.
  for (const double size : {1e-80, 1.0, 1e100}) {  // the product of two norms underflows, serves, overflows
    const auto d = uniformValues<Kpl64fc>(5001, -size, size, 1), x = uniformValues<Kpl64fc>(5001, -1, 1, 2);
    expectNear(divided(kplsDiv_64fc, d, x), d, x, 1e-15);
  }
}

/// Signed powers of two, and now and then a zero. Every method divides them alike.
template <class T>
std::vector<T> powersOfTwo(int seed) {
  Random random(seed);
  std::vector<T> values(1000);
  for (T& value : values) {
    // The exponent lies between 0 and 19, and about one value in thirty is a zero of either sign.
    const PartOf<T> part = std::ldexp(random() % 30 ? 1 : 0, random() % 20) * (random() % 2 ? 1 : -1);
    if constexpr (Complex<T>) {
      // The norm of such a number is twice a square of a power of two, so division by it is exact:
      // {8, -8} / {2, -2} is {32 / 8, 0 / 8}, that is {4, 0}.
      value = {part, -part};
    } else {
      value = part;
    }
  }
  return values;
}

template <class T>
void sweepDiv(Division<T> function, auto inPlace) {
  // Divides a single pair by the function under test, checks it against the exact quotient, and
  // returns it as the reference for complex sweeps. Longer vectors and other placements are
  // thereby held to the result of length one.
  const auto alone = [&](T d, T x) {
    const T q = divided<T>(function, {d}, {x})[0];
    expectNear<T>({q}, {d}, {x}, 5e-7);
    return q;
  };
  const auto reference = [&](T d, T x) { return Complex<T> ? alone(d, x) : quotient(d, x); };
  sweep<T(T, T)>(function, reference, powersOfTwo<T>(1), powersOfTwo<T>(2), kWithZeros);
  sweepInPlace<T(T, T)>(inPlace, reference, powersOfTwo<T>(1), powersOfTwo<T>(2), kWithZeros);

  for (int zeroAt = 0; zeroAt < 18; ++zeroAt) {
    // The dividends are copied before the zero is set, so every expected quotient is 1 except the
    // one at zeroAt, which is infinite or, for complex types, NaN.
    std::vector<T> d = uniformValues<T>(18, 1, 2), x = d;
    d[zeroAt] = {};
    expectNear(divided(function, d, x, sizeof(PartOf<T>)), d, x, 5e-7);
  }
}

TEST(FloatDivision, EveryLengthAndPlacementWithZeroDivisors) {
  sweepDiv(kplsDiv_32f, kplsDiv_32f_I);
  sweepDiv(kplsDiv_64f, kplsDiv_64f_I);
  sweepDiv(kplsDiv_32fc, kplsDiv_32fc_I);
  sweepDiv(kplsDiv_64fc, kplsDiv_64fc_I);

  const auto reference = [](Kpl32f d) { return quotient(d, -8.0f); };
  sweep<Kpl32f(Kpl32f)>([](Kpl32f* pSrc, Kpl32f* pDst, int len) { return kplsDivCRev_32f(pSrc, -8, pDst, len); },
                        reference, powersOfTwo<Kpl32f>(1), kWithZeros);
  // The in-place form takes the constant first, so it can be bound in front.
  sweepInPlace<Kpl32f(Kpl32f)>(std::bind_front(kplsDivCRev_32f_I, -8), reference, powersOfTwo<Kpl32f>(1), kWithZeros);
}

/// For each element, 'x' if it is the correctly rounded quotient, '0' if its divisor is zero and '~' otherwise.
template <class T>
std::string exactness(Division<T> function, T d, T x, int len, Placement place, int zeroAt = -1) {
  std::vector<T> divisors(len, d);
  if (zeroAt >= 0) divisors[zeroAt] = 0;
  std::string marks;
  for (const T q : divided(function, divisors, std::vector<T>(len, x), place)) {
    // With a finite positive dividend the zero divisor shows up as an infinity, which is how it is
    // told from its neighbours.
    marks += std::isinf(q) ? '0' : q == x / d ? 'x' : '~';
  }
  return marks;
}

TEST(FloatDivision, SinglePrecisionDividesTrulyAroundAZero) {
  Kpl32f d = 3;  // one whose estimate misses the correct rounding by both formulas
  while (d < 1000 && exactness<Kpl32f>(divideFirst, d, 0.7f, 9, 0) != "~~~~~~~~~") d += 0.37f;

  // The marks show the blocks: three leading elements, then the eight at indices 3 to 10. The zero
  // at index 4 makes just its own block correctly rounded.
  EXPECT_EQ(exactness<Kpl32f>(kplsDiv_32f, d, 0.7f, 18, 4, 4), "~~~x0xxxxxx~~~~~~~");
  // Within the three leading elements, indices 1 and 2 form a pair, and index 0 stays an estimate.
  EXPECT_EQ(exactness<Kpl32f>(kplsDiv_32f, d, 0.7f, 18, 4, 2), "~x0~~~~~~~~~~~~~~~");
  // After the block of eight come a group of four at 11 to 14, the pair at 15 and 16, and a single
  // element.
  EXPECT_EQ(exactness<Kpl32f>(kplsDiv_32f, d, 0.7f, 18, 4, 16), "~~~~~~~~~~~~~~~x0~");
  // At this placement no leading elements are split off, and the zero affects a group of four,
  // indices 4 to 7.
  EXPECT_EQ(exactness<Kpl32f>(kplsDiv_32f, d, 0.7f, 18, 1, 4), "~~~~0xxx~~~~~~~~~~");
  // With a constant dividend the group after the three leading elements is four long, not eight.
  EXPECT_EQ(exactness<Kpl32f>(divideFirst, d, 0.7f, 18, 4, 4), "~~~x0xx~~~~~~~~~~~");
}

TEST(FloatDivision, DoublePrecisionBlocksRoundToFourUnits) {
  // Index 0 is divided alone, the blocks of eight start at 1 and 9, and the last two elements are
  // divided truly even without a zero near them.
  EXPECT_EQ(exactness<Kpl64f>(kplsDiv_64f, 3, 1, 19, 8, 12), "x~~~~~~~~xxx0xxxxxx");
  // For finite values of one sign, the difference of the bit patterns counts units in the last
  // place.
  const auto unitsOff = [](Kpl64f d) {
    const Kpl64f q = divided<Kpl64f>(kplsDiv_64f, std::vector(8, d), std::vector(8, 1.0))[5];
    return std::bit_cast<Kpl64s>(q) - std::bit_cast<Kpl64s>(1 / d);
  };
  EXPECT_EQ(unitsOff(3), -1);
  EXPECT_EQ(unitsOff(10), 2);

  // All bits but the sign are set, which is a NaN. One more added to that integer would give the
  // pattern of -0.0, so the test makes sure that a NaN comes out.
  const std::vector fullPayload(8, std::bit_cast<Kpl64f>(kMax<Kpl64s>));
  EXPECT_TRUE(std::isnan(divided(kplsDiv_64f, std::vector(8, 3.0), fullPayload)[0]));
}

TEST(FloatDivision, DivisorsThatCountAsZero) {
  // 1e-40 lies below the smallest normal float, about 1.2e-38. Under the denormals-are-zero mode
  // it reads as zero, and -1 over it becomes -INFINITY.
  Kpl32f subnormal = 1e-40f, x = -1;
  EXPECT_EQ(MxcsrGuard(mxcsr::kDenormalsAreZero, mxcsr::kDenormalsAreZero).run([&] {
    return kplsDiv_32f_I(&subnormal, &x, 1);
  }),
            kplStatusZeroDivisor);
  EXPECT_EQ(x, -INFINITY);

  // The square of 1e-30 underflows to zero in single precision, so this nonzero divisor has a zero
  // norm. The constant form reports the error, the vector form the warning.
  Kpl32fc tiny{1e-30f, 0}, z{1, 0};
  EXPECT_EQ(kplsDivC_32fc_I(tiny, &z, 1), kplStatusDivideByZero);
  EXPECT_EQ(kplsDiv_32fc_I(&tiny, &z, 1), kplStatusZeroDivisor);
}

TEST(FloatDivision, LargeComplexDivisorsSurviveFlushing) {
  for (const Kpl32u flush : {mxcsr::kFlushToZero, mxcsr::kDenormalsAreZero}) {
    // The norms are 1.125 * 2^511 and 2^512. Their product, 1.125 * 2^1023, is still finite, but
    // its reciprocal is subnormal and would be flushed to zero.
    const std::vector<Kpl64fc> d{{0x1.8p255, 0}, {0, 0x1p256}};  // the product of their norms is above 2^1022
    const auto q = MxcsrGuard(flush, flush).run([&] { return divided(kplsDiv_64fc, d, d); });
    EXPECT_DOUBLE_EQ(q[0].re, 1);
    EXPECT_DOUBLE_EQ(q[1].re, 1);
  }
}

template <class T>
void expectDivC(auto function, auto inPlace, T val, auto reference) {
  sweep<T(T)>([&](T* pSrc, T* pDst, int len) { return function(pSrc, val, pDst, len); }, reference);
  sweepInPlace<T(T)>(std::bind_front(inPlace, val), reference);

  const Guarded<T> array(1);
  T zero{};
  *parts(&zero) = -0.0;
  EXPECT_EQ(inPlace(zero, array, 1), kplStatusDivideByZero);
  // The length is checked before the divisor, so an empty call with a zero constant reports the
  // size.
  EXPECT_EQ(inPlace(zero, array, 0), kplStatusSize);
  EXPECT_TRUE(array.untouched());
}

TEST(FloatDivision, ByAConstantMultipliesByItsReciprocal) {
  // The reference rounds twice, first the reciprocal and then the product, so it may differ from x
  // / 3 in the last place.
  expectDivC(kplsDivC_32f, kplsDivC_32f_I, 3.0f, [](Kpl32f x) { return x * (1 / 3.0f); });
  expectDivC(kplsDivC_32f, kplsDivC_32f_I, -INFINITY, [](Kpl32f) { return 0.0f; });
  expectDivC(kplsDivC_64f, kplsDivC_64f_I, -10.0, [](Kpl64f x) { return x * -0.1; });

  // 1 / (2 - 2i) is (2 + 2i) / 8, or 1/4 + i/4. The quarters are exact, which leaves one rounding
  // in each part.
  const auto overTwoMinusTwoI = []<class T>(T x) { return T{x.re / 4 - x.im / 4, x.im / 4 + x.re / 4}; };
  expectDivC(kplsDivC_32fc, kplsDivC_32fc_I, Kpl32fc{2, -2}, overTwoMinusTwoI);
  expectDivC(kplsDivC_64fc, kplsDivC_64fc_I, Kpl64fc{2, -2}, overTwoMinusTwoI);
}

}  // namespace
}  // namespace kpl::test
