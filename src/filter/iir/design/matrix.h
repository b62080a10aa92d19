// The dense linear algebra of the filter design, for orders up to 12. The order of every sum decides the taps' bits.
#pragma once

#include "core/types.h"

namespace kpl::iir {

/// A view of n rows of n values.
struct Matrix {
  double* pValues;
  int n;

  double& operator()(int row, int column) const { return pValues[row * n + column]; }
};

inline double magnitude(double x) { return __builtin_fabs(x); }

/// term(0) + ... + term(count - 1). If eight terms follow the first `lead`, they are added as a tree.
double blockedSum(int count, int lead, auto term) {
  double sum = 0;
  int k = 0;
  if (count >= lead + 8) {
    for (; k < lead; ++k) sum += term(k);
    const auto u = [&](int i) { return term(lead + i); };
    sum = (((sum + u(0)) + u(2)) + (u(4) + u(6))) + ((u(1) + u(3)) + (u(5) + u(7)));
    k += 8;
  }
  for (; k < count; ++k) sum += term(k);
  return sum;
}

/// The adjugate over the determinant. pBuffer has room for one more matrix. False, with nothing written to `inverse`,
/// if a pivot or the determinant is not above 2^-52 in magnitude.
[[nodiscard]] bool j5_ownInvert_Matrx_64f(Matrix source, double* pBuffer, Matrix inverse);

/// All eigenvalues of `a`, which is destroyed; of a conjugate pair, the one below the real axis comes first. False if
/// the iteration does not converge.
[[nodiscard]] bool j5_ownEigenVal_64f(Matrix a, Kpl64fc* pEigenvalues);

}  // namespace kpl::iir
