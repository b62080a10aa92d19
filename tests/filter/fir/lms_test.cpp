#include <kpl/filter/fir_lms.h>

#include "support/calls.h"
#include "support/compare.h"
#include "support/values.h"

namespace kpl::test {
namespace {

template <class T, class State>
struct Lms {
  Guarded<> memory;
  State* state = nullptr;

  static int bytes(int tapsLen) {
    return sizeFrom(std::integral<T> ? kplsFIRLMSGetStateSize32f_16s : kplsFIRLMSGetStateSize_32f, tapsLen, -1);
  }

  Lms(KplStatus (*init)(State**, const float*, int, const T*, int, Kpl8u*), const float* pTaps, int tapsLen,
      const T* pLine = nullptr, int index = 0)
      : memory(bytes(tapsLen), 1) {
    EXPECT_EQ(init(&state, pTaps, tapsLen, pLine, index, memory), kplStatusOk);
  }
};

/// Calls of all lengths must track the recursion in long double, and end at the system that made the reference.
template <class T>
void expectIdentification(auto init, auto filter, auto getTaps, auto getLine, double range, double tolerance) {
  for (const int tapsLen : {1, 5, 8, 23}) {
    const auto system = uniformValues<float>(tapsLen, -0.2, 0.2);
    const auto stream = uniformValues<T>(7000, -range, range, 3);
    const float mu = 0.2 / (tapsLen * range * range);
    const int index = tapsLen / 2;
    auto ring = slice(stream, 0, tapsLen);
    std::rotate(ring.begin(), ring.end() - index, ring.end());
    const Lms lms(init, nullptr, tapsLen, ring.data(), index);

    std::vector<Real> taps(tapsLen);
    int at = tapsLen;
    for (const int len : {3, 1, tapsLen, tapsLen + 1, 4100, 2048}) {
      const auto output = [&](const auto& h, int n) { return convolutionAt(h, stream, at + n).value.real(); };
      std::vector<T> ref(len);
      for (int n = 0; n < len; ++n) ref[n] = output(system, n);
      Guarded<T> dst(len, 1), line(tapsLen);
      ASSERT_EQ(filter(Guarded(slice(stream, at, len)), Guarded(ref), dst, len, lms.state, mu), kplStatusOk);
      const auto outputs = dst.values();
      for (int n = 0; n < len; ++n) {
        const Real y = output(taps, n);
        ASSERT_NEAR(outputs[n], y, tolerance) << tapsLen << " taps, sample " << at + n;
        for (int k = 0; k < tapsLen; ++k) taps[k] += 2 * mu * (ref[n] - y) * stream[at + n - k];
      }
      at += len;
      int newIndex = -1;
      getLine(lms.state, line, &newIndex);
      EXPECT_EQ(newIndex, 0);
      EXPECT_TRUE(identical(line.values(), slice(stream, at - tapsLen, tapsLen)));
    }
    Guarded<float> learned(tapsLen);
    getTaps(lms.state, learned);
    EXPECT_LT(relativeError(learned.values(), system), 1e-3);
  }
}

TEST(FirLms, IdentifiesASystem) {
  expectIdentification<Kpl32f>(kplsFIRLMSInit_32f, kplsFIRLMS_32f, kplsFIRLMSGetTaps_32f, kplsFIRLMSGetDlyLine_32f, 1,
                               1e-6);
  expectIdentification<Kpl16s>(kplsFIRLMSInit32f_16s, kplsFIRLMS32f_16s, kplsFIRLMSGetTaps32f_16s,
                               kplsFIRLMSGetDlyLine32f_16s, 8000, 0.51);
}

TEST(FirLms, OrderOfAdditionsFollowsTheAddressOfTheWindow) {
  const std::vector<float> ones(15, 1);
  auto src = uniformValues<float>(200);
  for (float& x : src) x /= 3;
  const Lms lms(kplsFIRLMSInit_32f, ones.data(), 15);
  std::vector<float> dst(200);
  kplsFIRLMS_32f(Guarded(src, 0), src.data(), dst.data(), 200, lms.state, 0);
  for (int start = 1; start + 14 < 200; ++start) {
    const float* const p = &src[start];
    float a[4];
    for (int k = 0; k < 4; ++k) a[(k + (start % 4 == 1)) % 4] = p[k] + p[4 + k];
    ASSERT_EQ(dst[start + 14],
              ((a[0] + p[8] + p[12] + p[14]) + (a[2] + p[10])) + ((a[1] + p[9] + p[13]) + (a[3] + p[11])));
  }
}

TEST(FirLms, DelayLinesComeBackAsTheyWereSet) {
  const float taps[] = {1, 10, 100};
  const Lms single(kplsFIRLMSInit_32f, taps, 3);
  float line[] = {2, 3, 1}, x = 4, y;
  int index;
  kplsFIRLMSSetDlyLine_32f(single.state, line, 2);
  kplsFIRLMS_32f(&x, &x, &y, 1, single.state, 0);
  EXPECT_EQ(y, 234);

  const Lms integer(kplsFIRLMSInit32f_16s, taps, 3);
  const std::vector<Kpl16s> ring{-32768, 5, 32767};
  Guarded<Kpl16s> back(3);
  kplsFIRLMSSetDlyLine32f_16s(integer.state, ring.data(), 1);
  kplsFIRLMSGetDlyLine32f_16s(integer.state, back, &index);
  EXPECT_TRUE(identical(back.values(), ring));
  EXPECT_EQ(index, 1);
  kplsFIRLMSSetDlyLine32f_16s(integer.state, nullptr, 0);
  kplsFIRLMSGetDlyLine32f_16s(integer.state, back, &index);
  EXPECT_TRUE(identical(back.values(), {0, 0, 0}));
}

TEST(FirLms, SixteenBitsSaturate) {
  for (const auto& [tap, expected] : {std::pair{1e20f, 32767}, {-1e20f, -32768}, {NAN, -32768}, {2.5f, 2}}) {
    const Lms lms(kplsFIRLMSInit32f_16s, &tap, 1);
    Kpl16s x = 1, y;
    kplsFIRLMS32f_16s(&x, &x, &y, 1, lms.state, 0);
    EXPECT_EQ(y, expected);
  }
}

TEST(FirLms, SizesAndBadArguments) {
  const Lms lms(kplsFIRLMSInit_32f, nullptr, 1);
  const Lms other(kplsFIRLMSInit32f_16s, nullptr, 1);
  EXPECT_EQ(std::pair(lms.bytes(1), other.bytes(1)), std::pair(256, 16528));
  EXPECT_EQ(std::pair(lms.bytes(1000), other.bytes(1000)), std::pair(36176, 36496));

  Guarded<int> size(1);
  Guarded<float> x(1);
  FIRLMSState_32f* state = reinterpret_cast<FIRLMSState_32f*>(other.state);
  EXPECT_EQ(kplsFIRLMSGetStateSize_32f(0, 0, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRLMSGetStateSize_32f(0, 0, size), kplStatusFIRLen);
  EXPECT_EQ(kplsFIRLMSGetStateSize32f_16s(60'000'000, 0, size), kplStatusSizeOverflow);
  EXPECT_EQ(kplsFIRLMSInit_32f(&state, nullptr, 0, nullptr, 0, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRLMSInit_32f(&state, nullptr, kMax<int>, nullptr, 0, lms.memory), kplStatusSizeOverflow);
  EXPECT_EQ(kplsFIRLMS_32f(x, nullptr, x, 0, state, 0), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRLMS_32f(x, x, x, 0, state, 0), kplStatusSize);
  EXPECT_EQ(kplsFIRLMS_32f(x, x, x, 1, state, 0), kplStatusContextMismatch);
  EXPECT_EQ(kplsFIRLMSGetTaps_32f(state, x), kplStatusContextMismatch);
  EXPECT_EQ(kplsFIRLMSGetDlyLine_32f(state, x, size), kplStatusContextMismatch);
  EXPECT_EQ(kplsFIRLMSSetDlyLine_32f(state, x, 0), kplStatusContextMismatch);
  EXPECT_TRUE(size.untouched() && x.untouched());
}

}  // namespace
}  // namespace kpl::test
