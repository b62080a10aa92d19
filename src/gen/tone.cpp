// Tones. A few cosines seed a recurrence, which makes all other samples.
#include "j5/gen/tone.h"

#include "core/check.h"
#include "core/chunks.h"
#include "core/simd/block.h"
#include "gen/phase.h"
#include "gen/recurrence.h"
#include "gen/samples.h"
#include "math/elementary.h"

namespace kpl {
namespace {

using namespace gen;

/// The kernels make two vectors a step, and that is the lag of their recurrence: no value depends on one of its step.
template <class Real>
constexpr int kLag = 2 * kLanes<Real>;

/// Writes the `count` values that follow the two steps at pSeeds.
template <Stores stores, class Real, class T>
void continueSeeds(const Real* pSeeds, T* pDst, Count count, Real factor) {
  constexpr int n = kLag<Real>;
  Recurrence<Pair<Vec<Real>>> y{loadBlock<n>(pSeeds, 0), loadBlock<n>(pSeeds, n), splatBlock<n>(factor)};
  const auto step = [&y] {
    y.next();
    if constexpr (std::integral<T>) {
      return roundTo<T, kCallersRounding>(y.following);
    } else {
      return y.following;
    }
  };
  Count i = 0;
  for (; i + n <= count; i += n) storeBlock<n, stores>(pDst + i, step());
  const auto rest = lanesOf(step());
  for (int lane = 0; lane < count % n; ++lane) storeOne(pDst + i + lane, rest[lane]);
}

/// The same for seeds that lie just before pDst.
template <class Real>
void continueInPlace(Real* pDst, Count count, Real factor) {
  constexpr int n = kLag<Real>;
  const Count head = elementsToBoundary(pDst);
  if (head >= count || !isAligned(pDst + head)) {
    return continueSeeds<Stores::kCached>(pDst - 2 * n, pDst, count, factor);
  }

  for (Real* p = pDst; p < pDst + head; ++p) storeOne(p, factor * loadOne(p - n) - loadOne(p - 2 * n));
  continueSeeds<Stores::kStreaming>(pDst + head - 2 * n, pDst + head, count - head, factor);
  streamFence();
}

constexpr auto j5_ownqn_Tone_64f_J5 = continueInPlace<Kpl64f>;
constexpr auto j5_ownqn_Tone_32f_J5 = continueInPlace<Kpl32f>;
constexpr auto j5_ownqn_Tone_16s_J5 = continueSeeds<Stores::kCached, Kpl32f, Kpl16s>;

/// The sequence that starts with the samples at the phases x0 and x1 and advances by omega: of numbers for a real tone,
/// of (re, im) for a complex one. `trig` is a cosine or a sine-and-cosine function accordingly.
template <class T>
auto startTone(auto trig, double magn, double x0, double x1, double omega) {
  const double angles[4] = {x0, x1, omega, 0};
  double cos[4];
  if constexpr (Complex<T>) {
    double sin[4];
    trig(angles, sin, cos, 4);
    return Recurrence<Doubles>{magn * Doubles{cos[0], sin[0]}, magn * Doubles{cos[1], sin[1]}, splat(2 * cos[2])};
  } else {
    trig(angles, cos, 4);
    return Recurrence<double>{magn * cos[0], magn * cos[1], 2 * cos[2]};
  }
}

/// 2 cos(lag d) from k = 2 cos d.
template <int lag>
double factorAtLag(double k) {
  if constexpr (lag == 4) return k * k * (k * k - 4) + 2;
  if constexpr (lag == 8) k = factorAtLag<4>(k);
  return k * k - 2;
}

template <class T>
void accurateTone(auto start, T* pDst, Count len) {
  Recurrence<Doubles> y;
  if constexpr (Complex<T>) {
    y = start;
  } else {
    y = inTwoLanes<Doubles>(start, factorAtLag<2>(start.factor));
  }
  generateByTwo<kplRoundTowardZero>(parts(pDst), len * kParts<T>, [&y] { return y.next(); });
}

/// One block of the fast scheme: two steps of seeds in double precision, then the kernel.
template <class T>
void fastToneBlock(auto y, T* pBlock, Count len) {
  using Real = RealFor<T>;
  constexpr int kSeeds = 2 * kLag<Real>;
  const auto factor = static_cast<Real>(factorAtLag<kLag<Real> / kParts<T>>(lanesOf(y.factor)[0]));
  PartOf<T>* const pDst = parts(pBlock);
  const Count count = len * kParts<T>;

  Real seeds[kSeeds], *pSeed = seeds;
  generateByTwo<kplRoundTowardZero>(pDst, std::min<Count>(count, kSeeds), [&] {
    Doubles two;
    if constexpr (Complex<T>) {
      two = y.next();
    } else {
      two = Doubles{y.next(), y.next()};
    }
    storeTwo<kplRoundTowardZero>(std::exchange(pSeed, pSeed + 2), two);
    return two;
  });
  if (count <= kSeeds) return;

  if constexpr (std::integral<PartOf<T>>) {
    j5_ownqn_Tone_16s_J5(seeds, pDst + kSeeds, count - kSeeds, factor);
  } else if constexpr (std::same_as<Real, Kpl32f>) {
    j5_ownqn_Tone_32f_J5(pDst + kSeeds, count - kSeeds, factor);
  } else {
    j5_ownqn_Tone_64f_J5(pDst + kSeeds, count - kSeeds, factor);
  }
}

template <class T>
KplStatus tone(auto trig, T* pDst, int len, double magn, double rFreq, RealFor<T>* pPhase, KplHint hint) {
  if (!pPhase) return kplStatusNullPointer;
  if (magn <= 0) return kplStatusToneMagn;
  if (rFreq < 0 || rFreq >= 0.5 * kParts<T>) return kplStatusToneFreq;
  const double phase = loadOne(pPhase);
  if (outsidePeriod(phase)) return kplStatusTonePhase;
  if (const KplStatus error = check(pDst, Length{len})) return error;

  const double omega = kTwoPi * rFreq, end = len * omega + phase;
  storePhase(pPhase, end - _mm_cvttsd_si64(splat(end * kTurnsPerRadian)) * kTwoPi);

  if (hint != kplHintFast) {
    accurateTone(startTone<T>(trig, magn, phase, phase + omega, omega), pDst, len);
    return kplStatusOk;
  }
  constexpr Count kBlock = std::same_as<RealFor<T>, Kpl64f> ? 2048 : 1024;
  forEachChunk(kBlock, len, [&](Count i, Count count) {
    const auto start = startTone<T>(trig, magn, i * omega + phase, (i + 1) * omega + phase, omega);
    fastToneBlock(start, pDst + i, count);
  });
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsTone_16s(Kpl16s* pDst, int len, Kpl16s magn, Kpl32f rFreq, Kpl32f* pPhase, KplHint hint) {
  return tone(j5_kplsCos_64f_A26, pDst, len, magn, rFreq, pPhase, hint);
}
KplStatus j5_kplsTone_16sc(Kpl16sc* pDst, int len, Kpl16s magn, Kpl32f rFreq, Kpl32f* pPhase, KplHint hint) {
  return tone(j5_kplsSinCos_64f_A26, pDst, len, magn, rFreq, pPhase, hint);
}
KplStatus j5_kplsTone_32f(Kpl32f* pDst, int len, Kpl32f magn, Kpl32f rFreq, Kpl32f* pPhase, KplHint hint) {
  return tone(j5_kplsCos_64f_A50, pDst, len, magn, rFreq, pPhase, hint);
}
KplStatus j5_kplsTone_32fc(Kpl32fc* pDst, int len, Kpl32f magn, Kpl32f rFreq, Kpl32f* pPhase, KplHint hint) {
  return tone(j5_kplsSinCos_64f_A50, pDst, len, magn, rFreq, pPhase, hint);
}
KplStatus j5_kplsTone_64f(Kpl64f* pDst, int len, Kpl64f magn, Kpl64f rFreq, Kpl64f* pPhase, KplHint hint) {
  return tone(j5_kplsCos_64f_A53, pDst, len, magn, rFreq, pPhase, hint);
}
KplStatus j5_kplsTone_64fc(Kpl64fc* pDst, int len, Kpl64f magn, Kpl64f rFreq, Kpl64f* pPhase, KplHint hint) {
  return tone(j5_kplsSinCos_64f_A53, pDst, len, magn, rFreq, pPhase, hint);
}

}  // namespace kpl
