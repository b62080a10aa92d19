// Sizes and statuses.
#include <kpl/fft/fft.h>

#include "core/simd/transpose.h"
#include "fixture.h"

namespace kpl::test {
namespace {

constexpr KplTransformFlag kFlag = kplTransformScaleFwd;

// Rounds up to whole units of 64 bytes and adds one more, which leaves slack for aligning the
// block: 16 * 135 = 2160 bytes become 2176 + 64 = 2240.
constexpr int padded(int bytes) { return roundUp(bytes, 64) + 64; }

TEST(DftSpec, Sizes) {
  const struct {
    decltype(kplsDFTGetSize_C_32fc)* getSize;
    int len;
    // The status, then the bytes of the spec, the init buffer and the work buffer. A failure can
    // still come with sizes: 1 << 28 points report the 896 bytes of a spec.
    DftSizes sizes;
  } cases[] = {
      {kplsDFTGetSize_C_64fc, 5, {0, 896, 0, 0}},
      {kplsDFTGetSize_R_32f, 16, {0, 832, 0, 0}},
      {kplsDFTGetSize_C_16fc, 5, {0, 880, 0, 80}},
      // direct
      {kplsDFTGetSize_C_64f, 17, {0, 1344, 384, 384}},
      {kplsDFTGetSize_C_32fc, 17, {0, 1152, 256, 256}},
      {kplsDFTGetSize_R_64f, 17, {0, 1344, 384, 256}},
      // real data of even length
      {kplsDFTGetSize_R_64f, 30, {0, 896 + 2 * 192, 576, 0}},
      {kplsDFTGetSize_R_32f, 30, {0, 832 + 2 * 64, 320, 0}},
      {kplsDFTGetSize_R_64f, 34, {0, 1344 + 2 * 192, 640, 384}},
      // prime factors, with and without generic radices
      {kplsDFTGetSize_C_64fc, 135, {0, 896 + 3264, padded(16 * 135), padded(2288)}},
      {kplsDFTGetSize_C_64fc, 202, {0, 896 + 5760, padded(16 * 202), padded(6592)}},
      {kplsDFTGetSize_C_64fc, 2310, {0, 896 + 41152, padded(16 * 2310), padded(37088)}},
      {kplsDFTGetSize_R_64f, 7921, {0, 896 + 129024, padded(16 * 7921), padded(128288)}},
      {kplsDFTGetSize_C_64fc, 1000000, {0, 896 + 20199744, 16000064, padded(16000128)}},
      {kplsDFTGetSize_C_32f, 1292, {0, 832 + 2 * 320 + 10368 + 576 + 128, padded(8 * 1292), padded(11072)}},
      // chirp-z on 200 points, whose own sizes are 4800, 3264 and 3392
      {kplsDFTGetSize_C_64fc, 200, {0, 4800, 3264, 3392}},
      {kplsDFTGetSize_C_64fc, 97, {0, 896 + 1600 + 3200 + 4800, 1664 + 256 + 3264 + 6656, 64 + 3392 + 6656}},
      // errors
      {kplsDFTGetSize_C_64fc, 0, {kplStatusSize, -1, -1, -1}},
      {kplsDFTGetSize_C_16fc, kMin<int>, {kplStatusSize, -1, -1, -1}},
      {kplsDFTGetSize_C_64fc, 1 << 28, {kplStatusFftOrder, 896, 0, 0}},
      {kplsDFTGetSize_R_32f, kMax<int>, {kplStatusSize, 832, 0, 0}},
      {kplsDFTGetSize_C_64fc, 33554467, {kplStatusSize, 896, padded(16 * 33554467), 0}},
  };
  for (const auto& [getSize, len, sizes] : cases) EXPECT_EQ(query(getSize, len), sizes) << len;
  // Flags 0 and 3 are refused, the first having no bit set and the second two, yet the spec size
  // is still reported.
  EXPECT_EQ(query(kplsDFTGetSize_C_64fc, 100, 0), (DftSizes{kplStatusFftFlag, 896, 0, 0}));
  EXPECT_EQ(query(kplsDFTGetSize_C_16fc, 100, 3), (DftSizes{kplStatusFftFlag, 880, 0, 1600}));

  // 4096 is 2^12, so the sizes follow from those of the FFT of order 12, each of them padded.
  const DftSizes fft = query(kplsFFTGetSize_R_32f, 12);
  EXPECT_EQ(query(kplsDFTGetSize_R_32f, 4096),
            (DftSizes{0, 768 + padded(fft.spec), padded(fft.init), padded(fft.work)}));

  int size = -1;
  // Length 0 is wrong as well, so the status shows that the pointers are checked first, and size
  // shows that nothing is written before that.
  EXPECT_EQ(kplsDFTGetSize_R_64f(0, 0, 0, &size, nullptr, &size), kplStatusNullPointer);
  EXPECT_EQ(kplsDFTGetSize_C_16fc(0, 0, 0, &size, &size, nullptr), kplStatusNullPointer);
  EXPECT_EQ(size, -1);
}

TEST(DftSpec, RefusesLengthsWhoseSizesDoNotFit) {
  // Asks both functions, since init has to refuse such a length by itself. The arrays are far too
  // small for these lengths, so it must do so before it uses the buffer.
  const auto expectRefused = [](auto getSize, auto init, int len) {
    const Guarded<> spec(896), buffer(64);
    EXPECT_EQ(query(getSize, len).status, kplStatusSize) << len;
    EXPECT_EQ(init(len, kFlag, 0, Any(spec), buffer), kplStatusSize) << len;
    EXPECT_TRUE(buffer.untouched());
  };
  expectRefused(kplsDFTGetSize_C_64fc, kplsDFTInit_C_64fc, 33554393);
  expectRefused(kplsDFTGetSize_C_32f, kplsDFTInit_C_32f, 67108859);
  expectRefused(kplsDFTGetSize_R_64f, kplsDFTInit_R_64f, 40000006);
  for (const int len : {100000000, 1 << 27, 1 << 28}) expectRefused(kplsDFTGetSize_C_16fc, kplsDFTInit_C_16fc, len);

  // These lengths must still be accepted. The limit is not on the length alone: 67108800 passes
  // where the smaller 33554393 is refused.
  EXPECT_EQ(query(kplsDFTGetSize_C_64fc, 20000003).status, kplStatusOk);
  EXPECT_EQ(query(kplsDFTGetSize_C_64fc, 67108800).status, kplStatusOk);
  EXPECT_EQ(query(kplsDFTGetSize_C_16fc, 1 << 26).status, kplStatusOk);
  EXPECT_EQ(query(kplsDFTGetSize_C_16fc, 1 << 29).status, kplStatusFftOrder);
}

TEST(DftSpec, FailedInitLeavesNoSpec) {
  const struct {
    int len;
    KplTransformFlag flag;
    KplStatus status;
  } cases[] = {
      {17, 16, kplStatusFftFlag},
      {17, kFlag, kplStatusNullPointer},
      {18, kFlag, kplStatusNullPointer},
      {2048, kFlag, kplStatusNullPointer},
      {1 << 29, kFlag, kplStatusFftOrder},
      {1 << 26 | 1, kFlag, kplStatusSize},
      {33554467, kFlag, kplStatusNullPointer},
  };
  const Guarded<> spec(query(kplsDFTGetSize_R_64f, 2048).spec);
  const Guarded<Kpl64f> data(7);
  EXPECT_EQ(kplsDFTInit_R_64f(0, 0, 0, nullptr, nullptr), kplStatusNullPointer);
  // A length of 0 is refused before the spec is touched. The failures below come after a
  // successful init, and the earlier spec must no longer work.
  EXPECT_EQ(kplsDFTInit_R_64f(0, 0, 0, Any(spec), nullptr), kplStatusSize);
  EXPECT_TRUE(spec.untouched());
  for (const auto& [len, flag, status] : cases) {
    // Each round starts from a working spec, because one left invalid by the case before would
    // make the last check pass by itself. Length 7 needs no init buffer.
    ASSERT_EQ(kplsDFTInit_R_64f(7, kFlag, 0, Any(spec), nullptr), kplStatusOk);
    EXPECT_EQ(kplsDFTInit_R_64f(len, flag, 0, Any(spec), nullptr), status) << len;
    EXPECT_EQ(kplsDFTFwd_RToPerm_64f(data, data, Any(spec), nullptr), kplStatusContextMismatch) << len;
  }
  EXPECT_TRUE(data.untouched());
}

/// `transform` takes some arrays, the spec and the work buffer.
template <class... Pointers>
void expectChecks(auto init, auto foreignInit, KplStatus (*transform)(Pointers...)) {
  constexpr int count = sizeof...(Pointers);
  const Guarded<> spec(2048), buffer(512), data(512), work(1024);
  // Passes null for the argument with index missing, so missing = count leaves every pointer in
  // place.
  const auto call = [&](int missing) {
    const auto argument = [&](int i) {
      return i == missing ? Any(nullptr) : Any(i < count - 2 ? data : i == count - 2 ? spec : work);
    };
    return std::apply(transform, tabulate<count>(argument));
  };
  // Length 17 needs a work buffer, so that a null one is an error too.
  ASSERT_EQ(init(17, kFlag, 0, Any(spec), buffer), kplStatusOk);
  for (int missing = 0; missing < count; ++missing) EXPECT_EQ(call(missing), kplStatusNullPointer) << missing;
  ASSERT_EQ(foreignInit(17, kFlag, 0, Any(spec), buffer), kplStatusOk);
  // An array is null as well, so the mismatch shows that the spec is examined before the arrays.
  EXPECT_EQ(call(0), kplStatusContextMismatch);
  EXPECT_EQ(call(count), kplStatusContextMismatch);
  EXPECT_TRUE(data.untouched() && work.untouched());
}

TEST(DftSpec, TransformsCheckTheirArguments) {
  // Each line pairs a transform with the init of another type. The first pair differs only in
  // layout, the fourth only in precision.
  expectChecks(kplsDFTInit_C_64fc, kplsDFTInit_C_64f, kplsDFTFwd_CToC_64fc);
  expectChecks(kplsDFTInit_C_32fc, kplsDFTInit_C_16fc, kplsDFTInv_CToC_32fc);
  expectChecks(kplsDFTInit_C_32f, kplsDFTInit_R_32f, kplsDFTInv_CToC_32f);
  expectChecks(kplsDFTInit_R_64f, kplsDFTInit_R_32f, kplsDFTFwd_RToCCS_64f);
  expectChecks(kplsDFTInit_R_32f, kplsDFTInit_C_32fc, kplsDFTInv_PackToR_32f);
  expectChecks(kplsDFTInit_C_16fc, kplsDFTInit_C_32fc, kplsDFTFwd_CToC_16fc);
}

}  // namespace
}  // namespace kpl::test
