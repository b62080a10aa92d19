#include <kpl/kpls.h>

#include <array>
#include <vector>

#include "support/meter.h"

namespace kpl::bench {
namespace {

/// The taps of `sections` Butterworth lowpass filters of one order.
template <class Tap>
std::vector<Tap> lowpasses(int sections, int order) {
  int size;
  kplsIIRGenGetBufferSize(order, &size);
  Array<> buffer(size);
  std::vector<double> taps(sections * 2 * (order + 1));
  for (int s = 0; s < sections; ++s) {
    kplsIIRGenLowpass_64f(order, &taps[s * 2 * (order + 1)], kplButterworth, buffer, 0.2 + 0.02 * s, 0);
  }
  return {taps.begin(), taps.end()};
}

/// Against the loop that takes each sample through all sections in transposed direct form II, its state in registers.
template <class Tap, class Sample, int sections, int order>
void compare(Meter& meter, int len, auto getSize, auto init, auto filter) {
  const int count = order == 2 ? sections : order;
  const std::vector<Tap> taps = lowpasses<Tap>(sections, order);
  int size;
  getSize(count, &size);
  Array<> buffer(size);
  IIRState* pState;
  init(&pState, taps.data(), count, nullptr, buffer);

  Array<Sample> src(len, -1000, 1000), dst(len);
  std::array<std::array<Tap, order>, sections> delays = {};
  const auto loop = [&delays, len, pTaps = taps.data(), pSrc = src.data(), pDst = dst.data()] {
    auto d = delays;
    for (int k = 0; k < len; ++k) {
      Tap x = pSrc[k];
#pragma GCC unroll 8
      for (int s = 0; s < sections; ++s) {
        const Tap *b = pTaps + s * 2 * (order + 1), *a = b + order + 1, y = b[0] * x + d[s][0];
#pragma GCC unroll 8
        for (int i = 1; i < order; ++i) d[s][i - 1] = b[i] * x + d[s][i] - a[i] * y;
        d[s][order - 1] = b[order] * x - a[order] * y;
        x = y;
      }
      pDst[k] = std::integral<Sample> ? saturate<Kpl16s>(std::lrint(x)) : x;
    }
    delays = d;
  };
  meter.against(
      "scalar loop", [&] { filter(src, dst, len, pState); }, loop);
}

template <int len, int sections = 4>
void biquads(Meter& meter) {
  compare<Kpl32f, Kpl32f, sections, 2>(meter, len, kplsIIRGetStateSize_BiQuad_32f, kplsIIRInit_BiQuad_32f, kplsIIR_32f);
}

template <int len, int order = 8>
void arbitrary(Meter& meter) {
  compare<Kpl32f, Kpl32f, 1, order>(meter, len, kplsIIRGetStateSize_32f, kplsIIRInit_32f, kplsIIR_32f);
}

const Row fourBiquads("kplsIIR_32f, 4 biquads, 4096", 1.5, biquads<4096>);
const Row fourBiquads64("kplsIIR_32f, 4 biquads, 64", 0, biquads<64>);
const Row fourBiquads32("kplsIIR_32f, 4 biquads, 32", 0, biquads<32>);
const Row fourBiquads16("kplsIIR_32f, 4 biquads, 16", 0, biquads<16>);
const Row oneBiquad("kplsIIR_32f, 1 biquad, 4096", 0, biquads<4096, 1>);
const Row order8("kplsIIR_32f, order 8, 4096", 0, arbitrary<4096>);
const Row order8Short("kplsIIR_32f, order 8, 16", 0, arbitrary<16>);
const Row order4("kplsIIR_32f, order 4, 4096", 0, arbitrary<4096, 4>);

const Row doubleBiquads("kplsIIR_64f, 4 biquads, 4096", 0, [](Meter& meter) {
  compare<Kpl64f, Kpl64f, 4, 2>(meter, 4096, kplsIIRGetStateSize_BiQuad_64f, kplsIIRInit_BiQuad_64f, kplsIIR_64f);
});

const Row doubleOrder8("kplsIIR_64f, order 8, 4096", 0, [](Meter& meter) {
  compare<Kpl64f, Kpl64f, 1, 8>(meter, 4096, kplsIIRGetStateSize_64f, kplsIIRInit_64f, kplsIIR_64f);
});

const Row shortBiquads("kplsIIR32f_16s_Sfs, 4 biquads, 4096", 0, [](Meter& meter) {
  compare<Kpl32f, Kpl16s, 4, 2>(meter, 4096, kplsIIRGetStateSize32f_BiQuad_16s, kplsIIRInit32f_BiQuad_16s,
                                [](auto&... args) { kplsIIR32f_16s_Sfs(args..., 0); });
});

}  // namespace
}  // namespace kpl::bench
