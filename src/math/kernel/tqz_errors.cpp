/*
 * Error hooks for real and complex sources that return at once, so a warning passed to one leaves
 * results and status untouched.
 */
#include "math/kernel/tqz_errors.h"

namespace kpl::math {

// The parameters line up with the call in anyGroup: warning, element index, first and last source,
// first and last destination, kernel name. A lone source or destination fills both its places.
void own_kpls_sError(int, int, const Kpl32f*, const Kpl32f*, Kpl32f*, Kpl32f*, const char*) {}
void own_kpls_dError(int, int, const Kpl64f*, const Kpl64f*, Kpl64f*, Kpl64f*, const char*) {}
void own_kpls_cError(int, int, const Kpl32fc*, const Kpl32fc*, Kpl32f*, Kpl32f*, const char*) {}
void own_kpls_zError(int, int, const Kpl64fc*, const Kpl64fc*, Kpl64f*, Kpl64f*, const char*) {}

void own_kpls_sErrorI(int, int, const Kpl32f*, const Kpl32f*, Kpl32f*, Kpl32f*, const char*) {}
void own_kpls_dErrorI(int, int, const Kpl64f*, const Kpl64f*, Kpl64f*, Kpl64f*, const char*) {}
void own_kpls_cErrorI(int, int, const Kpl32fc*, const Kpl32fc*, Kpl32f*, Kpl32f*, const char*) {}
void own_kpls_zErrorI(int, int, const Kpl64fc*, const Kpl64fc*, Kpl64f*, Kpl64f*, const char*) {}

}  // namespace kpl::math
