// From Cartesian to polar form: magnitudes, then phases. The checks are theirs.
#include "j5/arith/magnitude.h"
#include "j5/arith/phase.h"
#include "j5/arith/polar.h"

namespace kpl {
namespace {

// Computes magnitudes and phases in two separate passes over the same source, which may be one
// complex vector or two vectors of parts. The source is read again for the phases, so magnitudes
// written over it would spoil them.
template <auto magnitudes, auto phases, class T>
KplStatus toPolar(int len, T* pDstMagn, T* pDstPhase, const auto*... pSrc) {
  // The declarators are evaluated in order, and the phases are computed even if the magnitudes
  // return an error.
  const KplStatus first = magnitudes(pSrc..., pDstMagn, len), second = phases(pSrc..., pDstPhase, len);
  // A nonzero status of the magnitudes hides that of the phases.
  return first ? first : second;
}

}  // namespace

KplStatus j5_kplsCartToPolar_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32f* pDstMagn, Kpl32f* pDstPhase,
                                 int len) {
  return toPolar<j5_kplsMagnitude_32f, j5_kplsPhase_32f>(len, pDstMagn, pDstPhase, pSrcRe, pSrcIm);
}
KplStatus j5_kplsCartToPolar_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64f* pDstMagn, Kpl64f* pDstPhase,
                                 int len) {
  return toPolar<j5_kplsMagnitude_64f, j5_kplsPhase_64f>(len, pDstMagn, pDstPhase, pSrcRe, pSrcIm);
}
KplStatus j5_kplsCartToPolar_32fc(const Kpl32fc* pSrc, Kpl32f* pDstMagn, Kpl32f* pDstPhase, int len) {
  return toPolar<j5_kplsMagnitude_32fc, j5_kplsPhase_32fc>(len, pDstMagn, pDstPhase, pSrc);
}
KplStatus j5_kplsCartToPolar_64fc(const Kpl64fc* pSrc, Kpl64f* pDstMagn, Kpl64f* pDstPhase, int len) {
  return toPolar<j5_kplsMagnitude_64fc, j5_kplsPhase_64fc>(len, pDstMagn, pDstPhase, pSrc);
}
KplStatus j5_kplsCartToPolar_16sc_Sfs(const Kpl16sc* pSrc, Kpl16s* pDstMagn, Kpl16s* pDstPhase, int len,
                                      int magnScaleFactor, int phaseScaleFactor) {
  // Unlike `toPolar`, this form leaves the phases unwritten after any nonzero status of the
  // magnitudes.
  if (const KplStatus error = j5_kplsMagnitude_16sc_Sfs(pSrc, pDstMagn, len, magnScaleFactor)) return error;
  return j5_kplsPhase_16sc_Sfs(pSrc, pDstPhase, len, phaseScaleFactor);
}

}  // namespace kpl
