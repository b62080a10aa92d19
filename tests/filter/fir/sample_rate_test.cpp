/*
 * Checks raising a rate by putting zeros between the samples and lowering it by picking samples at
 * a fixed distance. Plain loops give the expected outputs, and both functions also report the
 * output length and the phase for the next block. Refused calls must leave the output and its
 * length alone.
 */
#include <kpl/filter/sample_rate.h>

#include "support/compare.h"
#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {
namespace {

template <class T>
using Sampler = KplStatus (*)(const T*, int, T*, int*, int, int*);

template <class T>
void expectSampling(Sampler<T> up, Sampler<T> down) {
  for (const int len : {1, 2, 7, 16, 17, 32, 33, 3000}) {
    const auto values = edgyValues<T>(len);
    const Guarded src(values);
    for (const auto& [factor, phase] : {std::pair{1, 0}, {2, 0}, {2, 1}, {3, 1}, {10, 7}}) {
      SCOPED_TRACE(testing::Message() << len << " by " << factor << " at " << phase);
      std::vector<T> spread(len * factor), picked;
      int next = phase, newPhase = phase, dstLen;
      for (int i = 0; i < len; ++i) spread[phase + i * factor] = values[i];
      // next ends at the first pick beyond the block, and its distance from the end is the next
      // phase: 7 samples by 3 from phase 1 pick 1 and 4, and 7 - 7 gives 0.
      for (; next < len; next += factor) picked.push_back(values[next]);

      Guarded<T> longer(spread.size(), 1), shorter(picked.size(), 1);
      EXPECT_EQ(up(src, len, longer, &dstLen, factor, &newPhase), kplStatusOk);
      EXPECT_EQ(std::pair(dstLen, newPhase), std::pair(longer.size(), phase));
      EXPECT_TRUE(identical(longer.values(), spread));
      // newPhase still holds the phase here, because raising the rate hands it back unchanged.
      EXPECT_EQ(down(src, len, shorter, &dstLen, factor, &newPhase), kplStatusOk);
      EXPECT_EQ(std::pair(dstLen, newPhase), std::pair(shorter.size(), next - len));
      EXPECT_TRUE(identical(shorter.values(), picked));
    }
  }
}

TEST(SampleRate, SpreadsAndPicks) {
  expectSampling(kplsSampleUp_16s, kplsSampleDown_16s);
  expectSampling(kplsSampleUp_16sc, kplsSampleDown_16sc);
  expectSampling(kplsSampleUp_32f, kplsSampleDown_32f);
  expectSampling(kplsSampleUp_32fc, kplsSampleDown_32fc);
  expectSampling(kplsSampleUp_64f, kplsSampleDown_64f);
  expectSampling(kplsSampleUp_64fc, kplsSampleDown_64fc);
}

TEST(SampleRate, ExtremeAndBadArguments) {
  Guarded<float> x(3);
  // The calls below mend one argument at a time, which fixes the order of the checks. A phase of 2
  // is one too large for factor 2.
  int dstLen = -1, phase = 2;
  for (const auto function : {kplsSampleUp_32f, kplsSampleDown_32f}) {
    EXPECT_EQ(function(x, 0, x, &dstLen, 0, nullptr), kplStatusNullPointer);
    EXPECT_EQ(function(x, 0, x, &dstLen, 0, &phase), kplStatusSize);
    EXPECT_EQ(function(x, 1, x, &dstLen, 0, &phase), kplStatusSampleFactor);
    EXPECT_EQ(function(x, 1, x, &dstLen, 2, &phase), kplStatusSamplePhase);
  }
  EXPECT_TRUE(x.untouched() && dstLen == -1);
  // The pick after x[2] would be at 2 + 2^31 - 1, beyond an int, although the new phase, 3 less,
  // fits.
  kplsSampleDown_32f(x, 3, Guarded<float>(1), &dstLen, kMax<int>, &phase);
  EXPECT_EQ(std::pair(dstLen, phase), std::pair(1, kMax<int> - 1));
}

}  // namespace
}  // namespace kpl::test
