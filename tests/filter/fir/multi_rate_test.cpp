
#include "core/fp_mode.h"
#include "fixture.h"

namespace kpl::test {
namespace {

struct Case {
  int tapsLen;
  Resampling rates;
};

// Every kind, with rows that are short, that end in each remainder, and that meet no tap.
const Case kCases[] = {{1, {1, 0, 1, 0}},  {6, {1, 0, 1, 0}},  {4, {1, 0, 1, 0}},   {31, {1, 0, 4, 3}},
                       {7, {1, 0, 2, 0}},  {20, {3, 2, 2, 0}}, {9, {2, 1, 1, 0}},   {2, {3, 0, 1, 0}},
                       {9, {2, 0, 7, 6}},  {3, {1, 0, 2, 1}},  {5, {1, 0, 4, 3}},   {11, {1, 0, 4, 0}},
                       {10, {3, 0, 8, 0}}, {5, {3, 2, 8, 0}},  {13, {2, 1, 11, 4}}, {2, {4, 0, 2, 0}},
                       {1, {5, 3, 3, 2}}};

template <class Tap>
void expectMultiRate(auto init, auto function) {
  for (const auto [tapsLen, rates] : kCases) {
    const auto taps = uniformValues<Tap>(tapsLen);
    const int lineLen = (tapsLen + rates.up - 1) / rates.up;
    expectStream(multiRate(init, function, taps, rates), taps, rates, lineLen, lineLen - (rates.up * rates.down == 1),
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16, 20, 37, 4200 / rates.up});
  }
}

TEST(FirMultiRate, FollowsTheDefinition) {
  expectMultiRate<Kpl32f>(kplsFIRMRInit_32f, kplsFIRMR_32f);
  expectMultiRate<Kpl64f>(kplsFIRMRInit_64f, kplsFIRMR_64f);
  expectMultiRate<Kpl32fc>(kplsFIRMRInit_32fc, kplsFIRMR_32fc);
  expectMultiRate<Kpl64fc>(kplsFIRMRInit_64fc, kplsFIRMR_64fc);
  expectMultiRate<Kpl32f>(kplsFIRMRInit32f_32fc, kplsFIRMR32f_32fc);
  expectMultiRate<Kpl32f>(kplsFIRMRInit_32f, kplsFIRMR_16s);
  expectMultiRate<Kpl32fc>(kplsFIRMRInit_32fc, kplsFIRMR_16sc);
}

TEST(FirMultiRate, FactorsBeyondTheStagingArea) {
  const Resampling rates{5000, 17, 2, 1};
  const auto taps = uniformValues<float>(6000);
  expectStream(multiRate(kplsFIRMRInit_32f, kplsFIRMR_32f, taps, rates), taps, rates, 2, 2, {5, 1});

  Guarded<Kpl16s> data(5000);
  EXPECT_EQ(multiRate(kplsFIRMRInit_32f, kplsFIRMR_16s, taps, rates)(data, data, 1), kplStatusFIRMRFactor);
  EXPECT_TRUE(data.untouched());

  // Complex samples take twice the room, so their factors end at half of that.
  const auto complexTaps = uniformValues<Kpl32fc>(2100);
  for (const auto& [up, expected] : {std::pair{2048, kplStatusOk}, {2049, kplStatusFIRMRFactor}}) {
    Guarded<Kpl16sc> line(2), samples(up);
    const auto filter = multiRate(kplsFIRMRInit_32fc, kplsFIRMR_16sc, complexTaps, {up, 0, 1, 0});
    EXPECT_EQ(filter(samples, samples, 1, nullptr, line), expected) << up;
    EXPECT_EQ(line.untouched(), expected != kplStatusOk) << up;
  }
}

TEST(FirMultiRate, BothFactorsOneRepeatTheOldestSample) {
  Guarded<float> src(std::vector<float>{5, 6}), dst(2), line({9, 1, 2, 3}), lone(1);
  multiRate(kplsFIRMRInit_32f, kplsFIRMR_32f, {1, 10, 100, 1000}, {})(src, dst, 2, line, line);
  EXPECT_TRUE(identical(dst.values(), {1235, 2356}));
  EXPECT_TRUE(identical(line.values(), {3, 3, 5, 6}));
  multiRate(kplsFIRMRInit_32f, kplsFIRMR_32f, {2}, {})(src, dst, 2, nullptr, lone);
  EXPECT_TRUE(lone.untouched());
}

/// With taps of 1 and no history, compares outputs with sum(the samples of their windows). Output n ends at sample
/// n down / up. The outputs from `first` on, `step` apart, are those for which `sum` gives the order.
template <class T>
void expectOrder(auto init, auto function, Case c, int first, int step, int last, auto sum) {
  std::vector<T> taps(c.tapsLen);
  for (T& tap : taps) *parts(&tap) = 1;
  const auto filter = multiRate(init, function, taps, c.rates);
  for (int seed = 1; seed < 20; ++seed) {
    auto src = uniformValues<T>(40 * c.rates.down, -1, 1, seed);
    for (T& x : src) *parts(&x) /= 3;  // fills the last bits
    const auto dst = filter(src, c.rates);
    for (int n = first; n <= last; n += step) {
      const T* const p = &src[n * c.rates.down / c.rates.up - (c.tapsLen - 1) / c.rates.up];
      ASSERT_EQ(*parts(&dst[n]), sum(p)) << c.tapsLen << " taps, output " << n;
    }
  }
}

TEST(FirMultiRate, OrderOfAdditions) {
  const auto single = [](auto... args) { expectOrder<float>(kplsFIRMRInit_32f, kplsFIRMR_32f, args...); };
  const auto twice = [](auto... args) { expectOrder<double>(kplsFIRMRInit_64f, kplsFIRMR_64f, args...); };
  const auto pairFirst = [](auto p) { return ((p[0] + p[4] + p[6]) + p[2]) + ((p[1] + p[5]) + p[3]); };
  const auto blockOf = [](auto p) { return (p[0] + p[1]) + (p[2] + p[3]); };

  const Case decimating{7, {1, 0, 3, 0}}, indexed{13, {2, 0, 11, 0}}, direct{9, {1, 0, 2, 0}};
  single(decimating, 4, 1, 35, pairFirst);
  twice(decimating, 4, 1, 35, [](auto p) { return (p[0] + p[2] + p[4] + p[6]) + (p[1] + p[3] + p[5]); });
  single(indexed, 4, 2, 70, pairFirst);
  twice(indexed, 4, 2, 70, [](auto p) { return ((p[0] + p[4] + p[6]) + (p[2] + p[5])) + (p[1] + p[3]); });
  // The taps of the fourth output of a group are the last nine of a window of fifteen.
  single(direct, 7, 4, 35, [=](auto p) { return ((p[0] + p[1]) + blockOf(p + 2) + p[6]) + (p[7] + p[8]); });
  twice(direct, 7, 4, 35, [=](auto p) { return ((p[0] + p[1]) + blockOf(p + 2)) + (p[6] + p[7] + p[8]); });
  // The last cycle is summed from left to right.
  single(direct, 36, 1, 39, [](auto p) { return std::accumulate(p, p + 9, 0.0f); });
  expectOrder<Kpl32fc>(kplsFIRMRInit_32fc, kplsFIRMR_32fc, {4, {1, 0, 2, 0}}, 4, 1, 35,
                       [](auto p) { return (p[0].re + p[2].re) + (p[1].re + p[3].re); });
}

TEST(FirMultiRate, Sizes) {
  struct Expected {
    KplDataType type;  // 0 for real taps on complex data
    int tapsLen, up, down, spec, buffer;
  };
  const Expected table[] = {
      {kpl32f, 9, 2, 7, 17599, 66751},      {kpl64f, 9, 2, 7, 34815, 66751},    {kpl32f, 900, 1, 300, 103679, 132863},
      {kpl64f, 2000, 3, 2, 171647, 108543}, {kpl32fc, 21, 10, 1, 36351, 65919}, {kpl64fc, 3000, 7, 5, 593343, 93567},
      {0, 8, 2, 1, 34367, 65983},           {0, 1500, 3, 4, 165887, 98047}};
  for (const auto [type, tapsLen, up, down, expectedSpec, expectedBuffer] : table) {
    int spec = 0, buffer = 0;
    for (const Kpl32u rounding : {mxcsr::kNearest, mxcsr::kDown, mxcsr::kUp}) {
      const MxcsrGuard mode(rounding, mxcsr::kRounding);
      type ? kplsFIRMRGetSize(tapsLen, up, down, type, &spec, &buffer)
           : kplsFIRMRGetSize32f_32fc(tapsLen, up, down, &spec, &buffer);
      EXPECT_EQ(std::pair(spec, buffer), std::pair(expectedSpec, expectedBuffer)) << type << " " << tapsLen;
    }
  }
}

TEST(FirMultiRate, BadArguments) {
  Guarded<int> size(1);
  EXPECT_EQ(kplsFIRMRGetSize(0, -1, 1, kpl16s, nullptr, size), kplStatusFIRLen);
  EXPECT_EQ(kplsFIRMRGetSize(5, -1, 1, kpl16s, nullptr, size), kplStatusFIRMRFactor);
  EXPECT_EQ(kplsFIRMRGetSize(5, 0, 2, kpl16s, nullptr, size), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRMRGetSize(5, 0, 2, kpl16s, size, size), kplStatusDataType);
  EXPECT_EQ(kplsFIRMRGetSize(5, 0, 2, kpl64fc, size, size), kplStatusFIRMRFactor);
  EXPECT_EQ(kplsFIRMRGetSize(40'000'000, 1, 2, kpl32f, size, size), kplStatusFIRMRSize);
  EXPECT_EQ(kplsFIRMRGetSize(kMax<int>, 1, 1, kpl64f, size, size), kplStatusSizeOverflow);
  EXPECT_EQ(kplsFIRMRGetSize32f_32fc(kMax<int>, kMax<int>, kMax<int>, size, size), kplStatusFIRMRSize);

  auto* const spec = reinterpret_cast<FIRMRSpec_32f*>(size.data());
  float x = 0;
  EXPECT_EQ(kplsFIRMRInit_32f(nullptr, 0, -1, 0, 1, 0, spec), kplStatusFIRLen);
  EXPECT_EQ(kplsFIRMRInit_32f(nullptr, 5, -1, 0, 1, 0, spec), kplStatusFIRMRFactor);
  EXPECT_EQ(kplsFIRMRInit_32f(nullptr, 5, 0, 0, 1, 0, spec), kplStatusFIRMRPhase);
  EXPECT_EQ(kplsFIRMRInit_32f(nullptr, 5, 2, 0, 3, 3, spec), kplStatusFIRMRPhase);
  EXPECT_EQ(kplsFIRMRInit_32f(nullptr, 5, 2, 0, 3, 0, spec), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRMRInit_32f(&x, 1, 1, 0, kMax<int> / 4, 3, spec), kplStatusIndexOverflow);
  EXPECT_EQ(kplsFIRMRInit_32f(&x, 1, kMax<int>, 0, kMax<int>, 0, spec), kplStatusIndexOverflow);
  EXPECT_EQ(kplsFIRMRInit_32f(&x, kMax<int>, 1, 0, 2, 0, spec), kplStatusFIRMRSize);
  EXPECT_EQ(kplsFIRMR_32f(&x, &x, 0, spec, nullptr, nullptr, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRMR_32f(&x, &x, 0, spec, nullptr, nullptr, Guarded<>(1)), kplStatusSize);
  EXPECT_TRUE(size.untouched());
}

}  // namespace
}  // namespace kpl::test
