
/*
 * Checks each dot product against a reference sum held in Exact. The helpers take a function
 * pointer, run it over many lengths and placements, and compare status and result, with a
 * tolerance of zero for the integer forms. The other tests pin down what a tolerance would hide:
 * the order of the float additions, overflow, rounding and saturation.
 */
#include "fixture.h"
#include "support/calls.h"

namespace kpl::test {
namespace {

template <class A, class B>
Exact exactDot(const Signal<A>& a, const Signal<B>& b) {
  Exact sum = 0;
  for (int i = 0; i < a.len(); ++i) sum += exact(a[i]) * exact(b[i]);
  return sum;
}

template <class A, class B, class Result>
void expectDot(KplStatus (*dot)(const A*, const B*, int, Result*), Real tolerance) {
  forEachPair<A, B>([&](const Signal<A>& a, const Signal<B>& b) {
    // The bound grows with the sum of the magnitudes, not with the result, because terms that
    // cancel can leave a result smaller than its rounding error.
    Real scale = 0;
    for (int i = 0; i < a.len(); ++i) scale += std::abs(exact(a[i]) * exact(b[i]));
    Result result;
    ASSERT_EQ(dot(a.data(), b.data(), a.len(), &result), kplStatusOk);
    ASSERT_LE(std::abs(exact(result) - exactDot(a, b)), tolerance * scale);
  });
}

TEST(DotProd, MatchesTheDefinition) {
  expectDot(kplsDotProd_32f, 2e-6);
  expectDot(kplsDotProd_32fc, 2e-6);
  expectDot(kplsDotProd_32f32fc, 2e-6);
  expectDot(kplsDotProd_32f64f, 4e-15);
  expectDot(kplsDotProd_32fc64fc, 4e-15);
  expectDot(kplsDotProd_32f32fc64fc, 4e-15);
  expectDot(kplsDotProd_64f, 4e-15);
  expectDot(kplsDotProd_64fc, 4e-15);
  expectDot(kplsDotProd_64f64fc, 4e-15);
  expectDot(kplsDotProd_16s32f, 6e-8);
  expectDot(kplsDotProd_16s64s, 0);
  expectDot(kplsDotProd_16sc64sc, 0);
  expectDot(kplsDotProd_16s16sc64sc, 0);
}

// The resamplers' output depends on the order in which these two add.
TEST(DotProd, SinglePrecisionSourcesAddInAFixedOrder) {
  forEachPair<float, float>([](const Signal<float>& a, const Signal<float>& b) {
    const int len = a.len();
    const int aligning = b.offset() % 4 == 0 ? b.offset() : a.offset();
    // Floats before the next 16-byte boundary: offset 4 gives -1 & 3 = 3, offset 12 gives 1. If
    // neither source is aligned to a float, head is len and a long vector uses slot 0 alone.
    const int head = aligning % 4 == 0 ? -aligning / 4 & 3 : len;
    const int tail = head + (len - head) / 16 * 16;
    float s[16] = {};
    double d[4] = {};
    for (int i = 0; i < len; ++i) {
      // The tail after the blocks of 16 alternates between slots 0 and 1. Vectors under 16 ignore
      // this slot: five elements use 0, 1, 0, 1, 1.
      const int longSlot = i < head ? 0 : (i - head) % (i < tail ? 16 : 2);
      s[len >= 16 ? longSlot : i == len - 1 ? 1 : i % 2] += a[i] * b[i];
      // Each full block of six fills slots 0, 1, 2, 3, 0, 1; leftovers go to slot 2.
      d[i < len / 6 * 6 ? i % 6 % 4 : 2] += double(a[i]) * b[i];
    }
    auto column = [&](int j) { return (s[j] + s[j + 4]) + (s[j + 8] + s[j + 12]); };
    float narrow = 0;
    double wide = 0;
    kplsDotProd_32f(a.data(), b.data(), len, &narrow);
    kplsDotProd_32f64f(a.data(), b.data(), len, &wide);
    ASSERT_EQ(narrow, (column(1) + column(3)) + (column(0) + column(2)));
    ASSERT_EQ(wide, (d[0] + d[2]) + (d[1] + d[3]));
  });
}

TEST(DotProd, RoundingFollowsTheAddressOfTheSecondSource) {
  std::vector<float> ones(17, 1), spike = ones;
  spike[0] = 0x1p24f;
  // From 2^24 on floats are 2 apart, so a 1 added to the spike's slot is lost. At offset 0 its
  // column makes 2^24 + 2 and the others add 4 and 8. At offset 4 only the 7 ones in slot 1
  // survive, and 2^24 + 7 rounds to even, 2^24 + 8.
  for (auto [offset, expected] : {std::pair{0, 0x1p24f + 14}, {4, 0x1p24f + 8}}) {
    float result = 0;
    kplsDotProd_32f(Signal(spike).data(), Signal(ones, offset).data(), 17, &result);
    EXPECT_EQ(result, expected);
  }
}

TEST(DotProd, IntegerSumsDoNotOverflow) {
  constexpr int len = 300001;
  const std::vector<Kpl16sc> z(len, {INT16_MIN, INT16_MIN});
  const std::vector<Kpl16s> x(len, INT16_MIN);
  Kpl64s real = 0;
  Kpl64sc complex{};
  kplsDotProd_16s64s(x.data(), x.data(), len, &real);
  EXPECT_EQ(real, Kpl64s{len} << 30);
  kplsDotProd_16sc64sc(z.data(), z.data(), len, &complex);
  // Each square has real part 0 and imaginary part 2^31, which alone exceeds a signed 32-bit
  // integer.
  EXPECT_EQ(exact(complex), Exact(0, 0x1p31L * len));
  kplsDotProd_16s16sc64sc(x.data(), z.data(), len, &complex);
  EXPECT_EQ(exact(complex), Exact(0x1p30L * len, 0x1p30L * len));
}

template <class A, class B>
void expectScaled(KplStatus (*dot)(const A*, const B*, int, Kpl32s*, int)) {
  forEachPair<A, B>([&](const Signal<A>& a, const Signal<B>& b) {
    const Real sum = exactDot(a, b).real();
    for (int factor : kScaleFactors) {
      Kpl32s result = 0;
      ASSERT_EQ(dot(a.data(), b.data(), a.len(), &result, factor), kplStatusOk);
      ASSERT_EQ(result, nearest<Kpl32s>(sum, factor)) << "factor " << factor;
    }
  });
}

TEST(DotProd, ScaledFormsRoundToEvenAndSaturate) {
  expectScaled(kplsDotProd_16s32s_Sfs);
  expectScaled(kplsDotProd_16s32s32s_Sfs);

  // Products of 32-bit integers round in double precision, so compare the leading bits.
  forEachPair<Kpl32s, Kpl32s>([](const auto& a, const auto& b) {
    Kpl32s result = 0;
    ASSERT_EQ(kplsDotProd_32s_Sfs(a.data(), b.data(), a.len(), &result, 38), kplStatusOk);
    ASSERT_NEAR(result, nearest<Kpl32s>(exactDot(a, b).real(), 38), 1);
  });

  // The rounding mode of the caller must not matter: 5 / 2 gives 2, where rounding up would give
  // 3. The extreme factors must saturate or vanish, and the initial 7 shows that the 0 is really
  // written.
  for (auto [a, b, factor, expected] : {std::array{kMax<int>, kMax<int>, 31, kMax<int> - 1},
                                        {5, 1, 1, 2},
                                        {-1, 1, kMin<int>, kMin<int>},
                                        {1, 1, kMax<int>, 0}}) {
    Kpl32s result = 7;
    calledInMode(mxcsr::kUp, kplsDotProd_32s_Sfs)(&a, &b, 1, &result, factor);
    EXPECT_EQ(result, expected);
  }
}

}  // namespace
}  // namespace kpl::test
