/*
 * Checks the functions that take complex arrays apart and join them again, for 16-bit integer,
 * single and double elements. The same checks serve each type: sweeps compare the splitting
 * functions with one-line lambdas, then the parts that split wrote are passed on to join.
 */
#include <kpl/core/complex_parts.h>

#include "support/sweep.h"

namespace kpl::test {
namespace {

template <class Z, class T>
void expectParts(KplStatus real(const Z*, T*, int), auto imag, auto split, auto join) {
  const SweepOptions bits = {.exactNaN = true, .longLength = sizeof(T) == 8 ? 100'001 : 0};
  sweep<T(Z)>(
      real, [](Z z) { return z.re; }, bits);
  sweep<T(Z)>(
      imag, [](Z z) { return z.im; }, bits);
  // Each sweep looks at one output of split and sends the other to scratch memory; std::abs keeps
  // its size valid if len is negative.
  sweep<T(Z)>([&](Z* pSrc, T* pDst, int len) { return split(pSrc, pDst, Guarded<T>(std::abs(len)), len); },
              [](Z z) { return z.re; });
  sweep<T(Z)>([&](Z* pSrc, T* pDst, int len) { return split(pSrc, Guarded<T>(std::abs(len)), pDst, len); },
              [](Z z) { return z.im; });

  const auto values = edgyValues<Z>(bits.longLength + 21);
  const int len = values.size();
  const Guarded<T> re(len), im(len, 1);
  const Guarded<Z> joined(len, 0);
  split(values.data(), re, im, len);
  for (const auto& [hasRe, hasIm] : {std::pair{true, true}, {true, false}, {false, true}}) {
    auto expected = values;
    // A part passed as null counts as zeros.
    for (Z& z : expected) z = {hasRe ? z.re : T{}, hasIm ? z.im : T{}};
    EXPECT_EQ(join(hasRe ? re.data() : nullptr, hasIm ? im.data() : nullptr, joined, len), kplStatusOk);
    EXPECT_TRUE(identical(joined.values(), expected));
  }
  EXPECT_EQ(join(re, im, nullptr, 0), kplStatusNullPointer);
  // Length 0 is reported before null parts, but after a null destination.
  EXPECT_EQ(join(nullptr, nullptr, joined, 0), kplStatusSize);
  EXPECT_EQ(join(nullptr, nullptr, joined, 1), kplStatusNullPointer);
}

TEST(ComplexParts, EveryType) {
  expectParts(kplsReal_16sc, kplsImag_16sc, kplsCplxToReal_16sc, kplsRealToCplx_16s);
  expectParts(kplsReal_32fc, kplsImag_32fc, kplsCplxToReal_32fc, kplsRealToCplx_32f);
  expectParts(kplsReal_64fc, kplsImag_64fc, kplsCplxToReal_64fc, kplsRealToCplx_64f);
}

}  // namespace
}  // namespace kpl::test
