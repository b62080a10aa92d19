#include <kpl/gen/random.h>
#include <kpl/gen/tone.h>
#include <kpl/gen/window.h>

#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 4096;
constexpr float kTwoPi = 2 * M_PI;

// The tone and the window wait for their recurrence, whose order of operations fixes the result: one multiplication and
// then one subtraction for every two cosines. Their ratios therefore follow the latency of these two instructions.

void tone(Meter& meter) {
  Array<Kpl32f> dst(kLen);
  float phase = 0;
  const auto loop = [pDst = dst.data(), &phase] {
    for (int i = 0; i < kLen; ++i) pDst[i] = 2 * std::cos(phase + kTwoPi * 0.013f * i);
  };
  meter.against(kCLibrary, loop, [&] { kplsTone_32f(dst, kLen, 2, 0.013f, &phase, kplHintAccurate); });
}

void hann(Meter& meter) {
  Array<Kpl32f> src(kLen), dst(kLen);
  const auto loop = [pSrc = src.data(), pDst = dst.data()] {
    for (int i = 0; i < kLen; ++i) pDst[i] = pSrc[i] * (0.5f - 0.5f * std::cos(kTwoPi / (kLen - 1) * i));
  };
  meter.against(kCLibrary, loop, [&] { kplsWinHann_32f(src, dst, kLen); });
}

template <class State>
void againstStandard(Meter& meter, auto getSize, auto init, KplStatus generate(Kpl32f*, int, State*),
                     auto distribution) {
  Record<State> state(sizeFrom(getSize));
  init(state, 0, 1, 1);
  Array<Kpl32f> dst(kLen);
  std::mt19937 engine;
  const auto loop = [&, pDst = dst.data()] {
    for (int i = 0; i < kLen; ++i) pDst[i] = distribution(engine);
  };
  meter.against("std::mt19937", loop, [&] { generate(dst, kLen, state); });
}

void uniform(Meter& meter) {
  againstStandard(meter, kplsRandUniformGetSize_32f, kplsRandUniformInit_32f, kplsRandUniform_32f,
                  std::uniform_real_distribution<float>());
}

void gauss(Meter& meter) {
  againstStandard(meter, kplsRandGaussGetSize_32f, kplsRandGaussInit_32f, kplsRandGauss_32f,
                  std::normal_distribution<float>());
}

const Row rows[] = {
    {"kplsTone_32f, 4096, accurate hint", 5, tone},
    {"kplsWinHann_32f, 4096", 8, hann},
    {"kplsRandUniform_32f, 4096", 2, uniform},
    {"kplsRandGauss_32f, 4096", 1, gauss},
};

}  // namespace
}  // namespace kpl::bench
