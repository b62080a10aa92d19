// Sums of 64-bit integers, one element at a time.
#include "j5/arith/add.h"

#include "arith/front_end.h"

namespace kpl {
namespace {

using namespace arith;

// The signed forms give zeros from a factor at which an extreme sum would still round to 1 or -1.
constexpr ScaleLimits kSum64s{63, 62}, kConstantSum64s{64, 62}, kConstantSum64u{65, 63};

struct AddExactly : Operation {
  static constexpr std::optional<int> kNeutral = 0;
  static constexpr bool kScalar = true;

  template <class T>
  T operator()(T a, T b, auto scale) const {
    return scaleTo<T>(scale, __int128{a} + b);
  }
};

/// For shifts of less than 64 bits, which 128-bit arithmetic makes slow: quotients and rests are added apart.
struct AddInPieces : AddExactly {
  template <class T>
  T operator()(T a, T b, auto shift) const {
    const Kpl64u rests = shift.rest(a) + shift.rest(b);
    return shift.rounded((a >> shift.bits) + (b >> shift.bits) + static_cast<T>(rests >> shift.bits),
                         shift.rest(rests));
  }
};

/// The second operand is an array for a VectorKernel and a value for a ConstantKernel.
template <ScaleLimits limits, template <class, class, class> class Kernel>
constexpr auto add =
    []<class T>(const T* pSrc, auto second, T* pDst, Count len, int scaleFactor, KplRoundMode rndMode) {
      if (scaleFactor < 1 || scaleFactor > limits.right) {
        return anyScale<limits, Kernel, AddExactly, T>(pSrc, second, pDst, len, scaleFactor);
      }
      withRoundMode(rndMode, [&](auto mode) {
        using Shift = ShiftRightIn<mode()>;
        if (scaleFactor < 64) return Kernel<AddInPieces, T, Shift>{}(pSrc, second, pDst, len, {scaleFactor});
        Kernel<AddExactly, T, Shift>{}(pSrc, second, pDst, len, {scaleFactor});
      });
    };

constexpr auto j5_ownsAddC_64s_Sfs_px = add<kConstantSum64s, ConstantKernel>;

}  // namespace

KplStatus j5_kplsAdd_64s_Sfs(const Kpl64s* pSrc1, const Kpl64s* pSrc2, Kpl64s* pDst, int len, int scaleFactor) {
  return checked(add<kSum64s, VectorKernel>, pSrc1, pSrc2, pDst, Length{len}, scaleFactor, kplRoundNearestEven);
}
KplStatus j5_kplsAddC_64s_Sfs(const Kpl64s* pSrc, Kpl64s val, Kpl64s* pDst, Kpl32u len, int scaleFactor,
                              KplRoundMode rndMode) {
  return checked(j5_ownsAddC_64s_Sfs_px, pSrc, val, pDst, Length{len}, scaleFactor, rndMode);
}
KplStatus j5_kplsAddC_64u_Sfs(const Kpl64u* pSrc, Kpl64u val, Kpl64u* pDst, Kpl32u len, int scaleFactor,
                              KplRoundMode rndMode) {
  return checked(add<kConstantSum64u, ConstantKernel>, pSrc, val, pDst, Length{len}, scaleFactor, rndMode);
}

}  // namespace kpl
