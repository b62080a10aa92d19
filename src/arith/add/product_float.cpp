// Floating-point multiply-accumulate.
#include "j5/arith/add_product.h"

#include "arith/front_end.h"
#include "core/simd/complex.h"

namespace kpl {
namespace {

using namespace arith;

struct AddProduct : Accumulation {
  auto operator()(auto a, auto b, auto sum, Unscaled) const { return sum + a * b; }
};

/// The complex sum ((dr + ar br) - ai bi, (di + ai br) + ar bi).
struct AccumulateFirst : Accumulation {
  auto operator()(auto a, auto b, auto sum, Unscaled = {}) const {
    return subtractAdd(sum + a * realParts(b), swapPairs(a) * imaginaryParts(b));
  }
};

/// Where an element lies decides the order of its additions, and so its last bit. The whole groups of four after the
/// accumulator's boundary finish the product first, unless all three arrays are aligned there.
void j5_ownsAddProduct_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pSrcDst, Count len) {
  constexpr Count kGroup = 4;
  const Count start = len > kGroup ? elementsToBoundary(pSrcDst) : len;
  const Count end = start + (len - start) / kGroup * kGroup;
  const auto productFirst = [](auto a, auto b, auto sum) { return complexProduct(a, b) + sum; };

  mapSingly(AccumulateFirst{}, 0, start, pSrcDst, pSrc1, pSrc2, pSrcDst);
  if (isAligned(pSrc1 + start) && isAligned(pSrc2 + start) && isAligned(pSrcDst + start)) {
    mapBlocks(AccumulateFirst{}, start, end, pSrcDst, pSrc1, pSrc2, pSrcDst);
  } else {
    mapBlocks(productFirst, start, end, pSrcDst, pSrc1, pSrc2, pSrcDst);
  }
  mapSingly(AccumulateFirst{}, end, len, pSrcDst, pSrc1, pSrc2, pSrcDst);
}

constexpr auto j5_ownsAddProduct_64fc = vectors<AccumulateFirst, Kpl64fc>;

}  // namespace

KplStatus j5_kplsAddProduct_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pSrcDst, int len) {
  return checked(vectors<AddProduct, Kpl32f>, pSrc1, pSrc2, pSrcDst, Length{len});
}
KplStatus j5_kplsAddProduct_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pSrcDst, int len) {
  return checked(vectors<AddProduct, Kpl64f>, pSrc1, pSrc2, pSrcDst, Length{len});
}
KplStatus j5_kplsAddProduct_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pSrcDst, int len) {
  return checked(j5_ownsAddProduct_32fc, pSrc1, pSrc2, pSrcDst, Length{len});
}
KplStatus j5_kplsAddProduct_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pSrcDst, int len) {
  return checked(j5_ownsAddProduct_64fc, pSrc1, pSrc2, pSrcDst, Length{len});
}

KplStatus j5_kplsAddProductC_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pSrcDst, int len) {
  return checked(constant<AddProduct, Kpl32f>, pSrc, val, pSrcDst, Length{len});
}
KplStatus j5_kplsAddProductC_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pSrcDst, int len) {
  return checked(constant<AddProduct, Kpl64f>, pSrc, val, pSrcDst, Length{len});
}

}  // namespace kpl
