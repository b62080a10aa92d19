#include <kpl/arith/div.h>

#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 1024;

/// Times function(d, x, dst, len, rest...) against the loop dst[i] = x[i] / d[i].
template <class T, class... Rest>
auto againstLoop(KplStatus (*function)(const T*, const T*, T*, int, Rest...), Rest... rest) {
  return [=](Meter& meter) {
    Array<T> divisors(kLen, 1, 100), dividends(kLen, 0, 250), dst(kLen);
    const auto loop = [pD = divisors.data(), pX = dividends.data(), pDst = dst.data()] {
      for (int i = 0; i < kLen; ++i) {
        const T d = pD[i], x = pX[i];
        if constexpr (Complex<T>) {
          const auto norm = d.re * d.re + d.im * d.im;
          pDst[i] = {(x.re * d.re + x.im * d.im) / norm, (x.im * d.re - x.re * d.im) / norm};
        } else {
          pDst[i] = x / d;
        }
      }
    };
    meter.against(
        "scalar loop", [&] { function(divisors, dividends, dst, kLen, rest...); }, loop);
  };
}

const Row rows[] = {
    {"kplsDiv_32f, 1024", 2, againstLoop(kplsDiv_32f)},
    {"kplsDiv_32fc, 1024", 0, againstLoop(kplsDiv_32fc)},
    {"kplsDiv_64f, 1024", 0, againstLoop(kplsDiv_64f)},
    {"kplsDiv_64fc, 1024", 0, againstLoop(kplsDiv_64fc)},
    {"kplsDiv_8u_Sfs at 0, 1024", 0, againstLoop(kplsDiv_8u_Sfs, 0)},
    {"kplsDiv_16s_Sfs at 0, 1024", 0, againstLoop(kplsDiv_16s_Sfs, 0)},
    {"kplsDiv_32s_Sfs at 0, 1024", 0, againstLoop(kplsDiv_32s_Sfs, 0)},
};

}  // namespace
}  // namespace kpl::bench
