#include <utility>

#include "core/copy.h"
#include "filter/iir/design/matrix.h"

namespace kpl::iir {
namespace {

constexpr double kNegligible = 0x1p-52;

/// By elimination with column pivoting, which destroys b. A negligible pivot makes it 0.
double determinant(Matrix b) {
  double product = 1;
  for (int k = 0; k < b.n; ++k) {
    int best = k;
    for (int c = k + 1; c < b.n; ++c) {
      if (magnitude(b(k, c)) > magnitude(b(k, best))) best = c;
    }
    const double pivot = b(k, best);
    if (magnitude(pivot) <= kNegligible) return 0;
    if (best != k) {
      for (int r = k; r < b.n; ++r) std::swap(b(r, k), b(r, best));
      product = -product;
    }
    product *= pivot;

    for (int c = k + 1; c < b.n; ++c) b(k, c) /= pivot;
    for (int r = k + 1; r < b.n; ++r) {
      for (int c = k + 1; c < b.n; ++c) b(r, c) -= b(k, c) * b(r, k);
    }
  }
  return product;
}

double cofactor(Matrix source, int row, int column, double* pBuffer) {
  const Matrix minor{pBuffer, source.n - 1};
  for (int r = 0; r < minor.n; ++r) {
    for (int c = 0; c < minor.n; ++c) minor(r, c) = source(r + (r >= row), c + (c >= column));
  }
  return (row + column) % 2 ? -determinant(minor) : determinant(minor);
}

}  // namespace

bool j5_ownInvert_Matrx_64f(Matrix source, double* pBuffer, Matrix inverse) {
  const int n = source.n;
  copyElements(source.pValues, pBuffer, n * n);
  const double whole = determinant({pBuffer, n});
  if (magnitude(whole) <= kNegligible) return false;

  const double reciprocal = 1 / whole;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) inverse(j, i) = cofactor(source, i, j, pBuffer) * reciprocal;
  }
  return true;
}

}  // namespace kpl::iir
