// Design by a windowed sinc. At the distance d from the centre, an edge of the band at frequency f contributes
// +-sin(2 pi f d) / (pi d). The distances 1, 2, ... (odd length) or 1/2, 3/2, ... (even length) are equally spaced, so
// the sines are the samples of a tone. Only the left half is computed.

#include "core/carver.h"
#include "core/check.h"
#include "core/copy.h"
#include "core/flip.h"
#include "j5/arith/mul.h"
#include "j5/filter/fir_design.h"
#include "j5/gen/tone.h"
#include "j5/gen/window.h"
#include "math/scalar.h"

namespace kpl {
namespace {

constexpr int kFewestTaps = 5;

enum class Band { kLowpass, kHighpass, kBandpass, kBandstop };
using enum Band;

/// cos(phase + 2 pi frequency i).
struct Tone {
  Kpl64f frequency, phase;

  /// A phase that has been rounded up to a whole turn would be refused.
  void write(Kpl64f* pDst, int len) const {
    Kpl64f start = phase >= kTwoPi ? 0 : phase;
    j5_kplsTone_64f(pDst, len, 1, frequency, &start, kplHintAccurate);
  }
};

/// sin(2 pi f d), -sin(2 pi f d) and cos(2 pi f d) over the distances d of an odd or an even length.
Tone sine(Kpl64f f, bool odd) { return {f, odd ? kTwoPi * (f < 0.25 ? 0.75 + f : f - 0.25) : (1.5 + f) * kPi}; }
Tone negatedSine(Kpl64f f, bool odd) { return {f, odd ? kTwoPi * (0.25 + f) : (f + 0.5) * kPi}; }
Tone cosine(Kpl64f f, bool odd) { return {f, f * (odd ? kTwoPi : kPi)}; }

/// The ideal response: its centre tap, and the tones whose sum is the numerator of the others.
struct Response {
  Kpl64f centre;
  Tone lower, upper;
};

Response responseOf(Band band, Kpl64f low, Kpl64f high, bool odd) {
  if (band == kLowpass) return {low + low, sine(low, odd), {}};
  if (band == kHighpass) return {(1 - low) - low, odd ? negatedSine(low, odd) : cosine(low, odd), {}};
  const Kpl64f width = (high - low) * 2;
  // An even bandstop is the whole band less the bandpass.
  if (band == kBandpass || !odd) return {width, negatedSine(low, odd), sine(high, odd)};
  return {1 - width, sine(low, odd), negatedSine(high, odd)};
}

void applyWindow(FIRGenWindow window, Kpl64f* pTaps, int tapsLen) {
  switch (window) {
    case kplWindowBartlett: j5_kplsWinBartlett_64f_I(pTaps, tapsLen); break;
    case kplWindowBlackman: j5_kplsWinBlackmanOpt_64f_I(pTaps, tapsLen); break;
    case kplWindowHamming: j5_kplsWinHamming_64f_I(pTaps, tapsLen); break;
    case kplWindowHann: j5_kplsWinHann_64f_I(pTaps, tapsLen); break;
  }
}

/// -h[0] + h[1] - h[2] ...
Kpl64f alternatingSum(const Kpl64f* pTaps, int len) {
  const auto h = unaligned(pTaps);
  Kpl64f added = -h[0], subtracted = 0;
  for (int i = 1; i + 1 < len; i += 2) {
    added += h[i];
    subtracted += -h[i + 1];
  }
  return len % 2 == 0 ? (added + subtracted) + h[len - 1] : added + subtracted;
}

/// The gain at the frequency that is normalised, up to its sign, from the left half and the centre.
Kpl64f gainOf(Band band, Kpl64f middle, const Kpl64f* pTaps, int tapsLen, Kpl64f* pScratch) {
  const int half = tapsLen / 2;
  const bool odd = tapsLen % 2 == 1;
  Kpl64f side = 0, centre = odd ? loadOne(pTaps + half) : 0;
  if (band == kHighpass) {
    side = alternatingSum(pTaps, half);
    if (half % 2 == 0) centre = -centre;
  } else if (band == kBandpass) {
    cosine(middle, odd).write(pScratch, half);
    for (int i = 0; i < half; ++i) side += pScratch[i] * loadOne(pTaps + half - 1 - i);
  } else {
    for (int i = 0; i < half; ++i) side += loadOne(pTaps + i);
  }
  return (side + centre) + side;
}

KplStatus design(Band band, Kpl64f low, Kpl64f high, Kpl64f* pTaps, int tapsLen, FIRGenWindow window, bool normalise,
                 Kpl8u* pBuffer) {
  const bool twoEdges = band == kBandpass || band == kBandstop, odd = tapsLen % 2 == 1;
  if (anyNull(pTaps, pBuffer)) return kplStatusNullPointer;
  if (tapsLen < kFewestTaps || low <= 0 || low >= 0.5) return kplStatusSize;
  if (twoEdges && (high <= 0 || high >= 0.5 || high <= low)) return kplStatusSize;

  const int half = tapsLen / 2;
  Kpl64f* const pRightHalf = pTaps + half + odd;
  Carver carver(pBuffer, 16);
  Kpl64f* const pLower = carver.take<Kpl64f>(half + 1, 16);
  Kpl64f* const pUpper = carver.take<Kpl64f>(half + 1, 16);
  const Response response = responseOf(band, low, high, odd);
  response.lower.write(pLower, half + 1);
  if (twoEdges) response.upper.write(pUpper, half + 1);

  const auto numerator = [&](int i) {
    if (band == kBandstop && !odd) return ((i % 2 == 0 ? 1 : -1) - pLower[i]) - pUpper[i];
    return twoEdges ? pLower[i] + pUpper[i] : pLower[i];
  };
  Kpl64f denominator = odd ? kPi : kPi / 2;
  for (int i = 0; i < half; i += 2, denominator += kTwoPi) {
    storeOne(pTaps + half - 1 - i, numerator(i) / denominator);
    if (i + 1 < half) storeOne(pTaps + half - 2 - i, numerator(i + 1) / (kPi + denominator));
  }
  if (odd) storeOne(pTaps + half, response.centre);
  zeroElements(pRightHalf, half);

  applyWindow(window, pTaps, tapsLen);
  if (normalise) {
    j5_kplsMulC_64f_I(1 / j5_kplsFabsOne(gainOf(band, (low + high) * 0.5, pTaps, tapsLen, pLower)), pTaps, half + odd);
  }
  const bool antisymmetric = band == kHighpass && !odd;
  mapReversed([=](Vec<Kpl64f> taps) { return antisymmetric ? -taps : taps; }, pTaps, pRightHalf, half);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsFIRGenGetBufferSize(int tapsLen, int* pBufferSize) {
  if (!pBufferSize) return kplStatusNullPointer;
  if (tapsLen < kFewestTaps) return kplStatusSize;
  const Count bytes = 2 * roundUp((tapsLen / 2 + 1) * kSizeOf<Kpl64f>, 16) + 16;  // two tones, and room to align them
  return reportSize(bytes, pBufferSize);
}

KplStatus j5_kplsFIRGenLowpass_64f(Kpl64f rFreq, Kpl64f* pTaps, int tapsLen, FIRGenWindow winType,
                                   FIRGenNormFlag doNormal, Kpl8u* pBuffer) {
  return design(kLowpass, rFreq, rFreq, pTaps, tapsLen, winType, doNormal, pBuffer);
}
KplStatus j5_kplsFIRGenHighpass_64f(Kpl64f rFreq, Kpl64f* pTaps, int tapsLen, FIRGenWindow winType,
                                    FIRGenNormFlag doNormal, Kpl8u* pBuffer) {
  return design(kHighpass, rFreq, rFreq, pTaps, tapsLen, winType, doNormal, pBuffer);
}
KplStatus j5_kplsFIRGenBandpass_64f(Kpl64f rLowFreq, Kpl64f rHighFreq, Kpl64f* pTaps, int tapsLen, FIRGenWindow winType,
                                    FIRGenNormFlag doNormal, Kpl8u* pBuffer) {
  return design(kBandpass, rLowFreq, rHighFreq, pTaps, tapsLen, winType, doNormal, pBuffer);
}
KplStatus j5_kplsFIRGenBandstop_64f(Kpl64f rLowFreq, Kpl64f rHighFreq, Kpl64f* pTaps, int tapsLen, FIRGenWindow winType,
                                    FIRGenNormFlag doNormal, Kpl8u* pBuffer) {
  return design(kBandstop, rLowFreq, rHighFreq, pTaps, tapsLen, winType, doNormal, pBuffer);
}

}  // namespace kpl
