// Eigenvalues of a real matrix: reduction to Hessenberg form, then the QR iteration with double shifts.
#include <algorithm>
#include <utility>

#include "filter/iir/design/matrix.h"
#include "math/scalar.h"

namespace kpl::iir {
namespace {

constexpr double kTolerance = 5e-14;

/// Sweeps for one eigenvalue or pair. There are no exceptional shifts, so some matrices never converge.
constexpr int kMostSweeps = 60;

/// By elementary similarity transformations with pivoting. The multipliers stay below the subdiagonal.
void reduceToHessenberg(Matrix h) {
  for (int m = 1; m < h.n - 1; ++m) {
    int best = m;
    for (int i = m + 1; i < h.n; ++i) {
      if (magnitude(h(i, m - 1)) > magnitude(h(best, m - 1))) best = i;
    }
    for (int j = m - 1; j < h.n; ++j) std::swap(h(best, j), h(m, j));
    for (int j = 0; j < h.n; ++j) std::swap(h(j, best), h(j, m));

    for (int i = m + 1; i < h.n; ++i) {
      if (h(i, m - 1) == 0) continue;
      const double multiplier = h(i, m - 1) /= h(m, m - 1);
      for (int j = m; j < h.n; ++j) h(i, j) -= h(m, j) * multiplier;
      for (int j = 0; j < h.n; ++j) h(j, m) += h(j, i) * multiplier;
    }
  }
}

double normOf(Matrix h) {
  double norm = magnitude(h(0, 0));
  for (int i = 1; i < h.n; ++i) {
    for (int j = i - 1; j < h.n; ++j) norm += magnitude(h(i, j));
  }
  return norm;
}

/// The first row of the block that ends at `last`: where the subdiagonal is negligible.
int startOfBlock(Matrix h, int last, double norm) {
  for (int l = last; l >= 1; --l) {
    const double scale = magnitude(h(l - 1, l - 1)) + magnitude(h(0, 0));
    if ((scale == 0 ? norm : scale) * kTolerance >= magnitude(h(l, l - 1))) return l;
  }
  return 0;
}

/// The two eigenvalues of rows and columns k and k + 1.
void solvePair(Matrix h, int k, Kpl64fc* pPair) {
  const double x = h(k + 1, k + 1), w = h(k + 1, k) * h(k, k + 1);
  const double p = 0.5 * (h(k, k) - x), discriminant = p * p + w, root = j5_kplsSqrtOne(magnitude(discriminant));
  if (discriminant >= 0) {
    const double z = p < 0 ? p - root : p + root;
    pPair[0] = {z + x, 0};
    pPair[1] = {z != 0 ? x - w / z : z + x, 0};
  } else {
    pPair[0] = {x + p, -root};
    pPair[1] = {x + p, root};
  }
}

/// The part of a column that a reflection turns into a multiple of the first unit vector.
struct Bulge {
  double p, q, r;
};

/// Rows m to m + 2 of the first column of (H - s1)(H - s2), scaled, where s1 and s2 are the last corner's eigenvalues.
Bulge shiftedColumn(Matrix h, int m, int last) {
  const double z = h(m, m), r = h(last, last) - z, s = h(last - 1, last - 1) - z;
  const double w = h(last, last - 1) * h(last - 1, last);
  const Bulge b = {(r * s - w) / h(m + 1, m) + h(m, m + 1), h(m + 1, m + 1) - r - s - z, h(m + 2, m + 1)};
  const double scale = magnitude(b.p) + magnitude(b.q) + magnitude(b.r);
  return {b.p / scale, b.q / scale, b.r / scale};
}

/// Whether a sweep may start at row m, as two small subdiagonal elements in a row allow.
bool decouples(Matrix h, int m, Bulge b) {
  const double diagonal = magnitude(h(m, m)) + magnitude(h(m - 1, m - 1)) + magnitude(h(m + 1, m + 1));
  return magnitude(b.p) * kTolerance * diagonal >= magnitude(h(m, m - 1)) * (magnitude(b.r) + magnitude(b.q));
}

/// Applies the reflection of b, whose signed length is s, to the rows and columns from k on, within the block.
void reflect(Matrix h, int k, Bulge b, double s, int first, int last) {
  const double lead = b.p + s, x = lead / s, y = b.q / s, z = b.r / s, q = b.q / lead, r = b.r / lead;
  const bool threeRows = k + 2 <= last;
  for (int j = k; j <= last; ++j) {
    double t = h(k + 1, j) * q + h(k, j);
    if (threeRows) {
      t += r * h(k + 2, j);
      h(k + 2, j) -= z * t;
    }
    h(k + 1, j) -= y * t;
    h(k, j) -= x * t;
  }
  for (int i = first; i <= std::min(last, k + 3); ++i) {
    double t = x * h(i, k) + y * h(i, k + 1);
    if (threeRows) {
      t += z * h(i, k + 2);
      h(i, k + 2) -= r * t;
    }
    h(i, k + 1) -= q * t;
    h(i, k) -= t;
  }
}

/// One double-shift step on a block of three or more rows: makes a bulge and chases it down the diagonal.
void sweep(Matrix h, int first, int last) {
  int m = last - 2;
  Bulge b = shiftedColumn(h, m, last);
  while (m > first && !decouples(h, m, b)) b = shiftedColumn(h, --m, last);

  for (int i = m + 2; i <= last; ++i) {
    h(i, i - 2) = 0;
    if (i != m + 2) h(i, i - 3) = 0;
  }

  for (int k = m; k < last; ++k) {
    double scale = 0;
    if (k != m) {
      b = {h(k, k - 1), h(k + 1, k - 1), k + 2 <= last ? h(k + 2, k - 1) : 0};
      scale = magnitude(b.q) + magnitude(b.p) + magnitude(b.r);
      if (scale != 0) b = {b.p / scale, b.q / scale, b.r / scale};
    }
    const double length = j5_kplsSqrtOne(b.r * b.r + b.q * b.q + b.p * b.p), s = b.p < 0 ? -length : length;
    if (s == 0) continue;
    if (k != first) h(k, k - 1) = k == m ? -h(k, k - 1) : -(scale * s);
    reflect(h, k, b, s, first, last);
  }
}

}  // namespace

bool j5_ownEigenVal_64f(Matrix a, Kpl64fc* pEigenvalues) {
  reduceToHessenberg(a);
  const double norm = normOf(a);
  for (int last = a.n - 1; last >= 0;) {
    int first;
    for (int sweeps = 0; (first = startOfBlock(a, last, norm)) < last - 1; ++sweeps) {
      if (sweeps == kMostSweeps) return false;
      sweep(a, first, last);
    }
    if (first == last) {
      pEigenvalues[last] = {a(last, last), 0};
    } else {
      solvePair(a, first, pEigenvalues + first);
    }
    last = first - 1;
  }
  return true;
}

}  // namespace kpl::iir
