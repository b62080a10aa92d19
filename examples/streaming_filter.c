// Removes mains hum from a stream, block by block, with a Butterworth highpass that keeps its state between calls.

#include <kpl/kpls.h>
#include <stdio.h>

#include "require.h"

enum { kRate = 8000, kOrder = 4, kBlock = 400, kBlocks = 6 };

int main(void) {
  int designSize, stateSize;
  REQUIRE(kplsIIRGenGetBufferSize(kOrder, &designSize));
  REQUIRE(kplsIIRGetStateSize64f_32f(kOrder, &stateSize));
  Kpl8u* designMemory = kplsMalloc_8u(designSize);
  Kpl8u* stateMemory = kplsMalloc_8u(stateSize);

  // Double-precision taps on single-precision data: a low cut-off needs the digits.
  Kpl64f taps[2 * (kOrder + 1)];
  IIRState* filter;
  REQUIRE(kplsIIRGenHighpass_64f(kOrder, taps, kplButterworth, designMemory, 300.0 / kRate, 0));
  REQUIRE(kplsIIRInit64f_32f(&filter, taps, kOrder, NULL, stateMemory));

  Kpl32f block[kBlock], hum[kBlock], voicePhase = 0, humPhase = 0, before, after;
  for (int i = 0; i < kBlocks; ++i) {
    REQUIRE(kplsTone_32f(block, kBlock, 0.1f, 1000.0f / kRate, &voicePhase, kplHintAccurate));
    REQUIRE(kplsTone_32f(hum, kBlock, 1.0f, 60.0f / kRate, &humPhase, kplHintAccurate));
    REQUIRE(kplsAdd_32f_I(hum, block, kBlock));

    REQUIRE(kplsMaxAbs_32f(block, kBlock, &before));
    REQUIRE(kplsIIR64f_32f_I(block, kBlock, filter));
    REQUIRE(kplsMaxAbs_32f(block, kBlock, &after));
    printf("block %d: peak %.3f before, %.3f after\n", i, before, after);
  }

  kplsFree(stateMemory);
  kplsFree(designMemory);
  return after > 0.09f && after < 0.11f ? EXIT_SUCCESS : EXIT_FAILURE;  // only the tone of 0.1 is left
}
