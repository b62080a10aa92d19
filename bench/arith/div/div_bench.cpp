/*
 * Times element-wise division of real, complex and integer arrays against one generic scalar loop.
 * The divisor is the first operand throughout, and the operand range starts at 1, so that no
 * divisor is zero.
 */
#include <kpl/arith/div.h>

#include "support/element_wise.h"

namespace kpl::bench {
namespace {

constexpr auto quotient = scalarLoop([]<class T>(T d, T x) -> T {
  if constexpr (Complex<T>) {
    // Multiplies by the conjugate of d: (3 + 4i) / (1 + 2i) has norm 5 and gives 11/5 and -2/5.
    const auto norm = d.re * d.re + d.im * d.im;
    return {(x.re * d.re + x.im * d.im) / norm, (x.im * d.re - x.re * d.im) / norm};
  } else {
    return x / d;
  }
});

// The upper end still fits in Kpl8u, the narrowest type divided here.
constexpr Range kPositive{1, 250};

const Row rows[] = {
    {"kplsDiv_32f, 1024", 2, elementWise(kplsDiv_32f, quotient, kPositive)},
    {"kplsDiv_32fc, 1024", 0, elementWise(kplsDiv_32fc, quotient, kPositive)},
    {"kplsDiv_64f, 1024", 0, elementWise(kplsDiv_64f, quotient, kPositive)},
    {"kplsDiv_64fc, 1024", 0, elementWise(kplsDiv_64fc, quotient, kPositive)},
    {"kplsDiv_8u_Sfs, 1024, factor 0", 0, elementWise(kplsDiv_8u_Sfs, quotient, kPositive, 0)},
    {"kplsDiv_16s_Sfs, 1024, factor 0", 0, elementWise(kplsDiv_16s_Sfs, quotient, kPositive, 0)},
    {"kplsDiv_32s_Sfs, 1024, factor 0", 0, elementWise(kplsDiv_32s_Sfs, quotient, kPositive, 0)},
};

}  // namespace
}  // namespace kpl::bench
