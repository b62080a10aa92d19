/*
 * Checks scaling by powers of two with narrowing, for every factor from below the largest left
 * shift to above the largest right shift. withScale turns the run-time factor into a policy type,
 * the kernel applies it, and scaledExactly supplies the expected value.
 */
#include "core/scale.h"

#include "core/check.h"
#include "core/copy.h"
#include "core/simd/map.h"
#include "support/sweep.h"

namespace kpl::test {
namespace {

/// Scales Wide values to T through every policy, as vectors and as scalars.
template <class T, class Wide>
void expectExactScaling() {
  // The number of value bits in Wide: 16 for Kpl16u, 31 for Kpl32s.
  constexpr int kMaxRight = kBits<Wide> - std::is_signed_v<Wide>;
  for (int factor = -kBits<T> - 1; factor <= kMaxRight + 1; ++factor) {
    SCOPED_TRACE(factor);
    const auto kernel = [factor](const Wide* pSrc, T* pDst, Count len) {
      withScale<kMaxRight, kBits<T> - 1>(factor, [&]<class Scale>(Scale scale) {
        if constexpr (std::same_as<Scale, Vanish>) {
          zeroElements(pDst, len);
        } else {
          map([scale](auto x) { return scaleTo<T>(scale, x); }, len, pDst, pSrc);
          // Writes the first element again through the scalar path, so one sweep compares both
          // paths with the reference.
          storeOne(pDst, scaleTo<T>(scale, Kpl64s{loadOne(pSrc)}));
        }
      });
    };
    sweep<T(Wide)>([&](Wide* pSrc, T* pDst, int len) { return checked(kernel, pSrc, pDst, Length{len}); },
                   [factor](Wide x) { return scaledExactly<T>(x, factor); });
  }
}

TEST(Scale, EveryPolicyIsExact) {
  expectExactScaling<Kpl8u, Kpl16u>();
  expectExactScaling<Kpl8s, Kpl16s>();
  expectExactScaling<Kpl8u, Kpl32s>();
  expectExactScaling<Kpl16s, Kpl32s>();
  expectExactScaling<Kpl16u, Kpl32s>();
  expectExactScaling<Kpl16u, Kpl32u>();
}

}  // namespace
}  // namespace kpl::test
