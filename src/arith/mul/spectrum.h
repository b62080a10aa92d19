// The cross spectra of the correlations: pDst = pSrc1 conj(pSrc2) in the Pack layout. pDst may be either source.
#pragma once

#include "core/types.h"

namespace kpl {

void j5_ownsMulPackConj_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, Count len);
void j5_ownsMulPackConj_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, Count len);

}  // namespace kpl
