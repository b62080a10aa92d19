// Uniform and Gaussian random numbers. The sequences are fixed to the bit.
#include "j5/gen/random.h"

#include "core/check.h"
#include "gen/random_engine.h"
#include "gen/samples.h"
#include "math/scalar.h"

namespace kpl {
namespace {

using namespace gen;

/// The first word of a state: a distribution's code plus the place of the element type among 8u, 16s, 32f and 64f.
using RandStateId = Kpl32s;
// The sizes 1, 2, 4 and 8 give the places 0 to 3, so `Uniform` takes the ids 37 to 40 and `Gauss`
// 41 to 44. A further distribution needs a base at least four away from both, or `generate` could
// accept the wrong kind of state.
template <class T>
constexpr RandStateId stateId(RandStateId distribution) {
  return distribution + std::countr_zero(sizeof(T));
}

// Scales the signed integers of the engine to the range from `low` to `high`, centred on `mid`.
// The object itself is what lies in the caller's memory between calls, so `id` must stay the first
// member.
template <class T>
struct Uniform {
  using Word = std::conditional_t<sizeof(T) == 8, Kpl64u, Kpl32u>;
  static constexpr RandStateId kId = stateId<T>(37);
  static constexpr int kReportedSize = sizeof(T) == 8 ? 80 : 56;

  RandStateId id;
  Kpl32u seed;
  T low, high;
  double mid, scale;
  Engine<Word> engine;

  // The engine's numbers run from -2^31 to just below 2^31 (2^63 for 64f), so one unit is the
  // width over 2^32 or 2^64. For 8u with bounds 0 and 255, `mid` is 127.5 and `scale` 255 / 2^32:
  // the number -2^31 gives 0, and the largest rounds to 255.
  static Uniform make(T low, T high, Kpl32u seed) {
    constexpr double kUnit = sizeof(Word) == 4 ? 0x1p-32 : 0x1p-64;
    // For 32f the sum and the difference are formed in single precision and only then widened.
    // Widening the bounds first could change the last bits of the sequence.
    const double sum = low + high, width = high - low;
    // Bounds near the end of the range must be halved before they are combined.
    const double mid = __builtin_isinf(sum) ? low * 0.5 + high * 0.5 : sum * 0.5;
    // The halved difference is doubled again through `kUnit`, which is small enough to keep the
    // product finite.
    const double scale = __builtin_isinf(width) ? (high * 0.5 - low * 0.5) * (2 * kUnit) : width * kUnit;
    return {kId, seed, low, high, mid, scale, Engine<Word>::seeded(seed)};
  }

  void generate(T* pDst, Count len) {
    // An odd last element takes a single `next()`. Left to `generateByTwo`, it would use up two
    // numbers and drop one. This way a call draws exactly `len` numbers, and calls of 3 and 5
    // elements give the same values as one of 8.
    generateByTwo<kCallersRounding>(pDst, len & ~1, [this] { return engine.nextTwo() * scale + mid; });
    if (len % 2) storeOne(pDst + len - 1, convertOne<T, kCallersRounding>(engine.next() * scale + mid));
  }
};

/// The polar method: a point (u1, u2) that is uniform in the unit disc, at the squared radius s, gives two independent
/// normal values u2 f and u1 f with f = sqrt(-2 ln s / s).
template <class T>
struct Gauss {
  static constexpr RandStateId kId = stateId<T>(41);
  static constexpr int kReportedSize = sizeof(T) == 8 ? 80 : sizeof(T) == 4 ? 72 : 64;

  RandStateId id;
  Kpl32u seed;
  T mean, stdDev;
  Engine<Kpl32u> engine;
  // Starts as 1, because a new state has no point yet.
  Kpl32s nonePending;     // 0 while the value of u1 waits for the next call
  double factor, u1, u2;  // of the last point

  static Gauss make(T mean, T stdDev, Kpl32u seed) {
    return {kId, seed, mean, stdDev, Engine<Kpl32u>::seeded(seed), 1, 0, 0, 0};
  }

