// Sums of 64-bit integers, formed in 128 bits.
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

/// The policy of the rounding modes that treat both signs alike: it shifts the magnitude after adding 0 or a half.
struct ShiftMagnitude {
  static constexpr bool kRounds = true;
  int bits;
  __int128 addend;

  __int128 operator()(__int128 x) const { return x < 0 ? -((addend - x) >> bits) : (x + addend) >> bits; }
};

template <class T, ScaleLimits limits>
void addConstant(const T* pSrc, T val, T* pDst, Count len, int scaleFactor, KplRoundMode rndMode) {
  if (rndMode == kplRoundNearestEven || scaleFactor < 1 || scaleFactor > limits.right) {
    anyScale<limits, ConstantKernel, AddExactly, T>(pSrc, val, pDst, len, scaleFactor);
  } else {
    const __int128 addend = rndMode == kplRoundTowardZero ? 0 : __int128{1} << (scaleFactor - 1);
    constant<AddExactly, T, ShiftMagnitude>(pSrc, val, pDst, len, {scaleFactor, addend});
  }
}

constexpr auto j5_ownsAddC_64s_Sfs_px = addConstant<Kpl64s, kConstantSum64s>;

}  // namespace

KplStatus j5_kplsAdd_64s_Sfs(const Kpl64s* pSrc1, const Kpl64s* pSrc2, Kpl64s* pDst, int len, int scaleFactor) {
  return checked(anyScale<kSum64s, VectorKernel, AddExactly, Kpl64s>, pSrc1, pSrc2, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsAddC_64s_Sfs(const Kpl64s* pSrc, Kpl64s val, Kpl64s* pDst, Kpl32u len, int scaleFactor,
                              KplRoundMode rndMode) {
  return checked(j5_ownsAddC_64s_Sfs_px, pSrc, val, pDst, Length{len}, scaleFactor, rndMode);
}
KplStatus j5_kplsAddC_64u_Sfs(const Kpl64u* pSrc, Kpl64u val, Kpl64u* pDst, Kpl32u len, int scaleFactor,
                              KplRoundMode rndMode) {
  return checked(addConstant<Kpl64u, kConstantSum64u>, pSrc, val, pDst, Length{len}, scaleFactor, rndMode);
}

}  // namespace kpl
