/*
 * Checks bitwise and, or, xor and not on unsigned 8, 16 and 32-bit vectors against the standard
 * function objects. Each binary operation runs with two vectors and with a constant, both into a
 * separate destination and in place, and the sweeps compare every form with the same operation
 * applied to single elements.
 */
#include <kpl/core/logic.h>

#include "support/sweep.h"

namespace kpl::test {
namespace {

/// The four forms of one operation on one type.
template <class T>
void expectLogic(auto op, auto vectors, auto vectorsInPlace, auto constant, auto constantInPlace) {
  sweep<T(T, T)>(vectors, op);
  sweepInPlace<T(T, T)>(vectorsInPlace, op);
  // The constants are no bits, a mixed pattern and all bits. The cast keeps the low bits of the
  // pattern: 0xB5 for Kpl8u and 0x79B5 for Kpl16u.
  for (const T val : {T{0}, static_cast<T>(0x9E3779B5), kMax<T>}) {
    const auto reference = [&](T x) { return op(x, val); };
    // The constant sits between source and destination in this form, so a lambda is needed to
    // place it. In the in-place form it comes first, and bind_front is enough.
    sweep<T(T)>([&](T* pSrc, T* pDst, int len) { return constant(pSrc, val, pDst, len); }, reference);
    sweepInPlace<T(T)>(std::bind_front(constantInPlace, val), reference);
  }
}

// On narrow types std::bit_not works in int: ~0x0F is 0xFFFFFFF0, whose low byte 0xF0 is the
// expected Kpl8u.
template <class T>
void expectNot(auto function, auto inPlace) {
  sweep<T(T)>(function, std::bit_not{});
  sweepInPlace<T(T)>(inPlace, std::bit_not{});
}

TEST(Logic, And) {
  expectLogic<Kpl8u>(std::bit_and{}, kplsAnd_8u, kplsAnd_8u_I, kplsAndC_8u, kplsAndC_8u_I);
  expectLogic<Kpl16u>(std::bit_and{}, kplsAnd_16u, kplsAnd_16u_I, kplsAndC_16u, kplsAndC_16u_I);
  expectLogic<Kpl32u>(std::bit_and{}, kplsAnd_32u, kplsAnd_32u_I, kplsAndC_32u, kplsAndC_32u_I);
}

TEST(Logic, Or) {
  expectLogic<Kpl8u>(std::bit_or{}, kplsOr_8u, kplsOr_8u_I, kplsOrC_8u, kplsOrC_8u_I);
  expectLogic<Kpl16u>(std::bit_or{}, kplsOr_16u, kplsOr_16u_I, kplsOrC_16u, kplsOrC_16u_I);
  expectLogic<Kpl32u>(std::bit_or{}, kplsOr_32u, kplsOr_32u_I, kplsOrC_32u, kplsOrC_32u_I);
}

TEST(Logic, Xor) {
  expectLogic<Kpl8u>(std::bit_xor{}, kplsXor_8u, kplsXor_8u_I, kplsXorC_8u, kplsXorC_8u_I);
  expectLogic<Kpl16u>(std::bit_xor{}, kplsXor_16u, kplsXor_16u_I, kplsXorC_16u, kplsXorC_16u_I);
  expectLogic<Kpl32u>(std::bit_xor{}, kplsXor_32u, kplsXor_32u_I, kplsXorC_32u, kplsXorC_32u_I);
}

TEST(Logic, Not) {
  expectNot<Kpl8u>(kplsNot_8u, kplsNot_8u_I);
  expectNot<Kpl16u>(kplsNot_16u, kplsNot_16u_I);
  expectNot<Kpl32u>(kplsNot_32u, kplsNot_32u_I);
}

}  // namespace
}  // namespace kpl::test
