#include "transform.h"

#include <numbers>

namespace kpl::test {
namespace {

/// The forward transform in long double. It splits off the least factor, so that long transforms stay affordable.
std::vector<Exact> spectrumOf(const std::vector<Exact>& x) {
  const Count n = x.size();
  if (n == 1) return x;
  Count p = 2;
  while (n % p != 0) ++p;
  std::vector<Exact> roots(n), y(n), row(n / p);
  for (Count k = 0; k < n; ++k) roots[k] = std::polar(1.0L, -2 * std::numbers::pi_v<long double> * k / n);
  for (Count r = 0; r < p; ++r) {
    for (Count i = 0; i < n / p; ++i) row[i] = x[i * p + r];
    const std::vector<Exact> bins = spectrumOf(row);
    for (Count k = 0; k < n; ++k) y[k] += bins[k % (n / p)] * roots[r * k % n];
  }
  return y;
}

/// A random signal, which single precision holds exactly, and its spectrum.
struct Example {
  Example(int len, bool real) : real(real) {
    for (const Kpl32fc z : uniformValues<Kpl32fc>(len, -1, 1, len)) signal.emplace_back(z.re, real ? 0 : z.im);
    spectrum = spectrumOf(signal);
  }

  template <class T>
  std::vector<T> samples(long double factor = 1) const {
    std::vector<T> x;
    for (const Exact z : signal) {
      x.push_back(z.real() * factor);
      if (!real) x.push_back(z.imag() * factor);
    }
    return x;
  }

  template <class T>
  std::vector<T> bins(Data data, long double factor = 1) const {
    const int n = signal.size();
    std::vector<T> y;
    for (int k = 0; k < (real ? n / 2 + 1 : n); ++k) {
      const bool realBin = real && (k == 0 || 2 * k == n);
      y.push_back(spectrum[k].real() * factor);
      if (!realBin || data == Data::kCcs) y.push_back(realBin ? 0 : spectrum[k].imag() * factor);
    }
    if (data == Data::kPerm && n % 2 == 0) std::rotate(y.begin() + 1, y.end() - 1, y.end());
    return y;
  }

  bool real;
  std::vector<Exact> signal, spectrum;
};

template <class T>
void expectTransforms(const Example& example, Data data, KplTransformFlag flag) {
  const int n = example.signal.size();
  SCOPED_TRACE(testing::Message() << n << " points of " << sizeof(T) << " bytes, data " << int(data) << ", flag "
                                  << flag);
  const long double root = std::sqrt(static_cast<long double>(n));
  const long double forwardScale = flag == kplTransformScaleFwd    ? 1.0L / n
                                   : flag == kplTransformScaleSqrt ? 1 / root
                                                                   : 1;
  const long double inverseGain = flag == kplTransformScaleInv ? 1 : flag == kplTransformScaleSqrt ? root : n;
  const double tolerance = 6 * std::numeric_limits<T>::epsilon();

  const Dft<T> dft(data, n, flag);
  std::vector<T> x = example.samples<T>(), y = example.bins<T>(data);
  if (data == Data::kCcs) {
    y[1] = NAN;  // nothing may read the imaginary parts of the real bins
    if (n % 2 == 0) y[n + 1] = NAN;
  }
  const std::vector<T> spectrum = dft.forward(x), signal = dft.inverse(y);
  EXPECT_LT(relativeError(spectrum, example.bins<long double>(data, forwardScale)), tolerance);
  EXPECT_LT(relativeError(signal, example.samples<long double>(inverseGain)), tolerance);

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
    const double error = relativeError(spectrum, example.bins<long double>(Data::kInterleaved));
    std::printf("relative rms error at %d points: %.3g\n", len, error);
    EXPECT_LE(error, bound);
  }
}

}  // namespace
}  // namespace kpl::test