  void generate(T* pDst, Count len) {
    // `factor`, `u1` and `u2` still describe the last point of the previous call, so its second
    // value needs no new draw. This writes before looking at `len`, which must therefore be at
    // least 1.
    if (!nonePending) {
      storeOne(pDst++, convertOne<T, kCallersRounding>(values()[1]));
      --len;
    }
    // Each point yields two values, so an odd remainder leaves one over. A new state asked for 3
    // values uses two points and keeps the fourth value; a next call for 1 value writes it, and
    // `len` 0 sets the flag back to 1.
    nonePending = len % 2 == 0;

    // Must be even, so that only the last batch can have an odd count and no value is lost between
    // batches.
    constexpr Count kBatch = 64;
    Doubles points[kBatch / 2];
    for (Count i = 0; i < len; i += kBatch) {
      const Count count = std::min(kBatch, len - i);
      drawInDisc(points, (count + 1) / 2);
      generateByTwo<kCallersRounding>(pDst + i, count, [this, pPoint = points]() mutable {
        const double s = squaredRadius(*pPoint);
        u1 = (*pPoint)[0];
        u2 = (*pPoint++)[1];
        // `s` lies strictly between 0 and 1 here, so the logarithm is negative and the root is of
        // a positive number.
        factor = j5_kplsSqrtOne(j5_kplsLogOne(s) * -2 / s);
        return values();
      });
    }
  }

 private:
  static double squaredRadius(Doubles u) { return u[0] * u[0] + u[1] * u[1]; }

  /// A fifth of the draws miss the disc. They are overwritten, because no branch on that could be predicted.
  void drawInDisc(Doubles* pPoints, Count count) {
    for (Count i = 0; i < count;) {
      // The factor maps the signed words to -1 up to just below 1.
      pPoints[i] = engine.nextTwo() * 0x1p-31;
      const double s = squaredRadius(pPoints[i]);
      // A miss adds 0, so the next draw lands on the same element. The test for `s > 0` keeps the
      // centre out, where the logarithm and the division would fail. `&` evaluates both
      // comparisons without a jump.
      i += (s < 1) & (s > 0);
    }
  }

