// The real stages in double precision.
#include "dft/butterfly/real_stage.h"

namespace kpl::dft {
namespace {

constexpr auto j5_ownsrDftFwd_Prime11_64f = realFirstStage<11, kForward, Kpl64f>;
constexpr auto j5_ownsrDftFwd_Prime13_64f = realFirstStage<13, kForward, Kpl64f>;
// Columns run one at a time, since a vector holds just one complex value of double precision.
constexpr auto j5_ownsrDftFwd_Fact5_64f = realStage<5, kForward, Kpl64f>;
constexpr auto j5_ownsrDftFwd_Fact7_64f = realStage<7, kForward, Kpl64f>;
constexpr auto j5_ownsrDftFwd_Fact11_64f = realStage<11, kForward, Kpl64f>;
constexpr auto j5_ownsrDftFwd_Fact13_64f = realStage<13, kForward, Kpl64f>;
// The butterfly sums two outputs side by side where single precision sums four, because its
// complex terms take twice the space. Column 0 is real and still gets four.
constexpr auto j5_ownsrDftFwd_Fact_64f = genericRealStage<kForward, Kpl64f>;

constexpr auto j5_ownsrDftInv_Prime11_64f = realFirstStage<11, kInverse, Kpl64f>;
constexpr auto j5_ownsrDftInv_Prime13_64f = realFirstStage<13, kInverse, Kpl64f>;
// Bins above the stored half are read as conjugates: with p = 5, M = 3 and m = 1, input 3 is bin
// 10 of 15, so bin 5 is loaded and conjugated.
constexpr auto j5_ownsrDftInv_Fact5_64f = realStage<5, kInverse, Kpl64f>;
constexpr auto j5_ownsrDftInv_Fact7_64f = realStage<7, kInverse, Kpl64f>;
constexpr auto j5_ownsrDftInv_Fact11_64f = realStage<11, kInverse, Kpl64f>;
constexpr auto j5_ownsrDftInv_Fact13_64f = realStage<13, kInverse, Kpl64f>;
constexpr auto j5_ownsrDftInv_Fact_64f = genericRealStage<kInverse, Kpl64f>;

}  // namespace

// constinit makes the compiler fill the table, so code that runs during static initialization can
// already use it.
constinit const RealKernels<Kpl64f> kRealForward64f = makeRealKernels<kForward, Kpl64f>(
    j5_ownsrDftFwd_Prime11_64f, j5_ownsrDftFwd_Prime13_64f, j5_ownsrDftFwd_Fact5_64f, j5_ownsrDftFwd_Fact7_64f,
    j5_ownsrDftFwd_Fact11_64f, j5_ownsrDftFwd_Fact13_64f, j5_ownsrDftFwd_Fact_64f);

constinit const RealKernels<Kpl64f> kRealInverse64f = makeRealKernels<kInverse, Kpl64f>(
    j5_ownsrDftInv_Prime11_64f, j5_ownsrDftInv_Prime13_64f, j5_ownsrDftInv_Fact5_64f, j5_ownsrDftInv_Fact7_64f,
    j5_ownsrDftInv_Fact11_64f, j5_ownsrDftInv_Fact13_64f, j5_ownsrDftInv_Fact_64f);

}  // namespace kpl::dft
