// The forward complex stages in single precision.
#include "dft/butterfly/first_stage.h"
#include "dft/butterfly/kernels.h"
#include "dft/butterfly/twiddled_stage.h"

namespace kpl::dft {
namespace {

// Instantiates the stage templates for forward complex transforms in single precision and gathers
// their addresses in one constant table, kComplexForward32f. The radices 2 to 8, 11, 13 and 16
// have kernels with the radix fixed at compile time, and a generic set takes the radix at run
// time. Each kernel comes in two forms, one for interleaved values and one for separate real and
// imaginary arrays. The constants are private to this translation unit, so other code reaches the
// kernels through the table, by radix and then by role.
constexpr auto j5_ownscDftFwd_Prime2_32fc = firstStage<2, kForward, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftFwd_Prime3_32fc = firstStage<3, kForward, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftFwd_Prime4_32fc = firstStage<4, kForward, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftFwd_Prime5_32fc = firstStage<5, kForward, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftFwd_Prime6_32fc = firstStage<6, kForward, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftFwd_Prime7_32fc = firstStage<7, kForward, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftFwd_Prime8_32fc = firstStage<8, kForward, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftFwd_Prime11_32fc = firstStage<11, kForward, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftFwd_Prime13_32fc = firstStage<13, kForward, Interleaved, Kpl32f>;
constexpr auto j5_ownscDftFwd_Prime16_32fc = firstStage<16, kForward, Interleaved, Kpl32f>;
// The radix is not among the template arguments here, so it has to come with the call. This makes
// the kernel usable for a radix that has no instance of its own, such as 17.
constexpr auto j5_ownscDftFwd_Prime_32fc = genericFirstStage<kForward, Interleaved, Kpl32f>;

// The same radices as above for separate real and imaginary arrays. In the names, cr with the
// ending 32f marks this layout, and c with 32fc marks interleaved values. Prime marks a first
// stage and says nothing about the radix: 4, 6, 8 and 16 are among them.
constexpr auto j5_ownscrDftFwd_Prime2_32f = firstStage<2, kForward, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Prime3_32f = firstStage<3, kForward, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Prime4_32f = firstStage<4, kForward, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Prime5_32f = firstStage<5, kForward, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Prime6_32f = firstStage<6, kForward, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Prime7_32f = firstStage<7, kForward, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Prime8_32f = firstStage<8, kForward, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Prime11_32f = firstStage<11, kForward, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Prime13_32f = firstStage<13, kForward, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Prime16_32f = firstStage<16, kForward, SplitArrays, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Prime_32f = genericFirstStage<kForward, SplitArrays, Kpl32f>;

// Fact marks the stages that follow a first one. Radices 6, 8 and 16 have no instance here, so a
// plan can use these kernels for them in the first stage only.
constexpr auto j5_ownscDftFwd_Fact2_32fc = twiddledStage<2, kForward, Kpl32f>;
constexpr auto j5_ownscDftFwd_Fact3_32fc = twiddledStage<3, kForward, Kpl32f>;
constexpr auto j5_ownscDftFwd_Fact4_32fc = twiddledStage<4, kForward, Kpl32f>;
constexpr auto j5_ownscDftFwd_Fact5_32fc = twiddledStage<5, kForward, Kpl32f>;
constexpr auto j5_ownscDftFwd_Fact7_32fc = twiddledStage<7, kForward, Kpl32f>;
constexpr auto j5_ownscDftFwd_Fact11_32fc = twiddledStage<11, kForward, Kpl32f>;
constexpr auto j5_ownscDftFwd_Fact13_32fc = twiddledStage<13, kForward, Kpl32f>;
constexpr auto j5_ownscDftFwd_Fact_32fc = genericStage<kForward, Interleaved, Kpl32f>;

// The split counterpart comes from another template, splitLastStage, where the first stages merely
// change the layout argument. The generic kernel below does take the layout as an argument.
constexpr auto j5_ownscrDftFwd_Fact2_32f = splitLastStage<2, kForward, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Fact3_32f = splitLastStage<3, kForward, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Fact4_32f = splitLastStage<4, kForward, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Fact5_32f = splitLastStage<5, kForward, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Fact7_32f = splitLastStage<7, kForward, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Fact11_32f = splitLastStage<11, kForward, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Fact13_32f = splitLastStage<13, kForward, Kpl32f>;
constexpr auto j5_ownscrDftFwd_Fact_32f = genericStage<kForward, SplitArrays, Kpl32f>;

}  // namespace

// The position in the inner list is the radix, so the empty entries at 0, 1, 9, 10, 12, 14 and 15
// must stay: without the one at 12, radix 13 would be found under 12, and the compiler would not
// object. Within an entry the order is first stage interleaved, first stage split, later stage
// interleaved, last stage split. Entries 6, 8 and 16 leave the last two at their defaults, to be
// checked before a call. The generic set stands after the list, outside the numbering.
constinit const ComplexKernels<Kpl32f> kComplexForward32f = {
    {
        {},
        {},
        {j5_ownscDftFwd_Prime2_32fc, j5_ownscrDftFwd_Prime2_32f, j5_ownscDftFwd_Fact2_32fc, j5_ownscrDftFwd_Fact2_32f},
        {j5_ownscDftFwd_Prime3_32fc, j5_ownscrDftFwd_Prime3_32f, j5_ownscDftFwd_Fact3_32fc, j5_ownscrDftFwd_Fact3_32f},
        {j5_ownscDftFwd_Prime4_32fc, j5_ownscrDftFwd_Prime4_32f, j5_ownscDftFwd_Fact4_32fc, j5_ownscrDftFwd_Fact4_32f},
        {j5_ownscDftFwd_Prime5_32fc, j5_ownscrDftFwd_Prime5_32f, j5_ownscDftFwd_Fact5_32fc, j5_ownscrDftFwd_Fact5_32f},
        {j5_ownscDftFwd_Prime6_32fc, j5_ownscrDftFwd_Prime6_32f},
        {j5_ownscDftFwd_Prime7_32fc, j5_ownscrDftFwd_Prime7_32f, j5_ownscDftFwd_Fact7_32fc, j5_ownscrDftFwd_Fact7_32f},
        {j5_ownscDftFwd_Prime8_32fc, j5_ownscrDftFwd_Prime8_32f},
        {},
        {},
        {j5_ownscDftFwd_Prime11_32fc, j5_ownscrDftFwd_Prime11_32f, j5_ownscDftFwd_Fact11_32fc,
         j5_ownscrDftFwd_Fact11_32f},
        {},
        {j5_ownscDftFwd_Prime13_32fc, j5_ownscrDftFwd_Prime13_32f, j5_ownscDftFwd_Fact13_32fc,
         j5_ownscrDftFwd_Fact13_32f},
        {},
        {},
        {j5_ownscDftFwd_Prime16_32fc, j5_ownscrDftFwd_Prime16_32f},
    },
    {j5_ownscDftFwd_Prime_32fc, j5_ownscrDftFwd_Prime_32f, j5_ownscDftFwd_Fact_32fc, j5_ownscrDftFwd_Fact_32f},
};

}  // namespace kpl::dft
