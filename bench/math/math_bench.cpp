/*
 * Times elementary vector functions against loops over the C library. Most kernels go through
 * elementWise; power first binds an exponent to fit its signature, and sineAndCosine has a loop of
 * its own because its kernels write two outputs. The ranges decide which part of each function is
 * timed, so changing one can change the ratios.
 */
#include "math/elementary.h"
#include "support/element_wise.h"

namespace kpl::bench {
namespace {

// The parameter type follows the source, so Kpl32f calls the float overload and Kpl64f the double
// one. The same holds for the generic lambdas below.
constexpr auto exponential = cLibrary([](auto x) { return std::exp(x); });
constexpr auto logarithm = cLibrary([](auto x) { return std::log(x); });
constexpr auto sine = cLibrary([](auto x) { return std::sin(x); });
constexpr auto arctangent = cLibrary([](auto x) { return std::atan(x); });
constexpr auto hyperbolicSine = cLibrary([](auto x) { return std::sinh(x); });
constexpr auto hyperbolicCosine = cLibrary([](auto x) { return std::cosh(x); });
constexpr auto squareRoot = cLibrary([](auto x) { return std::sqrt(x); });
constexpr auto cubeRoot = cLibrary([](auto x) { return std::cbrt(x); });
constexpr auto angle = cLibrary([](auto y, auto x) { return std::atan2(y, x); });
// hypot avoids overflow in the squares and so does more work than sqrt(re * re + im * im).
constexpr auto magnitude = cLibrary([](auto z) { return std::hypot(z.re, z.im); });

constexpr Range kSmall{-10, 10}, kExponents{-20, 20}, kAngles{-100, 100}, kPositive{0.01, 1000};

template <class T, auto kernel>
void sineAndCosine(Meter& meter) {
  Array<T> src(kLen, kAngles.low, kAngles.high), sines(kLen), cosines(kLen);
  const auto loop = [pSrc = src.data(), pSines = sines.data(), pCosines = cosines.data()] {
    for (int i = 0; i < kLen; ++i) {
      // Read once, since the write to pSines might alias pSrc.
      const T x = pSrc[i];
      pSines[i] = std::sin(x);
      pCosines[i] = std::cos(x);
    }
  };
  meter.against(kCLibrary, loop, [&] { kernel(src, sines, cosines, kLen); });
}

KplStatus power(const Kpl64f* pSrc, Kpl64f* pDst, int len) { return j5_kplsPowx_64f_A53(pSrc, 0.3, pDst, len); }

// The cube root is defined for negative arguments, so it gets its own range on both sides of zero
// instead of kPositive.
const Row rows[] = {
    {"j5_kplsExp_32f_A21, 1024", 3, elementWise(j5_kplsExp_32f_A21, exponential, kExponents)},
    {"j5_kplsExp_64f_A50, 1024", 2, elementWise(j5_kplsExp_64f_A50, exponential, kExponents)},
    {"j5_kplsLn_32f_A21, 1024", 3, elementWise(j5_kplsLn_32f_A21, logarithm, kPositive)},
    {"j5_kplsLn_64f_A50, 1024", 1, elementWise(j5_kplsLn_64f_A50, logarithm, kPositive)},
    {"j5_kplsPowx_64f_A53, 1024", 0,
     elementWise(power, cLibrary([](double x) { return std::pow(x, 0.3); }), kPositive)},
    {"j5_kplsSin_32f_A21, 1024", 0, elementWise(j5_kplsSin_32f_A21, sine, kAngles)},
    {"j5_kplsSin_32f_A24, 1024", 0, elementWise(j5_kplsSin_32f_A24, sine, kAngles)},
    {"j5_kplsSin_64f_A53, 1024", 0, elementWise(j5_kplsSin_64f_A53, sine, kAngles)},
    {"j5_kplsSinCos_32f_A21, 1024", 0, sineAndCosine<Kpl32f, j5_kplsSinCos_32f_A21>},
    {"j5_kplsSinCos_64f_A50, 1024", 0, sineAndCosine<Kpl64f, j5_kplsSinCos_64f_A50>},
    {"j5_kplsSinCos_64f_A53, 1024", 0, sineAndCosine<Kpl64f, j5_kplsSinCos_64f_A53>},
    {"j5_kplsAtan_32f_A21, 1024", 4.5, elementWise(j5_kplsAtan_32f_A21, arctangent, kSmall)},
    {"j5_kplsAtan_64f_A50, 1024", 0, elementWise(j5_kplsAtan_64f_A50, arctangent, kSmall)},
    {"j5_kplsAtan2_32f_A21, 1024", 0, elementWise(j5_kplsAtan2_32f_A21, angle, kSmall)},
    {"j5_kplsSinh_64f_A53, 1024", 0, elementWise(j5_kplsSinh_64f_A53, hyperbolicSine, kExponents)},
    {"j5_kplsCosh_64f_A53, 1024", 0, elementWise(j5_kplsCosh_64f_A53, hyperbolicCosine, kExponents)},
    {"j5_kplsSqrt_64f_A53, 1024", 0, elementWise(j5_kplsSqrt_64f_A53, squareRoot, kPositive)},
    {"j5_kplsCbrt_32f_A21, 1024", 0, elementWise(j5_kplsCbrt_32f_A21, cubeRoot, {-1000, 1000})},
    {"j5_kplsAbs_64fc_A50, 1024", 0, elementWise(j5_kplsAbs_64fc_A50, magnitude, kSmall)},
};

}  // namespace
}  // namespace kpl::bench
