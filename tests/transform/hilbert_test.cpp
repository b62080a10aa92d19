/*
 * Checks the Hilbert transforms in both precisions against a direct quadratic-time sum, then their
 * size queries and status codes. Each accuracy run keeps the order the calls need: query the
 * sizes, allocate exactly that much, initialise the spec, then transform. The reference result
 * comes from analyticSignal, which shares no code with the transform under test.
 */
#include <kpl/dft/dft.h>
#include <kpl/transform/hilbert.h>

#include "support/compare.h"
#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {
namespace {

/// The imaginary part is the circular convolution with 2 / N times the sum of the sines of the positive frequencies.
template <class T>
std::vector<Kpl64fc> analyticSignal(const std::vector<T>& x) {
  const int len = x.size();
  std::vector<Real> sines(len), response(len);
  // One period of the sine is enough, since k * n % len below brings each angle back into it.
  for (int n = 0; n < len; ++n) sines[n] = std::sin(2 * kPi * n / len);
  for (int n = 0; n < len; ++n) {
    // The bound leaves out frequency zero and, for an even length, the one at len / 2. Length 4
    // keeps only k = 1 and gives the response 0, 0.5, 0, -0.5; lengths 1 and 2 keep none, so their
    // imaginary part is zero.
    for (int k = 1; 2 * k < len; ++k) response[n] += 2 * sines[k * n % len] / len;
  }
  std::vector<Kpl64fc> signal;
  for (int n = 0; n < len; ++n) {
    Real im = 0;
    // Adding len keeps the index from going negative when m exceeds n.
    for (int m = 0; m < len; ++m) im += x[m] * response[(n - m + len) % len];
    signal.push_back({x[n], static_cast<double>(im)});
  }
  return signal;
}

template <class T, class Spec>
void expectHilbert(auto getSize, auto init, KplStatus transform(const T*, ComplexOf<T>*, const Spec*, Kpl8u*)) {
  for (const int len : {1, 2, 3, 4, 5, 16, 47, 60, 211, 1000, 1024}) {
    int specBytes, bufferBytes;
    ASSERT_EQ(getSize(len, kplHintFast, &specBytes, &bufferBytes), kplStatusOk);
    const Record<Spec> spec(specBytes);
    const Guarded<> buffer(bufferBytes, 1);
    ASSERT_EQ(init(len, kplHintFast, spec, buffer), kplStatusOk);
    const auto x = uniformValues<T>(len);
    // Odd and even lengths swap the placements of source and destination, so both arrays meet both
    // placements.
    Guarded<ComplexOf<T>> dst(len, len % 2 ? 1 : kAtEnd);
    ASSERT_EQ(transform(Guarded(x, len % 2 ? kAtEnd : 1), dst, spec, buffer), kplStatusOk);
    EXPECT_LT(relativeError(dst.values(), analyticSignal(x)), 4 * std::numeric_limits<T>::epsilon()) << len;
  }
}

TEST(Hilbert, MatchesTheDefinition) {
  expectHilbert(kplsHilbertGetSize_32f32fc, kplsHilbertInit_32f32fc, kplsHilbert_32f32fc);
  expectHilbert(kplsHilbertGetSize_64f64fc, kplsHilbertInit_64f64fc, kplsHilbert_64f64fc);
}

TEST(Hilbert, SizesAndBadArguments) {
  int complex[3], real[3], specBytes = 0, bufferBytes = 0;
  // The length is wrong here too, so this fixes the order: null pointers are reported before
  // sizes.
  EXPECT_EQ(kplsHilbertGetSize_32f32fc(0, 0, &specBytes, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsHilbertGetSize_32f32fc(0, 0, &specBytes, &bufferBytes), kplStatusSize);
  EXPECT_EQ(kplsHilbertGetSize_32f32fc(kMax<int>, 0, &specBytes, &bufferBytes), kplStatusSize);
  EXPECT_EQ(kplsHilbertGetSize_64f64fc(60000000, 0, &specBytes, &bufferBytes), kplStatusSizeOverflow);
  // The OR is zero only if both are, so no failed query has left a size behind.
  EXPECT_EQ(specBytes | bufferBytes, 0);

  kplsDFTGetSize_C_32fc(211, kplTransformScaleInv, 0, complex, complex + 1, complex + 2);
  kplsDFTGetSize_R_32f(211, kplTransformScaleInv, 0, real, real + 1, real + 2);
  kplsHilbertGetSize_32f32fc(211, 0, &specBytes, &bufferBytes);
  EXPECT_EQ(specBytes, complex[0] + real[0] + 48);
  // The buffer is the largest of the four needs and not their sum, so the stages must take turns
  // in it.
  EXPECT_EQ(bufferBytes, std::max({complex[1], complex[2], real[1], real[2]}) + 16);

  const Record<HilbertSpec_32f32fc> spec(specBytes, kAtEnd);
  const Guarded<> buffer(bufferBytes);
  EXPECT_EQ(kplsHilbertInit_32f32fc(0, 0, spec, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsHilbertInit_32f32fc(0, 0, spec, buffer), kplStatusSize);
  ASSERT_EQ(kplsHilbertInit_32f32fc(1, 0, spec, buffer), kplStatusOk);
  EXPECT_EQ(std::memcmp(spec.data(), "FAMC", 4), 0);
  // The record holds a valid spec of the other precision, which only a check of its contents can
  // tell apart.
  const auto* const pForeign = reinterpret_cast<HilbertSpec_64f64fc*>(spec.get());
  Guarded<Kpl64fc> data(1);
  EXPECT_EQ(kplsHilbert_64f64fc(parts(data.data()), data, pForeign, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsHilbert_64f64fc(parts(data.data()), data, pForeign, buffer), kplStatusContextMismatch);
}

}  // namespace
}  // namespace kpl::test
