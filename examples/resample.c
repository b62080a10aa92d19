// Converts a stream from 44,100 to 48,000 samples a second, and compares the result with the tone that it should be.

#include <kpl/kpls.h>
#include <math.h>
#include <stdio.h>

#include "require.h"

enum { kInRate = 44100, kOutRate = 48000, kTaps = 32, kBlock = 441, kBlocks = 100 };

// An output reads this far on either side of its instant, so each block needs some history and some look-ahead.
enum { kReach = kTaps / 2 + 1 };

static Kpl32f tone(double seconds) { return (Kpl32f)sin(2 * 3.141592653589793 * 1000 * seconds); }

int main(void) {
  int specSize, filterLen, filterCount;
  REQUIRE(kplsResamplePolyphaseFixedGetSize_32f(kInRate, kOutRate, kTaps, &specSize, &filterLen, &filterCount,
                                                kplHintFast));
  ResamplePolyphaseFixedSpec_32f* resampler = (ResamplePolyphaseFixedSpec_32f*)kplsMalloc_8u(specSize);
  REQUIRE(kplsResamplePolyphaseFixedInit_32f(kInRate, kOutRate, kTaps, 0.9f, 9.0f, resampler, kplHintFast));

  Kpl32f input[2 * kReach + kBlock] = {0}, output[2 * kBlock], worst = 0;
  Kpl64f time = 0;
  int read = 0, written = 0;
  for (int block = 0; block < kBlocks; ++block) {
    // Keep the end of the last block and append a new one. The output thus lags by kReach input samples.
    REQUIRE(kplsMove_32f(input + kBlock, input, 2 * kReach));
    for (int i = 0; i < kBlock; ++i) input[2 * kReach + i] = tone((double)read++ / kInRate);

    int count;
    REQUIRE(kplsResamplePolyphaseFixed_32f(input + kReach, kBlock, output, 1, &time, &count, resampler));
    time -= kBlock;

    for (int i = 0; i < count; ++i, ++written) {
      const Kpl32f error = fabsf(output[i] - tone((double)written / kOutRate - (double)kReach / kInRate));
      if (block > 0 && error > worst) worst = error;  // the first block holds the filter's response to the onset
    }
  }

  printf("%d samples in, %d out, largest error %.0f dB\n", read, written, 20 * log10(worst));
  kplsFree(resampler);
  return worst < 1e-3 ? EXIT_SUCCESS : EXIT_FAILURE;
}
