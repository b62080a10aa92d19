#include <kpl/arith/exp_ln.h>
#include <kpl/arith/magnitude.h>
#include <kpl/arith/phase.h>
#include <kpl/arith/polar.h>
#include <kpl/arith/root.h>

#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 1024;

/// Times function(src, dst, len, rest...) against the loop dst[i] = scalar(src[i]), for parts from `low` to 10000.
template <class S, class T, class... Rest>
auto againstLoop(auto scalar, double low, KplStatus (*function)(const S*, T*, int, Rest...), Rest... rest) {
  return [=](Meter& meter) {
    Array<S> src(kLen, low, 1e4);
    Array<T> dst(kLen);
    const auto loop = [scalar, pSrc = src.data(), pDst = dst.data()] {
      for (int i = 0; i < kLen; ++i) pDst[i] = scalar(pSrc[i]);
    };
    meter.against(
        "scalar loop", [&] { function(src, dst, kLen, rest...); }, loop);
  };
}

/// The same for two sources, from `low` to -`low`.
template <class S, class T>
auto againstLoop(auto scalar, double low, KplStatus (*function)(const S*, const S*, T*, int)) {
  return [=](Meter& meter) {
    Array<S> a(kLen, low, -low), b(kLen, low, -low);
    Array<T> dst(kLen);
    const auto loop = [scalar, pA = a.data(), pB = b.data(), pDst = dst.data()] {
      for (int i = 0; i < kLen; ++i) pDst[i] = scalar(pA[i], pB[i]);
    };
    meter.against(
        "scalar loop", [&] { function(a, b, dst, kLen); }, loop);
  };
}

constexpr auto root = [](auto x) { return std::sqrt(x); };
constexpr auto roundedRoot = [](float x) { return int(16 * std::sqrt(x) + 0.5f); };
constexpr auto roundedLn = [](float x) { return int(256 * std::log(x) + 0.5f); };
constexpr auto complexRoot = [](Kpl32fc z) {
  const float u = std::sqrt((std::sqrt(z.re * z.re + z.im * z.im) + z.re) / 2);
  return Kpl32fc{u, z.im / (2 * u)};
};
constexpr auto magnitudeOfParts = [](float re, float im) { return std::sqrt(re * re + im * im); };
constexpr auto magnitude = [](auto z) { return magnitudeOfParts(z.re, z.im); };
constexpr auto phaseOfParts = [](auto re, auto im) { return std::atan2(im, re); };
constexpr auto phase = [](auto z) { return phaseOfParts(z.re, z.im); };
constexpr auto phaseOfWords = [](Kpl16sc z) { return phaseOfParts(float(z.re), float(z.im)); };
constexpr auto fromPolar = [](float m, float x) { return Kpl32fc{m * std::cos(x), m * std::sin(x)}; };

const Row rows[] = {
    {"kplsMagnitude_32fc, 1024", 3, againstLoop(magnitude, -1e4, kplsMagnitude_32fc)},
    {"kplsPhase_32fc, 1024", 5, againstLoop(phase, -1e4, kplsPhase_32fc)},
    {"kplsMagnitude_32f, 1024", 0, againstLoop(magnitudeOfParts, -1e4, kplsMagnitude_32f)},
    {"kplsMagnitude_16sc_Sfs at 0, 1024", 0, againstLoop(magnitude, -1e4, kplsMagnitude_16sc_Sfs, 0)},
    {"kplsPhase_32f, 1024", 0, againstLoop(phaseOfParts, -1e4, kplsPhase_32f)},
    {"kplsPhase_64fc, 1024", 0, againstLoop(phase, -1e4, kplsPhase_64fc)},
    {"kplsPhase_16sc32f, 1024", 0, againstLoop(phaseOfWords, -1e4, kplsPhase_16sc32f)},
    {"kplsPolarToCart_32fc, 1024", 0, againstLoop(fromPolar, -4, kplsPolarToCart_32fc)},
    {"kplsSqrt_32f, 1024", 0, againstLoop(root, 1, kplsSqrt_32f)},
    {"kplsSqrt_64f, 1024", 0, againstLoop(root, 1, kplsSqrt_64f)},
    {"kplsSqrt_32fc, 1024", 0, againstLoop(complexRoot, 1, kplsSqrt_32fc)},
    {"kplsSqrt_16s_Sfs at -4, 1024", 0, againstLoop(roundedRoot, 1, kplsSqrt_16s_Sfs, -4)},
    {"kplsLn_16s_Sfs at -8, 1024", 0, againstLoop(roundedLn, 1, kplsLn_16s_Sfs, -8)},
};

}  // namespace
}  // namespace kpl::bench
