/*
 * Times the library's add, subtract, multiply and add-product functions against plain loops of the
 * same arithmetic. elementWise builds the rows with separate sources and passes its trailing
 * arguments on to the library; negateInPlace and accumulate set up their own arrays. The shift
 * given to scaled must equal the factor that ends its row, or the two sides compute different
 * results.
 */
#include <kpl/arith/add.h>
#include <kpl/arith/add_product.h>
#include <kpl/arith/mul.h>
#include <kpl/arith/sub.h>

#include "support/element_wise.h"

namespace kpl::bench {
namespace {

// Divides the exact result by 2^bits, ties to even. With bits 3, 12 (1.5) gives (12 + 3 + 1) >> 3
// = 2 and 20 (2.5) gives (20 + 3 + 0) >> 3 = 2. Exact must hold the result plus the bias, hence
// Kpl64s for 32-bit operands.
template <int bits, class Op, class Exact = int>
constexpr auto scaled = scalarLoop([]<class T>(T a, T b) {
  // Widening b is enough, since the operator then converts a as well. A difference is b - a.
  const Exact x = Op{}(Exact{b}, a);
  return saturate<T>((x + (Exact{1} << (bits - 1)) - 1 + (x >> bits & 1)) >> bits);
});

constexpr auto complexTimes = [](Kpl32fc a, Kpl32fc b) {
  return Kpl32fc{a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
};

/// The transforms normalise with this, often on short vectors.
template <int len>
void negateInPlace(Meter& meter) {
  Array<Kpl32f> x(len);
  const auto loop = [p = x.data()] {
    Kpl32f val = -1;
    // Hides the -1 from the compiler, which could otherwise turn the product into a sign change.
    benchmark::DoNotOptimize(val);
    for (int i = 0; i < len; ++i) p[i] *= val;
  };
  meter.against(kScalarLoop, loop, [&] { kplsMulC_32f_I(-1, x, len); });
}

void accumulate(Meter& meter) {
  Array<Kpl32f> x(kLen), sum(kLen);
  const auto loop = [pX = x.data(), pSum = sum.data()] {
    for (int i = 0; i < kLen; ++i) pSum[i] += pX[i] * 0.3f;
  };
  meter.against(kScalarLoop, loop, [&] { kplsAddProductC_32f(x, 0.3f, sum, kLen); });
}

constexpr Range kUnit{-1, 1}, kBytes{0, 255}, kWords{-32767, 32767}, kInts{-kMax<int>, kMax<int>};

const Row rows[] = {
    {"kplsAdd_32f, 1024", 3, elementWise(kplsAdd_32f, scalarLoop(std::plus{}), kUnit)},
    {"kplsSub_32f, 1024", 3, elementWise(kplsSub_32f, scalarLoop(std::minus{}), kUnit)},
    {"kplsMul_32f, 1024", 0, elementWise(kplsMul_32f, scalarLoop(std::multiplies{}), kUnit)},
    {"kplsMul_32fc, 1024", 3, elementWise(kplsMul_32fc, scalarLoop(complexTimes), kUnit)},
    {"kplsAdd_16s_Sfs, 1024, factor 3", 5, elementWise(kplsAdd_16s_Sfs, scaled<3, std::plus<>>, kWords, 3)},
    {"kplsSub_16s_Sfs, 1024, factor 3", 5, elementWise(kplsSub_16s_Sfs, scaled<3, std::minus<>>, kWords, 3)},
    {"kplsMul_16s_Sfs, 1024, factor 15", 5, elementWise(kplsMul_16s_Sfs, scaled<15, std::multiplies<>>, kWords, 15)},
    {"kplsMul_8u_Sfs, 1024, factor 8", 0, elementWise(kplsMul_8u_Sfs, scaled<8, std::multiplies<>>, kBytes, 8)},
    {"kplsAdd_32s_Sfs, 1024, factor 3", 0, elementWise(kplsAdd_32s_Sfs, scaled<3, std::plus<>, Kpl64s>, kInts, 3)},
    {"kplsMul_32s_Sfs, 1024, factor 31", 0,
     elementWise(kplsMul_32s_Sfs, scaled<31, std::multiplies<>, Kpl64s>, kInts, 31)},
    {"kplsMulC_32f_I, 64", 0, negateInPlace<64>},
    {"kplsMulC_32f_I, 1024", 0, negateInPlace<kLen>},
    {"kplsAddProductC_32f, 1024", 0, accumulate},
};

}  // namespace
}  // namespace kpl::bench
