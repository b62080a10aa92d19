// Triangle waves: walked along their slopes or, where they turn too often for that, evaluated phase by phase.
#include "j5/gen/triangle.h"

#include "core/check.h"
#include "gen/phase.h"
#include "gen/samples.h"
#include "math/scalar.h"

namespace kpl {
namespace {

using namespace gen;

/// The wave falls from `height` to `-height` over the first `fall` radians and rises over the other `rise`.
struct Shape {
  double height, fall, rise;

  /// It drops at once, so the falling line has no slope to compute with.
  bool isSawtooth() const { return fall == 0; }
};

/// Adds the current slope for each sample, and folds what overshoots a peak onto the other slope.
class Walker {
 public:
  Walker(Shape shape, double rFreq, double phase) : h_(shape.height), sawtooth_(shape.isSawtooth()) {
    const double span = 2 * kTwoPi * h_, rise = shape.rise, fall = sawtooth_ ? rise : shape.fall;
    up_ = {rFreq * span / rise, span / rise, -rise / fall, h_ - h_ * (-rise / fall)};
    down_ = {-(rFreq * span) / fall, span / fall, -fall / rise, h_ * (-fall / rise) - h_};
    rising_ = !(phase < shape.fall);
    value_ = (rising_ ? (phase - shape.fall) * 2 / rise - 1 : 1 - (phase + phase) / fall) * h_;
  }

  double next() {
    const double sample = value_;
    if (rising_) {
      value_ += up_.step;
      if (value_ > h_) passTop();
    } else {
      value_ += down_.step;
      if (value_ < -h_) passBottom();
    }
    return sample;
  }

 private:
  struct Slope {
    double step, period;           // the change over one sample, and its size over one period
    double foldRatio, foldOffset;  // the map from this line, continued past its peak, to the other
  };

  // A step may cross the other slope altogether. Then the wave is on the same slope again, a period later.
  void passTop() {
    const double folded = up_.foldRatio * value_ + up_.foldOffset;
    rising_ = sawtooth_ || folded < -h_;
    value_ = rising_ ? value_ - up_.period : folded;
  }
  void passBottom() {
    const double folded = down_.foldRatio * value_ + down_.foldOffset;
    rising_ = !(folded > h_);
    value_ = rising_ ? folded : value_ + down_.period;
  }

  double h_, value_;
  Slope up_, down_;
  bool sawtooth_, rising_;
};

/// Two interleaved sequences of samples, which start at `phases` (below 4 pi) and advance by `step`.
void j5_ownqn_Triangle_64f_J5(Kpl64f* pDst, Count count, Shape shape, Doubles phases, double step) {
  struct Line {
    double slope, intercept;
  };
  const double h = shape.height;
  const Line up = {(h + h) / shape.rise, -h * (kTwoPi + shape.fall) / shape.rise};
  const Line down = shape.isSawtooth() ? up : Line{-(h + h) / shape.fall, h};

  // Bit i of the index says that lane i rises.
  Doubles slopes[4], intercepts[4];
  for (int rising = 0; rising < 4; ++rising) {
    const Line first = rising & 1 ? up : down, second = rising & 2 ? up : down;
    slopes[rising] = Doubles{first.slope, second.slope};
    intercepts[rising] = Doubles{first.intercept, second.intercept};
  }
  generateByTwo<kplRoundTowardZero>(pDst, count, [&] {
    const Doubles p = phases - bitAnd(splat(kTwoPi), phases > kTwoPi);
    const int rising = signBits(p > shape.fall);
    phases = p + step;
    return p * slopes[rising] + intercepts[rising];
  });
}

template <class T>
void realTriangle(T* pDst, Count len, Shape shape, double rFreq, double phase) {
  if constexpr (std::same_as<T, Kpl64f>) {
    const double omega = kTwoPi * rFreq;
    if (rFreq >= 0.14) return j5_ownqn_Triangle_64f_J5(pDst, len, shape, Doubles{phase, phase + omega}, 2 * omega);
  }
  Walker walker(shape, rFreq, phase);
  generateByTwo<kplRoundTowardZero>(pDst, len, [&] { return Doubles{walker.next(), walker.next()}; });
}

template <class T>
void complexTriangle(T* pDst, Count len, Shape shape, double rFreq, double phase) {
  const double ahead = phase + (kTwoPi + shape.fall) * 0.5;
  if constexpr (std::same_as<T, Kpl64f>) {
    if (rFreq >= 0.11) return j5_ownqn_Triangle_64f_J5(pDst, 2 * len, shape, Doubles{phase, ahead}, kTwoPi * rFreq);
  }
  Walker re(shape, rFreq, phase), im(shape, rFreq, ahead >= kTwoPi ? ahead - kTwoPi : ahead);
  generateByTwo<kplRoundTowardZero>(pDst, 2 * len, [&] { return Doubles{re.next(), im.next()}; });
}

template <class T>
KplStatus triangle(T* pDst, int len, double magn, double rFreq, double asym, RealFor<T>* pPhase) {
  if (!pPhase) return kplStatusNullPointer;
  if (magn <= 0) return kplStatusTriangleMagn;
  if (rFreq < 0 || rFreq >= 0.5) return kplStatusTriangleFreq;
  if (asym < -kPi || asym >= kPi) return kplStatusTriangleAsym;
  const double phase = loadOne(pPhase);
  if (outsidePeriod(phase)) return kplStatusTrianglePhase;
  if (const KplStatus error = check(pDst, Length{len})) return error;

  const double end = len * kTwoPi * rFreq + phase;
  storePhase(pPhase, end - j5_kplsFloorOne(end * kTurnsPerRadian) * kTwoPi);

  const Shape shape = {magn, kPi + asym, kPi - asym};
  if constexpr (Complex<T>) {
    complexTriangle(parts(pDst), len, shape, rFreq, phase);
  } else {
    realTriangle(pDst, len, shape, rFreq, phase);
  }
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsTriangle_16s(Kpl16s* pDst, int len, Kpl16s magn, Kpl32f rFreq, Kpl32f asym, Kpl32f* pPhase) {
  return triangle(pDst, len, magn, rFreq, asym, pPhase);
}
KplStatus j5_kplsTriangle_16sc(Kpl16sc* pDst, int len, Kpl16s magn, Kpl32f rFreq, Kpl32f asym, Kpl32f* pPhase) {
  return triangle(pDst, len, magn, rFreq, asym, pPhase);
}
KplStatus j5_kplsTriangle_32f(Kpl32f* pDst, int len, Kpl32f magn, Kpl32f rFreq, Kpl32f asym, Kpl32f* pPhase) {
  return triangle(pDst, len, magn, rFreq, asym, pPhase);
}
KplStatus j5_kplsTriangle_32fc(Kpl32fc* pDst, int len, Kpl32f magn, Kpl32f rFreq, Kpl32f asym, Kpl32f* pPhase) {
  return triangle(pDst, len, magn, rFreq, asym, pPhase);
}
KplStatus j5_kplsTriangle_64f(Kpl64f* pDst, int len, Kpl64f magn, Kpl64f rFreq, Kpl64f asym, Kpl64f* pPhase) {
  return triangle(pDst, len, magn, rFreq, asym, pPhase);
}
KplStatus j5_kplsTriangle_64fc(Kpl64fc* pDst, int len, Kpl64f magn, Kpl64f rFreq, Kpl64f asym, Kpl64f* pPhase) {
  return triangle(pDst, len, magn, rFreq, asym, pPhase);
}

}  // namespace kpl
