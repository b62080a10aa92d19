// Bitwise operations.
#include "j5/core/logic.h"

#include <functional>

#include "core/check.h"
#include "core/copy.h"
#include "core/in_place.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

using And = std::bit_and<>;
using Or = std::bit_or<>;
using Xor = std::bit_xor<>;

// `Op` is a transparent functor, so the same one serves each element width. For the bytes 0xF0 and
// 0x3C, And gives 0x30, Or 0xFC and Xor 0xCC. The in-place forms pass the second source as the
// destination too.
template <class Op, class T>
void combine(const T* pSrc1, const T* pSrc2, T* pDst, Count len) {
  map(Op{}, len, pDst, pSrc1, pSrc2);
}

// Combines each element with one constant. Zero is singled out because its result is known without
// computing: x & 0 is 0, while x | 0 and x ^ 0 are x. Other constants go through `map`, even an
// And with all ones, which also leaves the elements as they are.
template <class Op, class T>
void combineConstant(const T* pSrc, T val, T* pDst, Count len) {
  if (val != 0) {
    map(Op{}, len, pDst, pSrc, repeat(val));
  } else if (std::same_as<Op, And>) {
    // The source is not read here. The zeroing counts bytes, so 200000 elements of 32 bits make
    // 800000 bytes, enough for `fill` to consider streaming.
    zeroElements(pDst, len);
  } else if (pDst != pSrc) {
    // Or and Xor with 0 amount to a copy, and in place there is nothing to do. `copyElements`
    // requires arrays that are the same or do not overlap, so a partial overlap is not allowed
    // here.
    copyElements(pSrc, pDst, len);
  }
}

// These kernels have to be `constexpr`, since `inPlace` takes them as template arguments. A kernel
// and its in-place form therefore share one instance of the code.
constexpr auto j5_ownqn_And_8u = combine<And, Kpl8u>;
constexpr auto j5_ownqn_And_8u_I = inPlace<j5_ownqn_And_8u>;
constexpr auto j5_ownqn_And_16u = combine<And, Kpl16u>;
constexpr auto j5_ownqn_And_16u_I = inPlace<j5_ownqn_And_16u>;
constexpr auto j5_ownqn_And_32u = combine<And, Kpl32u>;
constexpr auto j5_ownqn_And_32u_I = inPlace<j5_ownqn_And_32u>;
// The in-place form of a constant kernel takes the value first, and `InPlace` moves it between the
// two uses of the array: (val, pSrcDst, len) becomes (pSrcDst, val, pSrcDst, len).
constexpr auto j5_ownqn_AndC_8u = combineConstant<And, Kpl8u>;
constexpr auto j5_ownqn_AndC_8u_I = inPlace<j5_ownqn_AndC_8u>;
constexpr auto j5_ownqn_AndC_16u = combineConstant<And, Kpl16u>;
constexpr auto j5_ownqn_AndC_16u_I = inPlace<j5_ownqn_AndC_16u>;
constexpr auto j5_ownqn_AndC_32u = combineConstant<And, Kpl32u>;
constexpr auto j5_ownqn_AndC_32u_I = inPlace<j5_ownqn_AndC_32u>;

constexpr auto j5_ownqn_Or_8u = combine<Or, Kpl8u>;
constexpr auto j5_ownqn_Or_8u_I = inPlace<j5_ownqn_Or_8u>;
constexpr auto j5_ownqn_Or_16u = combine<Or, Kpl16u>;
constexpr auto j5_ownqn_Or_16u_I = inPlace<j5_ownqn_Or_16u>;
constexpr auto j5_ownqn_Or_32u = combine<Or, Kpl32u>;
constexpr auto j5_ownqn_Or_32u_I = inPlace<j5_ownqn_Or_32u>;
constexpr auto j5_ownqn_OrC_8u = combineConstant<Or, Kpl8u>;
constexpr auto j5_ownqn_OrC_8u_I = inPlace<j5_ownqn_OrC_8u>;
constexpr auto j5_ownqn_OrC_16u = combineConstant<Or, Kpl16u>;
constexpr auto j5_ownqn_OrC_16u_I = inPlace<j5_ownqn_OrC_16u>;
constexpr auto j5_ownqn_OrC_32u = combineConstant<Or, Kpl32u>;
constexpr auto j5_ownqn_OrC_32u_I = inPlace<j5_ownqn_OrC_32u>;

