/*
 * Checks the exports that reorder or mirror vectors: reversal, conjugation, expansion of packed
 * half spectra to full ones, and byte swapping. The reversal helper also serves conjugation with
 * reversal, by way of a function applied to each element. For the packed spectra the test goes the
 * other way round: it makes a full symmetric spectrum, packs it itself and expects the export to
 * restore it.
 */
#include <kpl/core/conjugate.h>
#include <kpl/core/flip.h>
#include <kpl/core/swap_bytes.h>

#include "support/fourier.h"
#include "support/sweep.h"

namespace kpl::test {
namespace {

template <class T>
void expectReversal(KplStatus flip(const T*, T*, int), KplStatus inPlace(T*, int), auto change) {
  for (int len = 1; len <= 70; ++len) {
    const auto values = edgyValues<T>(len, len);
    std::vector<T> expected(len);
    std::transform(values.rbegin(), values.rend(), expected.begin(), change);
    // Odd lengths place the source at the end of its guarded memory, and the destination offset
    // cycles through 0 to 15.
    const Guarded<T> src(values, len % 2 ? kAtEnd : 0), dst(len, len % 16), both(values);
    ASSERT_EQ(flip(src, dst, len), kplStatusOk);
    ASSERT_TRUE(identical(dst.values(), expected));
    // Without an in-place export, the two-pointer form runs with source and destination equal, so
    // it must not overwrite elements it has yet to read.
    ASSERT_EQ(inPlace ? inPlace(both, len) : flip(both, both, len), kplStatusOk);
    ASSERT_TRUE(identical(both.values(), expected));
  }
  T element;
  // A null pointer is reported before a bad length, although both are wrong here.
  EXPECT_EQ(flip(nullptr, nullptr, 0), kplStatusNullPointer);
  EXPECT_EQ(flip(&element, &element, 0), kplStatusSize);
}

TEST(Reorder, Flip) {
  expectReversal(kplsFlip_8u, kplsFlip_8u_I, std::identity{});
  expectReversal(kplsFlip_16u, kplsFlip_16u_I, std::identity{});
  expectReversal(kplsFlip_32f, kplsFlip_32f_I, std::identity{});
  expectReversal(kplsFlip_64f, kplsFlip_64f_I, std::identity{});
  expectReversal(kplsFlip_32fc, kplsFlip_32fc_I, std::identity{});
  expectReversal(kplsFlip_64fc, kplsFlip_64fc_I, std::identity{});
}

template <class Z>
void expectConjugation(auto plain, auto inPlace, KplStatus flipped(const Z*, Z*, int)) {
  const auto conjugate = [](Z z) {
    if constexpr (std::same_as<Z, Kpl16sc>)
      return Z{z.re, scaledExactly<Kpl16s>(-z.im, 0)};
    else
      return Z{z.re, -z.im};
  };
  sweep<Z(Z)>(plain, conjugate, {.exactNaN = true});
  sweepInPlace<Z(Z)>(inPlace, conjugate, {.exactNaN = true});
  // Z is given explicitly because it can't be deduced from the nullptr.
  expectReversal<Z>(flipped, nullptr, conjugate);
}

TEST(Reorder, Conjugate) {
  expectConjugation(kplsConj_16sc, kplsConj_16sc_I, kplsConjFlip_16sc);
  expectConjugation(kplsConj_32fc, kplsConj_32fc_I, kplsConjFlip_32fc);
  expectConjugation(kplsConj_64fc, kplsConj_64fc_I, kplsConjFlip_64fc);
}

template <class T, class Z>
void expectExpansion(Layout layout, KplStatus expand(const T*, Z*, int), KplStatus inPlace(Z*, int)) {
  for (int len = 1; len <= 40; ++len) {
    auto full = uniformValues<Z>(len);
    std::vector<T> stored;
    // Walks the half that is stored, k from 0 to len / 2, and fills in the other half of the full
    // spectrum as it goes. For len 4 with elements r0 to r2 and i0 to i2, kPack gives r0 r1 i1 r2,
    // kPerm gives r0 r2 r1 i1, and kCcs gives r0 i0 r1 i1 r2 i2.
    for (int k = 0; 2 * k <= len; ++k) {
      // These elements are their own mirror image, so they have no partner to fill in. The second
      // exists for even lengths only.
      const bool real = k == 0 || 2 * k == len;
      if (!real) full[len - k] = {full[k].re, -full[k].im};
      // kCcs stores the imaginary part even of such an element. It stays random here, so the
      // export has to pass it on and not clear it.
      if (!real || layout == Layout::kCcs) {
        stored.insert(stored.end(), {full[k].re, full[k].im});
      } else {
        // kPerm moves the middle element to place 1, right behind the first. The other layouts
        // without its imaginary part append it.
        stored.insert(k > 0 && layout == Layout::kPerm ? stored.begin() + 1 : stored.end(), full[k].re);
        full[k].im = 0;
      }
    }
    const Guarded<Z> dst(len), both(len, len % 16);
    ASSERT_EQ(expand(Guarded(stored), dst, len), kplStatusOk);
    ASSERT_TRUE(identical(dst.values(), full)) << len;
    // The packed values lie at the start of the buffer that will hold the result. They fit for
    // every length: kCcs needs the most, len / 2 * 2 + 2 values, and the buffer holds 2 * len.
    std::memcpy(static_cast<void*>(both), stored.data(), stored.size() * sizeof(T));
    ASSERT_EQ(inPlace(both, len), kplStatusOk);
    ASSERT_TRUE(identical(both.values(), full)) << len;
  }
  EXPECT_EQ(inPlace(nullptr, 0), kplStatusNullPointer);
  EXPECT_EQ(inPlace(Guarded<Z>(1), 0), kplStatusSize);
}

TEST(Reorder, PackedSpectra) {
  expectExpansion(Layout::kPack, kplsConjPack_32fc, kplsConjPack_32fc_I);
  expectExpansion(Layout::kPack, kplsConjPack_64fc, kplsConjPack_64fc_I);
  expectExpansion(Layout::kPerm, kplsConjPerm_32fc, kplsConjPerm_32fc_I);
  expectExpansion(Layout::kPerm, kplsConjPerm_64fc, kplsConjPerm_64fc_I);
  expectExpansion(Layout::kCcs, kplsConjCcs_32fc, kplsConjCcs_32fc_I);
  expectExpansion(Layout::kCcs, kplsConjCcs_64fc, kplsConjCcs_64fc_I);
}

template <class T>
void expectSwap(auto swap, KplStatus inPlace(T*, int)) {
  // Reverses the bytes of the object itself, so one reference serves every width: 0x1234 becomes
  // 0x3412.
  const auto reference = [](T x) {
    std::reverse(reinterpret_cast<char*>(&x), reinterpret_cast<char*>(&x + 1));
    return x;
  };
  sweep<T(T)>(swap, reference, {.longLength = 270'001});
  sweepInPlace<T(T)>(inPlace, reference);
}

TEST(Reorder, SwapBytes) {
  expectSwap(kplsSwapBytes_16u, kplsSwapBytes_16u_I);
  expectSwap(kplsSwapBytes_24u, kplsSwapBytes_24u_I);
  expectSwap(kplsSwapBytes_32u, kplsSwapBytes_32u_I);
  expectSwap(kplsSwapBytes_64u, kplsSwapBytes_64u_I);
}

}  // namespace
}  // namespace kpl::test
