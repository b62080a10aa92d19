// From the poles of an analog prototype, through its state matrix, to the taps of a digital filter.
#include "core/carver.h"
#include "core/check.h"
#include "filter/iir/design/state_space.h"
#include "j5/filter/iir_design.h"
#include "math/elementary.h"
#include "math/scalar.h"

namespace kpl {
namespace {

using namespace iir;

constexpr int kHighestOrder = 12, kBufferSize = 16800;
constexpr double kLargestRipple = 29, kSamplingRate = 2;

enum class Band { kLowpass, kHighpass };

struct Workspace {
  static constexpr int kMatrixSize = kHighestOrder * kHighestOrder;
  double state[kMatrixSize], work[4 * kMatrixSize];
  Kpl64fc poles[kHighestOrder], denominator[kHighestOrder + 1];
};
static_assert(sizeof(Workspace) + 15 <= kBufferSize);

constexpr bool isValidOrder(int order) { return order >= 1 && order <= kHighestOrder; }

double valueOf(auto vectorFunction, double x) {
  vectorFunction(&x, &x, 1);
  return x;
}

// ---- Prototypes, with the cut-off 1.

double angleOfPole(int k, int n) { return (2 * k + 1) * kPi / (2 * n) + kPi / 2; }

/// On the left half of the unit circle.
void butterworthPoles(int n, Kpl64fc* pPoles) {
  for (int k = 0; k < n / 2; ++k) {
    const double re = j5_kplsCosOne(angleOfPole(k, n)), im = j5_kplsSinOne(angleOfPole(k, n));
    pPoles[2 * k] = {re, im};
    pPoles[2 * k + 1] = {re, -im};
  }
  if (n % 2) pPoles[n - 1] = {-1, 0};
}

/// The squared gain in the pass band swings between 1 and 1 / (1 + epsilon^2).
double epsilonOf(double ripple) {
  double power = 10;
  j5_kplsPowx_64f_A53(&power, 0.1 * ripple, &power, 1);
  return valueOf(j5_kplsSqrt_64f_A53, power - 1);
}

/// On an ellipse with the half axes sinh(alpha) and cosh(alpha), where alpha = asinh(1 / epsilon) / n.
void chebyshevPoles(int n, double epsilon, Kpl64fc* pPoles) {
  const double r = 1 / epsilon;
  const double alpha = valueOf(j5_kplsLn_64f_A53, valueOf(j5_kplsSqrt_64f_A53, r * r + 1) + r) / n;
  const double width = valueOf(j5_kplsSinh_64f_A53, alpha), height = valueOf(j5_kplsCosh_64f_A53, alpha);

  double angles[kHighestOrder] = {}, sines[kHighestOrder], cosines[kHighestOrder];
  for (int k = 0; k < n; ++k) angles[k] = angleOfPole(k, n);
  j5_kplsSinCos_64f_A53(angles, sines, cosines, n);
  for (int k = 0; k < n; ++k) pPoles[k] = {width * cosines[k], height * sines[k]};
}

// ---- The digital filter.

/// Replaces the prototype's poles. The cut-off is warped first, so that the bilinear transform moves it to `freq`.
bool findDigitalPoles(Band band, double freq, int n, Workspace& space) {
  const Matrix a{space.state, n}, inverse{space.work, n};
  j5_State_Space_Transform(space.poles, a);

  if (band == Band::kHighpass && !j5_ownInvert_Matrx_64f(a, space.work + n * n, inverse)) return false;
  const Matrix unscaled = band == Band::kHighpass ? inverse : a;
  const double cutoff = 2 * kSamplingRate * j5_kplsTanOne(kTwoPi * freq * 0.5);
  for (int i = 0; i < n * n; ++i) a.pValues[i] = cutoff * unscaled.pValues[i];

  return j5_Bilinear_Transform(a, space.work, kSamplingRate) && j5_ownEigenVal_64f(a, space.poles);
}

/// The coefficients of the product of all x - root, highest power first. The last root is taken first.
void expand(const Kpl64fc* pRoots, int n, Kpl64fc* pCoefficients) {
  pCoefficients[0] = {1, 0};
  for (int k = 0; k < n; ++k) {
    const Kpl64fc z = pRoots[n - 1 - k];
    pCoefficients[k + 1] = {0, 0};
    for (int j = k; j >= 0; --j) {
      const Kpl64fc p = pCoefficients[j];
      pCoefficients[j + 1].re -= p.re * z.re - p.im * z.im;
      pCoefficients[j + 1].im -= p.re * z.im + p.im * z.re;
    }
  }
}

/// The numerator is (1 + x)^n for a lowpass and (1 - x)^n for a highpass, scaled to `gain` at z = 1 or z = -1.
void writeTaps(Band band, double gain, const Kpl64fc* pDenominator, int n, Kpl64f* pTaps) {
  const auto sign = [&](int j) { return band == Band::kHighpass && j % 2 ? -1.0 : 1.0; };
  const int lead = band == Band::kHighpass && n % 2 == 0;
  const double scale = gain * blockedSum(n + 1, lead, [&](int j) { return sign(j) * pDenominator[j].re; });
  for (int j = 0, binomial = 1; j <= n; binomial = binomial * (n - j) / (j + 1), ++j) {
    storeOne(pTaps + j, sign(j) * binomial * scale / (1 << n));
    storeOne(pTaps + n + 1 + j, pDenominator[j].re);
  }
}

KplStatus design(Band band, int order, Kpl64f* pTaps, IIRGenPrototype prototype, Kpl8u* pBuf, double freq,
                 double ripple) {
  if (anyNull(pTaps, pBuf)) return kplStatusNullPointer;
  if (!(freq > 0 && freq < 0.5)) return kplStatusFilterFrequency;
  if (!isValidOrder(order)) return kplStatusIIRGenOrder;

  Workspace& space = *Carver(pBuf, 16).take<Workspace>();
  double gain = 1;
  if (prototype == kplChebyshev1) {
    const double epsilon = ripple > 0 && ripple <= kLargestRipple ? epsilonOf(ripple) : 0;
    if (epsilon == 0) return kplStatusRipple;
    chebyshevPoles(order, epsilon, space.poles);
    if (order % 2 == 0) gain = j5_kplsPowOne(10, -ripple / 20);
  } else if (prototype == kplButterworth) {
    butterworthPoles(order, space.poles);
  } else {
    return kplStatusBadArgument;
  }

  if (!findDigitalPoles(band, freq, order, space)) return kplStatusBadArgument;
  expand(space.poles, order, space.denominator);
  writeTaps(band, gain, space.denominator, order, pTaps);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsIIRGenGetBufferSize(int order, int* pBufferSize) {
  if (!pBufferSize) return kplStatusNullPointer;
  if (!isValidOrder(order)) return kplStatusIIRGenOrder;
  storeOne(pBufferSize, kBufferSize);
  return kplStatusOk;
}

KplStatus j5_kplsIIRGenLowpass_64f(int order, Kpl64f* pTaps, IIRGenPrototype prototype, Kpl8u* pBuf, Kpl64f freq,
                                   Kpl64f ripple) {
  return design(Band::kLowpass, order, pTaps, prototype, pBuf, freq, ripple);
}

KplStatus j5_kplsIIRGenHighpass_64f(int order, Kpl64f* pTaps, IIRGenPrototype prototype, Kpl8u* pBuf, Kpl64f freq,
                                    Kpl64f ripple) {
  return design(Band::kHighpass, order, pTaps, prototype, pBuf, freq, ripple);
}

}  // namespace kpl
