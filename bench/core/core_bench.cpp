#include <kpl/core/copy.h>
#include <kpl/core/logic.h>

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

const Row logic("kplsAnd_32u, 1024", 0, [](Meter& meter) {
  Array<Kpl32u> a(kLen), b(kLen), dst(kLen);
  const auto loop = [pA = a.data(), pB = b.data(), pDst = dst.data()] {
    for (int i = 0; i < kLen; ++i) pDst[i] = pA[i] & pB[i];
  };
  meter.against(
      "scalar loop", [&] { kplsAnd_32u(a, b, dst, kLen); }, loop);
});

}  // namespace
}  // namespace kpl::bench
