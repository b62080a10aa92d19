// Sums. The dealing of the floating-point forms, which follows the array's address, fixes their rounding.
#include "j5/stats/sum.h"

#include "stats/sum.h"

namespace kpl {
namespace stats {
namespace {

constexpr auto addInDouble = [](Vec<Kpl64f>& sum, auto x) { sum += widenLow(x); };

/// The sums of the even and of the odd values of a chunk, accumulated in single precision.
template <int alignment>
Vec<Kpl64f> chunkSums(const Kpl32f* pSrc, Count len) {
  // The alignment is a promise to the compiler and changes no value. An address that breaks it is
  // undefined behaviour, so addChunks tests the address before it picks the instance with 16.
  pSrc = static_cast<const Kpl32f*>(__builtin_assume_aligned(pSrc, alignment));
  auto dealer = dealerOf<4>([](auto& sum, auto x) { sum += x; }, len, pSrc);
  Vec<Kpl32f> a{}, b{}, c{}, d{};
  dealer.rounds(a, b, c, d);
  // Vectors are added lane by lane, so even and odd positions stay apart here and in the folding
  // by halves below. Another order of additions would change the last bits of the result.
  a = (a + c) + (b + d);
  dealer.rest(a);
  return widenLow(addHalves(a));
}

constexpr auto ownsSumAlg = chunkSums<16>;
constexpr auto ownsSumNoAlg = chunkSums<1>;

/// Adds the chunks' even and odd sums to the two lanes of `sums`.
Vec<Kpl64f> addChunks(Vec<Kpl64f> sums, const Kpl32f* pSrc, Count len) {
  // The length is even, so each chunk starts with the same parity, and it spans 131072 bytes, so
  // one alignment test holds for all chunks. It also bounds how far a single-precision sum can
  // grow before it moves to double.
  constexpr Count kChunk = 32768;
  const auto sumChunk = isAligned(pSrc) ? ownsSumAlg : ownsSumNoAlg;
  // For len = 70000 the chunks have 32768, 32768 and 4464 values.
  for (Count i = 0; i < len; i += kChunk) sums += sumChunk(pSrc + i, std::min(kChunk, len - i));
  return sums;
}

Kpl64f j5_ownkplsSum_32f_Fast(const Kpl32f* pSrc, Count len) {
  const Count head = headLength(pSrc, len);
  Vec<Kpl64f> sums{};
  dealerOf<2>(addInDouble, head, pSrc).singles(sums);
  return sumLanes(addChunks(sums, pSrc + head, len - head));
}

Kpl64fc j5_ownkplsSum_32fc_Fast(const Kpl32fc* pSrc, Count len) {
  const Kpl32f* pParts = parts(pSrc);
  const Count head = headLength(pParts, 2 * len);
  Vec<Kpl64f> sums{};
  dealerOf<2>(addInDouble, head, pParts).rest(sums);
  // After a head of odd length the chunks begin with an imaginary part.
  const auto inPhase = [head](Vec<Kpl64f> v) { return head % 2 ? swapPairs(v) : v; };
  // With a head of 3 floats, sums is (re0 + re1, im0) and the chunks begin with im1. The inner
  // swap gives (im0, re0 + re1), the chunks then add imaginary parts to the first lane and real
  // ones to the second, and the outer swap restores the order.
  return toComplex(inPhase(addChunks(inPhase(sums), pParts + head, 2 * len - head)));
}

/// The sums of the even and of the odd values in double precision, with a head of `head` values in the first.
Vec<Kpl64f> accurateSums(const Kpl32f* pSrc, Count len, Count head) {
  auto dealer = dealerOf<2>(addInDouble, len, pSrc);
  Vec<Kpl64f> a{}, b{}, c{}, d{};
  // A head of odd length flips the parity of all that follows. The real sum adds both lanes in the
  // end and may pass 1; complex data has to pass 0.
  dealer.singles(a, head);
  dealer.rounds(a, b, c, d);
  a += c;
  b += d;
  dealer.once(a, b);
  dealer.rest(a);
  return a + b;
}

Kpl64f j5_ownkplsSum_32f_Accur(const Kpl32f* pSrc, Count len) {
  return sumLanes(accurateSums(pSrc, len, misalignment(pSrc, 8) == 4));
}

Kpl64fc j5_ownkplsSum_32fc_Accur(const Kpl32fc* pSrc, Count len) {
  return toComplex(accurateSums(parts(pSrc), 2 * len, 0));
}

Kpl64fc j5_ownkplsSum_64fc(const Kpl64fc* pSrc, Count len) {
  // From the middle of a vector, the aligned pairs are an imaginary part and the next real one.
  const bool halfway = misalignment(pSrc) == 8;
  auto dealer = dealerOf<2>(addInDouble, 2 * len, parts(pSrc));
  Vec<Kpl64f> a{}, b{}, c{}, d{};
  if (halfway) {
    // The lone real part re0 lands in the first lane. The swap moves it to the second, where the
    // later pairs (im0, re1), (im1, re2) bring their real parts.
    dealer.once<1>(a);
    a = swapPairs(a);
  }
  // At an address that is no multiple of 8 the rounds are left out: b, c and d stay 0, and a takes
  // all the elements.
  if (isAligned(pSrc, 8)) dealer.rounds(a, b, c, d);
  a = (a + c) + (b + d);
  dealer.rest(a);
  return toComplex(halfway ? swapPairs(a) : a);
}

constexpr auto j5_ownkplsSum_16s32s_ASM = roundScaled<Kpl32s>;
constexpr auto j5_ownkplsSum_16sc32sc_ASM = roundPartsScaled<Kpl32sc>;

// Fewer than 2^31 values of magnitude up to 2^15 sum to less than 2^46, which a double holds
// exactly, so only the scaling rounds.
Kpl32s j5_ownkplsSum_16s32s_Sfs(const Kpl16s* pSrc, Count len, int scaleFactor) {
  return j5_ownkplsSum_16s32s_ASM(j5_ownkplsSum_16s64f(pSrc, len), scaleFactor);
}

Kpl32sc j5_ownkplsSum_16sc32sc_Sfs(const Kpl16sc* pSrc, Count len, int scaleFactor) {
  return j5_ownkplsSum_16sc32sc_ASM(j5_ownkplsSum_16sc64fc(pSrc, len), scaleFactor);
}

// These sums can come near 2^62, beyond the 53 bits of a double, so the scaling starts from the
// integer.
Kpl32s j5_ownsSum_32s64s_J5(const Kpl32s* pSrc, Count len, int scaleFactor) {
  return scaleExact(sumOfWords(pSrc, len), scaleFactor);
}

}  // namespace

Kpl64f j5_ownkplsSum_16s64f(const Kpl16s* pSrc, Count len) {
  return exactSum<NarrowSum>([](auto& sum, auto x) { sum.add(addPairs(x)); }, len, pSrc);
}

Kpl64fc j5_ownkplsSum_16sc64fc(const Kpl16sc* pSrc, Count len) {
  const auto step = [](auto& sums, Vec<Kpl16s> z) {
    // With the factors (1, 0) a pair (7, -3) gives 7 * 1 + -3 * 0 = 7, the real part in 32 bits.
    sums.first.add(multiplyAddPairs(z, splat(Kpl16sc{1, 0})));
    sums.second.add(widenedIm(z));
  };
  return toComplex(__builtin_convertvector(exactSum<TwoSums<NarrowSum>>(step, len, pSrc), Vec<Kpl64f>));
}

Kpl64s sumOfWords(const Kpl32s* pSrc, Count len) {
  return exactSum<WideSum>([](auto& sum, auto x) { sum.add(x); }, len, pSrc);
}

Kpl32f j5_ownkplsSum_32f(const Kpl32f* pSrc, Count len, KplHint hint) {
  // Both forms return a double, which is rounded to single here. Any hint but kplHintFast selects
  // the accurate form.
  return hint == kplHintFast ? j5_ownkplsSum_32f_Fast(pSrc, len) : j5_ownkplsSum_32f_Accur(pSrc, len);
}

Kpl64fc j5_ownkplsSum_32fc(const Kpl32fc* pSrc, Count len, KplHint hint) {
  return hint == kplHintFast ? j5_ownkplsSum_32fc_Fast(pSrc, len) : j5_ownkplsSum_32fc_Accur(pSrc, len);
}

Kpl64f j5_ownkplsSum_64f(const Kpl64f* pSrc, Count len) {
  auto dealer = dealerOf<2>(addInDouble, len, pSrc);
  Vec<Kpl64f> a{}, b{}, c{}, d{};
  dealer.singles(a, elementsToBoundary(pSrc));
  dealer.rounds(a, b, c, d);
  // This folding pairs a with b, where the other sums pair a with c. Making them alike would
  // change results.
  a = (a + b) + (c + d);
  dealer.rest(a);
  return sumLanes(a);
}

}  // namespace stats

using namespace stats;

KplStatus j5_kplsSum_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16s* pSum, int scaleFactor) {
  // The 32-bit result is already scaled and rounded, so only its range is cut here: 70000 becomes
  // 32767.
  const auto sum = [](auto... args) { return saturate<Kpl16s>(j5_ownkplsSum_16s32s_Sfs(args...)); };
  return reduceInto(pSum, sum, pSrc, Length{len}, scaleFactor);
}
KplStatus j5_kplsSum_16sc_Sfs(const Kpl16sc* pSrc, int len, Kpl16sc* pSum, int scaleFactor) {
  const auto sum = [](auto... args) {
    const auto [re, im] = j5_ownkplsSum_16sc32sc_Sfs(args...);
    return Kpl16sc{saturate<Kpl16s>(re), saturate<Kpl16s>(im)};
  };
  return reduceInto(pSum, sum, pSrc, Length{len}, scaleFactor);
}
KplStatus j5_kplsSum_32fc(const Kpl32fc* pSrc, int len, Kpl32fc* pSum, KplHint hint) {
  const auto sum = [](auto... args) { return toSingle(j5_ownkplsSum_32fc(args...)); };
  return reduceInto(pSum, sum, pSrc, Length{len}, hint);
}
KplStatus j5_kplsSum_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pSum, int scaleFactor) {
  return reduceInto(pSum, j5_ownkplsSum_16s32s_Sfs, pSrc, Length{len}, scaleFactor);
}
KplStatus j5_kplsSum_16sc32sc_Sfs(const Kpl16sc* pSrc, int len, Kpl32sc* pSum, int scaleFactor) {
  return reduceInto(pSum, j5_ownkplsSum_16sc32sc_Sfs, pSrc, Length{len}, scaleFactor);
}
KplStatus j5_kplsSum_32s_Sfs(const Kpl32s* pSrc, int len, Kpl32s* pSum, int scaleFactor) {
  return reduceInto(pSum, j5_ownsSum_32s64s_J5, pSrc, Length{len}, scaleFactor);
}
KplStatus j5_kplsSum_32f(const Kpl32f* pSrc, int len, Kpl32f* pSum, KplHint hint) {
  return reduceInto(pSum, j5_ownkplsSum_32f, pSrc, Length{len}, hint);
}
KplStatus j5_kplsSum_64f(const Kpl64f* pSrc, int len, Kpl64f* pSum) {
  return reduceInto(pSum, j5_ownkplsSum_64f, pSrc, Length{len});
}
KplStatus j5_kplsSum_64fc(const Kpl64fc* pSrc, int len, Kpl64fc* pSum) {
  return reduceInto(pSum, j5_ownkplsSum_64fc, pSrc, Length{len});
}

}  // namespace kpl
