#include <kpl/core/complex_parts.h>
#include <kpl/core/convert.h>
#include <kpl/core/copy.h>

#include <algorithm>

#include "support/element_wise.h"

namespace kpl::bench {
namespace {

constexpr auto unchanged = scalarLoop([](auto x) { return x; });
constexpr auto rounded = scalarLoop([](float x) { return std::lrint(std::clamp(x, -32768.0f, 32767.0f)); });
constexpr auto truncated = scalarLoop([](float x) { return Kpl16s(std::clamp(x, -32768.0f, 32767.0f)); });

/// x / 256 as a byte: the magnitude rounded in the mode, given the sign back, saturated.
template <KplRoundMode mode>
constexpr auto toBytes = scalarLoop([](Kpl16s x) {
  const int a = std::abs(x);
  const int r = mode == kplRoundTowardZero    ? a >> 8
                : mode == kplRoundNearestEven ? (a + 127 + ((a >> 8) & 1)) >> 8
                                              : (a + 128) >> 8;
  return static_cast<Kpl8s>(x < 0 ? -std::min(r, 128) : std::min(r, 127));
});

KplStatus wordsToBytes(const Kpl16s* pSrc, Kpl8s* pDst, int len, KplRoundMode mode, int scaleFactor) {
  return kplsConvert_16s8s_Sfs(pSrc, pDst, len, mode, scaleFactor);
}

template <int len>
void splitComplex(Meter& meter) {
  Array<Kpl32fc> src(len, -1, 1);
  Array<Kpl32f> re(len), im(len);
  const auto loop = [pSrc = src.data(), pRe = re.data(), pIm = im.data()] {
    for (int i = 0; i < len; ++i) {
      pRe[i] = pSrc[i].re;
      pIm[i] = pSrc[i].im;
    }
  };
  meter.against(kScalarLoop, loop, [&] { kplsCplxToReal_32fc(src, re, im, len); });
}

constexpr Range kWords{-30000, 30000};

const Row rows[] = {
    {"kplsCopy_32f, 1024", 3, elementWise(kplsCopy_32f, unchanged, kWords)},
    {"kplsConvert_16s32f, 1024", 2.5, elementWise(kplsConvert_16s32f, unchanged, kWords)},
    {"kplsConvert_32f16s_Sfs, 64, nearest even", 7,
     elementWise<64>(kplsConvert_32f16s_Sfs, rounded, kWords, kplRoundNearestEven, 0)},
    {"kplsConvert_32f16s_Sfs, 64, toward zero", 7,
     elementWise<64>(kplsConvert_32f16s_Sfs, truncated, kWords, kplRoundTowardZero, 0)},
    {"kplsConvert_32f16s_Sfs, 1024, nearest even", 11,
     elementWise(kplsConvert_32f16s_Sfs, rounded, kWords, kplRoundNearestEven, 0)},
    {"kplsConvert_32f16s_Sfs, 1024, toward zero", 11,
     elementWise(kplsConvert_32f16s_Sfs, truncated, kWords, kplRoundTowardZero, 0)},
    {"kplsConvert_16s8s_Sfs, 1024, factor 8, nearest even", 14,
     elementWise(wordsToBytes, toBytes<kplRoundNearestEven>, kWords, kplRoundNearestEven, 8)},
    {"kplsConvert_16s8s_Sfs, 1024, factor 8, toward zero", 14,
     elementWise(wordsToBytes, toBytes<kplRoundTowardZero>, kWords, kplRoundTowardZero, 8)},
    {"kplsConvert_16s8s_Sfs, 1024, factor 8, half away", 14,
     elementWise(wordsToBytes, toBytes<kplRoundHalfAway>, kWords, kplRoundHalfAway, 8)},
    {"kplsCplxToReal_32fc, 65536", 3, splitComplex<65536>},
};

}  // namespace
}  // namespace kpl::bench
