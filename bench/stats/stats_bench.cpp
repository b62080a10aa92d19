/*
 * Compares reductions, dot products and a limited inverse with plain scalar loops. A library
 * function and a step make up each `reduction`, and small adapters bring functions with other
 * signatures to the (src, len, result) shape that it calls. The limited inverse yields a whole
 * vector, so it goes through elementWise instead.
 */
#include <kpl/kpls.h>

#include "support/element_wise.h"

namespace kpl::bench {
namespace {

template <int len>
void dotProduct(Meter& meter) {
  Array<Kpl32f> a(len), b(len), result(1);
  const auto loop = [pA = a.data(), pB = b.data(), pResult = result.data()] {
    float sum = 0;
    for (int i = 0; i < len; ++i) sum += pA[i] * pB[i];
    *pResult = sum;
  };
  meter.against(kScalarLoop, loop, [&] { kplsDotProd_32f(a, b, len, result); });
}

/// A reduction of one vector against the loop `running = step(running, x)`.
auto reduction(auto function, auto step) {
  return [=](Meter& meter) {
    Array<Kpl32f> src(kLen), result(1);
    const auto loop = [step, pSrc = src.data(), pResult = result.data()] {
      // Starting at 0 suits `larger` because the sources lie between 0 and 1; on purely negative
      // data the loop would report 0.
      float running = 0;
      for (int i = 0; i < kLen; ++i) running = step(running, pSrc[i]);
      *pResult = running;
    };
    meter.against(kScalarLoop, loop, [&] { function(src, kLen, result); });
  };
}

constexpr auto larger = [](float running, float x) { return x > running ? x : running; };
constexpr auto addSquare = [](float running, float x) { return running + x * x; };
constexpr auto addLogarithm = [](float running, float x) { return running + std::log(x); };
// Magnitudes below 0.1 are raised to 0.1 with their sign kept: 0.05 gives 10 and -0.02 gives -10.
// The limit has to match the 0.1f that the row passes to the library.
constexpr auto limitedInverse = [](float x) { return 1 / std::copysign(std::max(std::abs(x), 0.1f), x); };

KplStatus fastSum(const float* pSrc, int len, float* pSum) { return kplsSum_32f(pSrc, len, pSum, kplHintFast); }

KplStatus maxWithIndex(const float* pSrc, int len, float* pMax) {
  int index;
  return kplsMaxIndx_32f(pSrc, len, pMax, &index);
}

const Row rows[] = {
    {"kplsDotProd_32f, 1024", 5, dotProduct<kLen>},
    {"kplsDotProd_32f, 128", 0, dotProduct<128>},
    {"kplsDotProd_32f, 16", 0, dotProduct<16>},
    {"kplsSum_32f, 1024, fast hint", 6, reduction(fastSum, std::plus{})},
    {"kplsNorm_L2_32f, 1024", 0, reduction(kplsNorm_L2_32f, addSquare)},
    {"kplsSumLn_32f, 1024", 0, reduction(kplsSumLn_32f, addLogarithm)},
    {"kplsMax_32f, 1024", 4, reduction(kplsMax_32f, larger)},
    {"kplsMaxIndx_32f, 1024", 0, reduction(maxWithIndex, larger)},
    {"kplsThreshold_LTInv_32f, 1024", 0,
     elementWise(kplsThreshold_LTInv_32f, scalarLoop(limitedInverse), {-1, 1}, 0.1f)},
};

}  // namespace
}  // namespace kpl::bench
