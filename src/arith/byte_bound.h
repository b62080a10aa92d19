// Sums and products of bytes and a constant, at the scale factors that saturate every result but 0.
#pragma once

#include "arith/kernel.h"

namespace kpl::arith {

inline void j5_ownsAddC_8u_Bound(const Kpl8u* pSrc, Kpl8u* pDst, Count len) { map(Bound{}, len, pDst, pSrc); }
inline constexpr auto j5_ownsAddC_8u_I_Bound = inPlace<j5_ownsAddC_8u_Bound>;

/// Either the constant forces every result, or the source alone decides. Any constant but 0 forces a sum to 255, and 0
/// forces a product to 0.
template <Kpl8u forced>
class ByteBound {
 public:
  void operator()(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, Count len, Bound) const {
    forces(val) ? fillElements(forced, pDst, len) : j5_ownsAddC_8u_Bound(pSrc, pDst, len);
  }
  void operator()(Kpl8u val, Kpl8u* pSrcDst, Count len, Bound) const {
    forces(val) ? fillElements(forced, pSrcDst, len) : j5_ownsAddC_8u_I_Bound(pSrcDst, len);
  }

 private:
  static bool forces(Kpl8u val) { return Bound{}(val) == forced; }
};

}  // namespace kpl::arith
