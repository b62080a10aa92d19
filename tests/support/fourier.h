// Fourier transforms in long double, and the layouts of their results.
#pragma once

#include "support/exact.h"

namespace kpl::test {

/// exp(-2 pi i m / n)
inline Exact unitRoot(Count m, Count n) { return std::polar(1.0L, -2 * kPi * m / n); }

/// The sum of signal[n] exp(-2 pi i frequency n).
Exact coefficientAt(const std::vector<Exact>& signal, Real frequency);

/// The unscaled forward transform, of any length.
std::vector<Exact> spectrumOf(std::vector<Exact> signal);

/// The unscaled inverse transform of a signal, given its forward one: the same bins, read backward.
std::vector<Exact> mirrored(std::vector<Exact> spectrum);

std::vector<Exact> scaledValues(std::vector<Exact> values, Real scale);

/// What a flag makes a transform of n points multiply its result by.
Real scaleOf(KplTransformFlag flag, Count n, bool inverse);

/// The real and imaginary parts, alternating.
std::vector<Real> partsOf(const std::vector<Exact>& values);

enum class Layout { kPerm, kPack, kCcs };

/// The spectrum of a real signal as the real transforms store it.
std::vector<Real> packed(const std::vector<Exact>& spectrum, Layout layout);

}  // namespace kpl::test
