// A filter as its state matrix, whose eigenvalues are the poles.
#pragma once

#include "filter/iir/design/matrix.h"

namespace kpl::iir {

/// Realises a.n poles as a cascade: a block of one row for the real pole, which there is just if the order is odd, then
/// one of two rows for each conjugate pair. The list may be in any order, and is reordered.
void j5_State_Space_Transform(Kpl64fc* pPoles, Matrix a);

/// From continuous time to the sampling rate fs: replaces A by (I - A / 2 fs)^-1 (I + A / 2 fs). pWork has room for
/// four matrices. False if the inverse does not exist.
[[nodiscard]] bool j5_Bilinear_Transform(Matrix a, double* pWork, double fs);

}  // namespace kpl::iir
