#include "filter/iir/design/state_space.h"

#include <utility>

#include "core/copy.h"
#include "math/scalar.h"

namespace kpl::iir {
namespace {

double norm(Kpl64fc z) { return z.re * z.re + z.im * z.im; }

/// Sorts by the real part, which brings conjugates together, but puts the real pole last.
void pairPoles(Kpl64fc* pPoles, int n) {
  double energy = 0;
  for (int k = 0; k < n; ++k) energy += norm(pPoles[k]);
  const double tolerance = n * (1e6 * 0x1p-52) * j5_kplsSqrtOne(energy) + 0x1p-52;
  const auto isReal = [&](Kpl64fc p) { return j5_kplsSqrtOne(norm(p)) * tolerance >= magnitude(p.im); };
  const auto comesAfter = [&](Kpl64fc a, Kpl64fc b) { return !isReal(b) && (isReal(a) || a.re > b.re); };

  for (int k = 1; k < n; ++k) {
    for (int j = k; j > 0 && comesAfter(pPoles[j - 1], pPoles[j]); --j) std::swap(pPoles[j - 1], pPoles[j]);
  }
}

}  // namespace

void j5_State_Space_Transform(Kpl64fc* pPoles, Matrix a) {
  const int n = a.n, odd = n % 2;
  pairPoles(pPoles, n);
  zeroElements(a.pValues, n * n);
  if (odd) a(0, 0) = pPoles[n - 1].re;

  // A pair's block has the characteristic polynomial x^2 - (p + q) x + p q, and is fed by the block before it.
  double feed = 1;
  for (int r = odd; r < n; r += 2) {
    const Kpl64fc p = pPoles[r - odd], q = pPoles[r - odd + 1];
    const double product = p.re * q.re - p.im * q.im;
    const double radius = product == 0 ? 1 : j5_kplsSqrtOne(magnitude(product));
    if (r > 0) a(r, r - 1) = feed;
    feed = 1 / radius;
    a(r, r) = p.re + q.re;
    a(r, r + 1) = -(feed * product);
    a(r + 1, r) = radius;
  }
}

bool j5_Bilinear_Transform(Matrix a, double* pWork, double fs) {
  const int n = a.n;
  const Matrix plus{pWork, n}, minus{pWork + n * n, n}, inverse{pWork + 2 * n * n, n};
  const double halfPeriod = 0.5 * (1 / fs);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      plus(i, j) = a(i, j) * halfPeriod;
      minus(i, j) = -plus(i, j);
    }
    plus(i, i) += 1;
    minus(i, i) += 1;
  }
  if (!j5_ownInvert_Matrx_64f(minus, pWork + 3 * n * n, inverse)) return false;

  // A row's block of eight starts at an even index of the whole matrix.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) a(i, j) = blockedSum(n, i * n % 2, [&](int k) { return inverse(i, k) * plus(k, j); });
  }
  return true;
}

}  // namespace kpl::iir
