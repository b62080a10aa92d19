// What the front ends of the binary operations do beyond `checked`.
#pragma once

#include "arith/kernel.h"
#include "core/check.h"

namespace kpl::arith {

/// The longest shifts that need arithmetic. Further right every result is 0; further left all but 0 saturate.
struct ScaleLimits {
  int right, left;
};

/// A kernel that takes the scale factor last and hands the call to the kernel of its range.
template <ScaleLimits limits, auto plain, auto halving, auto shiftingRight, auto shiftingLeft, auto bounding>
class ByScale {
 public:
  void operator()(auto first, auto second, auto* pDst, Count len, int scaleFactor) const {
    dispatch(scaleFactor, len, pDst, first, second);
  }
  void operator()(auto operand, auto* pSrcDst, Count len, int scaleFactor) const {
    dispatch(scaleFactor, len, pSrcDst, operand);
  }

 private:
  static constexpr auto kernelFor(Unscaled) { return plain; }
  static constexpr auto kernelFor(Halve) { return halving; }
  static constexpr auto kernelFor(ShiftRight) { return shiftingRight; }
  static constexpr auto kernelFor(ShiftLeft) { return shiftingLeft; }
  static constexpr auto kernelFor(Bound) { return bounding; }

  static void dispatch(int scaleFactor, Count len, auto* pDst, auto... operands) {
    withScale<limits.right, limits.left>(scaleFactor, [=]<class Scale>(Scale scale) {
      if constexpr (std::same_as<Scale, Vanish>) {
        zeroElements(pDst, len);
      } else {
        kernelFor(scale)(operands..., pDst, len, scale);
      }
    });
  }
};

template <ScaleLimits limits, auto... kernels>
inline constexpr ByScale<limits, kernels...> byScale;

/// `byScale` over all five instances of a VectorKernel or a ConstantKernel.
template <ScaleLimits limits, template <class, class, class> class Kernel, class Op, class T>
inline constexpr auto anyScale =
    byScale<limits, Kernel<Op, T, Unscaled>{}, Kernel<Op, T, Halve>{}, Kernel<Op, T, ShiftRight>{},
            Kernel<Op, T, ShiftLeft>{}, Kernel<Op, T, Bound>{}>;

/// The longest complex vector whose parts an `int` can count.
inline constexpr int kMaxComplexLength = kMax<int> / 2;

/// A complex function as its real form over the parts. A length below 1 is reported before a null pointer, one that is
/// too large after it.
template <Complex T>
KplStatus overParts(auto realForm, const T* pSrc1, const T* pSrc2, T* pDst, int len, auto... scaleFactor) {
  if (len < 1) return kplStatusSize;
  return realForm(parts(pSrc1), parts(pSrc2), parts(pDst), len <= kMaxComplexLength ? 2 * len : 0, scaleFactor...);
}

}  // namespace kpl::arith
