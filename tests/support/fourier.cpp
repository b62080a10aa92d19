/*
 * Builds reference spectra in long double: direct sums at any frequency, a mixed-radix transform
 * for any length, and helpers that reshape the bins. The transform is forward and unscaled;
 * mirrored() turns its result into the inverse, scaledValues() can apply the factor that scaleOf()
 * picks, and partsOf() or packed() flattens the bins into reals. Nothing is kept between calls.
 */
#include "support/fourier.h"

namespace kpl::test {

Exact coefficientAt(const std::vector<Exact>& signal, Real frequency) {
  Exact sum;
  for (Count n = 0; n < std::ssize(signal); ++n) sum += signal[n] * std::polar(1.0L, -2 * kPi * frequency * n);
  return sum;
}

// Each pass splits off the least prime factor p that is left, and stores its results so that no reordering remains.
std::vector<Exact> spectrumOf(std::vector<Exact> x) {
  const Count n = x.size();
  std::vector<Exact> roots(n), y(n);
  // The upper half is conjugated from entries already filled in, since n - k < k there.
  for (Count k = 0; k < n; ++k) roots[k] = 2 * k <= n ? unitRoot(k, n) : std::conj(roots[n - k]);
  for (Count stride = 1, p = 2; stride < n; stride *= p, x.swap(y)) {
    while (n / stride % p != 0) ++p;
    const Count gap = n / p;
    for (Count k = 0; k < gap; k += stride) {
      for (Count r = 0; r < p; ++r) {
        for (Count i = 0; i < stride; ++i) {
          Exact sum = x[k + i];
          // turn is j r modulo p, kept in range by subtraction: p = 5 and r = 3 give 3, 1, 4, 2.
          for (Count j = 1, turn = 0; j < p; ++j) {
            turn += turn + r < p ? r : r - p;
            sum += productOf(x[k + i + j * gap], roots[turn * gap]);
          }
          // r k stays below p gap = n, so this index needs no reduction.
          y[p * k + r * stride + i] = productOf(sum, roots[r * k]);
        }
      }
    }
  }
  return x;
}

// Bin 0 stays in place, so the spectrum must not be empty: a b c d becomes a d c b.
std::vector<Exact> mirrored(std::vector<Exact> spectrum) {
  std::reverse(spectrum.begin() + 1, spectrum.end());
  return spectrum;
}

std::vector<Exact> scaledValues(std::vector<Exact> values, Real scale) {
  for (Exact& z : values) z *= scale;
  return values;
}

Real scaleOf(KplTransformFlag flag, Count n, bool inverse) {
  if (flag == kplTransformScaleSqrt) return 1 / std::sqrt(Real(n));
  return flag == (inverse ? kplTransformScaleInv : kplTransformScaleFwd) ? 1 / Real(n) : 1;
}

std::vector<Real> partsOf(const std::vector<Exact>& values) {
  std::vector<Real> parts;
  for (const Exact z : values) parts.insert(parts.end(), {z.real(), z.imag()});
  return parts;
}

std::vector<Real> packed(const std::vector<Exact>& spectrum, Layout layout) {
  const Count n = spectrum.size();
  std::vector<Real> values;
  for (Count k = 0; 2 * k <= n; ++k) {
    const bool realBin = k == 0 || 2 * k == n;
    values.push_back(spectrum[k].real());
    if (!realBin || layout == Layout::kCcs) values.push_back(realBin ? 0 : spectrum[k].imag());
  }
  // For n = 4, R0 R1 I1 R2 becomes R0 R2 R1 I1.
  if (layout == Layout::kPerm && n % 2 == 0) std::rotate(values.begin() + 1, values.end() - 1, values.end());
  return values;
}

}  // namespace kpl::test
