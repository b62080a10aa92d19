
/*
 * Pins down the byte counts that the size queries report and the order in which queries, inits and
 * transforms refuse bad arguments. The refusal checks are templates over a kind, so the single and
 * double precision kinds go through the same calls. Failed inits are run on top of a live record,
 * and asking that record for its work size then shows whether it survived.
 */
#include "fft/traits.h"
#include "fixture.h"

namespace kpl::test {
namespace {

// Valid flags are single bits; 3 sets two of them at once.
constexpr KplTransformFlag kGood = kplTransformScaleNone, kBad = 3;

TEST(FftInit, Sizes) {
  const struct {
    Sizes (*query)(int);
    int order;
    // Bytes of the record, the init buffer and the work buffer, where 0 means that none is needed.
    // The largest real rows build on the complex record one order below: 1078202752 is the C64fc
    // size at order 27.
    Sizes expected;
  } rows[] = {
      {sizesOf<C64fc>, 5, {208, 0, 0}},
      {sizesOf<C64fc>, 6, {1472, 0, 1088}},
      {sizesOf<C64f>, 11, {35200, 4224, 32832}},
      {sizesOf<C64fc>, 15, {328064, 65664, 32832}},
      {sizesOf<C64fc>, 19, {4330368, 1048704, 131136}},
      {sizesOf<C64fc>, 27, {1078202752, 268435584, 262208}},
      {sizesOf<C32f>, 6, {960, 0, 576}},
      {sizesOf<C32fc>, 16, {590208, 65664, 524352}},
      {sizesOf<C32fc>, 17, {721280, 131200, 65600}},
      {sizesOf<C32fc>, 20, {4724096, 1048704, 524352}},
      {sizesOf<C32fc>, 28, {1078727040, 268435584, 524352}},
      {sizesOf<R64f>, 5, {208, 0, 0}},
      {sizesOf<R64f>, 6, {768, 0, 0}},
      {sizesOf<R64f>, 7, {2496, 0, 1088}},
      {sizesOf<R64f>, 28, {1078202752 + 2 * (2097152 + 8192), 536871040, 262208}},
      {sizesOf<R32f>, 4, {208, 0, 0}},
      {sizesOf<R32f>, 5, {384, 0, 0}},
      {sizesOf<R32f>, 17, {1114496, 131200, 524352}},
      {sizesOf<R32f>, 29, {1078727040 + 2 * (1048576 + 8192), 536871040, 524352}},
      {sizesOf<C16fc>, 5, {232, 0, 256}},
      {sizesOf<C16fc>, 6, {984, 0, 1088}},
  };
  for (const auto& row : rows) EXPECT_EQ(row.query(row.order), row.expected) << "row " << &row - rows;
}

template <class K>
void expectRefusals(int limit, auto getWorkSize) {
  int size = -1;
  // Order 31 and negative orders fail before the pointers are looked at. An order just past the
  // limit, such as 29 for C32fc, is found last, after null pointers and a bad flag.
  EXPECT_EQ(K::getSize(31, kBad, 0, nullptr, nullptr, nullptr), kplStatusFftOrder);
  EXPECT_EQ(K::getSize(kMin<int>, kBad, 0, nullptr, nullptr, nullptr), kplStatusFftOrder);
  EXPECT_EQ(K::getSize(limit + 1, kBad, 0, nullptr, &size, &size), kplStatusNullPointer);
  EXPECT_EQ(K::getSize(limit + 1, kBad, 0, &size, nullptr, &size), kplStatusNullPointer);
  EXPECT_EQ(K::getSize(limit + 1, kBad, 0, &size, &size, nullptr), kplStatusNullPointer);
  EXPECT_EQ(K::getSize(limit + 1, kBad, 0, &size, &size, &size), kplStatusFftFlag);
  EXPECT_EQ(K::getSize(limit + 1, kGood, 0, &size, &size, &size), kplStatusFftOrder);
  EXPECT_EQ(size, -1);

  // A bad order leaves an earlier record alone. A bad flag and a missing init buffer invalidate it.
  for (const auto& [order, flag, status] : {std::array<int, 3>{limit + 1, kBad, kplStatusFftOrder},
                                            {-1, kGood, kplStatusFftOrder},
                                            {11, kBad, kplStatusFftFlag},
                                            {11, kGood, kplStatusNullPointer}}) {
    // Each row needs a fresh record, because the init of the row before may have invalidated its
    // own.
    const Plan<K> plan(11);
    typename K::Spec* spec = nullptr;
    // The memory starts one byte past a 64-byte boundary, so the aligned record begins 63 bytes
    // in.
    EXPECT_EQ(static_cast<void*>(plan.spec), plan.memory + 63);
    EXPECT_EQ(K::init(nullptr, order, flag, 0, plan.memory, nullptr), kplStatusNullPointer);
    // Without memory a bad order still comes first, but the null pointer hides the bad flag.
    EXPECT_EQ(K::init(&spec, order, flag, 0, nullptr, nullptr),
              status == kplStatusFftOrder ? status : kplStatusNullPointer);
    EXPECT_EQ(K::init(&spec, order, flag, 0, plan.memory, nullptr), status);
    EXPECT_EQ(spec, nullptr);
    // Starting from 0 shows that a refused query leaves the size alone.
    size = 0;
    EXPECT_EQ(getWorkSize(plan.spec, &size), status == kplStatusFftOrder ? kplStatusOk : kplStatusContextMismatch);
    EXPECT_EQ(size, status == kplStatusFftOrder ? plan.sizes[2] : 0);
  }
}

TEST(FftInit, BadArguments) {
  // The real kinds accept one order more than the complex kinds of the same precision.
  expectRefusals<C32fc>(28, j5_ownsFFTGetBufSize_C_32fc);
  expectRefusals<C32f>(28, j5_ownsFFTGetBufSize_C_32f);
  expectRefusals<R32f>(29, j5_ownsFFTGetBufSize_R_32f);
  expectRefusals<C64fc>(27, j5_ownsFFTGetBufSize_C_64fc);
  expectRefusals<C64f>(27, j5_ownsFFTGetBufSize_C_64f);
  expectRefusals<R64f>(28, j5_ownsFFTGetBufSize_R_64f);
}

template <class K, class Foreign, class E, int arrays>
void expectTransformRefusals(auto transform) {
  const Plan<K> plan(7);
  const Plan<Foreign> foreign(7);
  // Order 7 has 128 points, and the CCS layout takes two values more.
  const Guarded<E> data(130);
  // Passes the same data for every array, except for a null at position nullArray; -1 leaves them
  // all valid.
  const auto call = [&](int nullArray, const void* spec, Kpl8u* work) {
    return [&]<int... i>(std::integer_sequence<int, i...>) {
      return transform((i == nullArray ? nullptr : data.data())..., static_cast<const typename K::Spec*>(spec), work);
    }
    (std::make_integer_sequence<int, arrays>{});
  };
  EXPECT_EQ(call(-1, nullptr, plan.work), kplStatusNullPointer);
  // The null array and null work buffer must not hide the mismatch, so the record has to be
  // checked first.
  EXPECT_EQ(call(0, foreign.spec, nullptr), kplStatusContextMismatch);
  for (int i = 0; i < arrays; ++i) EXPECT_EQ(call(i, plan.spec, plan.work), kplStatusNullPointer);
  EXPECT_EQ(call(-1, plan.spec, nullptr), kplStatusNullPointer);
  EXPECT_TRUE(data.untouched() && plan.workMemory.untouched());
}

TEST(FftInit, TransformsRefuseForeignRecordsAndNullPointers) {
  // The last number counts the data pointers of the call: split complex data needs four out of
  // place and two in place.
  expectTransformRefusals<C32fc, C32f, Kpl32fc, 2>(kplsFFTFwd_CToC_32fc);
  expectTransformRefusals<C64fc, C64f, Kpl64fc, 1>(kplsFFTInv_CToC_64fc_I);
  expectTransformRefusals<C32f, C32fc, Kpl32f, 4>(kplsFFTInv_CToC_32f);
  expectTransformRefusals<C64f, C64fc, Kpl64f, 2>(kplsFFTFwd_CToC_64f_I);
  expectTransformRefusals<R32f, R64f, Kpl32f, 2>(kplsFFTFwd_RToCCS_32f);
  expectTransformRefusals<R64f, C64f, Kpl64f, 2>(kplsFFTInv_PackToR_64f);
}

}  // namespace
}  // namespace kpl::test
