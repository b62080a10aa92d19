#include "fixture.h"
#include "support/fourier.h"
#include "support/values.h"

namespace kpl::test {
namespace {

/// A random signal, which single precision holds exactly, and its spectrum.
struct Example {
  Example(int len, bool real) : real(real) {
    for (const Kpl32fc z : uniformValues<Kpl32fc>(len, -1, 1, len)) signal.emplace_back(z.re, real ? 0 : z.im);
    spectrum = spectrumOf(signal);
  }

  template <class T>
  std::vector<T> samples(Real scale = 1) const {
    const std::vector<Exact> x = scaledValues(signal, scale);
    return real ? narrowed<T>(x) : narrowed<T>(partsOf(x));
  }

  template <class T>
  std::vector<T> bins(Data data, Real scale = 1) const {
    const std::vector<Exact> y = scaledValues(spectrum, scale);
    const Layout layout = data == Data::kPerm ? Layout::kPerm : data == Data::kPack ? Layout::kPack : Layout::kCcs;
    return narrowed<T>(real ? packed(y, layout) : partsOf(y));
  }

  bool real;
  std::vector<Exact> signal, spectrum;
};

template <class T>
void expectTransforms(const Example& example, Data data, KplTransformFlag flag) {
  const int n = example.signal.size();
  SCOPED_TRACE(testing::Message() << n << " points of " << sizeof(T) << " bytes, data " << int(data) << ", flag "
                                  << flag);
  const Real forwardScale = scaleOf(flag, n, false), inverseGain = n * scaleOf(flag, n, true);
  const double tolerance = 6 * std::numeric_limits<T>::epsilon();

  const Dft<T> dft(data, n, flag);
  std::vector<T> x = example.samples<T>(), y = example.bins<T>(data);
  if (data == Data::kCcs) {
    y[1] = NAN;  // nothing may read the imaginary parts of the real bins
    if (n % 2 == 0) y[n + 1] = NAN;
  }
  const std::vector<T> spectrum = dft.forward(x), signal = dft.inverse(y);
  EXPECT_LT(relativeError(spectrum, example.bins<Real>(data, forwardScale)), tolerance);
  EXPECT_LT(relativeError(signal, example.samples<Real>(inverseGain)), tolerance);

  // One byte past a boundary is the worst place for every block, and working in place takes the most buffer.
  const Dft<T> misaligned(data, n, flag, 1);
  EXPECT_TRUE(identical(misaligned.forward(x, true), spectrum));
  EXPECT_TRUE(identical(misaligned.inverse(y, true), signal));
}

void expectAllVariants(int len, KplTransformFlag flag) {
  const Example examples[] = {{len, false}, {len, true}};
  for (const Data data : kAllData) {
    expectTransforms<Kpl32f>(examples[data >= Data::kPerm], data, flag);
    expectTransforms<Kpl64f>(examples[data >= Data::kPerm], data, flag);
  }
}

TEST(Dft, EveryShortLength) {
  for (int len = 1; len <= 320 && !HasFailure(); ++len) expectAllVariants(len, 1 << len / 2 % 4);
}

TEST(Dft, EveryFlagWithEveryMethod) {
  for (const int len : {1, 6, 17, 18, 34, 45, 60, 64, 97, 202}) {
    for (int flag = 1; flag <= 8; flag *= 2) expectAllVariants(len, flag);
  }
}

TEST(Dft, EveryRadixInEveryPlace) {
  // A square makes a radix a middle stage, on odd data, on pairs and on blocks. A cube makes it all three stages.
  for (const int p : {3, 5, 7, 11, 13, 17}) {
    for (const int factor : {p, 2, 4, 6, 8, 16}) expectAllVariants(p * p * factor, kplTransformScaleNone);
  }
}

TEST(Dft, LongLengths) {
  const int lengths[] = {
      596,  623,  801,  2001, 2021, 7921,          // the largest generic radices, and plans of two or three records
      1001, 1536, 2310, 4620, 6561, 12274, 48000,  // depth first, also at several levels
      1009, 1511, 2018, 4097,                      // the chirp-z method on each kind of nested length
      2048,                                        // an FFT that needs the init buffer
  };
  for (const int len : lengths) expectAllVariants(len, kplTransformScaleInv);
}

TEST(Dft, ChirpZOnAnFftBeyondTheCache) {
  constexpr int kPrime = 40009;
  const std::vector<Kpl64f> x = uniformValues<Kpl64f>(2 * kPrime);
  const Dft<Kpl64f> dft(Data::kInterleaved, kPrime, kplTransformScaleInv, 1);
  EXPECT_LT(relativeError(dft.inverse(dft.forward(x)), x), 2e-15);
}

TEST(Dft, SinglePrecisionAccuracy) {
  // At 1009 points the three FFTs of the convolution add up the bias of their cos(pi/4); without it, 2.2e-7 remain.
  for (const auto& [len, bound] : {std::pair{1000, 1.4e-7}, {1009, 2.9e-7}}) {
    const Example example(len, false);
    const std::vector<Kpl32f> spectrum = Dft<Kpl32f>(Data::kInterleaved, len).forward(example.samples<Kpl32f>());
    EXPECT_LE(relativeError(spectrum, example.bins<Real>(Data::kInterleaved)), bound) << len;
  }
}

}  // namespace
}  // namespace kpl::test
