// The roots and reciprocals of doubles, and the powers 2/3 and 3/2.
#include "fixture.h"
#include "math/root/cbrt_64f_rare.h"

namespace kpl::math {
namespace {

// Shorthands for the tables of special cases below.
constexpr double kInf = kInfinity<double>;
constexpr double kTiny = Limits<double>::denorm_min();
constexpr double kDefaultNan = fromBits(uint64_t{0xFFF8000000000000});
// A negative NaN with the payload 0x123 and the quiet bit, bit 51, clear. kQuieted differs in that
// bit alone, so a row that expects it also fixes the sign and the payload.
constexpr double kSignalling = fromBits(uint64_t{0xFFF0000000000123});
constexpr double kQuieted = fromBits(uint64_t{0xFFF8000000000123});

Quad inverse(Quad x) { return 1 / x; }
Quad inverseSqrt(Quad x) { return 1 / sqrtq(x); }
Quad inverseCbrt(Quad x) { return 1 / cbrtq(x); }
// Squaring first drops the sign, so -8 becomes 64 and then 4. Quad has the exponent range to hold
// the square of the largest double.
Quad pow2o3(Quad x) { return cbrtq(x * x); }
// For -0.0 the cube and its root stay -0.0, and adding 0 turns that into the +0 which the kernels
// give.
Quad pow3o2(Quad x) { return sqrtq(x * x * x) + 0; }

/// Every binade, both signs, and the ends of the vector paths' ranges.
Arguments<double> arguments() {
  // 0x1.965fea53d6e3cp682 is the last double whose power 3/2 is finite, just under 2^1024; the
  // next one up is expected to give infinity further down. bothSigns() follows the other sources
  // so that their values are mirrored too.
  return Arguments<double>()
      .everywhere(10'000)
      .uniform(1, 8, 10'000)
      .around({0x1p-1022, 0x1p-1021, 0x1p-1020, 0x1p-970, 0x1p-680, 0x1p-646, 1, 2, 4, 0x1.00001p681, 0x1p682,
               0x1.965fea53d6e3cp682, 0x1p1022})
      .specials()
      .bothSigns()
      .shuffled();
}

TEST(Roots, KernelsAreAccurate) {
  const struct {
    const char* name;
    UnaryKernel<double>* kernel;
    Quad (*reference)(Quad);
    // In units in the last place, so the 0.5 of Inv HA demands the correctly rounded result.
    double bound;
  } kernels[] = {
      {"Sqrt HA", j5_kplsSqrt_64f_A53, sqrtq, kBoundHA},
      {"Sqrt LA", own_kpls_dSqrt_R5_ttab[kLA], sqrtq, kBoundLA},
      {"Sqrt EP", own_kpls_dSqrt_R5_ttab[kEP], sqrtq, kBoundEP<double>},
      {"InvSqrt HA", own_kpls_dInvSqrt_R5HAynn, inverseSqrt, kBoundHA},
      {"InvSqrt LA", own_kpls_dInvSqrt_R5LAynn, inverseSqrt, kBoundLA},
      {"Inv HA", own_kpls_dInv_R5HAynn, inverse, 0.5},
      {"Inv LA", own_kpls_dInv_R5LAynn, inverse, kBoundLA},
      {"Inv EP", own_kpls_dInv_R5EPnnn, inverse, kBoundEP<double>},
      {"Cbrt LA", own_kpls_dCbrt_R5LAynn, cbrtq, 2},
      {"InvCbrt LA", own_kpls_dInvCbrt_R5LAynn, inverseCbrt, kBoundLA},
      {"Pow2o3 EP", own_kpls_dPow2o3_R5EPnnn, pow2o3, kBoundEP<double>},
      {"Pow3o2 HA", own_kpls_dPow3o2_R5HAynn, pow3o2, kBoundHA},
      {"Pow3o2 LA", own_kpls_dPow3o2_R5LAynn, pow3o2, kBoundLA},
      {"Pow3o2 EP", own_kpls_dPow3o2_R5EPnnn, pow3o2, kBoundEP<double>},
  };
  const std::vector<double> x = arguments();
  for (const auto& [name, kernel, reference, bound] : kernels) {
    SCOPED_TRACE(name);
    expectAccurate(kernel, reference, x, bound);
  }
}

// Wraps a routine for one double as an array kernel, so that expectAccurate can run it. Success is
// reported whatever the routine meets, so this suits checks of accuracy and not of status.
template <auto Routine>
KplStatus eachElement(const double* pSrc, double* pDst, int len) {
  for (int i = 0; i < len; ++i) {
    // The copy keeps the argument intact while the routine writes, even if pSrc and pDst are the
    // same array.
    const double x = pSrc[i];
    Routine(&x, &pDst[i]);
  }
  return kplStatusOk;
}

// The kernels' own bounds are too loose to watch these routines.
TEST(Roots, ScalarCubeRootsAreAccurate) {
  const std::vector<double> x = arguments();
  // 0.51 leaves a hundredth of a unit beyond correct rounding, against the 2 that the Cbrt LA
  // kernel is allowed above.
  expectAccurate(eachElement<vdcbrt_cout_rare>, cbrtq, x, 0.51);
  expectAccurate(eachElement<vdinvcbrt_cout_rare>, inverseCbrt, x, kBoundHA);
  expectAccurate(eachElement<vdpow2o3_cout_rare>, pow2o3, x, 0.55);
}

TEST(Roots, SquareRootsOfSpecialArguments) {
  for (const auto kernel : own_kpls_dSqrt_R5_ttab) {
    // Negative zero is inside the domain and keeps its sign, while the smallest negative subnormal
    // is already outside it. kTiny is 2^-1074, so its root is exactly 2^-537 and it must not be
    // taken for zero.
    expectCases<double>(kernel, {
                                    {-0.0, -0.0},
                                    {kTiny, 0x1p-537},
                                    {0x1p1022, 0x1p511},
                                    {kInf, kInf},
                                    {kSignalling, kQuieted},
                                    {-1, kDefaultNan, kplStatusDomain},
                                    {-kTiny, kDefaultNan, kplStatusDomain},
                                    {-kInf, kDefaultNan, kplStatusDomain},
                                });
  }
  for (const auto kernel : {own_kpls_dInvSqrt_R5LAynn, own_kpls_dInvSqrt_R5HAynn}) {
    // Zeros are poles here, giving an infinity with the sign of the zero and a status of their
    // own.
    expectCases<double>(kernel, {
                                    {0, kInf, kplStatusSingularity},
                                    {-0.0, -kInf, kplStatusSingularity},
                                    {kTiny, 0x1p537},
                                    {0x1p1022, 0x1p-511},
                                    {kInf, 0},
                                    {kSignalling, kQuieted},
                                    {-kTiny, kDefaultNan, kplStatusDomain},
                                    {-kInf, kDefaultNan, kplStatusDomain},
                                });
  }
}

TEST(Roots, ReciprocalsWarnOnlyOfZeros) {
  for (const auto kernel : {own_kpls_dInv_R5LAynn, own_kpls_dInv_R5HAynn, own_kpls_dInv_R5EPnnn}) {
    // 1 / 2^-1074 is 2^1074, beyond the largest double, so kTiny gives infinity, yet without the
    // status of a true zero. 1 / 2^1023 is the subnormal 2^-1023, which must not be flushed to
    // zero.
    expectCases<double>(kernel, {
                                    {0, kInf, kplStatusSingularity},
                                    {-0.0, -kInf, kplStatusSingularity},
                                    {kTiny, kInf},
                                    {0x1p-1022, 0x1p1022},
                                    {0x1p1023, 0x1p-1023},
                                    {-kInf, -0.0},
                                    {kSignalling, kQuieted},
                                });
  }
}

TEST(Roots, CubeRootsGiveKnownBits) {
  // These are the kernel's own bits and not the ideal results: 27 gives the double just below 3. A
  // new algorithm can therefore fail here and still be accurate enough. For -kTiny, 1074 / 3 = 358
  // gives the exponent.
  expectCases<double>(own_kpls_dCbrt_R5LAynn, {
                                                  {-8, -2},
                                                  {1, 1},
                                                  {27, 2.9999999999999996},
                                                  {0x1p-1022, 2.812644285236262e-103},
                                                  {-kTiny, -0x1p-358},
                                                  {-0.0, -0.0},
                                                  {kSignalling, kQuieted},
                                              });
  expectCases<double>(own_kpls_dInvCbrt_R5LAynn, {
                                                     {1, 0.9999999999999997},
                                                     {-8, -0.49999999999999983},
                                                     {-kTiny, -0x1p358},
                                                     {-0.0, -kInf, kplStatusSingularity},
                                                     {-kInf, -0.0},
                                                     {kSignalling, kQuieted},
                                                 });
  // The result for 1 is off by about 1.6e-9, and the one for -8 by the same ratio, since
  // 4.000000006589743 / 4 is about 1.0000000016474357. For -kTiny, 1074 * 2 / 3 = 716.
  expectCases<double>(own_kpls_dPow2o3_R5EPnnn, {
                                                    {1, 1.0000000016474357},
                                                    {-8, 4.000000006589743},
                                                    {27, 9.000000001859355},
                                                    {-kTiny, 0x1p-716},
                                                    {-0.0, 0},
                                                    {kSignalling, kQuieted},
                                                });
}

TEST(Roots, PowerThreeHalvesOverflowsAndUnderflowsSilently) {
  expectCases<double>(own_kpls_dPow3o2_R5HAynn, {{1, 1}, {9, 27}, {100, 1000}, {0.25, 0.125}, {2, 2.8284271247461903}});
  for (const auto kernel : {own_kpls_dPow3o2_R5LAynn, own_kpls_dPow3o2_R5HAynn, own_kpls_dPow3o2_R5EPnnn}) {
    // The two arguments at 2^-717 are neighbouring doubles and fix the point where the result
    // turns from 0 into the smallest subnormal. Neither that nor the overflow to infinity has a
    // status; only negative arguments do. A signalling NaN keeps its bits here, whereas the other
    // kernels above quiet it.
    expectCases<double>(kernel, {
                                    {-0.0, 0},
                                    {0x1.fefffffffffffp-717, 0},
                                    {0x1.ffp-717, kTiny},
                                    {0x1.965fea53d6e3dp682, kInf},
                                    {kSignalling, kSignalling},
                                    {-kTiny, kDefaultNan, kplStatusDomain},
                                    {-kInf, kDefaultNan, kplStatusDomain},
                                });
  }
}

}  // namespace
}  // namespace kpl::math
