#include <kpl/filter/fir_design.h>
#include <kpl/gen/window.h>

#include "support/calls.h"
#include "support/compare.h"
#include "support/fourier.h"

namespace kpl::test {
namespace {

constexpr FIRGenWindow kNoWindow = 7;

enum Band { kLowpass, kHighpass, kBandpass, kBandstop };

struct Request {
  Band band;
  double low, high;
  int len;

  KplStatus design(double* pTaps, FIRGenWindow window, FIRGenNormFlag normalise, Kpl8u* pBuffer) const {
    if (band == kLowpass) return kplsFIRGenLowpass_64f(low, pTaps, len, window, normalise, pBuffer);
    if (band == kHighpass) return kplsFIRGenHighpass_64f(low, pTaps, len, window, normalise, pBuffer);
    return (band == kBandpass ? kplsFIRGenBandpass_64f : kplsFIRGenBandstop_64f)(low, high, pTaps, len, window,
                                                                                 normalise, pBuffer);
  }

  std::vector<double> taps(FIRGenWindow window, FIRGenNormFlag normalise = 0) const {
    const int bytes = sizeFrom(kplsFIRGenGetBufferSize, len);
    Guarded<double> result(len, 1);
    EXPECT_EQ(design(result, window, normalise, Guarded<>(bytes, 1)), kplStatusOk);
    return result.values();
  }

  Real idealTap(int i) const {
    const Real d = (len - 1) / 2.0L - i;
    const auto below = [d](Real f) { return d == 0 ? 2 * f : std::sin(2 * kPi * f * d) / (kPi * d); };
    if (band == kLowpass) return below(low);
    if (band == kHighpass) return len % 2 ? below(0.5) - below(low) : std::cos(2 * kPi * low * d) / (kPi * d);
    return band == kBandpass ? below(high) - below(low) : below(0.5) - below(high) + below(low);
  }
};

double gainAt(const std::vector<double>& taps, Real frequency) {
  return std::abs(coefficientAt(exact(taps), frequency));
}

TEST(FirDesign, IsTheIdealResponseUnderAWindow) {
  // The last two bands have edges at which the phase of a tone rounds to a whole turn.
  const std::pair<double, double> edges[] = {{0.1, 0.2}, {0.3, 0.45}, {0.35 - 0.1, 0.4}, {0.05, 0.5 - 0x1p-54}};
  const std::array windows{kplsWinBartlett_64f_I, kplsWinBlackmanOpt_64f_I, kplsWinHamming_64f_I, kplsWinHann_64f_I};
  for (const Band band : {kLowpass, kHighpass, kBandpass, kBandstop}) {
    for (const auto& [low, high] : edges) {
      for (const int len : {5, 6, 7, 8, 41}) {
        const Request request{band, low, high, len};
        for (const FIRGenWindow window : {0, 1, 2, 3, kNoWindow}) {
          std::vector<double> expected(len);
          for (int i = 0; i < len; ++i) expected[i] = request.idealTap(i);
          if (window != kNoWindow) windows[window](expected.data(), len);
          EXPECT_LT(relativeError(request.taps(window), expected), 1e-13) << band << " " << low << " " << len;
        }
      }
    }
  }
  EXPECT_EQ((Request{kLowpass, 0.25, 0, 5}.taps(kNoWindow)[1]), 0.3183098861837907);
  EXPECT_TRUE(std::isnan(Request{kLowpass, NAN, 0, 5}.taps(kNoWindow)[0]));
}

TEST(FirDesign, PassesAtUnitGainAndStopsTheRest) {
  for (const auto& [band, pass, stop] :
       {std::tuple{kLowpass, 0.0, 0.3}, {kHighpass, 0.5, 0.05}, {kBandpass, 0.25, 0.05}, {kBandstop, 0.0, 0.25}}) {
    for (const int len : {60, 61, 62, 63}) {
      const auto taps = Request{band, 0.15, 0.35, len}.taps(kplWindowHamming, -1);
      EXPECT_NEAR(gainAt(taps, pass), 1, 1e-14) << band << " " << len;
      EXPECT_LT(gainAt(taps, stop), 5e-3) << band << " " << len;
    }
  }
}

TEST(FirDesign, SizesAndBadArguments) {
  int bytes = 0;
  for (const auto& [len, expected] : {std::pair{5, 80}, {7, 80}, {8, 112}}) {
    kplsFIRGenGetBufferSize(len, &bytes);
    EXPECT_EQ(bytes, expected);
  }
  EXPECT_EQ(kplsFIRGenGetBufferSize(4, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRGenGetBufferSize(4, &bytes), kplStatusSize);
  EXPECT_EQ(kplsFIRGenGetBufferSize(kMax<int>, &bytes), kplStatusSizeOverflow);

  Guarded<double> taps(5);
  Guarded<> buffer(80);
  for (const Request request : {Request{kLowpass, 0.1, 0, 4},
                                {kLowpass, 0, 0, 5},
                                {kHighpass, 0.5, 0, 5},
                                {kBandpass, 0.2, 0.2, 5},
                                {kBandstop, 0.1, 0.5, 5}}) {
    EXPECT_EQ(request.design(taps, 0, 0, nullptr), kplStatusNullPointer);
    EXPECT_EQ(request.design(taps, 0, 0, buffer), kplStatusSize);
  }
  EXPECT_TRUE(taps.untouched() && buffer.untouched());
}

}  // namespace
}  // namespace kpl::test
