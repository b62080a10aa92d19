// Shifts by a constant count.
#include "j5/core/shift.h"
#include "core/check.h"
#include "core/copy.h"
#include "core/in_place.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

enum class Direction { kLeft, kRight };

// Needs a count from 1 to one less than the width of T; `shift` deals with all others before it
// gets here.
template <Direction direction, class T>
Vec<T> shifted(Vec<T> v, int count) {
  if constexpr (sizeof(T) == 1) {
    // There is no shift of bytes: shift pairs of them, and clear the bits that crossed from one into the other.
    const T kept = direction == Direction::kLeft ? 0xFF << count : 0xFF >> count;
    // For a left shift by 3, `kept` is 0xF8. The bytes 0xFF and 0x01 form the lane 0x01FF, which
    // becomes 0x0FF8; the mask leaves 0xF8 and 0x08, as if each byte had been shifted alone.
    return as<T>(shifted<direction, Kpl16u>(as<Kpl16u>(v), count)) & kept;
  } else {
    // A right shift copies the sign bit in signed lanes and brings in zeros in unsigned ones.
    return direction == Direction::kLeft ? v << count : v >> count;
  }
}

// Sorts the counts into those that clear, shift or merely copy. A negative count is refused before
// the destination is touched.
template <Direction direction, class T>
KplStatus shift(const T* pSrc, int count, T* pDst, Count len) {
  if (count < 0) return kplStatusShift;
  // Shifting a signed value right by its width or more leaves only its sign, which width - 1 does
  // as well. For Kpl16s a count of 40 becomes 15, so -300 gives -1 and 300 gives 0. This also
  // keeps signed right shifts out of the clearing branch below.
  if (direction == Direction::kRight && std::is_signed_v<T>) count = std::min(count, kBits<T> - 1);

  // C++ does not define a shift by the full width, so the zeros that would result are written
  // directly and the source is not read.
  if (count >= kBits<T>) {
    zeroElements(pDst, len);
  } else if (count > 0) {
    map([count](Vec<T> v) { return shifted<direction, T>(v, count); }, len, pDst, pSrc);
  } else if (pDst != pSrc) {
    // Reached only with a count of 0, where an in-place call has nothing left to do.
    copyElements(pSrc, pDst, len);
  }
  return kplStatusOk;
}

constexpr auto j5_ownqn_LShiftC_8u = shift<Direction::kLeft, Kpl8u>;
constexpr auto j5_ownqn_LShiftC_8u_I = inPlace<j5_ownqn_LShiftC_8u>;
constexpr auto j5_ownqn_LShiftC_16u = shift<Direction::kLeft, Kpl16u>;
constexpr auto j5_ownqn_LShiftC_16u_I = inPlace<j5_ownqn_LShiftC_16u>;
constexpr auto j5_ownqn_LShiftC_32s = shift<Direction::kLeft, Kpl32s>;
constexpr auto j5_ownqn_LShiftC_32s_I = inPlace<j5_ownqn_LShiftC_32s>;

// Unlike left shifts, right shifts need a signed 16-bit kernel of their own, because the bits that
// enter at the top depend on the sign.
constexpr auto j5_ownqn_RShiftC_8u = shift<Direction::kRight, Kpl8u>;
constexpr auto j5_ownqn_RShiftC_8u_I = inPlace<j5_ownqn_RShiftC_8u>;
constexpr auto j5_ownqn_RShiftC_16u = shift<Direction::kRight, Kpl16u>;
constexpr auto j5_ownqn_RShiftC_16u_I = inPlace<j5_ownqn_RShiftC_16u>;
constexpr auto j5_ownqn_RShiftC_16s = shift<Direction::kRight, Kpl16s>;
constexpr auto j5_ownqn_RShiftC_16s_I = inPlace<j5_ownqn_RShiftC_16s>;
constexpr auto j5_ownqn_RShiftC_32s = shift<Direction::kRight, Kpl32s>;
constexpr auto j5_ownqn_RShiftC_32s_I = inPlace<j5_ownqn_RShiftC_32s>;

}  // namespace

