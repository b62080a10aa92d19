// Two tones in noise, a lowpass filter that removes one of them, and the spectrum before and after.

#include <kpl/kpls.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "require.h"

using Signal = std::vector<Kpl32f>;
using Bytes = std::vector<Kpl8u>;

// Builds a noisy signal, draws its spectrum, filters it and draws it again. Both `lowpass` and
// `spectrum` work in place on a copy passed by value, so windowing for the first drawing leaves
// the signal intact for the filter. The exit status rests on the peaks that `draw` counts: two
// before the filter and one after.
constexpr double kRate = 48000;
constexpr int kOrder = 12, kLen = 1 << kOrder, kBins = kLen / 2;

Signal noise(Kpl32f deviation) {
  int stateSize;
  REQUIRE(kplsRandGaussGetSize_32f(&stateSize));
  Bytes memory(stateSize);
  auto* state = reinterpret_cast<RandGaussState_32f*>(memory.data());
  REQUIRE(kplsRandGaussInit_32f(state, 0, deviation, /*seed=*/1));

  Signal samples(kLen);
  REQUIRE(kplsRandGauss_32f(samples.data(), kLen, state));
  return samples;
}

void addTone(Signal& signal, double hertz, Kpl32f amplitude) {
  Signal tone(kLen);
  Kpl32f phase = 0;
  // Frequencies are in cycles per sample, so 2400 Hz at a rate of 48000 becomes 0.05.
  REQUIRE(kplsTone_32f(tone.data(), kLen, amplitude, hertz / kRate, &phase, kplHintAccurate));
  REQUIRE(kplsAdd_32f_I(tone.data(), signal.data(), kLen));
}

Signal lowpass(Signal signal, double hertz) {
  constexpr int kTaps = 101;
  int designSize, specSize, workSize;
  std::vector<Kpl64f> design(kTaps);
  Signal taps(kTaps);
  REQUIRE(kplsFIRGenGetBufferSize(kTaps, &designSize));
  // The temporary scratch buffer lives until the end of the full expression, and so through the
  // call.
  REQUIRE(kplsFIRGenLowpass_64f(hertz / kRate, design.data(), kTaps, kplWindowBlackman, 1, Bytes(designSize).data()));
  REQUIRE(kplsConvert_64f32f(design.data(), taps.data(), kTaps));

  REQUIRE(kplsFIRSRGetSize(kTaps, kpl32f, &specSize, &workSize));
  Bytes memory(specSize), work(workSize);
  auto* filter = reinterpret_cast<FIRSRSpec_32f*>(memory.data());
  REQUIRE(kplsFIRSRInit_32f(taps.data(), kTaps, kplAlgorithmAuto, filter));
  REQUIRE(kplsFIRSR_32f(signal.data(), signal.data(), kLen, filter, nullptr, nullptr, work.data()));
  return signal;
}

/// The level of each bin, in decibels relative to a tone of amplitude 1.
Signal spectrum(Signal signal) {
  int specSize, initSize, workSize;
  FFTSpec_R_32f* fft;
  REQUIRE(kplsFFTGetSize_R_32f(kOrder, kplTransformScaleFwd, kplHintAccurate, &specSize, &initSize, &workSize));
  Bytes memory(specSize), work(workSize);
  REQUIRE(
      kplsFFTInit_R_32f(&fft, kOrder, kplTransformScaleFwd, kplHintAccurate, memory.data(), Bytes(initSize).data()));

  // A real transform of 4096 points gives 2049 bins, from 0 to half the rate. The levels leave out
  // the last one.
  std::vector<Kpl32fc> bins(kBins + 1);
  REQUIRE(kplsWinHann_32f_I(signal.data(), kLen));
  REQUIRE(kplsMulC_32f_I(4, signal.data(), kLen));  // the window halves a tone, and its mirror image takes half again
  REQUIRE(kplsFFTFwd_RToCCS_32f(signal.data(), &bins[0].re, fft, work.data()));

  Signal levels(kBins);
  REQUIRE(kplsPowerSpectr_32fc(bins.data(), levels.data(), kBins));
  REQUIRE(kplsLn_32f_I(levels.data(), kBins));
  // Turns the natural logarithm of power into decibels: an amplitude of 0.9 has power 0.81, whose
  // logarithm -0.211 becomes -0.9 dB.
  REQUIRE(kplsMulC_32f_I(10 / std::log(10), levels.data(), kBins));
  return levels;
}

/// Draws a spectrum and names its peaks. Returns how many there are.
int draw(const char* title, const Signal& levels) {
  // Each column covers 2048 / 64 = 32 bins, or 375 Hz, so `levels` must hold kBins values.
  constexpr int kColumns = 64, kWidth = kBins / kColumns, kStep = 10, kFloor = -100, kPeakLevel = -30;
  Kpl32f height[kColumns];
  int bin[kColumns];
  for (int c = 0; c < kColumns; ++c) REQUIRE(kplsMaxIndx_32f(&levels[c * kWidth], kWidth, &height[c], &bin[c]));

  std::printf("\n%s\n\n", title);
  for (int level = 0; level > kFloor; level -= kStep) {
    const char* const bars[] = {" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
    std::printf("%4d dB ┤", level);
    // A row spans the 10 dB below its label, in eighths. A height of -13 dB leaves the 0 dB row
    // blank, fills 0.7 * 8, rounded to 6 eighths, at -10, and fills the rows below.
    for (const Kpl32f h : height)
      std::printf("%s", bars[std::lround(std::clamp((h - level) / kStep + 1, 0.f, 1.f) * 8)]);
    std::printf("\n");
  }
  std::printf("%9s", "");
  // Labels stand every 16 columns, at 0, 6, 12, 18 and 24 kHz; the last one, past the final
  // column, ends the line.
  for (int c = 0; c <= kColumns; c += 16)
    std::printf(c < kColumns ? "%-16g" : "%g kHz\n\n", kRate / 2000 * c / kColumns);

  int peaks = 0;
  // Peaks are counted by column, so a tone must lie well inside one to count once. 2400 Hz falls
  // near bin 205, in column 6, and 15200 Hz near bin 1297, in column 40.
  for (int c = 0; c < kColumns; ++c) {
    if (height[c] < kPeakLevel) continue;
    // The stored bin counts from the start of its column: column 6 with bin 13 is 205 * 48000 /
    // 4096, about 2402 Hz.
    std::printf("%9speak at %.0f Hz, %.1f dB\n", "", (c * kWidth + bin[c]) * kRate / kLen, height[c]);
    ++peaks;
  }
  return peaks;
}

int main() {
  Signal signal = noise(0.01f);
  addTone(signal, 2400, 0.9f);
  addTone(signal, 15200, 0.3f);

  std::printf("%s %s\n", kplsGetLibVersion()->libName, kplsGetLibVersion()->versionText);
  const int before = draw("Two tones in noise", spectrum(signal));
  const int after = draw("After a lowpass at 8 kHz", spectrum(lowpass(signal, 8000)));
  return before == 2 && after == 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}
