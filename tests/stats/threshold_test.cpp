/*
 * Checks the threshold functions against small lambdas that state each rule for one element. Every
 * function comes as a pair, one writing to a destination and one working in place, and both go
 * through the same reference. The lambdas cover ordinary data; NaNs, signed zeros and extreme
 * levels have literal expectations in expectResult, since each form treats them in its own way.
 * Complex samples are compared by magnitude, and the last tests cover reciprocals whose divisor is
 * kept away from zero.
 */
#include "fixture.h"

namespace kpl::test {
namespace {

// The real thresholds by their definitions, for data without NaNs.
auto atLeast(auto level) {
  return [=](auto x) { return x > level ? x : level; };
}
auto atMost(auto level) {
  return [=](auto x) { return x < level ? x : level; };
}
// The building block for the forms that substitute a value instead of the level. Both branches
// must have the same type, so callers wrap constants as T{7}.
auto replacing(auto selects, auto value) {
  return [=](auto x) { return selects(x) ? value : x; };
}

// The destination form first and the in-place form second, with the same trailing arguments.
template <class T, class... Args>
using Forms = std::pair<KplStatus (*)(const T*, T*, int, Args...), KplStatus (*)(T*, int, Args...)>;

// A tolerance of 0 demands exact results. The non-deduced arguments let a plain 7 convert to the
// type that the function takes.
template <class T, class... Args>
void expectForms(Forms<T, Args...> forms, auto reference, std::type_identity_t<Args>... args) {
  expectElementWise(forms.first, forms.second, reference, 0, args...);
}

template <class T>
void expectRealForms(T level, Forms<T, T> lt, Forms<T, T> gt, Forms<T, T> ltAbs, Forms<T, T> gtAbs,
                     Forms<T, T, T> ltAbsVal, Forms<T, T, T, T, T> ltValGtVal) {
  // The magnitude is taken in Real because that of the lowest integer cannot be held in T.
  auto isSmall = [=](T x) { return nearest<T>(std::abs(Real(x))) < level; };
  // A zero has no negative side and goes to +level. At level 0 nothing is small, so the samples
  // stay as they are.
  auto raised = [=](T x) { return isSmall(x) ? T(x < 0 ? -level : level) : x; };
  auto clamped = [=](T x) { return std::clamp<T>(x, -level, level); };
  // Two independent limits: below 0 becomes 7 and above the level becomes 9, matching the argument
  // order of lower level, its value, upper level, its value.
  auto replacedOutside = [=](T x) { return x < 0 ? T{7} : x > level ? T{9} : x; };
  expectForms(lt, atLeast(level), level);
  expectForms(gt, atMost(level), level);
  expectForms(ltAbs, raised, level);
  expectForms(gtAbs, clamped, level);
  expectForms(ltAbsVal, replacing(isSmall, T{7}), level, 7);
  expectForms(ltValGtVal, replacedOutside, 0, 7, level, 9);
}

TEST(Threshold, RealFormsMatchTheirDefinitions) {
  // The levels include both ends of the range that a magnitude limit can take in 16 bits.
  for (int level : {0, 9000, 32767}) {
    expectRealForms<Kpl16s>(
        Kpl16s(level), {kplsThreshold_LT_16s, kplsThreshold_LT_16s_I}, {kplsThreshold_GT_16s, kplsThreshold_GT_16s_I},
        {kplsThreshold_LTAbs_16s, kplsThreshold_LTAbs_16s_I}, {kplsThreshold_GTAbs_16s, kplsThreshold_GTAbs_16s_I},
        {kplsThreshold_LTAbsVal_16s, kplsThreshold_LTAbsVal_16s_I},
        {kplsThreshold_LTValGTVal_16s, kplsThreshold_LTValGTVal_16s_I});
  }
  expectRealForms<Kpl32s>(
      1 << 30, {kplsThreshold_LT_32s, kplsThreshold_LT_32s_I}, {kplsThreshold_GT_32s, kplsThreshold_GT_32s_I},
      {kplsThreshold_LTAbs_32s, kplsThreshold_LTAbs_32s_I}, {kplsThreshold_GTAbs_32s, kplsThreshold_GTAbs_32s_I},
      {kplsThreshold_LTAbsVal_32s, kplsThreshold_LTAbsVal_32s_I},
      {kplsThreshold_LTValGTVal_32s, kplsThreshold_LTValGTVal_32s_I});
  expectRealForms<Kpl32f>(
      0.5f, {kplsThreshold_LT_32f, kplsThreshold_LT_32f_I}, {kplsThreshold_GT_32f, kplsThreshold_GT_32f_I},
      {kplsThreshold_LTAbs_32f, kplsThreshold_LTAbs_32f_I}, {kplsThreshold_GTAbs_32f, kplsThreshold_GTAbs_32f_I},
      {kplsThreshold_LTAbsVal_32f, kplsThreshold_LTAbsVal_32f_I},
      {kplsThreshold_LTValGTVal_32f, kplsThreshold_LTValGTVal_32f_I});
  expectRealForms<Kpl64f>(
      0.5, {kplsThreshold_LT_64f, kplsThreshold_LT_64f_I}, {kplsThreshold_GT_64f, kplsThreshold_GT_64f_I},
      {kplsThreshold_LTAbs_64f, kplsThreshold_LTAbs_64f_I}, {kplsThreshold_GTAbs_64f, kplsThreshold_GTAbs_64f_I},
      {kplsThreshold_LTAbsVal_64f, kplsThreshold_LTAbsVal_64f_I},
      {kplsThreshold_LTValGTVal_64f, kplsThreshold_LTValGTVal_64f_I});
}

template <class T>
void expectOperatorAndValueForms(T level, Forms<T, T, KplCmpOp> byOperator, Forms<T, T, T> ltVal,
                                 Forms<T, T, T> gtVal) {
  expectForms(byOperator, atLeast(level), level, kplCmpLess);
  expectForms(byOperator, atMost(level), level, kplCmpGreater);
  expectForms(ltVal, replacing([=](T x) { return x < level; }, T{7}), level, 7);
  expectForms(gtVal, replacing([=](T x) { return x > level; }, T{7}), level, 7);
}

TEST(Threshold, OperatorAndValueFormsMatchTheirDefinitions) {
  // A negative level is possible here because none of these forms compares magnitudes.
  expectOperatorAndValueForms<Kpl16s>(-1, {kplsThreshold_16s, kplsThreshold_16s_I},
                                      {kplsThreshold_LTVal_16s, kplsThreshold_LTVal_16s_I},
                                      {kplsThreshold_GTVal_16s, kplsThreshold_GTVal_16s_I});
  expectOperatorAndValueForms<Kpl32f>(0.5f, {kplsThreshold_32f, kplsThreshold_32f_I},
                                      {kplsThreshold_LTVal_32f, kplsThreshold_LTVal_32f_I},
                                      {kplsThreshold_GTVal_32f, kplsThreshold_GTVal_32f_I});
  expectOperatorAndValueForms<Kpl64f>(-0.5, {kplsThreshold_64f, kplsThreshold_64f_I},
                                      {kplsThreshold_LTVal_64f, kplsThreshold_LTVal_64f_I},
                                      {kplsThreshold_GTVal_64f, kplsThreshold_GTVal_64f_I});
}

template <class T, class... Args>
void expectResult(KplStatus (*inPlace)(T*, int, Args...), const std::vector<T>& values, const std::vector<T>& expected,
                  std::type_identity_t<Args>... args) {
  Signal x(values);
  // Not an equality, because the inverse forms return kplStatusInvZero for a pole and still
  // deliver a full result.
  EXPECT_GE(inPlace(x.data(), x.len(), args...), kplStatusOk);
  EXPECT_TRUE(identical(x.values(), expected));
}

TEST(Threshold, EachFormHasItsOwnRuleForNaNsAndZeros) {
  // LT and GT turn a NaN into the level, and LT at level 0 also turns -0 into +0.
  expectResult(kplsThreshold_LT_32f_I, {-1, NAN, 3, -0.f}, {0, 0, 3, 0}, 0);
  expectResult(kplsThreshold_GT_64f_I, {5, NAN, -7}, {2, 2, -7}, 2);
  expectResult(kplsThreshold_GT_64f_I, {5}, {NAN}, NAN);
  // The value forms differ: LTVal replaces a NaN, while GTVal leaves it in place.
  expectResult(kplsThreshold_LTVal_32f_I, {1, NAN, 2}, {9, 9, 2}, 2, 9);
  expectResult(kplsThreshold_GTVal_32f_I, {1, NAN, 2}, {1, NAN, 2}, 2, 9);
  expectResult(kplsThreshold_LTValGTVal_32f_I, {1, NAN}, {1, 7}, 1, 7, 1, 9);
  // With a NaN as the lower level, 2 exceeds the upper level and takes 9; 1 does not and takes 7.
  expectResult(kplsThreshold_LTValGTVal_64f_I, {1, 2}, {7, 9}, NAN, 7, 1, 9);
  // LTAbs keeps the sign of what it raises, even that of -0 or of a NaN. GTAbs below gives +level
  // for a positive NaN.
  expectResult(kplsThreshold_LTAbs_32f_I, {0, -0.f, -NAN}, {1, -1, -1}, 1);
  expectResult(kplsThreshold_LTAbs_32f_I, {0, -0.f}, {0, -0.f}, 0);
  expectResult(kplsThreshold_GTAbs_32f_I, {-5, NAN, -0.f}, {-2, 2, -0.f}, 2);
  expectResult(kplsThreshold_GTAbs_32f_I, {-5, NAN, -0.f}, {0, 0, 0}, 0);
  expectResult(kplsThreshold_LTAbsVal_64f_I, {NAN, 1}, {NAN, 9}, 2, 9);
  // For complex samples the roles are reversed: LTVal keeps a NaN and GTVal replaces it.
  expectResult(kplsThreshold_LTVal_32fc_I, {{NAN, 0}}, {{NAN, 0}}, 2, {9, 9});
  expectResult(kplsThreshold_GTVal_32fc_I, {{NAN, 0}}, {{9, 9}}, 2, {9, 9});
  expectResult(kplsThreshold_LT_64fc_I, {{0, -0.}, {1, NAN}}, {{2, -0.}, {NAN, NAN}}, 2);
  expectResult(kplsThreshold_GT_64fc_I, {{9, NAN}, {1e200, 1}}, {{9, NAN}, {0, 0}}, 2);
  expectResult(kplsThreshold_GT_32fc_I, {{-3, NAN}}, {{0, 0}}, -0.f);
  expectResult(kplsThreshold_LT_32fc_I, {{-3, NAN}}, {{-3, NAN}}, 0);
}

/// z moved onto the circle; integer parts round away from the side on which z lies.
template <class T>
T onCircle(T z, Real level) {
  const Real radius = std::abs(exact(z));
  // A zero has no direction, so it is placed on the positive real axis.
  if (radius == 0) return {PartOf<T>(level), 0};
  auto part = [&](Real x) {
    const Real size = std::abs(x) * level / radius;
    if (std::is_floating_point_v<PartOf<T>>) return PartOf<T>(std::copysign(size, x));
    // Parts are rounded up when z lies inside and down when it lies outside, so a raised z does
    // not fall short of the circle and a lowered one does not pass it. The 1e-11 absorbs the error
    // of the division: a size of 6 computed as slightly more must not become 7.
    return PartOf<T>(std::copysign(radius < level ? std::ceil(size - 1e-11) : std::floor(size + 1e-11), x));
  };
  return {part(z.re), part(z.im)};
}

template <class T, class Level>
void expectComplexForms(Level level, Real tolerance, Forms<T, Level, KplCmpOp> byOperator, Forms<T, Level> lt,
                        Forms<T, Level> gt, Forms<T, Level, T> ltVal, Forms<T, Level, T> gtVal) {
  // Both comparisons are strict, so a sample exactly on the circle is left alone.
  auto inside = [=](T z) { return std::abs(exact(z)) < level; };
  auto outside = [=](T z) { return std::abs(exact(z)) > level; };
  auto raised = [=](T z) { return inside(z) ? onCircle(z, level) : z; };
  auto lowered = [=](T z) { return outside(z) ? onCircle(z, level) : z; };
  // The projected results involve a root and a division and need the tolerance; the substituted
  // values further down are compared exactly.
  expectElementWise(byOperator.first, byOperator.second, raised, tolerance, level, kplCmpLess);
  expectElementWise(byOperator.first, byOperator.second, lowered, tolerance, level, kplCmpGreater);
  expectElementWise(lt.first, lt.second, raised, tolerance, level);
  expectElementWise(gt.first, gt.second, lowered, tolerance, level);
  expectForms(ltVal, replacing(inside, T{7, 9}), level, {7, 9});
  expectForms(gtVal, replacing(outside, T{7, 9}), level, {7, 9});
}

TEST(Threshold, ComplexFormsCompareMagnitudes) {
  expectComplexForms<Kpl16sc, Kpl16s>(
      20000, 0, {kplsThreshold_16sc, kplsThreshold_16sc_I}, {kplsThreshold_LT_16sc, kplsThreshold_LT_16sc_I},
      {kplsThreshold_GT_16sc, kplsThreshold_GT_16sc_I}, {kplsThreshold_LTVal_16sc, kplsThreshold_LTVal_16sc_I},
      {kplsThreshold_GTVal_16sc, kplsThreshold_GTVal_16sc_I});
  expectComplexForms<Kpl32fc, Kpl32f>(
      1.5f, 5e-7, {kplsThreshold_32fc, kplsThreshold_32fc_I}, {kplsThreshold_LT_32fc, kplsThreshold_LT_32fc_I},
      {kplsThreshold_GT_32fc, kplsThreshold_GT_32fc_I}, {kplsThreshold_LTVal_32fc, kplsThreshold_LTVal_32fc_I},
      {kplsThreshold_GTVal_32fc, kplsThreshold_GTVal_32fc_I});
  expectComplexForms<Kpl64fc, Kpl64f>(
      1.5, 5e-16, {kplsThreshold_64fc, kplsThreshold_64fc_I}, {kplsThreshold_LT_64fc, kplsThreshold_LT_64fc_I},
      {kplsThreshold_GT_64fc, kplsThreshold_GT_64fc_I}, {kplsThreshold_LTVal_64fc, kplsThreshold_LTVal_64fc_I},
      {kplsThreshold_GTVal_64fc, kplsThreshold_GTVal_64fc_I});
  // {3, 4} has magnitude 5 and doubles to {6, 8}. Each part of {1, -1} would be 7.07 and rounds
  // away from zero to 8. The zero becomes {10, 0}.
  expectResult(kplsThreshold_LT_16sc_I, {{3, 4}, {1, -1}, {0, 0}}, {{6, 8}, {8, -8}, {10, 0}}, 10);
  // The magnitude 46341 is brought down to 32767, which makes each part 23169.77 and cuts it to
  // 23169.
  expectResult(kplsThreshold_GT_16sc_I, {{-32768, -32768}}, {{-23169, -23169}}, 32767);
  expectResult(kplsThreshold_GTVal_16sc_I, {{-32768, -32768}, {0, 0}}, {{1, 1}, {0, 0}}, 0, {1, 1});

  Kpl32fc tiny{1e-20f, 0};  // its square is subnormal
  kplsThreshold_LT_32fc_I(&tiny, 1, 2);
  // The bound is loose because a subnormal square of 1e-40 carries fewer significant bits than a
  // normal float.
  EXPECT_NEAR(tiny.re, 2, 1e-4);
}

template <class T, class Level>
void expectInverse(KplStatus (*into)(const T*, T*, int, Level), KplStatus (*inPlace)(T*, int, Level)) {
  const Real tolerance = 5 * std::numeric_limits<Level>::epsilon();
  // The limited reciprocal: a z inside the circle is first moved out to it along its own
  // direction, then inverted. At level 0.75 a sample of 0.5 becomes 0.75 and gives 1.333.
  auto inverse = [](Exact z, Real level) {
    if (std::abs(z) < level) z = z == Real(0) ? level : z * level / std::abs(z);
    return Real(1) / z;
  };
  // 0.75 is exact in both precisions. Level 0 limits nothing and exposes the poles.
  for (Level level : {0.75f, 0.f}) {
    forEachSignal<T>([&](const Signal<T>& x) {
      // The second block starts as a copy of the input, so the in-place result can be compared
      // with that of the destination form.
      const Guarded<T> y(x.len(), x.offset()), same(x.values(), x.offset());
      const bool pole = level == 0 && std::ranges::any_of(x, [](T v) { return exact(v) == Real(0); });
      ASSERT_EQ(into(x.data(), y.data(), x.len(), level), pole ? kplStatusInvZero : kplStatusOk);
      ASSERT_EQ(inPlace(same.data(), x.len(), level), pole ? kplStatusInvZero : kplStatusOk);
      const auto results = y.values();
      ASSERT_TRUE(identical(results, same.values()));
      for (int i = 0; i < x.len(); ++i) {
        if (level == 0 && exact(x[i]) == Real(0)) {
          // Poles are checked apart, because subtracting infinity from infinity gives a NaN and
          // the comparison below would fail.
          ASSERT_EQ(exact(results[i]), Real(INFINITY));
          continue;
        }
        const Exact expected = inverse(exact(x[i]), level);
        ASSERT_LE(std::abs(exact(results[i]) - expected), tolerance * std::abs(expected)) << i;
      }
    });
  }
}

TEST(ThresholdInverse, MatchesTheLimitedReciprocal) {
  expectInverse(kplsThreshold_LTInv_32f, kplsThreshold_LTInv_32f_I);
  expectInverse(kplsThreshold_LTInv_64f, kplsThreshold_LTInv_64f_I);
  expectInverse(kplsThreshold_LTInv_32fc, kplsThreshold_LTInv_32fc_I);
  expectInverse(kplsThreshold_LTInv_64fc, kplsThreshold_LTInv_64fc_I);
}

TEST(ThresholdInverse, SpecialValuesTakeTheExactRoute) {
  // Cleared first so that the check after the call sees just the flags of this call: the
  // infinities must appear without a division by zero being signalled.
  _MM_SET_EXCEPTION_STATE(0);
  expectResult(kplsThreshold_LTInv_32f_I, {2, 0, -0.f, 4}, {0.5, INFINITY, -INFINITY, 0.25}, -0.f);
  EXPECT_EQ(_MM_GET_EXCEPTION_STATE() & _MM_EXCEPT_DIV_ZERO, 0u);
  // The level is subnormal in a float, yet its reciprocal 2^127 is finite and must be exact.
  expectResult(kplsThreshold_LTInv_32f_I, {-INFINITY, 0}, {-0.f, 0x1p127f}, 0x1p-127f);
  // A NaN level gives a NaN in single precision but the plain reciprocal in double, as the next
  // call shows.
  expectResult(kplsThreshold_LTInv_32f_I, {2}, {NAN}, NAN);
  expectResult(kplsThreshold_LTInv_64f_I, {2}, {0.5}, NAN);
  expectResult(kplsThreshold_LTInv_64f_I, {0.5, -0.25, 4, -NAN}, {1, -1, 0.25, -1}, 1);
  expectResult(kplsThreshold_LTInv_64f_I, std::vector(8, 1e100), std::vector(8, 1e-100), 1);
  expectResult(kplsThreshold_LTInv_64fc_I, {{-0., 0}, {1, 0}}, {{-INFINITY, 0}, {1, 0}}, 0);
}

TEST(ThresholdInverse, IntermediateProductsMayLeaveTheRange) {
  expectResult(kplsThreshold_LTInv_32fc_I, {{1e-13f, 0}}, {{1e10f, 0}}, 1e-10f);
  // The sample is raised from 2^40 i to 2^50 i, whose reciprocal is -2^-50 i. The squares of the
  // two magnitudes multiply to 2^180, above the float range, although the result is ordinary.
  expectResult(kplsThreshold_LTInv_32fc_I, {{0, 0x1p40f}}, {{0, -0x1p-50f}}, 0x1p50f);
  expectResult(kplsThreshold_LTInv_32fc_I, {{0, 0}}, {{0x1p100f, 0}}, 0x1p-100f);
  // The magnitude 5e-13 is raised to 1e-10, which gives {6e-11, 8e-11}; the conjugate divided by
  // 1e-20 is {6e9, -8e9}.
  expectResult(kplsThreshold_LTInv_32fc_I, {{3e-13f, 4e-13f}}, {{6e9f, -8e9f}}, 1e-10f);  // m level^2 is subnormal

  // Very small and very large samples alternate with ones, and at level 0 each element must equal
  // 1 / x whatever its neighbours are.
  std::vector<double> x{1e-160, 1, 1e-160, 1, 1e150, 1, 1e150, 1};
  expectResult(kplsThreshold_LTInv_64f_I, x, tabulate(8, [&](int i) { return 1 / x[i]; }), 0);
  // Powers of two have exact reciprocals here, so the complex results can be compared without a
  // tolerance.
  const double small = 0x1p-265, large = 0x1p250;
  expectResult(kplsThreshold_LTInv_64fc_I, {{small, 0}, {large, 0}, {small, 0}, {large, 0}},
               {{1 / small, 0}, {1 / large, 0}, {1 / small, 0}, {1 / large, 0}}, 0);
}

}  // namespace
}  // namespace kpl::test
