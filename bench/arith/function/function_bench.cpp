/*
 * Times square roots, logarithms, magnitudes, phases and polar conversion against per-element
 * lambdas. Those that call trigonometric or logarithmic functions are wrapped in cLibrary, the
 * others, square roots included, in scalarLoop. Some lambdas hold only for part of their domain,
 * so a wider range has to be checked against them.
 */
#include <kpl/arith/exp_ln.h>
#include <kpl/arith/magnitude.h>
#include <kpl/arith/phase.h>
#include <kpl/arith/polar.h>
#include <kpl/arith/root.h>

#include "support/element_wise.h"

namespace kpl::bench {
namespace {

constexpr auto root = [](auto x) { return std::sqrt(x); };
// Factor -4 multiplies by 2^4: for x = 2 the root becomes 22.63 and then 23. Adding a half before
// the cast rounds to nearest only because the result is not negative.
constexpr auto roundedRoot = [](float x) { return int(16 * std::sqrt(x) + 0.5f); };
// Factor -8 multiplies by 256. kPositive starts at 1, so the logarithm is not negative; at 1e4 the
// result is 2358.
constexpr auto roundedLn = [](float x) { return int(256 * std::log(x) + 0.5f); };
constexpr auto complexRoot = [](Kpl32fc z) {
  // For 3 + 4i the modulus is 5, u is sqrt(8 / 2) = 2 and the imaginary part 4 / 4 = 1. A real z
  // at or below zero would make u zero; kPositive excludes it.
  const float u = std::sqrt((std::sqrt(z.re * z.re + z.im * z.im) + z.re) / 2);
  return Kpl32fc{u, z.im / (2 * u)};
};
// Float parameters keep the squares of Kpl16sc parts out of integer arithmetic.
constexpr auto magnitudeOfParts = [](float re, float im) { return std::sqrt(re * re + im * im); };
constexpr auto magnitude = [](auto z) { return magnitudeOfParts(z.re, z.im); };
constexpr auto phaseOfParts = [](auto re, auto im) { return std::atan2(im, re); };
constexpr auto phase = [](auto z) { return phaseOfParts(z.re, z.im); };
// Without the casts, integer arguments would select the double atan2.
constexpr auto phaseOfWords = [](Kpl16sc z) { return phaseOfParts(float(z.re), float(z.im)); };
constexpr auto fromPolar = [](float m, float x) { return Kpl32fc{m * std::cos(x), m * std::sin(x)}; };

// With parts up to 1e4 a magnitude stays below 14143, which fits in 16 bits.
constexpr Range kSigned{-1e4, 1e4}, kPositive{1, 1e4};

const Row rows[] = {
    {"kplsMagnitude_32fc, 1024", 3, elementWise(kplsMagnitude_32fc, scalarLoop(magnitude), kSigned)},
    {"kplsMagnitude_32f, 1024", 0, elementWise(kplsMagnitude_32f, scalarLoop(magnitudeOfParts), kSigned)},
    {"kplsMagnitude_16sc_Sfs, 1024, factor 0", 0,
     elementWise(kplsMagnitude_16sc_Sfs, scalarLoop(magnitude), kSigned, 0)},
    {"kplsPhase_32fc, 1024", 5, elementWise(kplsPhase_32fc, cLibrary(phase), kSigned)},
    {"kplsPhase_32f, 1024", 0, elementWise(kplsPhase_32f, cLibrary(phaseOfParts), kSigned)},
    {"kplsPhase_64fc, 1024", 0, elementWise(kplsPhase_64fc, cLibrary(phase), kSigned)},
    {"kplsPhase_16sc32f, 1024", 0, elementWise(kplsPhase_16sc32f, cLibrary(phaseOfWords), kSigned)},
    {"kplsPolarToCart_32fc, 1024", 0, elementWise(kplsPolarToCart_32fc, cLibrary(fromPolar), {-4, 4})},
    {"kplsSqrt_32f, 64", 4, elementWise<64>(kplsSqrt_32f, scalarLoop(root), kPositive)},
    {"kplsSqrt_32f, 1024", 0, elementWise(kplsSqrt_32f, scalarLoop(root), kPositive)},
    {"kplsSqrt_64f, 1024", 0, elementWise(kplsSqrt_64f, scalarLoop(root), kPositive)},
    {"kplsSqrt_32fc, 1024", 0, elementWise(kplsSqrt_32fc, scalarLoop(complexRoot), kPositive)},
    {"kplsSqrt_16s_Sfs, 1024, factor -4", 0, elementWise(kplsSqrt_16s_Sfs, scalarLoop(roundedRoot), kPositive, -4)},
    {"kplsLn_16s_Sfs, 1024, factor -8", 0, elementWise(kplsLn_16s_Sfs, cLibrary(roundedLn), kPositive, -8)},
};

}  // namespace
}  // namespace kpl::bench
