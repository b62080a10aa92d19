/*
 * Checks FIR filtering at a single rate, as a direct sum and through the FFT, for real, complex
 * and 16-bit samples. singleRate turns an init function, a filter function, taps and a method into
 * a callable, which takes either a whole signal or explicit outputs and delay lines. Which method
 * the automatic choice took is seen from the rounding of its results. The expected sizes are built
 * from those that the FFT reports, and refused calls must not write.
 */
#include <kpl/fft/fft.h>

#include "fixture.h"

namespace kpl::test {
namespace {

template <class Tap>
void expectSingleRate(auto init, auto function) {
  for (const int tapsLen : {1, 2, 7, 33}) {
    // Both methods are requested by code at these lengths, down to a single tap, where the history
    // of tapsLen - 1 samples is empty.
    const auto taps = uniformValues<Tap>(tapsLen);
    for (const KplAlgorithmCode code : {kplAlgorithmDirect, kplAlgorithmFft}) {
      expectStream(singleRate(init, function, taps, code), taps, {}, tapsLen - 1, tapsLen - 1,
                   {1, 3, 5, 2, 13, 36, 96, 97, 8300, 4});
    }
  }
  // 300 taps and 1100 samples reach the thresholds listed in ChoosesTheMethodByTapsAndSamples,
  // while 10 and 30 samples reach none of them, so the automatic choice meets both sides.
  const auto taps = uniformValues<Tap>(300, -0.5, 0.5);
  expectStream(singleRate(init, function, taps, kplAlgorithmAuto), taps, {}, 299, 299, {10, 1100, 30});
}

TEST(FirSingleRate, FollowsTheDefinitionByBothMethods) {
  expectSingleRate<Kpl32f>(kplsFIRSRInit_32f, kplsFIRSR_32f);
  expectSingleRate<Kpl64f>(kplsFIRSRInit_64f, kplsFIRSR_64f);
  expectSingleRate<Kpl32fc>(kplsFIRSRInit_32fc, kplsFIRSR_32fc);
  expectSingleRate<Kpl64fc>(kplsFIRSRInit_64fc, kplsFIRSR_64fc);
  expectSingleRate<Kpl32f>(kplsFIRSRInit32f_32fc, kplsFIRSR32f_32fc);
  // The 16-bit functions take the spec of single precision, real or complex.
  expectSingleRate<Kpl32f>(kplsFIRSRInit_32f, kplsFIRSR_16s);
  expectSingleRate<Kpl32fc>(kplsFIRSRInit_32fc, kplsFIRSR_16sc);
}

template <class Tap, class T>
void expectThresholds(auto init, auto function, int fftTaps, int fftSamples) {
  // The FFT is due when both thresholds are met; one tap or one sample fewer has to bring back the
  // direct sum.
  for (const auto& [tapsLen, len, code] : {std::tuple{fftTaps, fftSamples, kplAlgorithmFft},
                                           {fftTaps - 1, fftSamples, kplAlgorithmDirect},
                                           {fftTaps, fftSamples - 1, kplAlgorithmDirect}}) {
    const auto taps = uniformValues<Tap>(tapsLen);
    const auto src = uniformValues<T>(len);
    const auto automatic = singleRate(init, function, taps, kplAlgorithmAuto)(src);
    for (const auto method : {kplAlgorithmDirect, kplAlgorithmFft}) {
      // The two methods round differently, so the automatic result has to equal that of the
      // expected method and differ from the other. If both gave the same bits, the check would
      // fail.
      EXPECT_EQ(bool(identical(automatic, singleRate(init, function, taps, method)(src))), method == code) << tapsLen;
    }
  }
}

TEST(FirSingleRate, ChoosesTheMethodByTapsAndSamples) {
  expectThresholds<Kpl32f, Kpl32f>(kplsFIRSRInit_32f, kplsFIRSR_32f, 208, 1024);
  expectThresholds<Kpl64f, Kpl64f>(kplsFIRSRInit_64f, kplsFIRSR_64f, 92, 640);
  expectThresholds<Kpl32fc, Kpl32fc>(kplsFIRSRInit_32fc, kplsFIRSR_32fc, 64, 512);
  expectThresholds<Kpl64fc, Kpl64fc>(kplsFIRSRInit_64fc, kplsFIRSR_64fc, 32, 256);
  expectThresholds<Kpl32f, Kpl32fc>(kplsFIRSRInit32f_32fc, kplsFIRSR32f_32fc, 208, 512);
}

TEST(FirSingleRate, WritesOverItsInputDelayLine) {
  const auto filter = singleRate(kplsFIRSRInit_32f, kplsFIRSR_32f, {1, 10, 100}, kplAlgorithmDirect);
  // both holds the delay line, oldest sample first, and receives the output. The first output is 3
  // + 10 * 2 + 100 * 1 = 123; the second still needs the 2, so the delay line has to be read
  // before it is overwritten.
  Guarded<float> src({3, 4, 5}), both({1, 2, 0}), line(2);
  filter(src, both, 3, both, line);
  EXPECT_TRUE(identical(both.values(), {123, 234, 345}));
  EXPECT_TRUE(identical(line.values(), {4, 5}));
}

TEST(FirSingleRate, SixteenBitsRoundHalfToEvenAndSaturate) {
  const auto filter = singleRate(kplsFIRSRInit_32f, kplsFIRSR_16s, {1.5}, kplAlgorithmFft);
  // 667 * 1.5 = 1000.5 goes to 1000 and 669 * 1.5 = 1003.5 to 1004, the even neighbours. 45000 is
  // cut to 32767.
  EXPECT_TRUE(identical(filter({667, 669, -667, 30000, -30000}), {1000, 1004, -1000, 32767, -32768}));
}

TEST(FirSingleRate, Sizes) {
  int spec, buffer, s, i, w;
  // 1025 taps go with a transform of order 12, 4096 points, and a single tap with order 3, 8
  // points.
  kplsFFTGetSize_C_64fc(12, kplTransformScaleInv, 0, &s, &i, &w);
  kplsFIRSRGetSize(1025, kpl64fc, &spec, &buffer);
  EXPECT_EQ(spec, 16448 + 191 + s + 4096 * 16 + std::max(i, w));
  EXPECT_EQ(buffer, 32832 + 32768 + 32768 + 4096 * 16 + w);
  kplsFFTGetSize_R_32f(3, kplTransformScaleInv, 0, &s, &i, &w);
  kplsFIRSRGetSize32f_32fc(1, &spec, &buffer);
  EXPECT_EQ(spec, 64 + 191 + s + 8 * 4 + std::max(i, w));
  EXPECT_EQ(buffer, 64 + 32768 + 8 * 4 + w);
}

TEST(FirSingleRate, BadArguments) {
  Guarded<int> size(1);
  // The statuses fix the order of the checks: the length, the data type, null pointers, then the
  // overflow of the size.
  EXPECT_EQ(kplsFIRSRGetSize(0, kpl16s, nullptr, nullptr), kplStatusSize);
  EXPECT_EQ(kplsFIRSRGetSize(5, kpl16s, nullptr, nullptr), kplStatusDataType);
  EXPECT_EQ(kplsFIRSRGetSize(kMax<int>, kpl32f, size, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRSRGetSize(60'000'000, kpl64f, size, size), kplStatusSizeOverflow);
  EXPECT_EQ(kplsFIRSRGetSize32f_32fc(0, nullptr, nullptr), kplStatusSize);
  EXPECT_EQ(kplsFIRSRGetSize32f_32fc(kMax<int>, size, size), kplStatusSizeOverflow);

  auto* const spec = reinterpret_cast<FIRSRSpec_32f*>(size.data());
  // One int stands in for the spec and one float for the taps, so a call with kMax<int> taps has
  // to be refused before it reads or writes them.
  float x = 0;
  EXPECT_EQ(kplsFIRSRInit_32f(nullptr, 0, 3, spec), kplStatusSize);
  EXPECT_EQ(kplsFIRSRInit_32f(nullptr, 5, 3, spec), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRSRInit_32f(&x, kMax<int>, 3, spec), kplStatusAlgType);
  EXPECT_EQ(kplsFIRSRInit_32f(&x, kMax<int>, kplAlgorithmDirect, spec), kplStatusSizeOverflow);
  EXPECT_EQ(kplsFIRSR_32f(&x, &x, 0, spec, nullptr, nullptr, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRSR_32f(&x, &x, 0, spec, nullptr, nullptr, Guarded<>(1)), kplStatusSize);
  EXPECT_TRUE(size.untouched());
}

}  // namespace
}  // namespace kpl::test
