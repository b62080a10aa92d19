// Finds the echo of a chirp that lies far below the noise, as the peak of their cross-correlation.

#include <kpl/kpls.h>

#include <cstdio>
#include <vector>

#include "require.h"

// Adds a pulse scaled to 0.2 to Gaussian noise of deviation 1, correlates the record with the
// clean pulse and takes the strongest lag. The program succeeds only if that lag equals the delay
// put in, so it checks itself. One size variable serves both queries, and each result is used
// before the next replaces it.
int main() {
  // With 20000 - 4096 = 15,904 lags, the pulse lies wholly inside the record at each of them.
  constexpr int kPulseLen = 4096, kRecordLen = 20000, kLags = kRecordLen - kPulseLen, kDelay = 7321;
  std::vector<Kpl32f> pulse(kPulseLen), record(kRecordLen), correlation(kLags);
  REQUIRE(kplsVectorJaehne_32f(pulse.data(), kPulseLen, 1));

  int size;
  REQUIRE(kplsRandGaussGetSize_32f(&size));
  std::vector<Kpl8u> memory(size);
  auto* noise = reinterpret_cast<RandGaussState_32f*>(memory.data());
  REQUIRE(kplsRandGaussInit_32f(noise, 0, 1, /*seed=*/7));
  REQUIRE(kplsRandGauss_32f(record.data(), kRecordLen, noise));
  REQUIRE(kplsAddProductC_32f(pulse.data(), 0.2f, &record[kDelay], kPulseLen));

  REQUIRE(kplsCrossCorrNormGetBufferSize(kPulseLen, kRecordLen, kLags, 0, kpl32f, kplAlgorithmAuto, &size));
  std::vector<Kpl8u> work(size);
  REQUIRE(kplsCrossCorrNorm_32f(pulse.data(), kPulseLen, record.data(), kRecordLen, correlation.data(), kLags, 0,
                                kplAlgorithmAuto, work.data()));

  Kpl32f peak, spread;
  int lag;
  REQUIRE(kplsMaxIndx_32f(correlation.data(), kLags, &peak, &lag));
  REQUIRE(kplsStdDev_32f(correlation.data(), kLags, &spread, kplHintFast));
  std::printf("echo after %d samples, %.1f standard deviations above the noise\n", lag, peak / spread);
  return lag == kDelay ? EXIT_SUCCESS : EXIT_FAILURE;
}
