// The inverse complex stages in double precision.
#include "dft/butterfly/first_stage.h"
#include "dft/butterfly/kernels.h"
#include "dft/butterfly/twiddled_stage.h"

namespace kpl::dft {
namespace {

// Builds the table of inverse complex kernels in double precision, kComplexInverse64f, from the
// same templates as the other three combinations of direction and precision. The constants first
// fix radix, direction, layout and precision, and the table then arranges them by radix and role.
// Since auto turns each instance into a function pointer, picking a kernel costs a table lookup
// and an indirect call, and the choice can be made once per stage instead of per value.
constexpr auto j5_ownscDftInv_Prime2_64fc = firstStage<2, kInverse, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftInv_Prime3_64fc = firstStage<3, kInverse, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftInv_Prime4_64fc = firstStage<4, kInverse, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftInv_Prime5_64fc = firstStage<5, kInverse, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftInv_Prime6_64fc = firstStage<6, kInverse, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftInv_Prime7_64fc = firstStage<7, kInverse, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftInv_Prime8_64fc = firstStage<8, kInverse, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftInv_Prime11_64fc = firstStage<11, kInverse, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftInv_Prime13_64fc = firstStage<13, kInverse, Interleaved, Kpl64f>;
constexpr auto j5_ownscDftInv_Prime16_64fc = firstStage<16, kInverse, Interleaved, Kpl64f>;
// The fallback for a first stage, with the radix supplied at run time. It belongs to the separate
// set at the end of the table and not to a numbered entry.
constexpr auto j5_ownscDftInv_Prime_64fc = genericFirstStage<kInverse, Interleaved, Kpl64f>;

// Here the real and imaginary parts lie in two arrays, which is why the names end in 64f, the type
// of a part, and not in 64fc, the type of a complex value.
constexpr auto j5_ownscrDftInv_Prime2_64f = firstStage<2, kInverse, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftInv_Prime3_64f = firstStage<3, kInverse, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftInv_Prime4_64f = firstStage<4, kInverse, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftInv_Prime5_64f = firstStage<5, kInverse, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftInv_Prime6_64f = firstStage<6, kInverse, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftInv_Prime7_64f = firstStage<7, kInverse, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftInv_Prime8_64f = firstStage<8, kInverse, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftInv_Prime11_64f = firstStage<11, kInverse, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftInv_Prime13_64f = firstStage<13, kInverse, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftInv_Prime16_64f = firstStage<16, kInverse, SplitArrays, Kpl64f>;
constexpr auto j5_ownscrDftInv_Prime_64f = genericFirstStage<kInverse, SplitArrays, Kpl64f>;

// A composite radix such as 4 does in one stage what would take two stages of radix 2. Of the
// larger composites, 6, 8 and 16 are offered as first stages but not here.
constexpr auto j5_ownscDftInv_Fact2_64fc = twiddledStage<2, kInverse, Kpl64f>;
constexpr auto j5_ownscDftInv_Fact3_64fc = twiddledStage<3, kInverse, Kpl64f>;
constexpr auto j5_ownscDftInv_Fact4_64fc = twiddledStage<4, kInverse, Kpl64f>;
constexpr auto j5_ownscDftInv_Fact5_64fc = twiddledStage<5, kInverse, Kpl64f>;
constexpr auto j5_ownscDftInv_Fact7_64fc = twiddledStage<7, kInverse, Kpl64f>;
constexpr auto j5_ownscDftInv_Fact11_64fc = twiddledStage<11, kInverse, Kpl64f>;
constexpr auto j5_ownscDftInv_Fact13_64fc = twiddledStage<13, kInverse, Kpl64f>;
constexpr auto j5_ownscDftInv_Fact_64fc = genericStage<kInverse, Interleaved, Kpl64f>;

// Last stages that deal with split arrays. There is no split instance of twiddledStage, so a table
// entry has one split kernel for a first stage and one for a last stage, and none for a stage in
// between.
constexpr auto j5_ownscrDftInv_Fact2_64f = splitLastStage<2, kInverse, Kpl64f>;
constexpr auto j5_ownscrDftInv_Fact3_64f = splitLastStage<3, kInverse, Kpl64f>;
constexpr auto j5_ownscrDftInv_Fact4_64f = splitLastStage<4, kInverse, Kpl64f>;
constexpr auto j5_ownscrDftInv_Fact5_64f = splitLastStage<5, kInverse, Kpl64f>;
constexpr auto j5_ownscrDftInv_Fact7_64f = splitLastStage<7, kInverse, Kpl64f>;
constexpr auto j5_ownscrDftInv_Fact11_64f = splitLastStage<11, kInverse, Kpl64f>;
constexpr auto j5_ownscrDftInv_Fact13_64f = splitLastStage<13, kInverse, Kpl64f>;
// Completes the generic set, so all four of its members are filled, unlike those of entries 6, 8
// and 16.
constexpr auto j5_ownscrDftInv_Fact_64f = genericStage<kInverse, SplitArrays, Kpl64f>;

}  // namespace

// The order of the initialisers carries the meaning, as no radix is written beside an entry.
// Counting from 0, the two empty entries at the front stand for radices 0 and 1, and the two after
// radix 13 for 14 and 15, which puts 16 in the seventeenth place. Changes to the arrangement have
// to be made alike in all four tables, because they share the template ComplexKernels. As a const
// object at namespace scope, the table is visible to other units only through an earlier extern
// declaration.
constinit const ComplexKernels<Kpl64f> kComplexInverse64f = {
    {
        {},
        {},
        {j5_ownscDftInv_Prime2_64fc, j5_ownscrDftInv_Prime2_64f, j5_ownscDftInv_Fact2_64fc, j5_ownscrDftInv_Fact2_64f},
        {j5_ownscDftInv_Prime3_64fc, j5_ownscrDftInv_Prime3_64f, j5_ownscDftInv_Fact3_64fc, j5_ownscrDftInv_Fact3_64f},
        {j5_ownscDftInv_Prime4_64fc, j5_ownscrDftInv_Prime4_64f, j5_ownscDftInv_Fact4_64fc, j5_ownscrDftInv_Fact4_64f},
        {j5_ownscDftInv_Prime5_64fc, j5_ownscrDftInv_Prime5_64f, j5_ownscDftInv_Fact5_64fc, j5_ownscrDftInv_Fact5_64f},
        {j5_ownscDftInv_Prime6_64fc, j5_ownscrDftInv_Prime6_64f},
        {j5_ownscDftInv_Prime7_64fc, j5_ownscrDftInv_Prime7_64f, j5_ownscDftInv_Fact7_64fc, j5_ownscrDftInv_Fact7_64f},
        {j5_ownscDftInv_Prime8_64fc, j5_ownscrDftInv_Prime8_64f},
        {},
        {},
        {j5_ownscDftInv_Prime11_64fc, j5_ownscrDftInv_Prime11_64f, j5_ownscDftInv_Fact11_64fc,
         j5_ownscrDftInv_Fact11_64f},
        {},
        {j5_ownscDftInv_Prime13_64fc, j5_ownscrDftInv_Prime13_64f, j5_ownscDftInv_Fact13_64fc,
         j5_ownscrDftInv_Fact13_64f},
        {},
        {},
        {j5_ownscDftInv_Prime16_64fc, j5_ownscrDftInv_Prime16_64f},
    },
    {j5_ownscDftInv_Prime_64fc, j5_ownscrDftInv_Prime_64f, j5_ownscDftInv_Fact_64fc, j5_ownscrDftInv_Fact_64f},
};

}  // namespace kpl::dft