  // The order matters: lane 0, from `u2`, is written first, and lane 1, from `u1`, is the one that
  // can wait for the next call.
  Doubles values() const { return static_cast<double>(mean) + Doubles{u2, u1} * static_cast<double>(stdDev) * factor; }
};

// The reported size may exceed the object, as for `Gauss<Kpl64f>`, which reports 80. The assertion
// stops a new member from making `init` and `generate` write beyond the size that callers are
// told.
template <class State>
KplStatus reportStateSize(int* pSize) {
  static_assert(sizeof(State) <= State::kReportedSize);
  if (!pSize) return kplStatusNullPointer;
  storeOne(pSize, State::kReportedSize);
  return kplStatusOk;
}

KplStatus init(void* pState, auto state) {
  if (!pState) return kplStatusNullPointer;
  storeAs(pState, state);
  return kplStatusOk;
}

/// Works on a copy of the state, which can stay in registers.
template <template <class> class Distribution, class T>
[[gnu::flatten]] KplStatus generate(T* pDst, int len, void* pState) {
  if (const KplStatus error = check(pDst, pState, Length{len})) return error;
  // Both distributions begin with their id, so it can be read before the type of the state is
  // known. A mismatch returns before anything is drawn or written.
  if (loadAs<RandStateId>(pState) != Distribution<T>::kId) return kplStatusContextMismatch;
  auto state = loadAs<Distribution<T>>(pState);
  state.generate(pDst, len);
  // Without this, the next call would repeat the same numbers.
  storeAs(pState, state);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsRandUniformGetSize_8u(int* pSize) { return reportStateSize<Uniform<Kpl8u>>(pSize); }
KplStatus j5_kplsRandUniformGetSize_16s(int* pSize) { return reportStateSize<Uniform<Kpl16s>>(pSize); }
KplStatus j5_kplsRandUniformGetSize_32f(int* pSize) { return reportStateSize<Uniform<Kpl32f>>(pSize); }
KplStatus j5_kplsRandUniformGetSize_64f(int* pSize) { return reportStateSize<Uniform<Kpl64f>>(pSize); }

// Starts the sequence afresh: the same bounds and seed give the same numbers again.
KplStatus j5_kplsRandUniformInit_8u(RandUniformState_8u* pState, Kpl8u low, Kpl8u high, Kpl32u seed) {
  return init(pState, Uniform<Kpl8u>::make(low, high, seed));
}
KplStatus j5_kplsRandUniformInit_16s(RandUniformState_16s* pState, Kpl16s low, Kpl16s high, Kpl32u seed) {
  return init(pState, Uniform<Kpl16s>::make(low, high, seed));
}
KplStatus j5_kplsRandUniformInit_32f(RandUniformState_32f* pState, Kpl32f low, Kpl32f high, Kpl32u seed) {
  return init(pState, Uniform<Kpl32f>::make(low, high, seed));
}
KplStatus j5_kplsRandUniformInit_64f(RandUniformState_64f* pState, Kpl64f low, Kpl64f high, Kpl32u seed) {
  return init(pState, Uniform<Kpl64f>::make(low, high, seed));
}

// The element type follows from `pDst`, and the state is passed on as `void*`, so the id is what
// ties the two together at run time.
KplStatus j5_kplsRandUniform_8u(Kpl8u* pDst, int len, RandUniformState_8u* pState) {
  return generate<Uniform>(pDst, len, pState);
}
KplStatus j5_kplsRandUniform_16s(Kpl16s* pDst, int len, RandUniformState_16s* pState) {
  return generate<Uniform>(pDst, len, pState);
}
KplStatus j5_kplsRandUniform_32f(Kpl32f* pDst, int len, RandUniformState_32f* pState) {
  return generate<Uniform>(pDst, len, pState);
}
KplStatus j5_kplsRandUniform_64f(Kpl64f* pDst, int len, RandUniformState_64f* pState) {
  return generate<Uniform>(pDst, len, pState);
}

KplStatus j5_kplsRandGaussGetSize_8u(int* pSize) { return reportStateSize<Gauss<Kpl8u>>(pSize); }
KplStatus j5_kplsRandGaussGetSize_16s(int* pSize) { return reportStateSize<Gauss<Kpl16s>>(pSize); }
KplStatus j5_kplsRandGaussGetSize_32f(int* pSize) { return reportStateSize<Gauss<Kpl32f>>(pSize); }
KplStatus j5_kplsRandGaussGetSize_64f(int* pSize) { return reportStateSize<Gauss<Kpl64f>>(pSize); }

// Mean and deviation are whole numbers here, but the values are computed in double precision and
// saturate when stored: with mean 250 and deviation 10, a normal value of 1 gives 260, stored as
// 255.
KplStatus j5_kplsRandGaussInit_8u(RandGaussState_8u* pState, Kpl8u mean, Kpl8u stdDev, Kpl32u seed) {
  return init(pState, Gauss<Kpl8u>::make(mean, stdDev, seed));
}
KplStatus j5_kplsRandGaussInit_16s(RandGaussState_16s* pState, Kpl16s mean, Kpl16s stdDev, Kpl32u seed) {
  return init(pState, Gauss<Kpl16s>::make(mean, stdDev, seed));
}
KplStatus j5_kplsRandGaussInit_32f(RandGaussState_32f* pState, Kpl32f mean, Kpl32f stdDev, Kpl32u seed) {
  return init(pState, Gauss<Kpl32f>::make(mean, stdDev, seed));
}
KplStatus j5_kplsRandGaussInit_64f(RandGaussState_64f* pState, Kpl64f mean, Kpl64f stdDev, Kpl32u seed) {
  return init(pState, Gauss<Kpl64f>::make(mean, stdDev, seed));
}

KplStatus j5_kplsRandGauss_8u(Kpl8u* pDst, int len, RandGaussState_8u* pState) {
  return generate<Gauss>(pDst, len, pState);
}
KplStatus j5_kplsRandGauss_16s(Kpl16s* pDst, int len, RandGaussState_16s* pState) {
  return generate<Gauss>(pDst, len, pState);
}
KplStatus j5_kplsRandGauss_32f(Kpl32f* pDst, int len, RandGaussState_32f* pState) {
  return generate<Gauss>(pDst, len, pState);
}
KplStatus j5_kplsRandGauss_64f(Kpl64f* pDst, int len, RandGaussState_64f* pState) {
  return generate<Gauss>(pDst, len, pState);
}

}  // namespace kpl
