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

const Row sum("kplsSum_32f, 1024, fast hint", 6, [](Meter& meter) {
  reduction(
      meter, [](float* pSrc, int len, float* pSum) { kplsSum_32f(pSrc, len, pSum, kplHintFast); }, std::plus{});
});

const Row norm("kplsNorm_L2_32f, 1024", 0, [](Meter& meter) {
  reduction(meter, kplsNorm_L2_32f, [](float running, float x) { return running + x * x; });
});

const Row sumLn("kplsSumLn_32f, 1024", 0, [](Meter& meter) {
  reduction(meter, kplsSumLn_32f, [](float running, float x) { return running + std::log(x); });
});

const Row maximum("kplsMax_32f, 1024", 4, [](Meter& meter) { reduction(meter, kplsMax_32f, larger); });

const Row maximumIndex("kplsMaxIndx_32f, 1024", 0, [](Meter& meter) {
  int index;
  reduction(
      meter, [&](float* pSrc, int len, float* pMax) { kplsMaxIndx_32f(pSrc, len, pMax, &index); }, larger);
});

const Row inverse("kplsThreshold_LTInv_32f, 1024", 0, [](Meter& meter) {
  Array<Kpl32f> src(kLen, -1, 1), dst(kLen);
  const auto loop = [pSrc = src.data(), pDst = dst.data()] {
    for (int i = 0; i < kLen; ++i) pDst[i] = 1 / std::copysign(std::max(std::abs(pSrc[i]), 0.1f), pSrc[i]);
  };
  meter.against(
      "scalar loop", [&] { kplsThreshold_LTInv_32f(src, dst, kLen, 0.1f); }, loop);
});

}  // namespace
}  // namespace kpl::bench
