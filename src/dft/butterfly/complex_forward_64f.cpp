// The forward complex stages in double precision.
#include "dft/butterfly/first_stage.h"
#include "dft/butterfly/kernels.h"
#include "dft/butterfly/twiddled_stage.h"

namespace kpl::dft {
namespace {

// Provides the forward complex kernels in double precision, by instantiating the shared stage
// templates with Kpl64f and listing the results in kComplexForward64f. The algorithm lives in the
// templates, so a change there reaches both precisions and both directions. A plan picks a row of
// the table by radix, then a column by the stage's role and the data layout. Radices without a row
// of their own are left to the generic set at the end.
constexpr auto j5_ownscDftFwd_Prime2_64fc = firstStage<2, kForward, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftFwd_Prime3_64fc = firstStage<3, kForward, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftFwd_Prime4_64fc = firstStage<4, kForward, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftFwd_Prime5_64fc = firstStage<5, kForward, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftFwd_Prime6_64fc = firstStage<6, kForward, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftFwd_Prime7_64fc = firstStage<7, kForward, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftFwd_Prime8_64fc = firstStage<8, kForward, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftFwd_Prime11_64fc = firstStage<11, kForward, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftFwd_Prime13_64fc = firstStage<13, kForward, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftFwd_Prime16_64fc = firstStage<16, kForward, Interleaved, Kpl64f>;
// Stands apart from the fixed radices because its loops cannot be unrolled for a radix known at
// compile time. It is the first-stage member of the generic set.
constexpr auto j5_ownscDftFwd_Prime_64fc = genericFirstStage<kForward, Interleaved, Kpl64f>;

// SplitArrays replaces Interleaved, and nothing else changes. With two lanes of double precision,
// one interleaved complex value fills a vector, while a block of two columns holds its real parts
// in one vector and its imaginary parts in another.
constexpr auto j5_ownscrDftFwd_Prime2_64f = firstStage<2, kForward, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Prime3_64f = firstStage<3, kForward, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Prime4_64f = firstStage<4, kForward, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Prime5_64f = firstStage<5, kForward, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Prime6_64f = firstStage<6, kForward, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Prime7_64f = firstStage<7, kForward, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Prime8_64f = firstStage<8, kForward, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Prime11_64f = firstStage<11, kForward, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Prime13_64f = firstStage<13, kForward, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Prime16_64f = firstStage<16, kForward, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Prime_64f = genericFirstStage<kForward, SplitArrays, Kpl64f>;

// The later stages exist for 2, 3, 4, 5, 7, 11 and 13. A length of 64 can thus start with radix 16
// and go on with radix 4, but cannot start with 4 and go on with 16 through these fixed kernels.
constexpr auto j5_ownscDftFwd_Fact2_64fc = twiddledStage<2, kForward, Kpl64f>;
constexpr auto j5_ownscDftFwd_Fact3_64fc = twiddledStage<3, kForward, Kpl64f>;
constexpr auto j5_ownscDftFwd_Fact4_64fc = twiddledStage<4, kForward, Kpl64f>;
constexpr auto j5_ownscDftFwd_Fact5_64fc = twiddledStage<5, kForward, Kpl64f>;
constexpr auto j5_ownscDftFwd_Fact7_64fc = twiddledStage<7, kForward, Kpl64f>;
constexpr auto j5_ownscDftFwd_Fact11_64fc = twiddledStage<11, kForward, Kpl64f>;
constexpr auto j5_ownscDftFwd_Fact13_64fc = twiddledStage<13, kForward, Kpl64f>;
constexpr auto j5_ownscDftFwd_Fact_64fc = genericStage<kForward, Interleaved, Kpl64f>;

// The template's arguments are radix, direction and precision, with no layout, since the split
// form is part of the template itself. These kernels fill the fourth column of the table.
constexpr auto j5_ownscrDftFwd_Fact2_64f = splitLastStage<2, kForward, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Fact3_64f = splitLastStage<3, kForward, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Fact4_64f = splitLastStage<4, kForward, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Fact5_64f = splitLastStage<5, kForward, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Fact7_64f = splitLastStage<7, kForward, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Fact11_64f = splitLastStage<11, kForward, Kpl64f>;
constexpr auto j5_ownscrDftFwd_Fact13_64f = splitLastStage<13, kForward, Kpl64f>;
// This one does name its layout, as genericStage serves both: the interleaved instance goes to the
// third column of the generic set, this one to the fourth.
constexpr auto j5_ownscrDftFwd_Fact_64f = genericStage<kForward, SplitArrays, Kpl64f>;

}  // namespace

// constinit makes the compiler reject the table if it would need code to run at start-up, so it
// can be read even from the initialisers of other static objects. A new radix needs its constants
// above and an entry at the position equal to the radix: radix 9 would replace the first empty
// entry after that of 8, not be inserted beside it, or 11, 13 and 16 would all move up by one.
constinit const ComplexKernels<Kpl64f> kComplexForward64f = {
    {
        {},
        {},
        {j5_ownscDftFwd_Prime2_64fc, j5_ownscrDftFwd_Prime2_64f, j5_ownscDftFwd_Fact2_64fc, j5_ownscrDftFwd_Fact2_64f},
        {j5_ownscDftFwd_Prime3_64fc, j5_ownscrDftFwd_Prime3_64f, j5_ownscDftFwd_Fact3_64fc, j5_ownscrDftFwd_Fact3_64f},
        {j5_ownscDftFwd_Prime4_64fc, j5_ownscrDftFwd_Prime4_64f, j5_ownscDftFwd_Fact4_64fc, j5_ownscrDftFwd_Fact4_64f},
        {j5_ownscDftFwd_Prime5_64fc, j5_ownscrDftFwd_Prime5_64f, j5_ownscDftFwd_Fact5_64fc, j5_ownscrDftFwd_Fact5_64f},
        {j5_ownscDftFwd_Prime6_64fc, j5_ownscrDftFwd_Prime6_64f},
        {j5_ownscDftFwd_Prime7_64fc, j5_ownscrDftFwd_Prime7_64f, j5_ownscDftFwd_Fact7_64fc, j5_ownscrDftFwd_Fact7_64f},
        {j5_ownscDftFwd_Prime8_64fc, j5_ownscrDftFwd_Prime8_64f},
        {},
        {},
        {j5_ownscDftFwd_Prime11_64fc, j5_ownscrDftFwd_Prime11_64f, j5_ownscDftFwd_Fact11_64fc,
         j5_ownscrDftFwd_Fact11_64f},
        {},
        {j5_ownscDftFwd_Prime13_64fc, j5_ownscrDftFwd_Prime13_64f, j5_ownscDftFwd_Fact13_64fc,
         j5_ownscrDftFwd_Fact13_64f},
        {},
        {},
        {j5_ownscDftFwd_Prime16_64fc, j5_ownscrDftFwd_Prime16_64f},
    },
    {j5_ownscDftFwd_Prime_64fc, j5_ownscrDftFwd_Prime_64f, j5_ownscDftFwd_Fact_64fc, j5_ownscrDftFwd_Fact_64f},
};

}  // namespace kpl::dft