constexpr auto j5_ownqn_Xor_8u = combine<Xor, Kpl8u>;
constexpr auto j5_ownqn_Xor_8u_I = inPlace<j5_ownqn_Xor_8u>;
constexpr auto j5_ownqn_Xor_16u = combine<Xor, Kpl16u>;
constexpr auto j5_ownqn_Xor_16u_I = inPlace<j5_ownqn_Xor_16u>;
constexpr auto j5_ownqn_Xor_32u = combine<Xor, Kpl32u>;
constexpr auto j5_ownqn_Xor_32u_I = inPlace<j5_ownqn_Xor_32u>;
constexpr auto j5_ownqn_XorC_8u = combineConstant<Xor, Kpl8u>;
constexpr auto j5_ownqn_XorC_8u_I = inPlace<j5_ownqn_XorC_8u>;
constexpr auto j5_ownqn_XorC_16u = combineConstant<Xor, Kpl16u>;
constexpr auto j5_ownqn_XorC_16u_I = inPlace<j5_ownqn_XorC_16u>;
constexpr auto j5_ownqn_XorC_32u = combineConstant<Xor, Kpl32u>;
constexpr auto j5_ownqn_XorC_32u_I = inPlace<j5_ownqn_XorC_32u>;

}  // namespace

// Keeps the bits that are set in both sources.
KplStatus j5_kplsAnd_8u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len) {
  return checked(j5_ownqn_And_8u, pSrc1, pSrc2, pDst, Length{len});
}
// `pSrc` is only read; the result replaces the second operand. The order of operands does not
// affect the result, as And, Or and Xor are all commutative.
KplStatus j5_kplsAnd_8u_I(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len) {
  return checked(j5_ownqn_And_8u_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsAnd_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len) {
  return checked(j5_ownqn_And_16u, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsAnd_16u_I(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len) {
  return checked(j5_ownqn_And_16u_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsAnd_32u(const Kpl32u* pSrc1, const Kpl32u* pSrc2, Kpl32u* pDst, int len) {
  return checked(j5_ownqn_And_32u, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsAnd_32u_I(const Kpl32u* pSrc, Kpl32u* pSrcDst, int len) {
  return checked(j5_ownqn_And_32u_I, pSrc, pSrcDst, Length{len});
}

// `val` works as a mask that keeps the bits set in it: 0x0F turns 0xA7 into 0x07.
KplStatus j5_kplsAndC_8u(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len) {
  return checked(j5_ownqn_AndC_8u, pSrc, val, pDst, Length{len});
}
// With `val` 0 this clears the array through `zeroElements`.
KplStatus j5_kplsAndC_8u_I(Kpl8u val, Kpl8u* pSrcDst, int len) {
  return checked(j5_ownqn_AndC_8u_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsAndC_16u(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len) {
  return checked(j5_ownqn_AndC_16u, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsAndC_16u_I(Kpl16u val, Kpl16u* pSrcDst, int len) {
  return checked(j5_ownqn_AndC_16u_I, val, pSrcDst, Length{len});
}
// The mask spans the whole element: 0x0000FFFF turns 0x12345678 into 0x00005678.
KplStatus j5_kplsAndC_32u(const Kpl32u* pSrc, Kpl32u val, Kpl32u* pDst, int len) {
  return checked(j5_ownqn_AndC_32u, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsAndC_32u_I(Kpl32u val, Kpl32u* pSrcDst, int len) {
  return checked(j5_ownqn_AndC_32u_I, val, pSrcDst, Length{len});
}

// Sets the bits that are set in either source.
KplStatus j5_kplsOr_8u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len) {
  return checked(j5_ownqn_Or_8u, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsOr_8u_I(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len) {
  return checked(j5_ownqn_Or_8u_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsOr_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len) {
  return checked(j5_ownqn_Or_16u, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsOr_16u_I(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len) {
  return checked(j5_ownqn_Or_16u_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsOr_32u(const Kpl32u* pSrc1, const Kpl32u* pSrc2, Kpl32u* pDst, int len) {
  return checked(j5_ownqn_Or_32u, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsOr_32u_I(const Kpl32u* pSrc, Kpl32u* pSrcDst, int len) {
  return checked(j5_ownqn_Or_32u_I, pSrc, pSrcDst, Length{len});
}

// Sets the bits of `val` in each element and leaves the others: for 16-bit elements, 0x8000 turns
// 0x1234 into 0x9234.
KplStatus j5_kplsOrC_8u(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len) {
  return checked(j5_ownqn_OrC_8u, pSrc, val, pDst, Length{len});
}
// With `val` 0 the kernel returns without touching the array, but the call still goes through
// `checked` first.
KplStatus j5_kplsOrC_8u_I(Kpl8u val, Kpl8u* pSrcDst, int len) {
  return checked(j5_ownqn_OrC_8u_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsOrC_16u(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len) {
  return checked(j5_ownqn_OrC_16u, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsOrC_16u_I(Kpl16u val, Kpl16u* pSrcDst, int len) {
  return checked(j5_ownqn_OrC_16u_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsOrC_32u(const Kpl32u* pSrc, Kpl32u val, Kpl32u* pDst, int len) {
  return checked(j5_ownqn_OrC_32u, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsOrC_32u_I(Kpl32u val, Kpl32u* pSrcDst, int len) {
  return checked(j5_ownqn_OrC_32u_I, val, pSrcDst, Length{len});
}

// Keeps the bits in which the sources differ, so an array combined with itself gives zeros.
KplStatus j5_kplsXor_8u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len) {
  return checked(j5_ownqn_Xor_8u, pSrc1, pSrc2, pDst, Length{len});
}
// Applying the same `pSrc` a second time restores the former contents of `pSrcDst`, because x ^ y
// ^ y is x.
KplStatus j5_kplsXor_8u_I(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len) {
  return checked(j5_ownqn_Xor_8u_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsXor_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len) {
  return checked(j5_ownqn_Xor_16u, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsXor_16u_I(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len) {
  return checked(j5_ownqn_Xor_16u_I, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsXor_32u(const Kpl32u* pSrc1, const Kpl32u* pSrc2, Kpl32u* pDst, int len) {
  return checked(j5_ownqn_Xor_32u, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsXor_32u_I(const Kpl32u* pSrc, Kpl32u* pSrcDst, int len) {
  return checked(j5_ownqn_Xor_32u_I, pSrc, pSrcDst, Length{len});
}

// Flips the bits that are set in `val`: 0x81 turns 0x01 into 0x80.
KplStatus j5_kplsXorC_8u(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len) {
  return checked(j5_ownqn_XorC_8u, pSrc, val, pDst, Length{len});
}
// A second call with the same `val` undoes the first.
KplStatus j5_kplsXorC_8u_I(Kpl8u val, Kpl8u* pSrcDst, int len) {
  return checked(j5_ownqn_XorC_8u_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsXorC_16u(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len) {
  return checked(j5_ownqn_XorC_16u, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsXorC_16u_I(Kpl16u val, Kpl16u* pSrcDst, int len) {
  return checked(j5_ownqn_XorC_16u_I, val, pSrcDst, Length{len});
}
KplStatus j5_kplsXorC_32u(const Kpl32u* pSrc, Kpl32u val, Kpl32u* pDst, int len) {
  return checked(j5_ownqn_XorC_32u, pSrc, val, pDst, Length{len});
}
KplStatus j5_kplsXorC_32u_I(Kpl32u val, Kpl32u* pSrcDst, int len) {
  return checked(j5_ownqn_XorC_32u_I, val, pSrcDst, Length{len});
}

// Not is an Xor with all ones: 0x3C ^ 0xFF is 0xC3. It goes through the public XorC function, so
// its arguments pass through the same `checked` call and the status comes from there.
KplStatus j5_kplsNot_8u(const Kpl8u* pSrc, Kpl8u* pDst, int len) {
  return j5_kplsXorC_8u(pSrc, kMax<Kpl8u>, pDst, len);
}
KplStatus j5_kplsNot_8u_I(Kpl8u* pSrcDst, int len) { return j5_kplsXorC_8u_I(kMax<Kpl8u>, pSrcDst, len); }
// The constant must be as wide as the element. Here it is 0xFFFF, which turns 0x00FF into 0xFF00;
// a narrower one would leave the high bits as they were.
KplStatus j5_kplsNot_16u(const Kpl16u* pSrc, Kpl16u* pDst, int len) {
  return j5_kplsXorC_16u(pSrc, kMax<Kpl16u>, pDst, len);
}
KplStatus j5_kplsNot_16u_I(Kpl16u* pSrcDst, int len) { return j5_kplsXorC_16u_I(kMax<Kpl16u>, pSrcDst, len); }
KplStatus j5_kplsNot_32u(const Kpl32u* pSrc, Kpl32u* pDst, int len) {
  return j5_kplsXorC_32u(pSrc, kMax<Kpl32u>, pDst, len);
}
// All ones is not 0, so the Not functions take the `map` branch of `combineConstant`, not its
// shortcuts.
KplStatus j5_kplsNot_32u_I(Kpl32u* pSrcDst, int len) { return j5_kplsXorC_32u_I(kMax<Kpl32u>, pSrcDst, len); }

}  // namespace kpl
