// The order of the additions, which the place of an output in its call and the address of the destination decide.
#include <numeric>

#include "fixture.h"
#include "transform/wavelet/interpolate.h"

namespace kpl::test {
namespace {

using Terms = std::vector<float>;

// Each addition rounds to float, so the order of the terms shows in the result. Two calls with
// stride 2 model a sum in two lanes: a, b, c, d become (a + c) + (b + d).
float runningSum(const Terms& terms, int first = 0, int stride = 1) {
  float sum = 0;
  for (std::size_t j = first; j < terms.size(); j += stride) sum += terms[j];
  return sum;
}

// The start value 0.0 makes accumulate add in double; 0.0f would round at each step. Only the
// return rounds to float.
float sumInDouble(const Terms& terms) { return std::accumulate(terms.begin(), terms.end(), 0.0); }

/// Calls f(taps, placement, len) for the short and some long filters, every alignment and every ragged end.
void forEachCall(auto f) {
  // The lengths lie on both sides of the six taps at which the expected order changes, in odd and
  // even forms.
  for (const int tapsLen : {2, 3, 4, 5, 6, 7, 8, 18}) {
    for (const int placement : {0, 4, 8, 12, 1}) {
      for (const int len : {3, 10, 11, 40, 41, 42, 43}) {
        SCOPED_TRACE(testing::Message() << tapsLen << " taps, " << len << " at " << placement);
        // The length is also the seed, so the taps change with it.
        f(uniformValues<float>(tapsLen, -1, 1, len), placement, len);
      }
    }
  }
}

TEST(WaveletRounding, Analysis) {
  forEachCall([](const Terms& h, int placement, int len) {
    // Outputs below edge reach before the stream. With four taps, output 1 needs sample -1 while
    // output 2 starts at sample 1.
    const int taps = h.size(), edge = taps / 2;
    const auto x = uniformValues<float>(2 * len, -1, 1, 2);
    Guarded<float> low(len, placement), high(len);
    kplsWTFwd_32f(x.data(), low, high, len, Bank(kFwd32f, {h}, {h}));

    // This finds the first output past the edge with an aligned address, or len if there is none;
    // in that case no output is summed in pairs.
    int aligned = edge;
    while (aligned < len && !isAligned(low + aligned)) ++aligned;
    const bool lastRuns = taps % 2 == 1 || (taps >= 6 && (len - aligned) % 2 == 1);
    for (int n = 0; n < len; ++n) {
      Terms terms;
      for (int j = taps - 1; j >= 0; --j) terms.push_back(h[j] * sampleAt(x, 2 * n - j));
      const bool runs = n < aligned || (n == len - 1 && lastRuns);
      // The terms run from the oldest sample to the newest. Outputs at the edge are summed in
      // double, those before alignment and some last ones in a single run, the others in two
      // interleaved sums.
      const float expected = n < edge ? sumInDouble(terms)
                             : runs   ? runningSum(terms)
                                      : runningSum(terms, 0, 2) + runningSum(terms, 1, 2);
      ASSERT_EQ(loadOne(low + n), expected) << n;
    }
  });
}

TEST(WaveletRounding, Synthesis) {
  forEachCall([](const Terms& h, int placement, int len) {
    const int taps = h.size(), edge = taps / 2 * 2, end = 2 * len;
    const auto low = uniformValues<float>(len, -1, 1, 2), high = uniformValues<float>(len, -1, 1, 3);
    Guarded<float> dst(end, placement);
    kplsWTInv_32f(low.data(), high.data(), len, dst, Bank(kInv32f, {h}, {h}));

    int aligned = edge;
    while (placement % 4 == 0 && aligned < end && !isAligned(dst + aligned)) ++aligned;
    // Blocks cover eight outputs and pairs two. With end = 20 and aligned = 5, blocks stop at 13
    // and pairs at 19, leaving one output.
    const int blocksEnd = placement % 4 == 0 ? end - (end - aligned) % 8 : aligned,
              pairsEnd = end - (end - aligned) % 2;
    for (int n = 0; n < end; ++n) {
      const auto termsOf = [&](const Terms& x) {
        Terms terms;
        // Only taps of the parity of n meet a sample. Inserting at the front puts the oldest
        // first: n = 5 with four taps gives h[3] * x[1], h[1] * x[2].
        for (int j = n % 2; j < taps; j += 2) terms.insert(terms.begin(), h[j] * sampleAt(x, (n - j) / 2));
        if (taps >= 6 && taps % 2 == 0 && aligned % 2 == 1 && n % 2 == 0 && n >= aligned && n < pairsEnd) {
          // In this case the newest term is added first.
          std::rotate(terms.begin(), terms.end() - 1, terms.end());
        }
        return terms;
      };
      Terms terms = termsOf(high);
      const bool joinsEarly = taps >= 6 && n >= blocksEnd && n < pairsEnd;
      // The low band enters as one finished sum, normally after all the high terms but before the
      // last one when joinsEarly is true.
      terms.insert(terms.end() - joinsEarly, runningSum(termsOf(low)));
      ASSERT_EQ(loadOne(dst + n), n < edge ? sumInDouble(termsOf(low)) + sumInDouble(termsOf(high)) : runningSum(terms))
          << n;
    }
  });
}

TEST(WaveletRounding, AnOddFilterInPairFormMeetsTheSampleAfterItsWindow) {
  Terms x(24, 1);
  // Output 5 covers samples 8 to 10. It turns to NaN because sample 11 is multiplied by a zero in
  // the unused half of the last pair, and infinity times zero is NaN.
  x[11] = INFINITY;
  Guarded<float> low(12, 0), high(12);
  kplsWTFwd_32f(x.data(), low, high, 12, Bank(kFwd32f, {{1, 1, 1}}, {{1}}));
  EXPECT_TRUE(std::isnan(low[5]));
  EXPECT_EQ(high[5], 1);
}

TEST(WaveletInterpolation, PhaseOneAdvancesByAnOutput) {
  using namespace wavelet;
  const Terms x{3, -1, 4, 1, -5, 9, 2, -6, 5, 3, -5, 8, 9, 7, -9, 3};
  // The filter grows from one tap to seven, as 2, 3, 4 and so on. Such small integers keep the
  // sums exact.
  for (Band band{{2}}; band.len() < 8; band.taps.push_back(band.len() + 2)) {
    const Record<Up2ConvSpec_32f> spec(j5_ownsUp2ConvInit_32f_new(nullptr, nullptr, band.len()), kAtEnd);
    j5_ownsUp2ConvInit_32f_new(spec, band.taps.data(), band.len());
    Guarded<float> dst(22);
    j5_ownsUp2Conv_32f(spec, &x[4], dst, 22, 1);
    j5_ownsUp2ConvAdd_32f(spec, &x[4], dst, 22, 1);
    // Starting at x[4] in phase one makes output n the defining output 2 * 4 + 1 + n. It is
    // doubled because the second call adds the same result to the first.
    for (int n = 0; n < 22; ++n) ASSERT_EQ(dst[n], 2 * synthesised(band, x, n + 9)) << band.len() << " " << n;
  }
}

}  // namespace
}  // namespace kpl::test
