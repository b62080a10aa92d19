/*
 * Checks the half-precision DFT against the single-precision one from the fixture, converting
 * values with the library's own conversions on the way in and out. It also covers what a failed
 * initialisation leaves behind, and the direct reference transforms with their accepted lengths.
 */
#include <kpl/core/convert.h>

#include "fixture.h"
#include "support/values.h"

namespace kpl::test {
namespace {

std::vector<Kpl16f> halvesOf(const std::vector<Kpl32f>& x) {
  std::vector<Kpl16f> halves(x.size());
  kplsConvert_32f16f(x.data(), halves.data(), x.size(), kplRoundNearestEven);
  return halves;
}

std::vector<Kpl32f> singlesOf(const std::vector<Kpl16f>& halves) {
  std::vector<Kpl32f> x(halves.size());
  kplsConvert_16f32f(halves.data(), x.data(), x.size());
  return x;
}

// Equality is exact, with no tolerance: the half transform has to match widening the input,
// running the single transform of the same length and flag, and rounding once to nearest even.
TEST(HalfDft, IsTheSingleTransformRounded) {
  for (const int len : {12, 17, 60, 64, 97}) {
    const DftSizes sizes = query(kplsDFTGetSize_C_16fc, len, kplTransformScaleInv);
    const Guarded<> spec(sizes.spec, 33), init(sizes.init), work(sizes.work, 3);
    ASSERT_EQ(kplsDFTInit_C_16fc(len, kplTransformScaleInv, 0, Any(spec), Any(init)), kplStatusOk);
    const Dft<Kpl32f> single(Data::kInterleaved, len, kplTransformScaleInv);

    const Guarded<Kpl16f> x(halvesOf(uniformValues<Kpl32f>(2 * len))), y(2 * len, 1);
    EXPECT_EQ(kplsDFTFwd_CToC_16fc(Any(x), Any(y), Any(spec), work), kplStatusOk);
    EXPECT_EQ(y.values(), halvesOf(single.forward(singlesOf(x.values())))) << len;
    // Has to be computed before the next call, which overwrites y in place.
    const std::vector<Kpl16f> expected = halvesOf(single.inverse(singlesOf(y.values())));
    EXPECT_EQ(kplsDFTInv_CToC_16fc(Any(y), Any(y), Any(spec), work), kplStatusOk);
    EXPECT_EQ(y.values(), expected) << len;
  }
}

TEST(HalfDft, BadFlagWritesNothingButLaterFailuresEndTheSpec) {
  // Sized for length 17, so the same memory can take the specs of both lengths used below.
  const Guarded<> spec(query(kplsDFTGetSize_C_16fc, 17).spec), memory(80);
  EXPECT_EQ(kplsDFTInit_C_16fc(5, 0, 0, Any(spec), nullptr), kplStatusFftFlag);
  EXPECT_TRUE(spec.untouched());
  ASSERT_EQ(kplsDFTInit_C_16fc(5, kplTransformScaleFwd, 0, Any(spec), nullptr), kplStatusOk);
  // Length 17 needs the init buffer that length 5 did without. After this failure the transform
  // must refuse the spec, not run with the earlier one of length 5.
  EXPECT_EQ(kplsDFTInit_C_16fc(17, kplTransformScaleFwd, 0, Any(spec), nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsDFTFwd_CToC_16fc(Any(memory), Any(memory), Any(spec), memory), kplStatusContextMismatch);
  EXPECT_TRUE(memory.untouched());
}

TEST(HalfDft, ReferenceAgreesWithTheFastTransformAlsoInPlace) {
  for (const int len : {4, 60, 256}) {
    const Dft<Kpl32f> fast(Data::kInterleaved, len);
    // The loop holds plain function pointers, so comparing with the forward one below tells which
    // fast transform to expect.
    for (const auto reference : {kplsDFTFwd_Direct_CToC_16fc, kplsDFTInv_Direct_CToC_16fc}) {
      const Guarded<Kpl16f> x(halvesOf(uniformValues<Kpl32f>(2 * len)), 1), y(2 * len);
      const std::vector<Kpl32f> values = singlesOf(x.values());
      EXPECT_EQ(reference(Any(x), Any(y), len), kplStatusOk);
      const auto expected = reference == kplsDFTFwd_Direct_CToC_16fc ? fast.forward(values) : fast.inverse(values);
      // The bound 2^-10 is about 0.001, close to the precision of a half, which has 11 significant
      // bits.
      EXPECT_LT(relativeError(singlesOf(y.values()), expected), 0x1p-10) << len;
      EXPECT_EQ(reference(Any(x), Any(x), len), kplStatusOk);
      EXPECT_EQ(x.values(), y.values());
    }
  }
}

TEST(HalfDft, ReferenceTakesOnlyItsLengths) {
  const Guarded<Kpl16fc> x(4);
  // 65536 + 4 would look like the valid length 4 if it were cut to 16 bits.
  for (const int len : {kMin<int>, 0, 2, 5, 20, 4097, 65536 + 4}) {
    EXPECT_EQ(kplsDFTFwd_Direct_CToC_16fc(x, x, len), kplStatusSize) << len;
  }
  // Length 5 is invalid as well, so the null pointer is checked first.
  EXPECT_EQ(kplsDFTInv_Direct_CToC_16fc(nullptr, x, 5), kplStatusNullPointer);
  EXPECT_EQ(kplsDFTInv_Direct_CToC_16fc(x, nullptr, 4), kplStatusNullPointer);
  EXPECT_TRUE(x.untouched());
}

}  // namespace
}  // namespace kpl::test
