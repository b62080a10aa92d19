/*
 * Times recursive filters against a scalar loop with the same taps. The small functions before the
 * table choose types, length and filter shape; compare does the rest: it gets Butterworth taps
 * from lowpasses, initialises the library state and runs both sides on one source. Both keep their
 * delays between calls, so each block continues from the last.
 */
#include <kpl/kpls.h>

#include <array>
#include <vector>

#include "support/meter.h"

namespace kpl::bench {
namespace {

/// The taps of `sections` Butterworth lowpass filters of one order.
template <class Tap>
std::vector<Tap> lowpasses(int sections, int order) {
  Array<> buffer(sizeFrom(kplsIIRGenGetBufferSize, order));
  // Each section holds order + 1 values of b, then order + 1 of a: four biquads take 4 * 2 * 3 =
  // 24.
  std::vector<double> taps(sections * 2 * (order + 1));
  for (int s = 0; s < sections; ++s) {
    kplsIIRGenLowpass_64f(order, &taps[s * 2 * (order + 1)], kplButterworth, buffer, 0.2 + 0.02 * s, 0);
  }
  // The design is done in double and converted to Tap only here.
  return {taps.begin(), taps.end()};
}

/// Against the loop that takes each sample through all sections in transposed direct form II, its state in registers.
template <class Tap, class Sample, int sections, int order>
void compare(Meter& meter, int len, auto getSize, auto init, auto filter) {
  // The biquad functions take the number of sections, the others the order. More than one section
  // therefore works only with order 2.
  const int count = order == 2 ? sections : order;
  const std::vector<Tap> taps = lowpasses<Tap>(sections, order);
  Array<> buffer(sizeFrom(getSize, count));
  IIRState* pState;
  init(&pState, taps.data(), count, nullptr, buffer);

  Array<Sample> src(len, -1000, 1000), dst(len);
  std::array<std::array<Tap, order>, sections> delays = {};
  const auto loop = [&delays, len, pTaps = taps.data(), pSrc = src.data(), pDst = dst.data()] {
    // Works on a local copy, because writes through pDst might alias delays and force reloads. The
    // copy is stored back after the block.
    auto d = delays;
    for (int k = 0; k < len; ++k) {
      Tap x = pSrc[k];
#pragma GCC unroll 8
      for (int s = 0; s < sections; ++s) {
        // y is a value here, not a pointer, and a[0] is taken as 1 without being read. At order 2
        // the updates are d0 = b1 * x + d1 - a1 * y and d1 = b2 * x - a2 * y; i must rise so that
        // each delay is read before it is replaced.
        const Tap *b = pTaps + s * 2 * (order + 1), *a = b + order + 1, y = b[0] * x + d[s][0];
#pragma GCC unroll 8
        for (int i = 1; i < order; ++i) d[s][i - 1] = b[i] * x + d[s][i] - a[i] * y;
        d[s][order - 1] = b[order] * x - a[order] * y;
        x = y;
      }
      // Both arms convert to the common type Tap, which holds a saturated Kpl16s exactly, before
      // the store converts to Sample.
      pDst[k] = std::integral<Sample> ? saturate<Kpl16s>(std::lrint(x)) : x;
    }
    delays = d;
  };
  meter.against(kScalarLoop, loop, [&] { filter(src, dst, len, pState); });
}

template <int len, int sections = 4>
void biquads(Meter& meter) {
  compare<Kpl32f, Kpl32f, sections, 2>(meter, len, kplsIIRGetStateSize_BiQuad_32f, kplsIIRInit_BiQuad_32f, kplsIIR_32f);
}

template <int len, int order = 8>
void arbitrary(Meter& meter) {
  compare<Kpl32f, Kpl32f, 1, order>(meter, len, kplsIIRGetStateSize_32f, kplsIIRInit_32f, kplsIIR_32f);
}

void doubleBiquads(Meter& meter) {
  compare<Kpl64f, Kpl64f, 4, 2>(meter, 4096, kplsIIRGetStateSize_BiQuad_64f, kplsIIRInit_BiQuad_64f, kplsIIR_64f);
}

void doubleOrder8(Meter& meter) {
  compare<Kpl64f, Kpl64f, 1, 8>(meter, 4096, kplsIIRGetStateSize_64f, kplsIIRInit_64f, kplsIIR_64f);
}

void shortBiquads(Meter& meter) {
  // The wrapper appends the scale factor 0, which compare does not pass.
  compare<Kpl32f, Kpl16s, 4, 2>(meter, 4096, kplsIIRGetStateSize32f_BiQuad_16s, kplsIIRInit32f_BiQuad_16s,
                                [](auto&... args) { kplsIIR32f_16s_Sfs(args..., 0); });
}

const Row rows[] = {
    // Long blocks, and short ones in which the work around each call shows.
    {"kplsIIR_32f, 4096, 4 biquads", 1.5, biquads<4096>},
    {"kplsIIR_32f, 64, 4 biquads", 0, biquads<64>},
    {"kplsIIR_32f, 32, 4 biquads", 0, biquads<32>},
    {"kplsIIR_32f, 16, 4 biquads", 0, biquads<16>},
    {"kplsIIR_32f, 4096, 1 biquad", 0, biquads<4096, 1>},
    {"kplsIIR_32f, 4096, order 8", 0, arbitrary<4096>},
    {"kplsIIR_32f, 16, order 8", 0, arbitrary<16>},
    {"kplsIIR_32f, 4096, order 4", 0, arbitrary<4096, 4>},
    // Other types.
    {"kplsIIR_64f, 4096, 4 biquads", 0, doubleBiquads},
    {"kplsIIR_64f, 4096, order 8", 0, doubleOrder8},
    {"kplsIIR32f_16s_Sfs, 4096, 4 biquads", 0, shortBiquads},
};

}  // namespace
}  // namespace kpl::bench
