/*
 * Times a real power and a complex magnitude, each paired through Meter::against with a math
 * library loop over the same arrays. Building the row table registers the benchmarks, before main
 * runs.
 */
#include "math/elementary.h"
#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 1024;

void power(Meter& meter) {
  // The sources stay positive, since a negative base with exponent 0.3 gives NaN.
  Array<Kpl64f> src(kLen, 0.01, 1000), dst(kLen);
  meter.against(
      "C library", [&] { j5_kplsPowx_64f_A53(src, 0.3, dst, kLen); },
      [&] {
        for (int i = 0; i < kLen; ++i) dst[i] = pow(src[i], 0.3);
      });
}

void complexMagnitude(Meter& meter) {
  Array<Kpl64fc> src(kLen, -10, 10);
  Array<Kpl64f> dst(kLen);
  meter.against(
      "C library", [&] { j5_kplsAbs_64fc_A50(src, dst, kLen); },
      [&] {
        for (int i = 0; i < kLen; ++i) dst[i] = hypot(src[i].re, src[i].im);
      });
}

const Row rows[] = {
    {"j5_kplsPowx_64f_A53, 1024", 0, power},
    {"j5_kplsAbs_64fc_A50, 1024", 0, complexMagnitude},
};

}  // namespace
}  // namespace kpl::bench
