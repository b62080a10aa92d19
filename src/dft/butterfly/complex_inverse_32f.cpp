// The inverse complex stages in single precision.
#include "dft/butterfly/first_stage.h"
#include "dft/butterfly/kernels.h"
#include "dft/butterfly/twiddled_stage.h"

namespace kpl::dft {
namespace {

// Supplies the single-precision kernels of the inverse complex transform as a table,
// kComplexInverse32f, laid out like the forward one. The direction is a template argument, so it
// is settled at compile time and no kernel has to test it while it runs. Code that selects a
// kernel can therefore treat both directions alike: choose the table by direction, the entry by
// radix, and the member by role and layout. Radices outside the fixed list fall to the generic
// set.
constexpr auto j5_ownscDftInv_Prime2_32fc = firstStage<2, kInverse, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftInv_Prime3_32fc = firstStage<3, kInverse, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftInv_Prime4_32fc = firstStage<4, kInverse, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftInv_Prime5_32fc = firstStage<5, kInverse, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftInv_Prime6_32fc = firstStage<6, kInverse, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftInv_Prime7_32fc = firstStage<7, kInverse, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftInv_Prime8_32fc = firstStage<8, kInverse, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftInv_Prime11_32fc = firstStage<11, kInverse, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftInv_Prime13_32fc = firstStage<13, kInverse, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftInv_Prime16_32fc = firstStage<16, kInverse, Interleaved, Kpl32f>;
// Without a radix in its template arguments, this instance covers the radices for which the list
// above has nothing, for example 9 or 17.
constexpr auto j5_ownscDftInv_Prime_32fc = genericFirstStage<kInverse, Interleaved, Kpl32f>;

// Split-array first stages for the same ten radices. Both layouts must be kept in step, because a
// table entry pairs them: an entry with the interleaved kernel but not the split one would leave
// callers with separate arrays without a kernel.
constexpr auto j5_ownscrDftInv_Prime2_32f = firstStage<2, kInverse, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftInv_Prime3_32f = firstStage<3, kInverse, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftInv_Prime4_32f = firstStage<4, kInverse, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftInv_Prime5_32f = firstStage<5, kInverse, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftInv_Prime6_32f = firstStage<6, kInverse, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftInv_Prime7_32f = firstStage<7, kInverse, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftInv_Prime8_32f = firstStage<8, kInverse, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftInv_Prime11_32f = firstStage<11, kInverse, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftInv_Prime13_32f = firstStage<13, kInverse, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftInv_Prime16_32f = firstStage<16, kInverse, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftInv_Prime_32f = genericFirstStage<kInverse, SplitArrays, Kpl32f>;

constexpr auto j5_ownscDftInv_Fact2_32fc = twiddledStage<2, kInverse, Kpl32f>;
constexpr auto j5_ownscDftInv_Fact3_32fc = twiddledStage<3, kInverse, Kpl32f>;
constexpr auto j5_ownscDftInv_Fact4_32fc = twiddledStage<4, kInverse, Kpl32f>;
constexpr auto j5_ownscDftInv_Fact5_32fc = twiddledStage<5, kInverse, Kpl32f>;
constexpr auto j5_ownscDftInv_Fact7_32fc = twiddledStage<7, kInverse, Kpl32f>;
constexpr auto j5_ownscDftInv_Fact11_32fc = twiddledStage<11, kInverse, Kpl32f>;
constexpr auto j5_ownscDftInv_Fact13_32fc = twiddledStage<13, kInverse, Kpl32f>;
constexpr auto j5_ownscDftInv_Fact_32fc = genericStage<kInverse, Interleaved, Kpl32f>;

// These match the twiddled radices one for one, from 2 to 13, so a radix usable in an interleaved
// later stage is also usable in a split last stage.
constexpr auto j5_ownscrDftInv_Fact2_32f = splitLastStage<2, kInverse, Kpl32f>;
constexpr auto j5_ownscrDftInv_Fact3_32f = splitLastStage<3, kInverse, Kpl32f>;
constexpr auto j5_ownscrDftInv_Fact4_32f = splitLastStage<4, kInverse, Kpl32f>;
constexpr auto j5_ownscrDftInv_Fact5_32f = splitLastStage<5, kInverse, Kpl32f>;
constexpr auto j5_ownscrDftInv_Fact7_32f = splitLastStage<7, kInverse, Kpl32f>;
constexpr auto j5_ownscrDftInv_Fact11_32f = splitLastStage<11, kInverse, Kpl32f>;
constexpr auto j5_ownscrDftInv_Fact13_32f = splitLastStage<13, kInverse, Kpl32f>;
// The last member of the generic set, for the split layout and a radix known at run time.
constexpr auto j5_ownscrDftInv_Fact_32f = genericStage<kInverse, SplitArrays, Kpl32f>;

}  // namespace

// Lookup is by position: entry 5 holds the four radix-5 kernels, entry 8 just the two first
// stages, and entry 9 none. A caller must test the member it wants, not merely whether the entry
// has something in it. The list ends at 16, so a larger radix must be sent to the generic set
// before indexing. The inverse names must not be mixed with forward ones, since kernels of both
// directions fit the same type.
constinit const ComplexKernels<Kpl32f> kComplexInverse32f = {
    {
        {},
        {},
        {j5_ownscDftInv_Prime2_32fc, j5_ownscrDftInv_Prime2_32f, j5_ownscDftInv_Fact2_32fc, j5_ownscrDftInv_Fact2_32f},
        {j5_ownscDftInv_Prime3_32fc, j5_ownscrDftInv_Prime3_32f, j5_ownscDftInv_Fact3_32fc, j5_ownscrDftInv_Fact3_32f},
        {j5_ownscDftInv_Prime4_32fc, j5_ownscrDftInv_Prime4_32f, j5_ownscDftInv_Fact4_32fc, j5_ownscrDftInv_Fact4_32f},
        {j5_ownscDftInv_Prime5_32fc, j5_ownscrDftInv_Prime5_32f, j5_ownscDftInv_Fact5_32fc, j5_ownscrDftInv_Fact5_32f},
        {j5_ownscDftInv_Prime6_32fc, j5_ownscrDftInv_Prime6_32f},
        {j5_ownscDftInv_Prime7_32fc, j5_ownscrDftInv_Prime7_32f, j5_ownscDftInv_Fact7_32fc, j5_ownscrDftInv_Fact7_32f},
        {j5_ownscDftInv_Prime8_32fc, j5_ownscrDftInv_Prime8_32f},
        {},
        {},
        {j5_ownscDftInv_Prime11_32fc, j5_ownscrDftInv_Prime11_32f, j5_ownscDftInv_Fact11_32fc,
         j5_ownscrDftInv_Fact11_32f},
        {},
        {j5_ownscDftInv_Prime13_32fc, j5_ownscrDftInv_Prime13_32f, j5_ownscDftInv_Fact13_32fc,
         j5_ownscrDftInv_Fact13_32f},
        {},
        {},
        {j5_ownscDftInv_Prime16_32fc, j5_ownscrDftInv_Prime16_32f},
    },
    {j5_ownscDftInv_Prime_32fc, j5_ownscrDftInv_Prime_32f, j5_ownscDftInv_Fact_32fc, j5_ownscrDftInv_Fact_32f},
};

}  // namespace kpl::dft
