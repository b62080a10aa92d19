// Squares: the products of multiplication, with one operand twice.
#include "j5/arith/sqr.h"

#include "arith/product.h"

namespace kpl {
namespace {

using namespace arith;

// For complex elements this is the product z * z and not the squared magnitude: 3 + 4i becomes -7
// + 24i.
template <class T, class Scale>
void square(const T* pSrc, T* pDst, Count len, Scale scale) {
  using Op = std::conditional_t<Complex<T>, MultiplyComplex, Multiply>;
  // With this scale every result is 0, so the source is not read at all.
  if constexpr (std::same_as<Scale, Vanish>) {
    zeroElements(pDst, len);
  } else {
    // Both operands come from the same loaded block. The in-place entry points pass one pointer as
    // source and destination, so a block must be read before its results are stored.
    map([scale](Vec<T> x) { return Op{}(x, x, scale); }, len, pDst, pSrc);
  }
}

template <class T>
void squares(const T* pSrc, T* pDst, Count len) {
  square(pSrc, pDst, len, Unscaled{});
}

template <class T, ScaleLimits limits>
void scaledSquares(const T* pSrc, T* pDst, Count len, int scaleFactor) {
  // The factor is turned into a scale type once, before the loop, and square is instantiated for
  // each such type. A byte of 20 has the square 400, which factor 3 brings down to 50.
  withScale<limits.right, limits.left>(scaleFactor, [=](auto scale) { square(pSrc, pDst, len, scale); });
}

constexpr auto j5_ownkplsSqr_32f = squares<Kpl32f>;
constexpr auto j5_ownkplsSqr_64f = squares<Kpl64f>;
constexpr auto j5_ownkplsSqr_32fc = squares<Kpl32fc>;
constexpr auto j5_ownkplsSqr_64fc = squares<Kpl64fc>;
// The limits are those of multiplication for the same element type, as a square has no wider range
// than a product. They must match the element type, since they decide which factors get a shift of
// their own.
constexpr auto j5_ownkplsSqr_8u = scaledSquares<Kpl8u, kProduct8u>;
constexpr auto j5_ownkplsSqr_16u = scaledSquares<Kpl16u, kProduct16u>;
constexpr auto j5_ownkplsSqr_16s = scaledSquares<Kpl16s, kProduct16s>;
constexpr auto j5_ownkplsSqr_16sc = scaledSquares<Kpl16sc, kProduct16sc>;

}  // namespace

KplStatus j5_kplsSqr_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownkplsSqr_32f, pSrc, pDst, Length{len});
}
// The in-place forms pass their pointer twice and leave the checks of pointer and length to the
// form with two pointers, whose status they return.
KplStatus j5_kplsSqr_32f_I(Kpl32f* pSrcDst, int len) { return j5_kplsSqr_32f(pSrcDst, pSrcDst, len); }
KplStatus j5_kplsSqr_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return checked(j5_ownkplsSqr_64f, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSqr_64f_I(Kpl64f* pSrcDst, int len) { return j5_kplsSqr_64f(pSrcDst, pSrcDst, len); }
KplStatus j5_kplsSqr_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return checked(j5_ownkplsSqr_32fc, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSqr_32fc_I(Kpl32fc* pSrcDst, int len) { return j5_kplsSqr_32fc(pSrcDst, pSrcDst, len); }
KplStatus j5_kplsSqr_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return checked(j5_ownkplsSqr_64fc, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSqr_64fc_I(Kpl64fc* pSrcDst, int len) { return j5_kplsSqr_64fc(pSrcDst, pSrcDst, len); }

KplStatus j5_kplsSqr_8u_Sfs(const Kpl8u* pSrc, Kpl8u* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqr_8u, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSqr_8u_ISfs(Kpl8u* pSrcDst, int len, int scaleFactor) {
  return j5_kplsSqr_8u_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsSqr_16u_Sfs(const Kpl16u* pSrc, Kpl16u* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqr_16u, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSqr_16u_ISfs(Kpl16u* pSrcDst, int len, int scaleFactor) {
  return j5_kplsSqr_16u_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsSqr_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqr_16s, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSqr_16s_ISfs(Kpl16s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsSqr_16s_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}
// The length counts complex elements, not 16-bit parts, and one factor applies to both parts.
KplStatus j5_kplsSqr_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, int scaleFactor) {
  return checked(j5_ownkplsSqr_16sc, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsSqr_16sc_ISfs(Kpl16sc* pSrcDst, int len, int scaleFactor) {
  return j5_kplsSqr_16sc_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}

}  // namespace kpl
