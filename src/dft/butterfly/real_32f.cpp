// The real stages in single precision.
#include "dft/butterfly/real_stage.h"

namespace kpl::dft {
namespace {

// Each of the four lanes of a vector serves one subsequence. The first stages of radix 3, 5 and 7
// have no name here, as makeRealKernels instantiates them itself.
constexpr auto j5_ownsrDftFwd_Prime11_32f = realFirstStage<11, kForward, Kpl32f>;
constexpr auto j5_ownsrDftFwd_Prime13_32f = realFirstStage<13, kForward, Kpl32f>;
// Columns go two at a time as far as they pair up: with M = 15, m = 1, 3 and 5 each take a pair
// and column 7 goes alone.
constexpr auto j5_ownsrDftFwd_Fact5_32f = realStage<5, kForward, Kpl32f>;
constexpr auto j5_ownsrDftFwd_Fact7_32f = realStage<7, kForward, Kpl32f>;
constexpr auto j5_ownsrDftFwd_Fact11_32f = realStage<11, kForward, Kpl32f>;
constexpr auto j5_ownsrDftFwd_Fact13_32f = realStage<13, kForward, Kpl32f>;
constexpr auto j5_ownsrDftFwd_Fact_32f = genericRealStage<kForward, Kpl32f>;

constexpr auto j5_ownsrDftInv_Prime11_32f = realFirstStage<11, kInverse, Kpl32f>;
constexpr auto j5_ownsrDftInv_Prime13_32f = realFirstStage<13, kInverse, Kpl32f>;
// The inverse stages twiddle the outputs of the butterfly, where the forward ones twiddle its
// inputs.
constexpr auto j5_ownsrDftInv_Fact5_32f = realStage<5, kInverse, Kpl32f>;
constexpr auto j5_ownsrDftInv_Fact7_32f = realStage<7, kInverse, Kpl32f>;
constexpr auto j5_ownsrDftInv_Fact11_32f = realStage<11, kInverse, Kpl32f>;
constexpr auto j5_ownsrDftInv_Fact13_32f = realStage<13, kInverse, Kpl32f>;
constexpr auto j5_ownsrDftInv_Fact_32f = genericRealStage<kInverse, Kpl32f>;

}  // namespace

// The arguments go by position, and stages of different radix share a type, so swapping two of
// them would still compile and put the wrong kernel at a radix.
constinit const RealKernels<Kpl32f> kRealForward32f = makeRealKernels<kForward, Kpl32f>(
    j5_ownsrDftFwd_Prime11_32f, j5_ownsrDftFwd_Prime13_32f, j5_ownsrDftFwd_Fact5_32f, j5_ownsrDftFwd_Fact7_32f,
    j5_ownsrDftFwd_Fact11_32f, j5_ownsrDftFwd_Fact13_32f, j5_ownsrDftFwd_Fact_32f);

constinit const RealKernels<Kpl32f> kRealInverse32f = makeRealKernels<kInverse, Kpl32f>(
    j5_ownsrDftInv_Prime11_32f, j5_ownsrDftInv_Prime13_32f, j5_ownsrDftInv_Fact5_32f, j5_ownsrDftInv_Fact7_32f,
    j5_ownsrDftInv_Fact11_32f, j5_ownsrDftInv_Fact13_32f, j5_ownsrDftInv_Fact_32f);

}  // namespace kpl::dft