KplStatus j5_kplsLShiftC_8u(const Kpl8u* pSrc, int count, Kpl8u* pDst, int len) {
  return checked(j5_ownqn_LShiftC_8u, pSrc, count, pDst, Length{len});
}
KplStatus j5_kplsLShiftC_8u_I(int count, Kpl8u* pSrcDst, int len) {
  return checked(j5_ownqn_LShiftC_8u_I, count, pSrcDst, Length{len});
}
KplStatus j5_kplsLShiftC_16u(const Kpl16u* pSrc, int count, Kpl16u* pDst, int len) {
  return checked(j5_ownqn_LShiftC_16u, pSrc, count, pDst, Length{len});
}
KplStatus j5_kplsLShiftC_16u_I(int count, Kpl16u* pSrcDst, int len) {
  return checked(j5_ownqn_LShiftC_16u_I, count, pSrcDst, Length{len});
}
// A left shift moves the same bits whatever the sign, so the unsigned function serves. Bits pushed
// out are lost without saturation: 0x4000 shifted by 1 becomes 0x8000, which is -32768.
KplStatus j5_kplsLShiftC_16s(const Kpl16s* pSrc, int count, Kpl16s* pDst, int len) {
  return j5_kplsLShiftC_16u(reinterpret_cast<const Kpl16u*>(pSrc), count, reinterpret_cast<Kpl16u*>(pDst), len);
}
KplStatus j5_kplsLShiftC_16s_I(int count, Kpl16s* pSrcDst, int len) {
  return j5_kplsLShiftC_16u_I(count, reinterpret_cast<Kpl16u*>(pSrcDst), len);
}
KplStatus j5_kplsLShiftC_32s(const Kpl32s* pSrc, int count, Kpl32s* pDst, int len) {
  return checked(j5_ownqn_LShiftC_32s, pSrc, count, pDst, Length{len});
}
KplStatus j5_kplsLShiftC_32s_I(int count, Kpl32s* pSrcDst, int len) {
  return checked(j5_ownqn_LShiftC_32s_I, count, pSrcDst, Length{len});
}

KplStatus j5_kplsRShiftC_8u(const Kpl8u* pSrc, int count, Kpl8u* pDst, int len) {
  return checked(j5_ownqn_RShiftC_8u, pSrc, count, pDst, Length{len});
}
KplStatus j5_kplsRShiftC_8u_I(int count, Kpl8u* pSrcDst, int len) {
  return checked(j5_ownqn_RShiftC_8u_I, count, pSrcDst, Length{len});
}
KplStatus j5_kplsRShiftC_16u(const Kpl16u* pSrc, int count, Kpl16u* pDst, int len) {
  return checked(j5_ownqn_RShiftC_16u, pSrc, count, pDst, Length{len});
}
KplStatus j5_kplsRShiftC_16u_I(int count, Kpl16u* pSrcDst, int len) {
  return checked(j5_ownqn_RShiftC_16u_I, count, pSrcDst, Length{len});
}
// Rounds towards minus infinity: -5 shifted by 1 gives -3. The unsigned function would turn the
// same bits, 0xFFFB, into 0x7FFD.
KplStatus j5_kplsRShiftC_16s(const Kpl16s* pSrc, int count, Kpl16s* pDst, int len) {
  return checked(j5_ownqn_RShiftC_16s, pSrc, count, pDst, Length{len});
}
KplStatus j5_kplsRShiftC_16s_I(int count, Kpl16s* pSrcDst, int len) {
  return checked(j5_ownqn_RShiftC_16s_I, count, pSrcDst, Length{len});
}
KplStatus j5_kplsRShiftC_32s(const Kpl32s* pSrc, int count, Kpl32s* pDst, int len) {
  return checked(j5_ownqn_RShiftC_32s, pSrc, count, pDst, Length{len});
}
KplStatus j5_kplsRShiftC_32s_I(int count, Kpl32s* pSrcDst, int len) {
  return checked(j5_ownqn_RShiftC_32s_I, count, pSrcDst, Length{len});
}

}  // namespace kpl
