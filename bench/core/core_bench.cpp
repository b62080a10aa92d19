#include <kpl/core/convert.h>
#include <kpl/core/copy.h>

#include <algorithm>

#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 1024;

const Row copy("kplsCopy_32f, 1024", 3, [](Meter& meter) {
  Array<Kpl32f> src(kLen), dst(kLen);
  const auto loop = [pSrc = src.data(), pDst = dst.data()] {
    for (int i = 0; i < kLen; ++i) pDst[i] = pSrc[i];
  };
  meter.against(
      "scalar loop", [&] { kplsCopy_32f(src, dst, kLen); }, loop);
});

const Row widening("kplsConvert_16s32f, 1024", 2.5, [](Meter& meter) {
  Array<Kpl16s> src(kLen, -30000, 30000);
  Array<Kpl32f> dst(kLen);
  const auto loop = [pSrc = src.data(), pDst = dst.data()] {
    for (int i = 0; i < kLen; ++i) pDst[i] = pSrc[i];
  };
  meter.against(
      "scalar loop", [&] { kplsConvert_16s32f(src, dst, kLen); }, loop);
});

const Row rounding("kplsConvert_32f16s_Sfs, nearest even, 1024", 4.5, [](Meter& meter) {
  Array<Kpl32f> src(kLen, -30000, 30000);
  Array<Kpl16s> dst(kLen);
  const auto loop = [pSrc = src.data(), pDst = dst.data()] {
    for (int i = 0; i < kLen; ++i) pDst[i] = std::lrint(std::clamp(pSrc[i], -32768.0f, 32767.0f));
  };
  meter.against(
      "scalar loop", [&] { kplsConvert_32f16s_Sfs(src, dst, kLen, kplRoundNearestEven, 0); }, loop);
});

}  // namespace
}  // namespace kpl::bench
