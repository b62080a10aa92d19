/*
 * Times copies, conversions between number types and the splitting of complex arrays. The first
 * set of rows compares library calls with scalar loops; the second, built by burdened, compares a
 * conversion with itself, once clean and once with a burden. That second set depends on the
 * exception flags in MXCSR, so its timed calls write the register first and the benchmark leaves
 * the flags clear.
 */
#include <kpl/core/complex_parts.h>
#include <kpl/core/convert.h>
#include <kpl/core/copy.h>

#include <algorithm>
#include <vector>

#include "core/fp_mode.h"
#include "support/element_wise.h"

namespace kpl::bench {
namespace {

constexpr auto unchanged = scalarLoop([](auto x) { return x; });
// lrint follows the current rounding mode, by default nearest even, so 2.5 becomes 2. The clamp
// comes first because the result must fit in 16 bits.
constexpr auto rounded = scalarLoop([](float x) { return std::lrint(std::clamp(x, -32768.0f, 32767.0f)); });
// The cast drops the fraction; it would be undefined for a value outside the type, hence the clamp
// before it.
constexpr auto truncated = scalarLoop([](float x) { return Kpl16s(std::clamp(x, -32768.0f, 32767.0f)); });

/// x / 256 as a byte: the magnitude rounded in the mode, given the sign back, saturated.
template <KplRoundMode mode>
constexpr auto toBytes = scalarLoop([](Kpl16s x) {
  const int a = std::abs(x);
  // At 640, which is 2.5, the three modes give 640 >> 8 = 2, (640 + 127 + 0) >> 8 = 2 and (640 +
  // 128) >> 8 = 3. At 384, or 1.5, nearest even adds one more and gives 512 >> 8 = 2.
  const int r = mode == kplRoundTowardZero    ? a >> 8
                : mode == kplRoundNearestEven ? (a + 127 + ((a >> 8) & 1)) >> 8
                                              : (a + 128) >> 8;
  // The limits differ by sign: a magnitude of 128 is kept as -128 but cut to 127 when positive.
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

/// What a caller may bring to a conversion to integers: the invalid-operation flag, which is sticky, raised by some
/// earlier work; or a NaN among its values.
enum class Burden { kFlagSet, kOneNan };

/// Times a conversion with a burden against the same call without it. Each call sets MXCSR first.
template <class S, class T>
auto burdened(KplStatus (*convert)(const S*, T*, int, KplRoundMode, int), int len, KplRoundMode mode, Burden burden) {
  // Captures by value, since this runs after burdened has returned.
  return [=](Meter& meter) {
    Array<S> src(len, kWords.low, kWords.high), withNan(len);
    Array<T> dst(len);
    std::copy_n(src.data(), len, withNan.data());
    withNan[len / 3] = NAN;
    // Clears the exception flags alone; the control bits stay as the thread has them.
    const Kpl32u clean = qn_get_ssx() & ~mxcsr::kFlags;
    const auto call = [&](Kpl32u word, const S* pSrc) {
      // word and pSrc are parameters that end when call returns, so they are copied; what is
      // captured by reference outlives the measurement.
      return [&, word, pSrc] {
        // Without this, a flag raised by one call, as by the NaN, would still be set in the next.
        // Both sides pay for the write.
        kpl_set_cw_ssx(word);
        convert(pSrc, dst, len, mode, 0);
      };
    };
    meter.against("clean call", call(clean, src),
                  burden == Burden::kFlagSet ? call(clean | mxcsr::kInvalid, src) : call(clean, withNan));
    // Keeps raised flags from reaching later rows.
    kpl_set_cw_ssx(clean);
  };
}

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

/// The six conversions that find a NaN through the invalid-operation flag, in each rounding: with the flag set at
/// three lengths, and with one NaN among 1024 values.
const std::vector<Row> burdenedRows = [] {
  std::vector<Row> rows;
  const auto add = [&](const std::string& function, auto convert) {
    // The first pair fixes the element type to which the braces after it are converted.
    for (const auto& [mode, name] : {std::pair{kplRoundNearestEven, "nearest even"},
                                     {kplRoundTowardZero, "toward zero"},
                                     {kplRoundHalfAway, "half away"}}) {
      for (const int len : {256, 1024, 16384}) {
        // The baseline is the clean call, so a floor of 0.77 lets the burdened one take about 1.3
        // times as long.
        rows.emplace_back(function + ", " + std::to_string(len) + ", " + name + ", flag set", 0.77,
                          burdened(convert, len, mode, Burden::kFlagSet));
      }
      rows.emplace_back(function + ", 1024, " + name + ", one NaN", 0.4,
                        burdened(convert, 1024, mode, Burden::kOneNan));
    }
  };
  add("kplsConvert_32f8u_Sfs", kplsConvert_32f8u_Sfs);
  add("kplsConvert_32f8s_Sfs", kplsConvert_32f8s_Sfs);
  add("kplsConvert_32f16u_Sfs", kplsConvert_32f16u_Sfs);
  add("kplsConvert_32f16s_Sfs", kplsConvert_32f16s_Sfs);
  add("kplsConvert_32f32s_Sfs", kplsConvert_32f32s_Sfs);
  add("kplsConvert_64f32s_Sfs", kplsConvert_64f32s_Sfs);
  return rows;
}();

}  // namespace
}  // namespace kpl::bench
