#include <kpl/kpls.h>

#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 1024;

template <int len>
void dotProduct(Meter& meter) {
  Array<Kpl32f> a(len), b(len), result(1);
  const auto loop = [pA = a.data(), pB = b.data(), pResult = result.data()] {
    float sum = 0;
    for (int i = 0; i < len; ++i) sum += pA[i] * pB[i];
    *pResult = sum;
  };
  meter.against(
      "scalar loop", [&] { kplsDotProd_32f(a, b, len, result); }, loop);
}

/// A reduction of one vector against the loop `running = step(running, x)`.
void reduction(Meter& meter, auto function, auto step) {
  Array<Kpl32f> src(kLen), result(1);
  const auto loop = [step, pSrc = src.data(), pResult = result.data()] {
    float running = 0;
    for (int i = 0; i < kLen; ++i) running = step(running, pSrc[i]);
    *pResult = running;
  };
  meter.against(
      "scalar loop", [&] { function(src, kLen, result); }, loop);
}

constexpr auto larger = [](float running, float x) { return x > running ? x : running; };

const Row dot("kplsDotProd_32f, 1024", 5, dotProduct<kLen>);
const Row dot128("kplsDotProd_32f, 128", 0, dotProduct<128>);
const Row dot16("kplsDotProd_32f, 16", 0, dotProduct<16>);

const Row maximum("kplsMax_32f, 1024", 4, [](Meter& meter) { reduction(meter, kplsMax_32f, larger); });

const Row maximumIndex("kplsMaxIndx_32f, 1024", 0, [](Meter& meter) {
  int index;
  reduction(
      meter, [&](float* pSrc, int len, float* pMax) { kplsMaxIndx_32f(pSrc, len, pMax, &index); }, larger);
});

}  // namespace
}  // namespace kpl::bench
